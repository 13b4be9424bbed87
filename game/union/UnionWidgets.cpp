#include "game/union/UnionWidgets.h"

#include <vector>

#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/ui/Loader.h"

void showBanner(Bnd::union_::UIBannerLoaderItem* banner, const std::string& icon) {
    if (banner && banner->img_loader) banner->img_loader->setUrl(icon);
}

std::string unionText(std::string_view key, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    return vell::core::StringUtils::toRexText(vell::core::Language::getText(key), list, "");
}

int utf16Length(std::string_view text) {
    int n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

void secureErase(std::string& secret) {
    secret.assign(secret.size(), '\0');
    secret.clear();
}
