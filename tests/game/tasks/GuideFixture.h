/*
 * Builds a small guide world for tests. startGuides fills the text, step and unlock tables, turns
 * guides on or off and fetches the manager, so it comes before anything that reads guides. After
 * that, push feeds in saved progress as an incoming message, and saves decodes the frames written
 * to the sockets, so a test sees both ends of the exchange. The frame helpers move time on, and
 * overlay shows which guide window is up.
 */
#pragma once
// The guides on small tables: guide steps of every kind, the unlock rows that name where a
// feature's guide begins, guides switched on, over the street fixture's game state and connection.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "content/tables/TC_NEW_PLAYER_GUIDE.pb.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/GameConfig.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "game/tasks/guide/GuidePlayerView.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/framework/UIMgr.h"

namespace guidetest {

struct Step {
    // Tests fill these by position, so their order matters. Link names the next step and preLink
    // the one before; -1 ends the chain either way. Leaving a step saves its record, and -1 saves
    // nothing.
    std::int32_t id, type, link, preLink, record;
    const char* system = "-1";
    const char* button = "";
    std::int32_t forceLink = 1;
    // Holds a direction number, or for a finger move (type 5) four points such as
    // "10,20;30,40;5,6;7,8", where the second is the destination.
    const char* arrow = "0";
    // A percentage: 150 scales the highlight by 1.5, while -1 leaves it at 1.
    std::int32_t rectScale = -1;
    const char* dub = "-1";
    std::int32_t plot = 0;
};

// The guide table holds exactly these steps.
inline void putSteps(std::initializer_list<Step> steps) {
    vellGameData::TC_NEW_PLAYER_GUIDE_ARRAY rows;
    for (const auto& s : steps) {
        auto* row = rows.add_items();
        row->set_id(s.id);
        row->set_type(s.type);
        row->set_link(s.link);
        row->set_prelink(s.preLink);
        row->set_record_id(s.record);
        row->set_system(s.system);
        row->set_button(s.button);
        row->set_force_link(s.forceLink);
        row->set_arrow_direction(s.arrow);
        row->set_rectscale(s.rectScale);
        row->set_dub(s.dub);
        row->set_plot_id(s.plot);
        // Every step shares this key, so a test changes the spoken line by replacing one text.
        row->set_key_text("guide_text");
    }
    vell::test::putTable(rows);
}

class GuideFixture : public streettest::StreetFixture {
  protected:
    void startGuides(std::initializer_list<Step> steps, bool on = true,
                     std::initializer_list<streettest::Shop> shops = {},
                     std::initializer_list<streettest::Star> stars = {}) {
        texts({{"guide_text", "Welcome to the street"}});
        start(shops, stars, {});
        table(steps);
        vellGameData::TC_SYSTEM_UNLOCK_ARRAY unlocks;
        // {feature, guide_id}
        // {feature, guide_id}; the dungeon (300) stays locked without shops.
        for (auto [id, guide] : {std::pair{3000, 10}, {3100, 0}, {100, 40}, {300, 0}}) {
            auto* row = unlocks.add_items();
            row->set_id(id);
            row->set_guide_id(guide);
            row->set_unlock1(id == 300 ? "building_num>=5" : "-1");
            row->set_unlock2("-1");
        }
        vell::test::putTable(unlocks);
        auto& config = engine().createObject("config").addComponent<vell::core::GameConfig>();
        config.playGuide = on;
        guides = GuideDataMgr::getInstance();
    }
    // Swaps the steps in mid-test and leaves the unlock rows and the manager's state alone.
    static void table(std::initializer_list<Step> steps) { putSteps(steps); }
    void push(std::initializer_list<std::pair<std::int32_t, std::int32_t>> entries) {
        moraline::SyncGuideIdx sync;
        for (auto [sys, idx] : entries) {
            auto* e = sync.add_data();
            e->set_systemid(sys);
            e->set_idx(idx);
        }
        deliver(ProtoColID::S_SYNC_GUIDE_IDX, sync);
    }
    // The saves sent so far, as {feature, step}.
    std::vector<std::pair<std::int32_t, std::int32_t>> saves() const {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (auto* s : sockets->live())
            for (const auto& bytes : s->sent) {
                // The body starts at byte 18; a shorter frame would make the unsigned size() - 18
                // below wrap round.
                if (bytes.size() < 18) continue;
                // The message id is big-endian in bytes 6 to 9: 0, 0, 1, 5 reads as 261.
                const auto id = static_cast<std::int32_t>((std::uint32_t(bytes[6]) << 24) |
                                                          (std::uint32_t(bytes[7]) << 16) |
                                                          (std::uint32_t(bytes[8]) << 8) | bytes[9]);
                moraline::SaveGuideIdxReq req;
                if (id == ProtoColID::S_SAVE_GUIDE_IDX &&
                    req.ParseFromArray(bytes.data() + 18, static_cast<int>(bytes.size() - 18)))
                    out.emplace_back(req.systemid(), req.idx());
            }
        return out;
    }
    template <class W = GuidePlayerView>
    W* overlay(vell::ui::ViewType id = vell::ui::ViewType::NewBieGuide) const {
        auto* w = ui->GetGameWindow(id);
        // Null covers a missing window, a hidden one and one that is not a W.
        return w && w->isShown ? dynamic_cast<W*>(w) : nullptr;
    }
    // Counts 60 frames to the second and drops any part frame: 0.5 runs 30.
    void seconds(double s) { frames(static_cast<int>(s * 60)); }

    GuideDataMgr* guides = nullptr;
};

}  // namespace guidetest
