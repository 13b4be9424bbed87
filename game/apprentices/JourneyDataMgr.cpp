/*
 * Keeps the player's travel state as the server last sent it. TravelDataMsg checks the counts,
 * stores them in tdata, publishes them through travelData and sets the red dot; clear puts all
 * three back to empty. The static methods are independent of that state and read apprentice
 * pictures, genders and titles from the content tables.
 */
#include "game/apprentices/JourneyDataMgr.h"

#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "ui/framework/UIMgr.h"

namespace {

void redDot(RedPointType type, RedPointStatus status) {
    if (auto* red = RedPointSys::getInstance()) red->updata(type, status);
}

template <class T>
const T* rowOf(std::int32_t id) {
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<T>(id);
}

}  // namespace

JourneyDataMgr::JourneyDataMgr() : travelData(Entry::getProperty(PropertyType::JourneyData)) {}

void JourneyDataMgr::onCreate() {
    SCRIPT_HOOK(JourneyDataMgr, onCreate);
    // The dot stays hidden until a message shows that there is strength to spend.
    redDot(RedPointType::travel, RedPointStatus::Hide);
    BaseNetSingleton<JourneyDataMgr>::onCreate();
}

void JourneyDataMgr::initEvent() {
    SCRIPT_HOOK(JourneyDataMgr, initEvent);
    vell::core::Event::registerIn("TravelDataMsg", *this, "TravelDataMsg");
}

const vell::core::MethodTable& JourneyDataMgr::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call. The name here must equal the method name given in initEvent,
    // by which the event finds its handler.
    static const vell::core::MethodTable table(BaseNet::baseMethods(),
                                               {method("TravelDataMsg", &JourneyDataMgr::TravelDataMsg)});
    return table;
}

void JourneyDataMgr::TravelDataMsg(const moraline::TravelDataMsg& info) {
    SCRIPT_HOOK(JourneyDataMgr, TravelDataMsg, info);
    // Strength and fortune are counts: a negative one is refused and the last kept.
    using vell::core::server::inRange;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // With 5 stored, an incoming -1 leaves 5, while an incoming 0 is valid and replaces it.
    const std::int32_t strength =
        inRange("TravelDataMsg.strength", info.strength(), 0, kMax).value_or(tdata._strength);
    const std::int32_t fortune =
        inRange("TravelDataMsg.fortune", info.fortune(), 0, kMax).value_or(tdata._fortune);
    // The values are matched to the fields by position, so their order must follow the struct's
    // declaration.
    tdata = {strength, info.nextrecoverstrengthtime(), fortune, info.nextrecoverfortunetime(),
             info.vipfreerecovertimes()};
    travelData->Value(tdata);
    auto* ui = vell::ui::UIMgr::getInstance();
    // While the travel system is locked the dot is left as it is; the data has been published
    // already either way.
    if (ui && ui->checkUnLockSys(vell::ui::GameSystem::JounrneySys, false))
        redDot(RedPointType::travel, tdata._strength > 0 ? RedPointStatus::Show : RedPointStatus::Hide);
}

void JourneyDataMgr::clear() {
    SCRIPT_HOOK(JourneyDataMgr, clear);
    redDot(RedPointType::travel, RedPointStatus::Hide);
    tdata = {};
    // The property is fetched from the store again before the empty state is written to it.
    travelData = Entry::getProperty(PropertyType::JourneyData);
    travelData->Value(tdata);
    BaseNet::clear();
}

// Goes from the apprentice to its character row and by res_id to the picture row. Id 0 means no
// apprentice, and a missing row at either step also gives an empty name.
std::string JourneyDataMgr::getApprenticeImg(std::int32_t apprenticeId) {
    SCRIPT_HOOK_STATIC(JourneyDataMgr, getApprenticeImg, apprenticeId);
    if (apprenticeId == 0) return {};
    const auto* character = getApprenticeData(apprenticeId);
    const auto* res = character ? rowOf<vellGameData::TC_CHARACTER_RES>(character->res_id()) : nullptr;
    return res ? res->img() : std::string();
}

std::int32_t JourneyDataMgr::getApprenticeGender(std::int32_t apprenticeId) {
    SCRIPT_HOOK_STATIC(JourneyDataMgr, getApprenticeGender, apprenticeId);
    const auto* row = getApprenticeData(apprenticeId);
    // 0 stands for an unknown apprentice.
    return row ? row->gender() : 0;
}

std::string JourneyDataMgr::getApprenticeTitle(std::int32_t level, std::int32_t gender) {
    // The overload with one argument finds the row for the level; gender then only chooses which
    // of its text keys is translated.
    const auto* row = getApprenticeTitle(level);
    return row ? vell::core::Language::getText(titleKey(*row, gender)) : std::string();
}
