/*
 * Holds the activities, the player's progress in them and their base records, and works out which
 * red dots to show. Handlers registered in initEvent store each pushed record in a Property entry
 * whose key is a stem plus the activity id; the three lists name the entries to dispose later.
 * Progress pushes and addRedPointActivity put ids in changeActiveIds, and onUpdate drains that
 * queue at intervals through getActivityRedPoint. initEvent sets SevenDayData, which other methods
 * use without a null check, so it must run before them.
 */
#include "model/ActivityDataMgr.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/TimeCounter.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/ActivityPageRules.h"
#include "net/Event.h"

using vell::core::DebugTool;

namespace {

// Builds a key such as "ActivityInfo42" and asks ContainsKey first, so that reading an unknown id
// gives null and leaves the property store alone.
template <class M>
std::shared_ptr<M> valueOf(std::string_view stem, std::int64_t id) {
    const std::string key = std::string(stem) + std::to_string(id);
    if (!Property<std::shared_ptr<M>>::ContainsKey(key)) return nullptr;
    return Property<std::shared_ptr<M>>::getProperty(key)->Value();
}

// Finds the list's entry for the id or adds one, so a key is listed once however often it is
// pushed. The caller sets the value.
template <class M>
std::shared_ptr<Property<std::shared_ptr<M>>> entryOf(
    std::vector<std::shared_ptr<Property<std::shared_ptr<M>>>>& list, std::string_view stem,
    std::int64_t id) {
    const std::string key = std::string(stem) + std::to_string(id);
    for (auto& entry : list)
        if (entry->keyName == key) return entry;
    auto entry = Property<std::shared_ptr<M>>::getProperty(key);
    list.push_back(entry);
    return entry;
}

// The result points into `user` and is valid only while that message lives unchanged.
const moraline::UserActivityConditionData* firstOfType(const moraline::UserActivityData* user,
                                                       std::int32_t type) {
    if (!user) return nullptr;
    for (const auto& c : user->conditiondata())
        if (c.type() == type) return &c;
    return nullptr;
}

// Links a user condition to its goal by id; null when the activity has no such goal.
const moraline::ActivityConditionInfo* goalOf(const moraline::ActivityInfo& info, std::int32_t id) {
    for (const auto& goal : info.condition())
        if (goal.id() == id) return &goal;
    return nullptr;
}

// Some user condition of one of the types whose goal is held and claimable by the per-goal rule.
bool anyClaimable(std::int32_t activityClass, const moraline::ActivityInfo& info,
                  const moraline::UserActivityData* user, std::initializer_list<std::int32_t> types) {
    // No progress record yet means nothing to claim.
    if (!user) return false;
    for (const auto& c : user->conditiondata()) {
        if (std::find(types.begin(), types.end(), c.type()) == types.end()) continue;
        const auto* goal = goalOf(info, c.id());
        // A condition whose goal is not in the activity is passed over, whatever its status.
        if (goal && ActivityDataMgr::getActivityRedPoint(activityClass, *goal, c) == RedPointStatus::Show)
            return true;
    }
    return false;
}

// The stems keep the three records of one activity id apart in the property store.
constexpr std::string_view kInfo = "ActivityInfo";
constexpr std::string_view kUser = "ActivityMSG";
constexpr std::string_view kBase = "ActivityBaseMSG";

}  // namespace

// The names also serve as read-flag keys in getActivityRedPoint, so changing one loses the flags
// saved under it.
std::string_view ActivityDataMgr::nameOf(ActivityType type) {
    SCRIPT_HOOK_STATIC(ActivityDataMgr, nameOf, type);
    switch (type) {
        case ActivityType::Ranking:
            return "Ranking";
        case ActivityType::LimitTime:
            return "LimitTime";
        case ActivityType::GiftShop:
            return "GiftShop";
        case ActivityType::Recharge:
            return "Recharge";
        case ActivityType::GiftPack:
            return "GiftPack";
        case ActivityType::LimitedRecruit:
            return "LimitedRecruit";
        case ActivityType::TurnTable:
            return "TurnTable";
        case ActivityType::PetParadise:
            return "PetParadise";
        case ActivityType::Merge:
            return "Merge";
    }
    // Reached for a number outside the enum, for instance a class cast from a table row.
    return {};
}

void ActivityDataMgr::initEvent() {
    SCRIPT_HOOK(ActivityDataMgr, initEvent);
    SevenDayData = SevenEntry::getProperty("SevenDayData");
    // An empty message instead of null: readers see 0 login days until the first push.
    SevenDayData->Value(std::make_shared<moraline::SyncSevenLoginMsg>());
    // Each name is both the event and the method to call, so it needs an entry of the same name in
    // eventMethods.
    for (const char* name : {"SyncActivityInfo", "SyncUserActivityData", "RespActivityMsg",
                             "SyncActivityClose", "SyncSevenLoginMsg"})
        vell::core::Event::registerIn(name, *this, name);
}

const vell::core::MethodTable& ActivityDataMgr::eventMethods() const {
    using vell::core::method;
    // Built once on first use, on top of the base class's methods.
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("SyncActivityInfo", &ActivityDataMgr::SyncActivityInfo),
                                 method("SyncUserActivityData", &ActivityDataMgr::SyncUserActivityData),
                                 method("RespActivityMsg", &ActivityDataMgr::RespActivityMsg),
                                 method("SyncActivityClose", &ActivityDataMgr::SyncActivityClose),
                                 method("SyncSevenLoginMsg", &ActivityDataMgr::SyncSevenLoginMsg)});
    return table;
}

std::shared_ptr<moraline::ActivityInfo> ActivityDataMgr::getActivityInfo(std::int64_t id) const {
    SCRIPT_HOOK_FORM(ActivityDataMgr, getActivityInfo, id);
    return valueOf<moraline::ActivityInfo>(kInfo, id);
}

std::shared_ptr<moraline::UserActivityData> ActivityDataMgr::getActivityUserInfo(std::int64_t id) const {
    SCRIPT_HOOK(ActivityDataMgr, getActivityUserInfo, id);
    return valueOf<moraline::UserActivityData>(kUser, id);
}

std::shared_ptr<moraline::UserActivityBaseMsg> ActivityDataMgr::getActivityBaseInfo(std::int64_t id) const {
    SCRIPT_HOOK(ActivityDataMgr, getActivityBaseInfo, id);
    return valueOf<moraline::UserActivityBaseMsg>(kBase, id);
}

// The first held activity of the type decides: if its reward time is over the result is null, and
// later entries of that type are not looked at.
std::shared_ptr<moraline::ActivityInfo> ActivityDataMgr::getActivityInfoByType(std::int32_t type) const {
    SCRIPT_HOOK(ActivityDataMgr, getActivityInfoByType, type);
    const std::int64_t now = vell::core::TimeCounter::now();
    for (const auto& entry : activityDataList) {
        const auto& info = entry->Value();
        if (!info || info->type() != type) continue;
        return now < info->endrewardtime() ? info : nullptr;
    }
    return nullptr;
}

// Counts an activity until its reward time ends, whether or not it is marked to show.
bool ActivityDataMgr::hasActivityById(std::int64_t id) const {
    SCRIPT_HOOK(ActivityDataMgr, hasActivityById, id);
    const std::string key = std::string(kInfo) + std::to_string(id);
    const std::int64_t now = vell::core::TimeCounter::now();
    return std::any_of(activityDataList.begin(), activityDataList.end(), [&](const auto& entry) {
        return entry->keyName == key && entry->Value() && now < entry->Value()->endrewardtime();
    });
}

const vellGameData::TC_ACTIVITY_TYPE* ActivityDataMgr::getConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC(ActivityDataMgr, getConfig, id);
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ACTIVITY_TYPE>(id);
}

bool ActivityDataMgr::hasActivityInfoByType(std::int32_t activityClass) const {
    SCRIPT_HOOK(ActivityDataMgr, hasActivityInfoByType, activityClass);
    return getActivityInfoByClass(activityClass) != nullptr;
}

// A class can cover several types. The table rows are tried in order, and the first type with a
// running activity gives the result.
std::shared_ptr<moraline::ActivityInfo> ActivityDataMgr::getActivityInfoByClass(
    std::int32_t activityClass) const {
    SCRIPT_HOOK(ActivityDataMgr, getActivityInfoByClass, activityClass);
    const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ACTIVITY_TYPE>();
    if (!rows) return nullptr;
    for (const auto& row : *rows) {
        if (row.class_() != activityClass) continue;
        if (auto info = getActivityInfoByType(row.type())) return info;
    }
    return nullptr;
}

// Collects the activities of a class that are marked to show. The second equal to endrewardtime
// still counts here: with an end of 1000, a time of 1000 is kept and 1001 is not, while
// getActivityInfoByType already gives null at 1000.
std::vector<std::shared_ptr<moraline::ActivityInfo>> ActivityDataMgr::getActivityInfo(
    ActivityType type) const {
    SCRIPT_HOOK_FORM(ActivityDataMgr, getActivityInfo, type);
    std::vector<std::shared_ptr<moraline::ActivityInfo>> list;
    const std::int64_t now = vell::core::TimeCounter::now();
    for (const auto& entry : activityDataList) {
        const auto& info = entry->Value();
        if (!info || now > info->endrewardtime() || !info->show()) continue;
        // An activity carries a type; its class comes from the table, so one without a row belongs
        // to no class.
        const auto* row = getConfig(info->type());
        if (row && row->class_() == static_cast<std::int32_t>(type)) list.push_back(info);
    }
    return list;
}

std::vector<std::int64_t> ActivityDataMgr::getActivityIds(ActivityType type) const {
    SCRIPT_HOOK(ActivityDataMgr, getActivityIds, type);
    std::vector<std::int64_t> ids;
    for (const auto& info : getActivityInfo(type)) ids.push_back(info->id());
    return ids;
}

bool ActivityDataMgr::hasActivitySevenDay() const {
    SCRIPT_HOOK(ActivityDataMgr, hasActivitySevenDay);
    return SevenDayData->Value() && SevenDayData->Value()->logindays() > 0;
}

// Only queues the id; the dot changes at the next drain. An id queued twice is worked out twice
// with the same rule.
void ActivityDataMgr::addRedPointActivity(std::int64_t id) {
    SCRIPT_HOOK_FORM(ActivityDataMgr, addRedPointActivity, id);
    changeActiveIds.push_back(id);
}

void ActivityDataMgr::addRedPointActivity(ActivityType type) {
    SCRIPT_HOOK_FORM(ActivityDataMgr, addRedPointActivity, type);
    // Takes the activities shown at this moment; ones pushed later are not covered by this call.
    for (std::int64_t id : getActivityIds(type)) changeActiveIds.push_back(id);
}

// Turns "12:30" into seconds of the day: 12 * 3600 + 30 * 60 = 45000. Anything but two numbers
// around one colon gives nullopt. The range is not checked, so "24:00" gives 86400, the end of the
// day.
std::optional<std::int32_t> ActivityDataMgr::getTime(std::string_view str) {
    SCRIPT_HOOK_STATIC(ActivityDataMgr, getTime, str);
    const auto parts = vell::content::splitText(str, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto hours = vell::content::parseInt32(parts[0]);
    const auto minutes = vell::content::parseInt32(parts[1]);
    if (!hours || !minutes) return std::nullopt;
    return *hours * 3600 + *minutes * 60;
}

// The per-goal rule: status 1 means claimable. The goal itself is not read; callers look it up to
// be sure it exists.
RedPointStatus ActivityDataMgr::getActivityRedPoint(
    std::int32_t activityType, const moraline::ActivityConditionInfo&,
    const moraline::UserActivityConditionData& conditionData2) {
    switch (static_cast<ActivityType>(activityType)) {
        case ActivityType::Ranking:
        case ActivityType::LimitTime:
        case ActivityType::Recharge:
        case ActivityType::PetParadise:
        case ActivityType::Merge:
            return toStatus(conditionData2.status() == 1);
        // The shop, gift pack, recruit and turntable classes have no claimable goals under this
        // rule.
        default:
            return RedPointStatus::Hide;
    }
}

// Normal conditions need a goal in the activity. The ranking class has one more way: its
// Total_Rank condition is read directly, without a goal lookup.
bool ActivityDataMgr::goalRule(std::int32_t activityClass, const moraline::ActivityInfo& info,
                               const moraline::UserActivityData* user) {
    if (anyClaimable(activityClass, info, user, {minipages::ConditionType::Normal})) return true;
    if (activityClass != static_cast<std::int32_t>(ActivityType::Ranking)) return false;
    const auto* rank = firstOfType(user, minipages::ConditionType::Total_Rank);
    return rank && rank->status() == 1;
}

// Besides returning the activity's own dot, this sets three part dots of the game: single rank,
// total rank and active. Both games share the rule, and `paradise` picks the types and dots.
RedPointStatus ActivityDataMgr::miniGameRule(ActivityType activityClass, const moraline::ActivityInfo& info,
                                             const moraline::UserActivityData* user) {
    SCRIPT_HOOK(ActivityDataMgr, miniGameRule, activityClass, info, user);
    const bool paradise = activityClass == ActivityType::PetParadise;
    // Looked up by type, apart from `info`, and null once its reward time is over; the play window
    // below is then skipped.
    const auto game =
        getActivityInfoByType(paradise ? ActivitySubType::PetParadise : ActivitySubType::MergeGame);
    const auto* single = firstOfType(user, minipages::ConditionType::Single_Rank);
    const auto* rank = firstOfType(user, minipages::ConditionType::Total_Rank);
    // A missing condition counts as not ready, so the part dot is hidden rather than left as it
    // was.
    const bool singleReady = single && single->status() == 1;
    const bool rankReady = rank && rank->status() == 1;
    auto& dots = *RedPointSys::getInstance();
    dots.updata(paradise ? RedPointType::PetParadiseSingle : RedPointType::MergeSingle,
                toStatus(singleReady));
    dots.updata(paradise ? RedPointType::PetParadiseRank : RedPointType::MergeRank, toStatus(rankReady));
    bool window = singleReady || rankReady;
    // The play window matters only if no rank reward is waiting. Both sizes must exceed 3 because
    // index 3 is read below.
    if (!window && game && game->param_size() > 3 && user && user->value_size() > 3) {
        // For "12:00-14:00" the two parts become 43200 and 50400 seconds after the day's zero. A
        // text without exactly one dash leaves both times empty, and the window stays shut.
        const auto times = vell::content::splitText(game->param(3), '-');
        const auto t1 = times.size() == 2 ? getTime(times[0]) : std::nullopt;
        const auto t2 = times.size() == 2 ? getTime(times[1]) : std::nullopt;
        const auto count = vell::content::parseInt32(user->value(3));
        const std::int64_t now = vell::core::TimeCounter::now();
        const std::int64_t dayZero = vell::core::TimeCounter::currentDayZero();
        // The start counts and the end does not: at 12:00:00 the window is open, at 14:00:00 it is
        // shut. The player also needs a count of at least 1, and the game must not have ended.
        window = t1 && t2 && count && *count >= 1 && now < game->endtime() && dayZero + *t1 <= now &&
                 now < dayZero + *t2;
    }
    const bool active = anyClaimable(static_cast<std::int32_t>(activityClass), info, user,
                                     {minipages::ConditionType::Normal, minipages::ConditionType::TOP});
    dots.updata(paradise ? RedPointType::PetParadiseActive : RedPointType::MergeActive, toStatus(active));
    // The activity's dot shows if any part gives a reason: a rank reward, an open play window or a
    // claimable goal.
    return toStatus(window || active);
}

// Chooses the rule by the activity's class, not its type. An unknown activity or a type without a
// table row gives Hide.
RedPointStatus ActivityDataMgr::getActivityRedPoint(std::int64_t activityId) {
    const auto info = getActivityInfo(activityId);
    if (!info) {
        DebugTool::Log("No Find activityData activityId=" + std::to_string(activityId));
        return RedPointStatus::Hide;
    }
    // May be null before the first progress push; the rules below accept that.
    const auto user = getActivityUserInfo(activityId);
    const auto* row = getConfig(info->type());
    if (!row) {
        DebugTool::LogError("activity " + std::to_string(activityId) + ": type " +
                            std::to_string(info->type()) + " has no activity type row; its dot stays hidden");
        return RedPointStatus::Hide;
    }
    const std::int32_t activityClass = row->class_();
    switch (static_cast<ActivityType>(activityClass)) {
        case ActivityType::Recharge:
            // An unread recharge page shows the dot by itself; once read, only claimable goals do.
            if (!RedPointSys::getRead(std::string(nameOf(ActivityType::Recharge))))
                return RedPointStatus::Show;
            return toStatus(goalRule(activityClass, *info, user.get()));
        case ActivityType::GiftPack:
            return toStatus(!RedPointSys::getRead(std::string(nameOf(ActivityType::GiftPack))));
        case ActivityType::LimitedRecruit:
            // Read flags here are kept per activity id, so a new recruit shows its dot again. The
            // flags for the other classes use the class name and are shared by all their
            // activities.
            return toStatus(!RedPointSys::getRead(std::to_string(activityId)));
        case ActivityType::TurnTable:
            return toStatus(!RedPointSys::getRead(std::string(nameOf(ActivityType::TurnTable))));
        case ActivityType::PetParadise:
        case ActivityType::Merge:
            return miniGameRule(static_cast<ActivityType>(activityClass), *info, user.get());
        // Ranking and limited-time activities land here. So does the gift shop, whose goals the
        // per-goal rule hides, which leaves its dot off.
        default:
            return toStatus(goalRule(activityClass, *info, user.get()));
    }
}

void ActivityDataMgr::SyncActivityInfo(const moraline::SyncActivityInfo& msg) {
    SCRIPT_HOOK(ActivityDataMgr, SyncActivityInfo, msg);
    for (const auto& pushed : msg.activityinfo()) {
        // A repeated push replaces the whole record under the same entry, so holders of that entry
        // keep it.
        entryOf(activityDataList, kInfo, pushed.id())
            ->Value(std::make_shared<moraline::ActivityInfo>(pushed));
        // The dot starts hidden; this handler queues nothing, so it stays so until the id is
        // queued and drained.
        RedPointSys::getInstance()->updata(RedPointType::Activity, pushed.id(), RedPointStatus::Hide);
    }
    const std::int64_t now = vell::core::TimeCounter::now();
    // Runs after the additions, so an activity pushed when already over is dropped at once.
    // Entries without a value stay, and so does one whose reward time ends this very second.
    std::erase_if(activityDataList, [now](const auto& entry) {
        const bool over = entry->Value() && entry->Value()->endrewardtime() < now;
        if (over) entry->dispose();
        return over;
    });
}

// Closes activities before their time; an id that is not held is skipped.
void ActivityDataMgr::SyncActivityClose(const moraline::SyncActivityClose& msg) {
    SCRIPT_HOOK(ActivityDataMgr, SyncActivityClose, msg);
    for (std::int64_t id : msg.idlist()) {
        const std::string key = std::string(kInfo) + std::to_string(id);
        auto it = std::find_if(activityDataList.begin(), activityDataList.end(),
                               [&key](const auto& entry) { return entry->keyName == key; });
        if (it == activityDataList.end()) continue;
        // This copy keeps the entry alive after its removal from the list, as dispose still needs
        // it.
        auto entry = *it;
        // Marked hidden before freshData, so code that reads the record on the refresh finds it
        // closed.
        if (entry->Value()) entry->Value()->set_show(false);
        entry->freshData();
        activityDataList.erase(std::find(activityDataList.begin(), activityDataList.end(), entry));
        entry->dispose();
    }
}

// The first record for an id is stored whole; later ones are merged into it. Either way the id is
// queued for its dot.
void ActivityDataMgr::SyncUserActivityData(const moraline::SyncUserActivityData& msg) {
    SCRIPT_HOOK(ActivityDataMgr, SyncUserActivityData, msg);
    for (const auto& pushed : msg.data()) {
        const std::string key = std::string(kUser) + std::to_string(pushed.id());
        auto it = std::find_if(activityInfoList.begin(), activityInfoList.end(),
                               [&key](const auto& entry) { return entry->keyName == key; });
        if (it != activityInfoList.end() && (*it)->Value()) {
            auto& held = *(*it)->Value();
            // A push may carry just some conditions: those matching in both id and type are
            // overwritten, and held ones it does not mention keep their state. A pushed condition
            // with no held match is passed over.
            for (const auto& c : pushed.conditiondata()) {
                auto match =
                    std::find_if(held.mutable_conditiondata()->begin(), held.mutable_conditiondata()->end(),
                                 [&c](const auto& h) { return h.id() == c.id() && h.type() == c.type(); });
                if (match != held.mutable_conditiondata()->end()) *match = c;
            }
            *held.mutable_value() = pushed.value();
            (*it)->freshData();
        } else {
            // Also taken when the entry exists but has no value, since there is nothing to merge
            // into.
            entryOf(activityInfoList, kUser, pushed.id())
                ->Value(std::make_shared<moraline::UserActivityData>(pushed));
        }
        changeActiveIds.push_back(pushed.id());
    }
}

// Each record replaces the one held for its id; no dot is queued, as the dot rules do not read
// these records.
void ActivityDataMgr::RespActivityMsg(const moraline::RespActivityMsg& msg) {
    SCRIPT_HOOK(ActivityDataMgr, RespActivityMsg, msg);
    for (const auto& record : msg.data())
        entryOf(activityBaseInfoList, kBase, record.id())
            ->Value(std::make_shared<moraline::UserActivityBaseMsg>(record));
}

void ActivityDataMgr::SyncSevenLoginMsg(const moraline::SyncSevenLoginMsg& msg) {
    SCRIPT_HOOK(ActivityDataMgr, SyncSevenLoginMsg, msg);
    SevenDayData->Value(std::make_shared<moraline::SyncSevenLoginMsg>(msg));
    // The dot shows while fewer days are rewarded than logged in: 3 login days with 2 rewarded
    // show it, 3 with 3 hide it.
    RedPointSys::getInstance()->updata(RedPointType::SevenDay,
                                       toStatus(msg.rewarddays_size() < msg.logindays()));
}

// Spaces out the dot work. A count of 0 drains at once; after that, frames count only while ids
// are waiting. If kRedPointFrames were 3, the count would go from 1 to 3 over two skipped frames
// and the third would drain.
void ActivityDataMgr::onUpdate() {
    SCRIPT_HOOK(ActivityDataMgr, onUpdate);
    if (changeActiveIds.empty()) return;
    if (RedTimeCount != 0 && RedTimeCount++ < kRedPointFrames) return;
    drainRedPoints();
}

void ActivityDataMgr::drainRedPoints() {
    SCRIPT_HOOK(ActivityDataMgr, drainRedPoints);
    // Set to 1, not 0, so that the next batch has to wait its frames.
    RedTimeCount = 1;
    // The queue is taken out first, so ids added while dots update go to the next batch and do not
    // disturb this loop.
    const std::vector<std::int64_t> ids = std::move(changeActiveIds);
    changeActiveIds.clear();
    for (std::int64_t id : ids)
        RedPointSys::getInstance()->updata(RedPointType::Activity, id, getActivityRedPoint(id));
}

// Drops one account's data so that the next starts empty. The seven-day entry is kept and given an
// empty message, while the activity entries are disposed.
void ActivityDataMgr::clear() {
    SCRIPT_HOOK(ActivityDataMgr, clear);
    SevenDayData->Value(std::make_shared<moraline::SyncSevenLoginMsg>());
    // Entries are disposed before the lists are cleared, because the lists are how they are
    // reached.
    for (auto& entry : activityDataList) entry->dispose();
    for (auto& entry : activityInfoList) entry->dispose();
    for (auto& entry : activityBaseInfoList) entry->dispose();
    activityDataList.clear();
    activityInfoList.clear();
    activityBaseInfoList.clear();
    // The next account queues its own activities.
    changeActiveIds.clear();
    BaseNet::clear();
}
