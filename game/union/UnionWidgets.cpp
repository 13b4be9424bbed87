#include "game/union/UnionWidgets.h"

#include "engine/ui/Loader.h"

void showBanner(Bnd::union_::UIBannerLoaderItem* banner, const std::string& icon) {
    if (banner && banner->img_loader) banner->img_loader->setUrl(icon);
}
