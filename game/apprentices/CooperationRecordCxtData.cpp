/*
 * Turns cooperation records from the server into ready-to-show texts and image paths, so the
 * windows only copy strings into fields. The records model registers for the reply, sends the
 * request, and builds one row per record when the answer arrives, then asks for a redraw; its
 * dispose ends the registration. The success model has no request of its own: it is filled once,
 * from the record handed to its constructor. Both use the same date and portrait helpers, and
 * server numbers pass through range or text helpers before they are shown.
 */
#include "game/apprentices/CooperationRecordCxtData.h"

#include <fmt/format.h>

#include <chrono>
#include <limits>

#include "content/resources/ResMgr.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;

namespace apprentices {

std::string cooperationDate(std::int64_t stamp, bool padded) {
    // The helper takes the stamp as text. Flooring to whole seconds drops any finer part, so the
    // seconds print as an integer.
    const auto t = std::chrono::floor<std::chrono::seconds>(
        vell::core::kpUtility::StampToDateTime(std::to_string(stamp)));
    // Splits the time at midnight: the day gives the date and the remainder the clock. For
    // 09:07:02 the remainder is 32822 seconds, which hh_mm_ss breaks into 9, 7 and 2. Because
    // floor rounds down even before 1970, the remainder never turns negative.
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::year_month_day ymd(day);
    const std::chrono::hh_mm_ss hms(t - day);
    const auto y = static_cast<int>(ymd.year());
    const auto mo = static_cast<unsigned>(ymd.month());
    const auto d = static_cast<unsigned>(ymd.day());
    const auto h = hms.hours().count();
    const auto mi = hms.minutes().count();
    const auto s = hms.seconds().count();
    return padded ? fmt::format("{}-{:02}-{:02}   {:02}:{:02}:{:02}", y, mo, d, h, mi, s)
                  : fmt::format("{}-{}-{}   {}:{}:{}", y, mo, d, h, mi, s);
}

std::string grownIcon(std::int32_t apprenticeNo) {
    return ResMgr::getAssetsPath(ResIconType::Hero_Icon,
                                 JourneyDataMgr::getApprenticeImg(apprenticeNo) + "_2");
}

std::string grownImage(std::int32_t apprenticeNo) {
    return ResMgr::getAssetsPath(ResIconType::Hero_Image,
                                 JourneyDataMgr::getApprenticeImg(apprenticeNo) + "_2");
}

// Titles count from 1 and controller pages from 0, so title 4 gives page 3. The upper bound is the
// type's own maximum, so only values below 1 are refused; title 0 therefore gives page 0 and not
// -1.
int titlePage(std::int32_t title) {
    const auto valid =
        vell::core::server::inRange("apprentice title", title, 1, std::numeric_limits<std::int32_t>::max());
    return valid ? *valid - 1 : 0;
}

}  // namespace apprentices

namespace {

// The wording of a title depends on the gender of the character, which is looked up from the
// apprentice number; both values must come from the same side of the record.
std::string titleText(const moraline::CooperationInfo& side) {
    return JourneyDataMgr::getApprenticeTitle(side.title(),
                                              JourneyDataMgr::getApprenticeGender(side.apprenticeno()));
}

}  // namespace

// A virtual call inside a constructor runs this class's own initData, not one from a further
// derived class. Creating the model therefore already registers the handler and sends the request.
EntrepreneurshipAlreadyCxtData::EntrepreneurshipAlreadyCxtData() {
    initData();
}

const vell::core::MethodTable& EntrepreneurshipAlreadyCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and shared by all instances; it extends the base table. The
    // name in the entry has to stay equal to the one used in registerIn and deregisterIn.
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("CooperationRecordResp", &EntrepreneurshipAlreadyCxtData::CooperationRecordResp)});
    return table;
}

void EntrepreneurshipAlreadyCxtData::initData() {
    SCRIPT_HOOK(EntrepreneurshipAlreadyCxtData, initData);
    BaseWindowContextData::initData();
    txt_title = Language::getText("apprentice_txt_ycyxt");
    txt_coopTitle = Language::getText("apprentice_txt_hzxx");
    txt_coopName = Language::getText("apprentice_txt_hzf");
    txt_coopTime = Language::getText("apprentice_txt_hzrq");
    txt_myStudent = Language::getText("apprentice_txt_wdxt");
    txt_targetStudent = Language::getText("apprentice_txt_hzfxt");
    txt_myFashion = txt_targetFashion = Language::getText("txt_shishangli");
    // Registration comes before the request at the end, so the handler is in place whenever the
    // reply arrives. The label texts are set even earlier because InitHeadListData uses two of
    // them as prefixes.
    vell::core::Event::registerIn("CooperationRecordResp", *this, "CooperationRecordResp");
    bgImage = ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "apprentice_background_img_40");
    // Without a manager no request goes out; the list stays empty and listCount stays 0, which the
    // window shows as title and background only.
    if (auto* mgr = ApprenticeDataMgr::getInstance()) mgr->CooperationRecordReq();
}

void EntrepreneurshipAlreadyCxtData::CooperationRecordResp(const moraline::CooperationRecordResp& reply) {
    SCRIPT_HOOK(EntrepreneurshipAlreadyCxtData, CooperationRecordResp, reply);
    // Replaces the earlier records instead of adding to them, so a second reply does not produce
    // duplicate rows. An empty reply skips the row building but still triggers the redraw.
    recordList.assign(reply.record().begin(), reply.record().end());
    if (!recordList.empty()) InitHeadListData(recordList);
    reDrawUI();
}

void EntrepreneurshipAlreadyCxtData::InitHeadListData(
    const std::vector<moraline::CooperationRecordData>& records) {
    SCRIPT_HOOK(EntrepreneurshipAlreadyCxtData, InitHeadListData, records);
    // The rows are built in a new vector and swapped in at the end. Whoever still holds the
    // previous shared list, such as a click handler at work, keeps it unchanged.
    auto rows = std::make_shared<std::vector<ApprenticeIconData>>();
    listCount = static_cast<int>(records.size());
    for (const auto& r : records) {
        const auto& self = r.selfinfo();
        const auto& other = r.otherinfo();
        ApprenticeIconData row;
        // Taken before the push, so idx equals the position the row is about to get: 0 for the
        // first record, 1 for the second. The window compares it with the selected index.
        row.idx = static_cast<int>(rows->size());
        row.cStar = apprentices::titlePage(self.title());
        row.apprenticeIcon = apprentices::grownIcon(self.apprenticeno());
        row.self_id = self.cooperationid();
        row.self_name = self.cooperationname();
        row.other_name = other.cooperationname();
        row.other_nickName = txt_coopName + ":" + other.nickname();
        row.self_fashion = vell::core::server::countText("CooperationInfo.fashion", self.fashion());
        row.other_fashion = vell::core::server::countText("CooperationInfo.fashion", other.fashion());
        row.selfImage = apprentices::grownImage(self.apprenticeno());
        row.otherImage = apprentices::grownImage(other.apprenticeno());
        row.dateTime = txt_coopTime + ":" + apprentices::cooperationDate(r.cooperationtime(), false);
        rows->push_back(std::move(row));
    }
    apprenticeList = std::move(rows);
}

void EntrepreneurshipAlreadyCxtData::dispose() {
    SCRIPT_HOOK(EntrepreneurshipAlreadyCxtData, dispose);
    BaseWindowContextData::dispose();
    recordList.clear();
    // Puts a new empty list in place instead of clearing the old one, so apprenticeList is never
    // null and other holders keep their rows.
    apprenticeList = std::make_shared<std::vector<ApprenticeIconData>>();
    // Ends the registration made in initData; an owner must call dispose before letting go of the
    // model.
    vell::core::Event::deregisterIn("CooperationRecordResp", *this, "CooperationRecordResp");
}

EntrepreneurshipSuccessCxtData::EntrepreneurshipSuccessCxtData(
    const std::optional<moraline::CooperationRecordData>& record, std::function<void()> callBack) {
    initData(record, std::move(callBack));
}

void EntrepreneurshipSuccessCxtData::initData(const std::optional<moraline::CooperationRecordData>& record,
                                              std::function<void()> callBack) {
    SCRIPT_HOOK(EntrepreneurshipSuccessCxtData, initData, record, callBack);
    bgImage = ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "apprentice_background_img_40");
    closeCallBack = std::move(callBack);
    txt_success = Language::getText("apprentice_txt_hzcg");
    txt_fashion = Language::getText("txt_shishangli");
    txt_time = Language::getText("apprentice_txt_hzrq");
    txt_xt = Language::getText("apprentice_txt_xt");
    txt_level = Language::getText("txt_dengji_zw");
    infoList.clear();
    // Without a record only the labels, the background and the callback are set. infoList stays
    // empty, and the window takes that as the sign to leave both info panels alone.
    if (!record) return;
    // The order is fixed: the player's own side goes to index 0 and the partner's to index 1, and
    // the window reads them by these positions.
    for (const auto* side : {&record->selfinfo(), &record->otherinfo()}) {
        SuccessApprenticeInfo info;
        info.txt_name = side->nickname();
        info.txt_value1 = side->cooperationname();
        info.txt_value2 = titleText(*side);
        info.txt_value3 = vell::core::server::countText("CooperationInfo.fashion", side->fashion());
        infoList.push_back(std::move(info));
    }
    // The gain is a count: one outside 0..int32 max is refused and shows +0.
    value_fashion = "+" + std::to_string(vell::core::server::inRange("CooperationRecordData.addFashion",
                                                                     record->addfashion(), 0,
                                                                     std::numeric_limits<std::int32_t>::max())
                                             .value_or(0));
    dateTime = apprentices::cooperationDate(record->cooperationtime(), true);
    myImg = apprentices::grownImage(record->selfinfo().apprenticeno());
    partnerImg = apprentices::grownImage(record->otherinfo().apprenticeno());
}

void EntrepreneurshipSuccessCxtData::dispose() {
    SCRIPT_HOOK(EntrepreneurshipSuccessCxtData, dispose);
    BaseWindowContextData::dispose();
    infoList.clear();
}
