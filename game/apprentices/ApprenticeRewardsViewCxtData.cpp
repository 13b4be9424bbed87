/*
 * Turns a travel result message into the picture name and texts of the reward window. The
 * constructor stores the close callback, then initData looks up the seat, the two characters and
 * the star row. A lookup that finds nothing leaves its text empty or its number 0 and the rest is
 * still filled.
 */
#include "game/apprentices/ApprenticeRewardsViewCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/tables/TC_APPRENTICE_STAR.pb.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "game/apprentices/JourneyEventCxtData.h"

using vell::core::Language;

ApprenticeRewardsViewCxtData::ApprenticeRewardsViewCxtData(const moraline::TravelResultMsg& result,
                                                           std::function<void()> callback) {
    closeCallBack = std::move(callback);
    initData(result);
}

void ApprenticeRewardsViewCxtData::initData(const moraline::TravelResultMsg& result) {
    SCRIPT_HOOK(ApprenticeRewardsViewCxtData, initData, result);
    const auto& apprentice = result.apprentice();
    apprenticeId = apprentice.apprenticeid();
    auto* mgr = ApprenticeDataMgr::getInstance();
    const auto seat = mgr ? mgr->getApprenticeData(apprenticeId) : nullptr;
    // The number is taken from the seat record, not from the message, so ApprenticeDataMgr must
    // already know this apprentice; otherwise picture and title are looked up with 0.
    apprenticeNo = seat ? seat->data.apprenticeno() : 0;
    const auto* master = JourneyDataMgr::getApprenticeData(apprentice.heroid());
    const auto* character = JourneyDataMgr::getApprenticeData(apprenticeNo);
    const auto* star =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPRENTICE_STAR>(
            apprentice.star());
    apprenticeImg =
        character ? JourneyEventCxtData::characterPicture(character->res_id()) + "_1" : std::string();
    txt_star = star ? Language::getText(star->key_name()) : std::string();
    txt_title = Language::getText("travel_txt_hdxxt");
    // Without a character row the brackets still appear, with nothing between them: 【】.
    txt_litle = "【" + (character ? Language::getText(character->key_title()) : std::string()) + "】";
    txt_teacher = Language::getText("travel_txt_sf") + ":";
    txt_teacherName = master ? Language::getText(master->key_name()) : std::string();
    txt_zaishuo = Language::getText("travel_btn_zs");
    txt_qianwangpy = Language::getText("travel_btn_qwpy");
}
