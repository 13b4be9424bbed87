/*
 * Builds the texts and the picture name of the graduation dialog from one server reply; the
 * constructor runs initData, so the object can be shown as soon as it exists.
 */
#include "game/apprentices/ApprentGraduationCxtData.h"

#include "content/tables/HeroRows.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "game/apprentices/JourneyEventCxtData.h"
#include "model/HeroDataMgr.h"
#include "net/ServerNumbers.h"

using vell::core::Language;

ApprentGraduationCxtData::ApprentGraduationCxtData(const moraline::ApprenticeGraduationResp& info) {
    initData(info);
}

void ApprentGraduationCxtData::initData(const moraline::ApprenticeGraduationResp& info) {
    SCRIPT_HOOK(ApprentGraduationCxtData, initData, info);
    const auto& d = info.data();
    txt_title = Language::getText("apprentice_txt_gxby");
    txt_Des = Language::getText("txt_djryqygb");
    txt_job =
        JourneyDataMgr::getApprenticeTitle(d.title(), JourneyDataMgr::getApprenticeGender(d.apprenticeno()));
    // A teacher that HeroDataMgr does not know leaves the name blank, and the label then ends
    // after the colon.
    const auto* teacher = HeroDataMgr::getHeroDataT(d.teacherid());
    txt_teacherName = Language::getText("travel_txt_sf") + ":" +
                      (teacher ? vellGameData::realName(*teacher) : std::string());
    txt_fashion = Language::getText("txt_shishangli") + "+[color=24]" +
                  vell::core::server::countText("GraduationData.fashion", d.fashion());
    // For a goldspeed of 120 this gives the item_name_3 label followed by "+[color=24]120/s".
    txt_earnSpeed = Language::getText("item_name_3") + "+[color=24]" + d.goldspeed() + "/s";
    // An apprentice number without a character row leaves heroImg empty rather than a bare "_2".
    const auto* character = JourneyDataMgr::getApprenticeData(d.apprenticeno());
    heroImg = character ? JourneyEventCxtData::characterPicture(character->res_id()) + "_2" : std::string();
}
