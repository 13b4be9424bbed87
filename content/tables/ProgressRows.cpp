/*
 * Resolves the picture of a login reward, and the text and character pictures of a guide step. The
 * three character pictures take one path: resInfo finds the character row by res_id, then the
 * overload for that row builds the result.
 */
#include "content/tables/ProgressRows.h"

#include "content/ProtoDatabase.h"
#include "content/tables/HeroRows.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

using vell::content::ResIconType;

std::string ShowImg(const TC_LOGIN_REWARD& row) {
    return rows::asset(ResIconType::ThumbImage, row.show_img());
}

std::string realText(const TC_NEW_PLAYER_GUIDE& row) {
    return rows::text(row.key_text());
}

const TC_CHARACTER_RES* resInfo(const TC_NEW_PLAYER_GUIDE& row) {
    // A missing row is not logged here; callers get null and must test it.
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<TC_CHARACTER_RES>(int64_t{row.res_id()});
}

std::string heroImage(const TC_NEW_PLAYER_GUIDE& row) {
    const auto* res = resInfo(row);
    // The argument type picks the overload for TC_CHARACTER_RES, so this is not a call to itself.
    return res ? heroImage(*res) : std::string();
}

std::string heroImageBg(const TC_NEW_PLAYER_GUIDE& row) {
    const auto* res = resInfo(row);
    return res ? heroImageBg(*res) : std::string();
}

std::string heroSpineUrl(const TC_NEW_PLAYER_GUIDE& row) {
    const auto* res = resInfo(row);
    return res ? heroSpineUrl(*res) : std::string();
}

}  // namespace vellGameData
