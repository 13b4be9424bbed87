#pragma once
// The view-models of creating a union: the form with its request, and the success dialog.

#include <string>

#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionCreateCxtData : public vell::ui::BaseWindowContextData {
  public:
    // Display units kept by the name and the manifesto while typing (an ideograph counts 2).
    static constexpr int kNameLimit = 12;
    static constexpr int kNameMax = 16;
    static constexpr int kManifestoLimit = 80;
    static constexpr int kPassMin = 6;

    UnionCreateCxtData() { initData(); }

    moraline::CreateUnionReq msgInfo;
    std::string bannerImage, costLabel, costIcon;
    std::string title, label1, label2, label3, label4, label5, label6;
    std::string nameTips, passTips, qqTips, vxTips, manifestoTips;

    void initData() override;
    void dispose() override;
    bool setUnionName(const std::string& msg);
    bool setUnionPassWord(const std::string& msg);
    void setUnionQQ(const std::string& msg) { msgInfo.set_qq(msg); }
    void setUnionVx(const std::string& msg) { msgInfo.set_weixin(msg); }
    void setOuterManifesto(const std::string& msg) { msgInfo.set_outermanifesto(msg); }
    void setOtherJoin(bool b) { msgInfo.set_randomjoin(b); }
    bool canCreate() const;
    void doRandomBannerIcon();
    // Opens the banner picker with the current banner; its choice comes back to onChangeBanner.
    void ChangeBanner();
    // The picked id as decimal text; other text is logged and changes nothing.
    void onChangeBanner(const std::string& banerId);
    void reqCreateUnion();
    void CreateUnionResp(const moraline::CreateUnionResp& resp);

    const vell::core::MethodTable& eventMethods() const override;
};

class UnionCreateSucessCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit UnionCreateSucessCxtData(std::string passWord);

    std::string unionPassWord, unionName, bannerImage;
    std::string title, des1, des2, nameLabel, passLabel, okLabel;

    void initData() override;
    void dispose() override;
};
