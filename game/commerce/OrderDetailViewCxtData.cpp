/*
 * Fills the dialog's title and five captions from language keys; the constructor calls initData,
 * so a model has its texts as soon as it is built.
 */
#include "game/commerce/OrderDetailViewCxtData.h"

#include "core/Language.h"
#include "engine/script/MethodHooks.h"

void OrderDetailViewCxtData::initData() {
    SCRIPT_HOOK(OrderDetailViewCxtData, initData);
    using vell::core::Language;
    title = Language::getText("vip_btn_ddcx");
    label1 = Language::getText("vip_txt_ywc");
    label2 = Language::getText("vip_txt_wwc");
    label3 = Language::getText("vip_txt_czsj");
    label4 = Language::getText("vip_txt_czje");
    label5 = Language::getText("vip_txt_ddbh");
}
