/*
 * Gives the cooperation tests a known starting point and drives it through the same messages a
 * server would send. The constructor fills the tables before it starts the journey, then sets the
 * player's id and the bag on the running state. Tests add entries with push(), open windows
 * themselves, and use the reading helpers, which return a null or a plain string instead of
 * failing.
 */
#pragma once
// The cooperation windows on small tables: two characters, titles 1 and 2 with their cost items, the
// bag holding some of them, and helpers to push entries and read the dialogs.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/ui/Text.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/street.pb.h"
#include "tests/game/apprentices/JourneyFixture.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace cooperationtest {

enum Status : int { kWait = 0, kPublish = 1, kReject = 2, kTimeOut = 3, kSuccess = 4 };

class CooperationFixture : public journeytest::JourneyFixture {
  protected:
    CooperationFixture() {
        texts({{"apprentice_txt_zw", "None"},
               {"apprentice_txt_slwjid", "Type an id"},
               {"apprentice_txt_hzdxbnszj", "Not yourself"},
               {"txt_shishangli", "Fashion:"},
               {"male_title_1", "Clerk"},
               {"female_title_1", "Lady"},
               {"apprentice_txt_zsmysdhzqq", "No requests"},
               {"apprentice_txt_cyqqbj", "Refused"},
               {"apprentice_txt_cyqqcs", "Timed out"}});
        characters({{5001, 1, 3}, {5002, 2, 3}});
        vellGameData::TC_APPRENTICE_TITLE_ARRAY titles;
        for (int id : {1, 2}) {
            auto* title = titles.add_items();
            title->set_id(id);
            // Title 1 costs one of item 4001 or three of 4003; title 2 costs two of 4005.
            title->set_need_item(id == 1 ? "4001,1;4003,3" : "4005,2");
            title->set_key_male_apprentice_title("male_title_" + std::to_string(id));
            title->set_key_female_apprentice_title("female_title_" + std::to_string(id));
        }
        vell::test::putTable(titles);
        startJourney();
        data->userData().userId = 77;
        // The player owns three of 4001, more than the one needed, and one of 4003, fewer than the
        // three needed. Item 4005 is not owned.
        pushBag({{4001, 3}, {4003, 1}});
    }
    static moraline::CooperationDataMsg entry(std::int64_t id, int status, int title = 1,
                                              std::int32_t no = 5001) {
        return journeytest::cooperationEntry(id, status, no, title);
    }
    void push(std::initializer_list<moraline::CooperationDataMsg> entries) {
        moraline::GetUnCooperationDataResp msg;
        for (const auto& e : entries) *msg.add_data() = e;
        // Sent under the sync id, as an update the server pushes unasked. The two frames let open
        // windows react.
        deliver(ProtoColID::U_SYNC_COOPERATION_DATA, msg);
        frames(2);
    }
    void pushBag(std::initializer_list<std::pair<std::int64_t, std::int32_t>> list) {
        moraline::SyncBagMsg msg;
        for (const auto& [id, num] : list) {
            auto* item = msg.add_items();
            item->set_itemid(id);
            item->set_num(num);
        }
        deliver(ProtoColID::U_SYNC_BAG_MSG, msg);
    }
    static moraline::CooperationRecordData record(std::int64_t self, std::int64_t other) {
        moraline::CooperationRecordData r;
        // Each pair holds a pointer into r, so the copy made by the loop still writes to the
        // record. Both sides get the same values apart from those built from their id.
        for (auto [info, id] :
             {std::pair{r.mutable_selfinfo(), self}, std::pair{r.mutable_otherinfo(), other}}) {
            info->set_cooperationname("App" + std::to_string(id));
            info->set_fashion(100);
            info->set_title(1);
            info->set_nickname("Nick" + std::to_string(id));
            info->set_apprenticeno(5001);
            info->set_cooperationid(id);
        }
        r.set_addfashion(250);
        r.set_cooperationtime(1700000000);
        r.set_read(false);
        return r;
    }
    // A window that exists but is hidden counts as null here, so tests can use it to check that a
    // window has closed.
    template <class W>
    W* shownWindow(vell::ui::ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // The text of the message box shown, or "" without one.
    std::string boxText() {
        auto* box = shownWindow<vell::ui::MessageBoxUIView>(vell::ui::ViewType::MessageBox);
        return box && box->contextData ? box->contextData->msg : std::string();
    }
    // A null field gives "<missing>" and an unset variable gives "", so a failure tells them
    // apart.
    static std::string var(engine::ui::TextField* field, const char* name = "label") {
        return field ? field->var(name).value_or("") : std::string("<missing>");
    }
};

}  // namespace cooperationtest
