/*
 * Gives the union windows their common display steps: filling banner lists, building texts and
 * prices, and setting up or unbinding a window. The functions keep no state between calls; each
 * works on the widgets or window passed in, and widget pointers may be null. In the banner picker,
 * showBannerGrid draws each item through showBanner and reports a tap through the two callbacks it
 * was given.
 */
#include "game/union/UnionWidgets.h"

#include <vector>

#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/ui/Loader.h"
#include "engine/ui/ScrollPane.h"
#include "model/BagDataMgr.h"
#include "ui/framework/GameTool.h"

void showBanner(Bnd::union_::UIBannerLoaderItem* banner, const std::string& icon) {
    if (banner && banner->img_loader) banner->img_loader->setUrl(icon);
}

void showBannerGrid(engine::ui::List* list, engine::ui::Button* left, engine::ui::Button* right,
                    const std::shared_ptr<std::vector<BannerCxtData>>& banners, std::int32_t current,
                    std::function<void(Bnd::union_::UIBannerItem*)> select,
                    std::function<void(std::int32_t)> pick) {
    // More banners than this page through the arrows.
    constexpr std::size_t kBannersOnePage = 10;
    // Exactly 10 banners fit without arrows, 11 bring them up. A missing list hides the arrows
    // too, because they are set before the early return below.
    const bool paged = banners && banners->size() > kBannersOnePage;
    if (left) left->setVisible(paged);
    if (right) right->setVisible(paged);
    if (!list || !banners) return;
    vell::ui::GameTool::setList<BannerCxtData, Bnd::union_::UIBannerItem>(
        *list, banners,
        [current, select, pick](std::int32_t, Bnd::union_::UIBannerItem* item, BannerCxtData banner) {
            if (!item) return;
            showBanner(item->mc_banner, banner.icon);
            // The selection mark is reset before the current banner is tested, so `select` has the
            // last word on the chosen item.
            if (item->cSel) item->cSel->setSelectedIndex(0);
            if (banner.bannerId == current) select(item);
            // The id is copied into the handler, since `banner` is the render callback's own
            // parameter and ends with it.
            item->onClick().set([select, pick, item, id = banner.bannerId](engine::ui::EventContext&) {
                select(item);
                pick(id);
            });
        });
}

std::string unionText(std::string_view key, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    return vell::core::StringUtils::toRexText(vell::core::Language::getText(key), list, "");
}

int utf16Length(std::string_view text) {
    int n = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) are skipped, so each character counts once, at its lead
        // byte. A lead byte from 0xF0 up starts a four-byte character, which takes a surrogate
        // pair: "é" (C3 A9) gives 1, an emoji (F0 9F 98 80) gives 2.
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

void secureErase(std::string& secret) {
    secret.assign(secret.size(), '\0');
    secret.clear();
}

void setDialogPackage(vell::ui::UIWindowBase& window, const char* component) {
    window.resURL = "bnd/union";
    window.packageName = "union";
    window.componentName = component;
}

void setScreenPackage(vell::ui::UIWindowBase& window, const char* package, const char* component) {
    window.resURL = std::string("bnd/") + package;
    window.packageName = package;
    window.componentName = component;
    window.bgSoung = std::string(vell::content::ResMgr::gameMainSoundURL1);
    window.windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    window.windowData.windowType = vell::ui::UIWindowType::Normal;
    window.windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    window.windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void scrollListTop(engine::ui::List* list) {
    if (list && list->scrollPane()) list->scrollPane()->scrollTop();
}

void unBind(vell::ui::UIWindowBase& window, std::initializer_list<engine::ui::Button*> buttons) {
    for (auto* b : buttons)
        if (b) window.unBindButton(*b);
}

UnionCost unionCost(std::int32_t (*costId)(), std::int32_t (*costNum)(), std::string_view what) {
    UnionCost cost;
    try {
        cost.count = std::to_string(costNum());
        // An item without a config row leaves the icon empty but keeps the count; only an
        // exception empties both, through the reset in the handler.
        if (const auto* item = BagDataMgr::getConfig(costId())) cost.icon = vellGameData::itemIcon(*item);
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string(what) + " cost: " + e.what());
        cost = {};
    }
    return cost;
}
