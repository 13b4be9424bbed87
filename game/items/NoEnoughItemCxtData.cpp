/*
 * Fills the not-enough-item dialog's model from the language texts, the item's own row and the
 * table of item sources. The constructor runs initData, which calls sourcesOf for the rows; the
 * view later passes a clicked row to gotoSource.
 */
#include "game/items/NoEnoughItemCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

NoEnoughItemCxtData::NoEnoughItemCxtData(std::int64_t itemId) {
    initData(itemId);
}

void NoEnoughItemCxtData::initData(std::int64_t itemId) {
    SCRIPT_HOOK(NoEnoughItemCxtData, initData, itemId);
    title = Language::getText("txt_daojubuzu");
    title2 = Language::getText("txt_huoqutujing");
    Label1 = Language::getText("txt_miaoshu");
    labelNull = Language::getText("txt_dqzwhqtj");
    buttonLabel = Language::getText("btn_qianwan");
    const auto* row = BagDataMgr::getConfig(itemId);
    // A missing item row is logged but does not stop the fill: the fixed texts and the sources are
    // still set.
    if (row) {
        name = vellGameData::realName(*row);
        form_Des = vellGameData::Effect_desc(*row);
        image = vellGameData::itemIcon(*row);
        quality = row->quality();
    } else {
        vell::core::DebugTool::LogError("NoEnoughItemCxtData: item " + std::to_string(itemId) +
                                        " has no item row");
    }
    fromList = sourcesOf(itemId);
    // An item with no listed source gets one row of type 0 carrying its own origin text, so
    // fromList holds at least one row after this.
    if (fromList.empty()) {
        ItemFromCxtData origin;
        origin.decipe = row ? vellGameData::From_desc(*row) : std::string();
        fromList.push_back(std::move(origin));
    }
}

std::vector<NoEnoughItemCxtData::ItemFromCxtData> NoEnoughItemCxtData::sourcesOf(std::int64_t itemId) {
    SCRIPT_HOOK_STATIC(NoEnoughItemCxtData, sourcesOf, itemId);
    std::vector<ItemFromCxtData> list;
    if (const auto* sources =
            vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM_FROM>())
        for (const auto& source : *sources) {
            if (source.item_id() != itemId) continue;
            ItemFromCxtData line;
            line.decipe = vellGameData::descript(source);
            // Type 0 marks a row without a jump, type 1 one with a target.
            line.type = source.system() != -1 ? 1 : 0;
            // "-1" would parse as the street: a source without a target opens nothing.
            if (line.type == 1) line.systemID = vell::ui::GotoCommand::parse(std::to_string(source.system()));
            list.push_back(std::move(line));
        }
    return list;
}

bool NoEnoughItemCxtData::gotoSource(const ItemFromCxtData& row) {
    SCRIPT_HOOK_STATIC(NoEnoughItemCxtData, gotoSource, row);
    auto* ui = vell::ui::UIMgr::getInstance();
    // systemID is tested as well as type, because a type 1 row can still lack a command if parsing
    // gave none.
    if (row.type == 0 || !row.systemID || !ui) return false;
    return ui->gotoPlace(*row.systemID);
}
