#pragma once
// The gift-pack pop-ups: the advert of the login queue that shows the first two cash packs and leads
// to the gift-pack shop, and the alert-level pop-up of one message.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/commerce/GiftShopCxtData.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class GiftPackageEnterCxtData : public vell::ui::BaseWindowContextData {
  public:
    using GiftPackageItemData = GiftShopCxtData::MenuListData;
    // The advert shows this many packs.
    static constexpr std::size_t kShown = 2;

    explicit GiftPackageEnterCxtData(std::function<void()> callback);

    std::string txt_title, txt_limit, txt_desc1, txt_desc2, txt_today, btnLabel;
    std::vector<GiftPackageItemData> packageList;

    void initData() override;
};

class GiftPackageEnterView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<GiftPackageEnterCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    // Leaves by the panel: the queue's callback runs once the dialog has closed.
    void closeByPanel();
    // Leaves by the go button: the gift-pack shop opens once the dialog has closed.
    void gotoShop();
    void DestroyWindow() override;

  private:
    void hideThen(std::function<void()> after);
};

class GiftPackPopupCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit GiftPackPopupCxtData(std::string message);

    std::string msg;
};

class GiftPackPopupView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<GiftPackPopupCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    // Opens and closes without a tween.
    void EnterAnimation(std::function<void()> callBack) override;
    void QuitAnimation(std::function<void()> callBack) override;
    void DestroyWindow() override;
};
