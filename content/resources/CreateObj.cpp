#include "content/resources/CreateObj.h"

#include <algorithm>
#include <exception>

#include "content/resources/TextureCache.h"
#include "core/DebugTool.h"

namespace vell::content {

using vell::core::DebugTool;

std::vector<CreateObj::NTextureResInfo>& CreateObj::NtextureList() {
    static std::vector<NTextureResInfo> list;
    return list;
}

const CreateObj::NTextureResInfo* CreateObj::getResInfo(const ImageTarget* go) {
    for (const auto& record : NtextureList())
        if (record.img == go) return &record;
    return nullptr;
}

void CreateObj::loadImage(ImageTarget* gloader, std::string_view url, TextureCache& cache) {
    if (!gloader || url.empty()) return;
    if (url.find("ui://") != std::string_view::npos) {
        gloader->setUrl(std::string(url));
        return;
    }
    auto& list = NtextureList();
    auto record = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.img == gloader; });
    if (record != list.end()) {
        const auto& shown = gloader->texture();
        if (record->url == url && shown && shown->alive()) return;
        std::string old = record->url;
        record->url = std::string(url);
        cache.disposeNTexture(old);
    } else {
        list.push_back({std::string(url), gloader});
    }
    try {
        gloader->setTexture(cache.loadResource(url));
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("CreateObject loadImage=") + e.what());
    }
}

void CreateObj::disposeImage(ImageTarget* gloader, TextureCache* cache) {
    auto& list = NtextureList();
    auto record = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.img == gloader; });
    if (record == list.end() || !cache) return;
    cache->disposeNTexture(record->url);
    list.erase(record);
}

}  // namespace vell::content
