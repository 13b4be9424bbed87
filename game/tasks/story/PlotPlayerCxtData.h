#pragma once
// The view-model of the story player: a scene's rows as step records, the walk along their links,
// the resume point of the last scene played, options and the skip to the fight.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/TC_DUNGEON_PLOT.pb.h"
#include "ui/framework/BaseWindowContextData.h"

enum class PlotType : std::int32_t {
    Black = 1,
    Text = 2,
    Dialog = 3,
    Option = 4,
    Fight = 5,
    End = 6,
    TextRight = 7,
    TextLeft = 8,
    None = -1
};
enum class BgImageAniType : std::int32_t {
    Stop = 0,
    LeftToRight = 1,
    RightToLeft = 2,
    UpToDown = 3,
    DownToUp = 4,
    ZoomIn = 5,
    ZoomOut = 6,
    SaturationDown = 7,
    ClearText = 8,
    None = -1
};
enum class DialogDirector : std::int32_t { Left = 1, Right = 2 };

class PlotPlayerCxtData : public vell::ui::BaseWindowContextData {
  public:
    using Row = vellGameData::TC_DUNGEON_PLOT;

    struct AnimationData {
        float target = 0;
        BgImageAniType type = BgImageAniType::None;
        float pos = 0;
        void addValue(float speed) { pos += speed; }
        bool isEnd() const { return pos >= target; }
    };
    struct BasicPlotData {
        virtual ~BasicPlotData() = default;
        std::int32_t plotId = 0;
        bool shock = false;
        bool rock = false;
        std::int32_t linkId = -1;
        std::string bgImage;
        std::vector<AnimationData> aniDatas;
        // Empty for none.
        std::string hummanSound;
        virtual BasicPlotData& parse(const Row& data);
        void dispose() {
            aniDatas.clear();
            bgImage.clear();
        }
    };
    // Black, TextRight and TextLeft steps.
    struct BlackPlotData : BasicPlotData {
        std::string text;
        BasicPlotData& parse(const Row& data) override;
    };
    struct MessageTextPlotData : BasicPlotData {
        std::string text;
        BasicPlotData& parse(const Row& data) override;
    };
    struct DialogPlotData : BasicPlotData {
        std::int32_t heroId = 0;
        std::string heroImage;
        std::string msg;
        std::string name;
        DialogDirector dir = DialogDirector::Left;
        BasicPlotData& parse(const Row& data) override;
    };
    struct OptionData {
        std::string buttonLabel;
        std::int32_t linkId = -1;
    };
    struct OptionPlotData : BasicPlotData {
        std::vector<OptionData> optionData;
        BasicPlotData& parse(const Row& data) override;
    };
    struct FightPlotData : BasicPlotData {};
    struct EndChapterPlotData : BasicPlotData {
        std::string chaptreName;
        std::string subTitle;
        BasicPlotData& parse(const Row& data) override;
    };
    struct PlotData {
        PlotType plotType = PlotType::None;
        std::shared_ptr<BasicPlotData> plotData;
    };

    bool isPlayGuide = false;
    std::string linkText;
    std::string autoPlayText;
    std::string continueText;
    std::int32_t currPlotId = -1;
    bool autoPlay = false;
    bool clickForce = false;
    std::shared_ptr<PlotData> currentPlotData;
    std::map<std::int32_t, std::shared_ptr<PlotData>> plotDataList;
    float speekDuration = 0.1f;
    std::int32_t dungeonId = 0;
    std::int32_t forceIdx = 0;
    bool isRePlay = false;
    std::string key = "PlotData";

    // A dungeon stage's scene; a replay starts at its first step.
    PlotPlayerCxtData(std::int32_t taskId, bool rePlay);
    // A guide's scene.
    explicit PlotPlayerCxtData(std::int32_t plotId);

    // The next step, or null when the scene is over.
    std::shared_ptr<PlotData> getCurPlotData();
    void setForce();
    void linkTo(std::int32_t id) { currPlotId = id; }
    void setAutoPlay() { autoPlay = true; }
    void setAutoPlayFalse() { autoPlay = false; }
    bool isEndPlot() const { return currPlotId == -1; }
    // The saved resume step of this scene; 0 for none.
    std::int32_t getSaveIdx() const;
    void checkSave(const PlotData& pd);
    void saveData(std::int32_t idx);
    void dispose() override;

    // The animations of an aniType text.
    static std::vector<AnimationData> parseAnimations(const std::string& text);

  private:
    void readTexts();
    // The rows as records; false for an empty scene.
    bool build(const std::vector<const Row*>& rows, bool guideScene);
};
