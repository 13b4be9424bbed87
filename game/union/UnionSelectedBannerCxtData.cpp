/*
 * Keeps the state of the banner picker: the list to choose from, the id at opening and the current
 * choice with its icon. Selecting changes only this state; confirm() hands the choice to the
 * callback, and ChangeUnionBannerReq sends one to the manager.
 */
#include "game/union/UnionSelectedBannerCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/tables/TC_UNION_BANNER.pb.h"
#include "content/tables/UnionRows.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionDataMgr.h"

UnionSelectedBannerCxtData::UnionSelectedBannerCxtData(std::int32_t curId,
                                                       std::function<void(std::string)> callback)
    : lastBannerId(curId), curBannerId(curId), curBannerIcon(UnionDataMgr::getBannerIcon(curId)) {
    closeCallBackString = std::move(callback);
    // Without the table the list stays empty, but the current banner is still set.
    if (const auto* table =
            vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_UNION_BANNER>())
        for (const auto& row : *table) bannerList->push_back({vellGameData::IconUrl(row), row.id()});
}

void UnionSelectedBannerCxtData::select(std::int32_t bannerId) {
    SCRIPT_HOOK(UnionSelectedBannerCxtData, select, bannerId);
    // Choosing the current banner again needs no new icon lookup.
    if (bannerId == curBannerId) return;
    curBannerId = bannerId;
    curBannerIcon = UnionDataMgr::getBannerIcon(bannerId);
}

void UnionSelectedBannerCxtData::confirm() {
    SCRIPT_HOOK(UnionSelectedBannerCxtData, confirm);
    // The id travels as decimal text, so 3 arrives as "3". With no new choice, the starting id is
    // handed back.
    if (closeCallBackString) closeCallBackString(std::to_string(curBannerId));
}

void UnionSelectedBannerCxtData::ChangeUnionBannerReq(std::int32_t bannerId) {
    SCRIPT_HOOK(UnionSelectedBannerCxtData, ChangeUnionBannerReq, bannerId);
    // Compared with the id at opening, not with the current choice, so an unchanged banner causes
    // no request.
    if (bannerId == lastBannerId) return;
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ChangeUnionBannerReq(bannerId);
}
