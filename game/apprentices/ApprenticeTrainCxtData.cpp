/*
 * Builds the training window's model: a sorted list of seat icons and, for the selected seat, a
 * panel model published through the shared property kInfoKey. Selecting a seat subscribes to that
 * seat's property; a change there reaches updataPanel through onDataChanged and replaces the
 * panel. A SyncApprenticeData push rebuilds the icon list instead. Because other training models
 * publish to the same panel property, updataPanel remembers a panel that is not its own, and
 * dispose can hand it back.
 */
#include "game/apprentices/ApprenticeTrainCxtData.h"

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "content/tables/TravelRows.h"
#include "core/AudioMgr.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;

namespace {

// The growth suffix of an apprentice's pictures: young below the adult level.
std::string grownPicture(const ApprenticeData& record, const vellGameData::TC_APPRENTICE_STAR& star) {
    // With an adult level of 50, level 49 gets "_1" and level 50 gets "_2".
    return JourneyDataMgr::getApprenticeImg(record.data.apprenticeno()) +
           (record.data.lv() < star.adult_level() ? "_1" : "_2");
}

}  // namespace

ApprenticeTrainCxtData::ApprenticeTrainCxtData(std::int64_t id) {
    initData(id);
}

const vell::core::MethodTable& ApprenticeTrainCxtData::eventMethods() const {
    using vell::core::method;
    // The table is built on the first call and shared by all instances. The name
    // "SyncApprenticeData" must stay the same as the one initData registers.
    static const vell::core::MethodTable table(
        baseMethods(), {method("SyncApprenticeData", &ApprenticeTrainCxtData::SyncApprenticeData),
                        method("AddApprenticeSiteResp", &ApprenticeTrainCxtData::AddApprenticeSiteResp)});
    return table;
}

ApprenticeTrainCxtData::ApprenticeIcon ApprenticeTrainCxtData::makeIcon(
    const std::shared_ptr<ApprenticeData>& record, int idx) {
    ApprenticeIcon icon;
    icon.idx = idx;
    if (!record) {
        // The tile without a record gets -1, which sorts it behind a seat that merely lacks a star
        // row and so has 0.
        icon.maxLevel = -1;
        icon.apprenticeNo = -1;
        return icon;
    }
    const auto& d = record->data;
    const auto* star = record->starData();
    // Star row 3 gives cStar 2; a missing row gives 0, the same as row 1.
    icon.cStar = star ? star->id() - 1 : 0;
    icon.maxLevel = star ? star->max_level() : 0;
    // An empty seat (number 0) shows no head.
    if (d.apprenticeno() != 0)
        icon.apprenticeIcon = ResMgr::getAssetsPath(
            ResIconType::Hero_Icon,
            star ? grownPicture(*record, *star) : JourneyDataMgr::getApprenticeImg(d.apprenticeno()));
    icon.apprenticeName = d.name();
    // With a maximum of 30, level 12 reads "Lv.12/30" and level 30 shows the fixed label instead.
    icon.apprenticeLevel = d.lv() == icon.maxLevel
                               ? Language::getText("apprentice_txt_bydb")
                               : "Lv." + std::to_string(d.lv()) + "/" + std::to_string(icon.maxLevel);
    icon.apprenticeId = d.apprenticeid();
    icon.apprenticeNo = d.apprenticeno();
    icon.pos = d.pos();
    return icon;
}

void ApprenticeTrainCxtData::initData(std::int64_t id) {
    SCRIPT_HOOK(ApprenticeTrainCxtData, initData, id);
    apprenticeInfo = InfoEntry::getProperty(kInfoKey);
    txt_empty = Language::getText("apprentice_txt_kw");
    txt_title = Language::getText("apprentice_txt_xt");
    txt_graduation = Language::getText("apprentice_txt_bydb");
    txt_waitName = Language::getText("apprentice_txt_ddqm");
    txt_sydj = Language::getText("apprentice_txt_sydj");
    txt_sfxhtzk = Language::getText("apprentice_txt_kjxwtsy");
    InitHeadListData();
    // An id of 0 selects the first icon after sorting, so the list must be built before this line.
    // An id that is not found selects position 0.
    curPos = id != 0 ? getApprenticePos(id) : (apprenticeList->empty() ? 0 : apprenticeList->front().pos);
    vell::core::Event::registerIn("SyncApprenticeData", *this, "SyncApprenticeData");
    // curPos already holds this position, so without the forced flag the call would return before
    // subscribing.
    setCurSelectePos(curPos, true);
}

void ApprenticeTrainCxtData::InitHeadListData() {
    SCRIPT_HOOK(ApprenticeTrainCxtData, InitHeadListData);
    auto* mgr = ApprenticeDataMgr::getInstance();
    adList = mgr ? mgr->getApprenticeList() : std::vector<std::shared_ptr<ApprenticeData>>{};
    seatNums = static_cast<int>(adList.size());
    // The null entry becomes the extra tile, leaving adList one longer than seatNums; isBuyTile
    // relies on it being last.
    if (seatNums <= kMaxBuySeats) adList.push_back(nullptr);
    auto icons = std::make_shared<std::vector<ApprenticeIcon>>();
    for (int i = 0; i < static_cast<int>(adList.size()); ++i) icons->push_back(makeIcon(adList[i], i));
    // Sorting moves the icons, but idx still gives their place in adList. Maximum levels 30, 50,
    // 30, -1 at idx 0 to 3 end up in the order 1, 0, 2, 3: the stable sort keeps equal ones in
    // list order.
    std::stable_sort(icons->begin(), icons->end(), [](const ApprenticeIcon& a, const ApprenticeIcon& b) {
        return a.maxLevel > b.maxLevel;
    });
    apprenticeList = std::move(icons);
}

int ApprenticeTrainCxtData::getApprenticePos(std::int64_t id) const {
    SCRIPT_HOOK(ApprenticeTrainCxtData, getApprenticePos, id);
    auto* mgr = ApprenticeDataMgr::getInstance();
    const auto record = mgr ? mgr->getApprenticeData(id) : nullptr;
    return record ? record->data.pos() : 0;
}

void ApprenticeTrainCxtData::setCurSelectePos(int pos, bool mustbe) {
    SCRIPT_HOOK(ApprenticeTrainCxtData, setCurSelectePos, pos, mustbe);
    if (pos == curPos && !mustbe) return;
    // This must come before curPos changes, as the old position is part of the key. It also keeps
    // a forced call for the same seat from subscribing twice.
    removePropertyChange("ApprenticeData" + std::to_string(curPos));
    curPos = pos;
    using Record = std::shared_ptr<ApprenticeData>;
    addPropertyChange<Record>("ApprenticeData" + std::to_string(pos),
                              [this](const Record& last, const Record& current, bool first) {
                                  onDataChanged(last, current, first);
                              });
}

void ApprenticeTrainCxtData::SyncApprenticeData(const moraline::SyncApprenticeData& push) {
    SCRIPT_HOOK(ApprenticeTrainCxtData, SyncApprenticeData, push);
    // The push's content is not read: the icons are rebuilt from ApprenticeDataMgr, while the
    // selected position and its panel stay as they are.
    InitHeadListData();
    reDrawUI();
}

void ApprenticeTrainCxtData::onDataChanged(const std::shared_ptr<ApprenticeData>& last,
                                           const std::shared_ptr<ApprenticeData>& current, bool first) {
    SCRIPT_HOOK(ApprenticeTrainCxtData, onDataChanged, last, current, first);
    updataPanel(current);
}

void ApprenticeTrainCxtData::updataPanel(const std::shared_ptr<ApprenticeData>& record) {
    SCRIPT_HOOK(ApprenticeTrainCxtData, updataPanel, record);
    // Our own earlier panel model ends here; another training model's stays theirs to end, and comes
    // back should this model end while its panel is the one shown.
    if (auto old = apprenticeInfo->Value(); old && old != panel_) {
        // A panel that has already ended must not come back later, so any panel remembered before
        // it is forgotten too.
        if (old->disposed())
            previous_.reset();
        else
            previous_ = old;
    }
    if (panel_) panel_->dispose();
    // A missing record is shown as a default-built one, which spares the code below a null check.
    const ApprenticeData empty;
    const ApprenticeData& seat = record ? *record : empty;
    panel_ = std::make_shared<ApprenticeInfoCxtData>()->Init(seat);
    apprenticeInfo->Value(panel_);
    const auto* star = seat.starData();
    const auto* config = seat.config();
    apprenticeImage =
        star ? ResMgr::getAssetsPath(ResIconType::Hero_Image, grownPicture(seat, *star)) : std::string();
    bgImg = ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "apprentice_background_img_20");
    std::string voice;
    // Without a star row there is no adult level to compare with, and the adult voice is chosen.
    if (config)
        voice = vellGameData::getHummanSound(*config, star ? seat.data.lv() >= star->adult_level() : true);
    reDrawUI();
    // A change that leaves the voice as it was, such as a level gained short of adulthood, stops
    // at the redraw above.
    if (voice != hummanSound) {
        hummanSound = voice;
        batchUpdate();
    }
}

bool ApprenticeTrainCxtData::isBuyTile(const ApprenticeIcon& icon) const {
    // With 3 seats, within the limit, adList has 4 entries and idx 3 is the extra tile. Past the
    // limit no tile was added, and the first test keeps the last real seat from being taken for
    // one.
    return seatNums <= kMaxBuySeats && icon.idx >= static_cast<int>(adList.size()) - 1;
}

void ApprenticeTrainCxtData::AddApprenticeSiteReq() {
    SCRIPT_HOOK(ApprenticeTrainCxtData, AddApprenticeSiteReq);
    moraline::AddApprenticeSiteReq msg;
    sendMsg(ProtoColID::S_APPRENTICE_ADD_SITE, playerID(), &msg, true);
}

void ApprenticeTrainCxtData::AddApprenticeSiteResp(const moraline::AddApprenticeSiteResp& reply) {
    SCRIPT_HOOK(ApprenticeTrainCxtData, AddApprenticeSiteResp, reply);
    // Any result but 0 ends here without a message. On success the new seat is not added by this
    // method; the icon list is rebuilt in SyncApprenticeData.
    if (reply.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance())
        ui->showTipBox(Language::getText("apprentice_txt_mekcts"), nullptr);
    vell::core::AudioMgr::playSound("spec_award_min", 0, 1);
    apprenticeInfo->freshData();
    reDrawUI();
}

void ApprenticeTrainCxtData::OnUIEnable() {
    SCRIPT_HOOK(ApprenticeTrainCxtData, OnUIEnable);
    // Shown again after a hide: listen to the selected seat again (a subscription still held stays).
    if (disposed() || !keyList().empty()) return;
    // The position has not changed, so the call has to be forced to subscribe again.
    setCurSelectePos(curPos, true);
}

void ApprenticeTrainCxtData::dispose() {
    SCRIPT_HOOK(ApprenticeTrainCxtData, dispose);
    BaseWindowContextData::dispose();
    vell::core::Event::deregisterIn("SyncApprenticeData", *this, "SyncApprenticeData");
    // A newer training model may have published its own panel model already: that one stays. A model
    // refused by the window manager (the window is shown already) gives the shown one its panel back.
    if (panel_) panel_->dispose();
    if (apprenticeInfo && panel_ && apprenticeInfo->Value() == panel_) {
        // The earlier panel is held weakly and may be gone or disposed by now; the property is
        // then set to null, so this model's ended panel does not stay published.
        auto before = previous_.lock();
        apprenticeInfo->Value(before && !before->disposed() ? before : nullptr);
    }
    panel_.reset();
    previous_.reset();
    // An empty list takes the place of the old one, so code that reads apprenticeList without a
    // null check still works after disposal.
    apprenticeList = std::make_shared<std::vector<ApprenticeIcon>>();
    adList.clear();
}
