#pragma once
// The lamp chase of a prize wheel: a precomputed list of steps (cell, wait) that runs two laps at a
// constant pace, slows down by a fixed increment per step and stops on the target cell; and the pair
// of wheels of the turntable window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Component.h"

enum class TurnTableType : std::int32_t { Lucky = 0, Star = 1 };

class TurnAnimation {
  public:
    struct StepData {
        std::int32_t index = 0;
        float waitTime = 0;
        bool operator==(const StepData&) const = default;
    };

    // The cells of the group named groupName under parent, in child order.
    TurnAnimation(engine::ui::Component* parent, const std::string& groupName);
    ~TurnAnimation();
    TurnAnimation(const TurnAnimation&) = delete;
    TurnAnimation& operator=(const TurnAnimation&) = delete;

    std::function<void()> onComplete;
    std::int32_t targetIndex = 0;
    float durationVal = 0.01f;
    std::int32_t loopTimes = 1;
    std::int32_t startLoopTime = 2;
    float startDur = 0.05f;
    std::vector<StepData> luck_pieceList, star_pieceList;
    bool m_isStart = false;
    float m_time = 0;
    std::int32_t m_playIdx = 0;
    std::vector<engine::runtime::Weak<engine::ui::Component>> luckList, starList;
    TurnTableType curType = TurnTableType::Lucky;
    std::int32_t startIndex = 0;

    // The steps of a spin over cells cells from start to target; empty when the target is not a
    // cell (such a spin would never end).
    static std::vector<StepData> buildSteps(std::int32_t cells, std::int32_t start, std::int32_t target,
                                            float startDur = 0.05f, float durationVal = 0.01f,
                                            std::int32_t startLoopTime = 2, std::int32_t loopTimes = 1);

    std::int32_t cellCount() const;
    const std::vector<StepData>& steps() const;
    void SetId(std::int32_t rewardId);
    // Starts the built spin; false (nothing starts) when there is none to play.
    bool Play(std::function<void()> callback);
    void SetpInit();
    void setPostion(std::int32_t index);
    std::int32_t getRightIndex(std::int32_t idx) const;
    // One frame of dt seconds.
    void update(float dt);
    // Stops the pending completion call; the spin's end then does nothing.
    void cancel();
    void dispose();

  private:
    std::vector<engine::runtime::Weak<engine::ui::Component>>& cells();
    const std::vector<engine::runtime::Weak<engine::ui::Component>>& cells() const;
    std::vector<StepData>& ownSteps();
    engine::runtime::Lifetime completion_;  // the completion's delay ends with cancel or destruction
};

class TurnElment {
  public:
    explicit TurnElment(engine::ui::Component* ui);
    ~TurnElment();

    std::unique_ptr<TurnAnimation> luck_Anim, star_Anim;
    std::vector<TurnAnimation*> turnList;

    TurnAnimation* animationOf(TurnTableType type) const;
    void SetRewardId(TurnTableType type, std::int32_t rewardId);
    bool PlayTurn(TurnTableType type, std::function<void()> callback);
    void OnUpdate(float dt);
    void initData() {}
    void initEvent() {}
    void initUI() {}
    void dispose();
};
