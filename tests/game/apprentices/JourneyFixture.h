/*
 * Sets up a running game state for the journey tests and gives them short calls for table rows,
 * server pushes and reading back what is shown. A derived fixture fills texts and tables in its
 * constructor and calls startJourney, which also sets the journey and apprentices pointers that
 * are null until then. After that, pushTravel and pushSeats deliver messages the way the server
 * would, and the static readers turn pictures and the red dot into plain values to compare. The
 * unlock hook reads journeyOpen at each question, so a test may change it between two pushes.
 */
#pragma once
// The journey and apprentices on small tables: the street fixture's game-state root and connection,
// the travel tables (buildings, characters, pictures, titles, stars) and the journey's unlock.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "content/tables/TC_APPRENTICE_STAR.pb.h"
#include "content/tables/TC_APPRENTICE_TITLE.pb.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_TRAVEL_BUILD.pb.h"
#include "content/tables/TC_TRAVEL_CHARACTER.pb.h"
#include "core/GameCore.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UIWindowBase.h"

namespace journeytest {

// The id alone names everything that belongs to a character: 5001 gives the picture "img_5001" and
// text keys such as "char_name_5001" and "high_5001". A gender of 1 is male and 2 is female.
struct Character {
    std::int32_t id;
    std::int32_t gender;
    std::int32_t type;
};

// An open cooperation entry of title `title` for character `no`.
inline moraline::CooperationDataMsg cooperationEntry(std::int64_t id, int status, std::int32_t no = 5001,
                                                     int title = 1) {
    moraline::CooperationDataMsg m;
    m.set_id(id);
    // The name and the fashion are derived from the id, so entries can be told apart: id 3 gives
    // "App3" and fashion 300.
    m.set_name("App" + std::to_string(id));
    m.set_fashion(100 * id);
    m.set_title(title);
    m.set_status(status);
    m.set_teacherid(0);
    m.set_nextrefreshtime(0);
    m.set_publishendtime(0);
    m.set_apprenticeno(no);
    return m;
}

class JourneyFixture : public streettest::StreetFixture {
  protected:
    JourneyFixture() {
        engine().createObject("root").addComponent<vell::core::GameCore>();
        ui->regisiterComponents();
        // Answers for the journey from journeyOpen and reports every other system as closed.
        vell::ui::FeatureHooks::current().openedByServer = [this](vell::ui::GameSystem id) {
            return id == vell::ui::GameSystem::JounrneySys ? journeyOpen : false;
        };
    }

    // The picture a window shows in the loader at `path` below `holder`; "<none>" without one.
    static std::string pictureIn(const vell::ui::UIWindowBase& window, engine::ui::UiObject* holder,
                                 std::string_view path) {
        auto* box = holder ? holder->as<engine::ui::Component>() : nullptr;
        auto* loader = box ? box->getChildByPath(path) : nullptr;
        const auto* shown = loader ? window.getResInfo(loader) : nullptr;
        return shown ? shown->url : std::string("<none>");
    }
    // The picture a big background shows; "<none>" when the child is no background.
    static std::string backgroundOf(engine::ui::UiObject* holder) {
        auto* bg = dynamic_cast<vell::ui::BigImageBgLoader*>(holder);
        return bg ? bg->url : std::string("<none>");
    }

    // Characters with their picture rows ("img_<id>"), and titles 1..3.
    static void characters(std::initializer_list<Character> rows) {
        vellGameData::TC_TRAVEL_CHARACTER_ARRAY table;
        vellGameData::TC_CHARACTER_RES_ARRAY res;
        // Each round adds a row to both tables. The character's res_id equals its id, which links
        // it to the picture row made in the same round.
        for (const auto& c : rows) {
            auto* row = table.add_items();
            row->set_id(c.id);
            row->set_res_id(c.id);
            row->set_gender(c.gender);
            row->set_type(c.type);
            row->set_key_name("char_name_" + std::to_string(c.id));
            row->set_key_title("char_title_" + std::to_string(c.id));
            row->set_key_hero_desc("char_desc_" + std::to_string(c.id));
            row->set_key_high_fortune_lines("high_" + std::to_string(c.id));
            row->set_key_general_fortune_lines("general_" + std::to_string(c.id));
            row->set_key_low_fortune_lines("low_" + std::to_string(c.id));
            auto* art = res.add_items();
            art->set_id(c.id);
            art->set_img("img_" + std::to_string(c.id));
            // The offset is stored as text in this table, and the building list shows it as the
            // number 10.
            art->set_ui_offset("10");
        }
        vell::test::putTable(table);
        vell::test::putTable(res);
        vellGameData::TC_APPRENTICE_TITLE_ARRAY titles;
        // The titles hold only text keys. A test that reads a title must also give the text for
        // that key, one for each gender it uses.
        for (int i = 1; i <= 3; ++i) {
            auto* row = titles.add_items();
            row->set_id(i);
            row->set_key_male_apprentice_title("male_title_" + std::to_string(i));
            row->set_key_female_apprentice_title("female_title_" + std::to_string(i));
        }
        vell::test::putTable(titles);
    }
    // Stars 1..3 with max level 10 * star.
    static void stars() {
        vellGameData::TC_APPRENTICE_STAR_ARRAY table;
        for (int i = 1; i <= 3; ++i) {
            auto* row = table.add_items();
            row->set_id(i);
            row->set_max_level(10 * i);
            row->set_key_name("star_" + std::to_string(i));
        }
        vell::test::putTable(table);
    }

    // The managers are fetched after the start, so journey and apprentices may be used only once
    // this has run.
    void startJourney() {
        start({}, {}, {});
        journey = JourneyDataMgr::getInstance();
        apprentices = ApprenticeDataMgr::getInstance();
    }

    // Sends a whole travel message, not a change: whatever a test leaves out goes as 0. The time
    // of the next fortune recovery is 0 in every push.
    void pushTravel(std::int32_t strength, std::int32_t fortune, std::int32_t nextStrength = 0,
                    std::int32_t freeTimes = 0) {
        moraline::TravelDataMsg push;
        push.set_strength(strength);
        push.set_nextrecoverstrengthtime(nextStrength);
        push.set_fortune(fortune);
        push.set_nextrecoverfortunetime(0);
        push.set_vipfreerecovertimes(freeTimes);
        deliver(ProtoColID::S_SYNC_TRAVEL_DATA, push);
    }

    // One seat push (20171).
    void pushSeats(std::initializer_list<moraline::ApprenticeDataMsg> seats) {
        moraline::SyncApprenticeData push;
        // All seats go into one message, so a single delivery carries the full list.
        for (const auto& s : seats) *push.add_apprenticedatamsg() = s;
        deliver(ProtoColID::S_SYNC_APPRENTICE_DATA, push);
    }

    // Reads the dot as a status that can be compared. Without a red point system it counts as
    // hidden.
    static RedPointStatus travelDot() {
        auto* red = RedPointSys::getInstance();
        return red && red->getValue(RedPointType::travel) ? RedPointStatus::Show : RedPointStatus::Hide;
    }

    // Open from the start, so a test has to close the journey itself when it wants the locked
    // case.
    bool journeyOpen = true;
    JourneyDataMgr* journey = nullptr;
    ApprenticeDataMgr* apprentices = nullptr;
};

}  // namespace journeytest
