#pragma once
// The view-model of the banner picker: every banner, the one chosen, and the choice handed back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"

struct BannerCxtData {
    std::string icon;
    std::int32_t bannerId = 0;
};

class UnionSelectedBannerCxtData : public vell::ui::BaseWindowContextData {
  public:
    UnionSelectedBannerCxtData(std::int32_t curId, std::function<void(std::string)> callback);

    std::int32_t lastBannerId = 0, curBannerId = 0;
    std::string curBannerIcon;
    std::shared_ptr<std::vector<BannerCxtData>> bannerList = std::make_shared<std::vector<BannerCxtData>>();

    void select(std::int32_t bannerId);
    // Hands the chosen id back as decimal text.
    void confirm();
    // Sends a banner change only for another banner than the one opened with.
    void ChangeUnionBannerReq(std::int32_t bannerId);
};
