// Drawn texts in the other Chinese script than the player's: simplified characters in the traditional
// game ("hk"), traditional ones in the simplified game ("cn").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

namespace drawnscript {

// Characters of one script whose form the other script writes otherwise: the traditional forms a
// simplified text never holds, and the simplified forms a traditional text never holds (后, 只 and 于,
// which traditional texts also write, are left out).
inline constexpr std::u32string_view kTraditional =
    U"丟佈來個們偉備傳傷僅價優儲兌內兩冊創劇劉劑勁動務勝勢勵區卻參員啟喚單嗎國園圖報場"
    U"塊夢夥夾婭學寵寶將專尋對導屬師幟幣幫幾張強後徑復慘憶戰戲換損擁擇擊據敗數於時晉暫"
    U"曉書會條業榮樂標樸機檢櫃櫥權歡歷沒湯滿為無獎獲獻現瑪環產畢當疊發監盤確碼磚礎禮種"
    U"稱積競節築糧紅級細紹終組結絕給絲綁經綜維綴線編縫總繼續聯聲職臨與興舊艦華蓋薦薩藍"
    U"藥蘇號衝裝製複褲襯視親覽觀訂計記訪設許詢試詳認語說調請謝證識護譽變讓豐貓貝財貢責買"
    U"費貼資賦質賬賺購賽贈贏躍軍軸較輛輸轉這連週進遊運過達選遺還邊郵鄰鈴銀銜銷鋪錄錢錯"
    U"鍵鎖鐘鐺鑑鑰鑽長門閃閉開閒間關陣陳階隨險隱隻離電靜頁項預領頭頻額顏顧顯飾養餘館駐"
    U"駕驗體鬥鮮麗黃點齊";
inline constexpr std::u32string_view kSimplified =
    U"丢来个们伟备传伤仅价优储兑内两册创剧刘剂劲动务胜势励区却参员启唤单吗国园图报场块"
    U"梦夹娅学宠宝将专寻对导属师帜币帮张强径复惨忆战戏换损拥择击据败数时晋暂晓书会条业"
    U"荣乐标机检柜橱权欢历没汤满为无奖获献现玛环产毕当叠发监盘确码砖础礼种称积竞节筑粮"
    U"红级细绍终组结绝给丝绑经综维缀线编缝总继续联声职临与兴旧舰华盖荐萨蓝药苏号装裤衬"
    U"视亲览观订计记访设许询试详认语说调请谢证识护誉变让丰猫贝财贡责买费贴资赋质账赚购赛"
    U"赠赢跃军轴较辆输转这连进游运过达选遗还边邮邻铃银衔销铺录钱错键锁钟铛鉴钥钻长门闪"
    U"闭开闲间关阵陈阶随险隐离电静页项预领头频额颜顾显饰养馆驻驾验体鲜丽黄点齐";

// The characters of `text` that belong to the script the language does not use, in their order; none
// for a language other than "cn" and "hk".
inline std::u32string otherScriptCharacters(std::string_view text, std::string_view language) {
    const std::u32string_view other = language == "cn" ? kTraditional : language == "hk" ? kSimplified : U"";
    std::u32string found;
    if (other.empty()) return found;
    for (char32_t c : engine::ui::decodeUtf8(text))
        if (other.find(c) != std::u32string_view::npos && found.find(c) == std::u32string::npos) found += c;
    return found;
}

// "window path: text (characters)" for each drawn text of `drawn` that holds characters of the other
// script than the language's.
inline std::vector<std::string> otherScriptDrawn(const engine::ui::DrawnList& drawn,
                                                 std::string_view language) {
    std::vector<std::string> lines;
    for (const auto& element : drawn) {
        const std::u32string found = otherScriptCharacters(element.text, language);
        if (!found.empty())
            lines.push_back(element.window + " " + element.path + ": " + element.text + " (" +
                            engine::ui::encodeUtf8(found) + ")");
    }
    return lines;
}

}  // namespace drawnscript
