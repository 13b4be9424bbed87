#pragma once
// The view-model of the guide windows: one chain of guide steps, from the head of the chain that
// holds the given step, each row turned into a typed step record; the advance saves progress at
// checkpoint steps, and the skip marks the whole chain done.

#include <cstdint>
#include <memory>
#include <string>

#include "content/tables/ListText.h"
#include "content/tables/TC_NEW_PLAYER_GUIDE.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/GotoCommand.h"

enum class GuideType : std::int32_t { Dialog = 1, Click = 2, LinkPlot = 3, Waite = 4, MoveFugiter = 5 };

class GuidePlayerCxtData : public vell::ui::BaseWindowContextData {
  public:
    using Row = vellGameData::TC_NEW_PLAYER_GUIDE;
    using Vec = vell::content::ListPoint;

    struct BasicGuideData {
        virtual ~BasicGuideData() = default;
        std::int32_t id = 0;
        std::int32_t linkId = 0;
        vell::ui::GotoCommand gotoCommand;
        std::int32_t recordId = -1;
        bool needMask = false;
        GuideType type = GuideType::Dialog;
        bool forceLink = false;
        // Empty for none.
        std::string hummanSound;
        virtual BasicGuideData& parse(const Row& data);
    };
    struct GuideData_Dialog : BasicGuideData {
        std::string heroImage;
        std::int32_t heroId = 0;
        std::string msg;
        BasicGuideData& parse(const Row& data) override;
    };
    struct GuideData_Click : BasicGuideData {
        std::int32_t arrowDir = 0;
        std::string buttonName;
        float rectScale = 1.0f;
        BasicGuideData& parse(const Row& data) override;
    };
    struct GuideData_Plot : BasicGuideData {
        std::int32_t targetPlotID = 0;
        BasicGuideData& parse(const Row& data) override;
    };
    struct GuideData_Waite : BasicGuideData {};
    struct GuideData_MoveFugiter : BasicGuideData {
        Vec fromPos, toPos, Wsize, Hsize;
        std::int32_t toId = 0;
        std::string buttonName;
        BasicGuideData& parse(const Row& data) override;
    };

    // The parameter of the chain made last: "" for the new-player and system guides, the jump's
    // parameter for a weak guide.
    static std::string& guideParam();

    std::shared_ptr<BasicGuideData> currentData;
    std::int32_t nextId = -1;
    vell::ui::GameSystem curSys = vell::ui::GameSystem::None;
    bool isEnd = false;

    GuidePlayerCxtData(vell::ui::GameSystem sys, std::int32_t idx, std::string param);

    using BaseWindowContextData::initData;
    void initData(vell::ui::GameSystem sys, std::int32_t idx);
    void updataGuideData();
    void forceGuide();
};

using GuideDataPtr = std::shared_ptr<GuidePlayerCxtData::BasicGuideData>;
