/*
 * Keeps one street shop's display fields in step with its record and asks for a redraw after each
 * change. The subscription starts in the constructor.
 */
#include "game/street/BuildeCxtData.h"

#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/BuildeDataMgr.h"

BuildeCxtData::BuildeCxtData(std::int32_t bId, bool self) : self_(self) {
    // Must be set before OnUIEnable, which builds the subscription key from it.
    id = bId;
    buidleType = BuidleType::Store;
    OnUIEnable();
}

void BuildeCxtData::OnUIEnable() {
    SCRIPT_HOOK(BuildeCxtData, OnUIEnable);
    BuildeBasicCxtData::OnUIEnable();
    // Without self there is no subscription, so the fields keep their defaults until something
    // else fills them.
    if (!self_) return;
    addPropertyChange<BuildeData>(
        BuildeDataMgr::keyOf(id),
        [this](const BuildeData& last, const BuildeData& cur, bool first) { onData(last, cur, first); });
}

void BuildeCxtData::onData(const BuildeData& lastData, const BuildeData& curData, bool isfirst) {
    SCRIPT_HOOK(BuildeCxtData, onData, lastData, curData, isfirst);
    name = vell::core::Language::getBuidlerName(curData.Id);
    level = curData.level;
    levelLabel = std::to_string(curData.level);
    buildeImage = curData.iconUrl;
    status = curData.status;
    // Other statuses leave the earlier lock text in place.
    if (status == BuildeData::StatusType::CANBUDILE) lockDes = vell::core::Language::getText("build_txt_kjs");
    reDrawUI();
}
