/*
 * Checks the script tables of drawnscript from two sides: a small hand-made drawn list with the
 * exact lines expected for each language, and the captions of the built-in packages, walked as
 * JSON. A new caption in a package can therefore fail here without any change to the code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/ui/DrawnScript.h"
#include "ui/bindings/BuiltinPackages.h"

namespace {

// The window name is fixed because each expected line below starts with it.
engine::ui::DrawnElement text(std::string path, std::string shown) {
    engine::ui::DrawnElement element;
    element.window = "UnionManagementView";
    element.path = std::move(path);
    element.kind = engine::ui::Kind::Text;
    element.text = std::move(shown);
    return element;
}

TEST(DrawnScript, ListsTheTextsOfTheOtherScriptOnly) {
    const engine::ui::DrawnList drawn = {text("btn_ok/title", "确定"), text("btn_tab1/title", "聯盟信息"),
                                         text("txt_count", "12/30"), text("txt_name", "Lina 李"),
                                         text("txt_mixed", "成員 成员")};
    // Only the characters that differ are listed in brackets: of 聯盟信息 just 聯, as both scripts
    // share the rest. The mixed text is reported in both games, each time for the other half.
    const struct {
        const char* language;
        std::vector<std::string> lines;
    } cases[] = {
        {"cn",
         {"UnionManagementView btn_tab1/title: 聯盟信息 (聯)",
          "UnionManagementView txt_mixed: 成員 成员 (員)"}},
        {"hk",
         {"UnionManagementView btn_ok/title: 确定 (确)", "UnionManagementView txt_mixed: 成員 成员 (员)"}},
        // Korean and English have no Chinese script of their own to keep to.
        {"kro", {}},
        {"en", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawnscript::otherScriptDrawn(drawn, c.language), c.lines) << c.language;
}

TEST(DrawnScript, EveryPackageCaptionIsInItsScriptAndIsCaughtInTheOther) {
    // Each caption a package gives per language: its simplified text reads as simplified and its
    // traditional one as traditional.
    int captions = 0;
    // A std::function, because the lambda has to call itself by name. `at` gathers keys and
    // indexes on the way down, so a failure tells where the caption stands.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& at) {
        if (node.is_object() && node.contains("cn") && node.contains("hk")) {
            ++captions;
            const std::string cn = node["cn"], hk = node["hk"];
            EXPECT_EQ(drawnscript::otherScriptCharacters(cn, "cn"), U"") << at << ": " << cn;
            EXPECT_EQ(drawnscript::otherScriptCharacters(hk, "hk"), U"") << at << ": " << hk;
            // Each character the two write otherwise is caught in the game of one of them.
            const std::u32string c = engine::ui::decodeUtf8(cn), h = engine::ui::decodeUtf8(hk);
            // Characters are compared by position, which means nothing when the lengths differ, so
            // such a pair gets only the two checks above.
            if (c.size() != h.size()) return;
            // One table is enough for a pair: 後 / 后 passes through 後 alone, since 后 is left out of
            // the simplified table.
            for (std::size_t i = 0; i < c.size(); ++i)
                if (c[i] != h[i])
                    EXPECT_TRUE(drawnscript::kTraditional.find(h[i]) != std::u32string_view::npos ||
                                drawnscript::kSimplified.find(c[i]) != std::u32string_view::npos)
                        << at << ": " << hk << " / " << cn;
            return;
        }
        if (node.is_object())
            for (const auto& [key, value] : node.items()) walk(value, at + "/" + key);
        if (node.is_array())
            for (std::size_t i = 0; i < node.size(); ++i) walk(node[i], at + "/" + std::to_string(i));
    };
    for (auto path : Bnd::builtinPackagePaths())
        walk(nlohmann::json::parse(*Bnd::builtinPackage(path)), std::string(path));
    // Without this the test would pass with nothing checked if no node held both languages.
    EXPECT_GT(captions, 0) << "the packages give no caption per language";
}

}  // namespace
