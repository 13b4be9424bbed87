// The bag against the local game server: the headless player uses one item singly and one in a
// batch from the detail panel, composes a recipe as often as the bag allows and opens a shortage.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/Snapshots.h"
#include "engine/assets/Asset.h"
#include "model/BagDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class BagE2ETest : public e2e::ClientFixture {
  protected:
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(BagE2ETest, TheBagStepUsesComposesAndShowsAShortage) {
    startServer();
    tour = {"bag"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: bag"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: bag ok")) << screenText();
    // Two uses by the bag step (in the whole tour the items step's use comes before them).
    EXPECT_EQ(server->received(ProtoColID::S_USE_ITEM), 2);
    EXPECT_EQ(server->received(ProtoColID::S_COMPOSE_ITEM), 1);
    EXPECT_TRUE(sawScreen("bag use: ")) << screenText();
    EXPECT_TRUE(sawScreen("compose: ")) << screenText();
    EXPECT_TRUE(sawScreen("shortage source: ")) << screenText();
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{6052}), 0);
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{13}), 6);
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{4005}), 0);
    EXPECT_EQ(BagDataMgr::getItemNums(std::int64_t{4004}), 6);
}

// The pictures the snapshots take of the reward pop-ups that the bag's uses open: each drawn opened and
// at rest, its panel at full size in the middle of the screen and in its own colour (not fading into the
// dim background), and its cells' counts drawn on it as the tour read them.
TEST_F(BagE2ETest, EachRewardPopUpsPictureShowsItOpenedWithItsCells) {
    startServer();
    tour = {"bag"};
    startReturningClient();
    const fs::path folder = persistent().parent_path() / "snapshots";
    client->setSnapshots(
        std::make_unique<app::Snapshots>(folder, engine::ui::Font::load(engine::ui::Font::kDefaultFile)));
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: bag"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: bag ok")) << screenText();
    std::vector<std::string> said;
    for (const auto& line : screen)
        if (line.starts_with("bag reward: ")) said.push_back(line);
    std::vector<fs::path> lists;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with("-GetRewardView.json")) lists.push_back(entry.path());
    std::sort(lists.begin(), lists.end());
    ASSERT_EQ(lists.size(), said.size()) << screenText();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const auto& list = lists[i];
        const auto picture = nlohmann::json::parse(read(list));
        const int width = picture["screen"][0], height = picture["screen"][1];
        std::optional<engine::runtime::PixelRect> panel;
        std::vector<engine::runtime::PixelRect> over;  // what is drawn over the panel
        std::vector<std::string> cells;
        for (const auto& e : picture["drawn"]) {
            const std::string path = e["path"];
            const engine::runtime::PixelRect rect{e["rect"][0], e["rect"][1], e["rect"][2], e["rect"][3]};
            if (e["window"] != "GetRewardViewUI") continue;
            if (path == "GetRewardViewUI/frame")
                panel = rect;
            else if (panel)
                over.push_back(rect);
            if (path.starts_with("GetRewardViewUI/list_rewards/") && e.contains("text"))
                cells.push_back(e["text"]);
        }
        ASSERT_TRUE(panel) << list;
        // The pop-up's panel is 640 by 456 pixels on a screen 750 wide, at full scale.
        EXPECT_EQ(panel->width, 640 * width / 750) << list;
        EXPECT_EQ(panel->height, 456 * width / 750) << list;
        EXPECT_NEAR(panel->x + panel->width / 2, width / 2, 1) << list;
        EXPECT_NEAR(panel->y + panel->height / 2, height / 2, 1) << list;
        EXPECT_FALSE(cells.empty()) << list;
        for (const auto& cell : cells)
            EXPECT_NE(said[i].find("\"" + cell + "\""), std::string::npos)
                << list << ": " << cell << " / " << said[i];
        // A spot of the panel that nothing else covers shows the panel's colour at full alpha.
        fs::path png = list;
        png.replace_extension(".png");
        const auto pixels = engine::assets::Texture::decode(png.string(), read(png));
        ASSERT_NE(pixels, nullptr) << png;
        std::optional<std::array<int, 3>> colour;
        for (int y = panel->y + 2; y < panel->y + panel->height - 2 && !colour; y += 4)
            for (int x = panel->x + 2; x < panel->x + panel->width - 2 && !colour; x += 4) {
                const bool covered = std::any_of(over.begin(), over.end(), [&](const auto& r) {
                    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
                });
                if (covered) continue;
                const auto* p = &pixels->rgba()[(static_cast<std::size_t>(y) * pixels->width() + x) * 4];
                colour = std::array<int, 3>{p[0], p[1], p[2]};
            }
        ASSERT_TRUE(colour) << "the panel is covered everywhere in " << png;
        EXPECT_EQ(*colour, (std::array<int, 3>{0xf3, 0xea, 0xd8})) << png;
    }
}

}  // namespace
