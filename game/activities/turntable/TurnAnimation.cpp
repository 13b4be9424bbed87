/*
 * Runs the lamp chase of the two prize wheels. Setting a target picks a random start cell, lights
 * it and builds the whole list of steps in advance; Play then rewinds to the first step, and
 * update walks the list by elapsed time until it is used up. The completion callback follows after
 * a further delay, tied to a lifetime that cancel ends. TurnElment owns one animation per wheel
 * and passes calls on by wheel type. The target has to be set before Play, because Play uses the
 * steps as they stand.
 */
#include "game/activities/turntable/TurnAnimation.h"

#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/GameCore.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Image.h"

using vell::core::DebugTool;

namespace {

constexpr std::string_view kLuckPrefix = "luckItem";
constexpr std::string_view kStarPrefix = "starItem";

// A name shorter than the prefix simply doesn't match: compare limits the range to the characters
// there are and finds the lengths unequal.
bool startsWith(const std::string& name, std::string_view prefix) {
    return name.compare(0, prefix.size(), prefix) == 0;
}

// Page 1 of cStatus is lit and page 0 dark. A null cell is skipped, which covers cells destroyed
// while their weak reference is still in the list.
void light(engine::ui::Component* cell, bool on) {
    if (auto* status = cell ? cell->getController("cStatus") : nullptr) status->setSelectedIndex(on ? 1 : 0);
}

}  // namespace

TurnAnimation::TurnAnimation(engine::ui::Component* parent, const std::string& groupName) {
    // Any name other than "grid_luck" makes a star wheel.
    curType = groupName == "grid_luck" ? TurnTableType::Lucky : TurnTableType::Star;
    if (parent) {
        auto* group = parent->getChild(groupName);
        // A package laid out without groups: every cell of the prefix counts.
        bool grouped = false;
        // The group is used as a filter only if at least one child belongs to it. A missing or
        // memberless group leaves grouped false, and the name prefix alone decides.
        for (int i = 0; i < parent->numChildren(); ++i)
            if (auto* child = parent->getChildAt(i); child && group && child->group() == group)
                grouped = true;
        for (int i = 0; i < parent->numChildren(); ++i) {
            auto* child = parent->getChildAt(i);
            if (!child || (grouped && child->group() != group)) continue;
            auto* cell = child->as<engine::ui::Component>();
            if (!cell) continue;
            if (startsWith(child->name(), kLuckPrefix) && curType == TurnTableType::Lucky)
                luckList.emplace_back(cell);
            else if (startsWith(child->name(), kStarPrefix) && curType == TurnTableType::Star)
                starList.emplace_back(cell);
        }
    }
    SetpInit();
}

TurnAnimation::~TurnAnimation() {
    cancel();
}

// Step k lights cell (start + k - 1) % cells, so the first step is the start cell itself. With 8
// cells, start 3, target 5 and the default settings, the spin needs at least 24 steps; step 24
// lands on cell 2, and the target comes at step 27.
std::vector<TurnAnimation::StepData> TurnAnimation::buildSteps(std::int32_t cells, std::int32_t start,
                                                               std::int32_t target, float startDur,
                                                               float durationVal, std::int32_t startLoopTime,
                                                               std::int32_t loopTimes) {
    SCRIPT_HOOK_STATIC(TurnAnimation, buildSteps, cells, start, target, startDur, durationVal, startLoopTime,
                       loopTimes);
    std::vector<StepData> steps;
    // The loop below ends only on reaching the target, so a target outside the wheel must be
    // refused here. The check on cells also keeps the modulo from dividing by zero.
    if (cells <= 0 || target < 0 || target >= cells || start < 0 || start >= cells) return steps;
    float wait = startDur;
    std::int32_t laps = 0;
    const std::int32_t minSteps = (startLoopTime + loopTimes) * cells;
    for (std::int32_t k = 1;; ++k) {
        const std::int32_t cell = (start + k - 1) % cells;
        // A lap is counted on its last step, before the wait is worked out. With 8 cells and two
        // steady laps, steps 1 to 15 wait 0.05, step 16 already waits 0.06, and step 27 waits
        // 0.17.
        if (k % cells == 0) ++laps;
        if (laps >= startLoopTime) wait += durationVal;
        steps.push_back({cell, wait});
        if (k >= minSteps && cell == target) break;
    }
    return steps;
}

std::vector<engine::runtime::Weak<engine::ui::Component>>& TurnAnimation::cells() {
    return curType == TurnTableType::Lucky ? luckList : starList;
}

const std::vector<engine::runtime::Weak<engine::ui::Component>>& TurnAnimation::cells() const {
    return curType == TurnTableType::Lucky ? luckList : starList;
}

std::vector<TurnAnimation::StepData>& TurnAnimation::ownSteps() {
    return curType == TurnTableType::Lucky ? luck_pieceList : star_pieceList;
}

const std::vector<TurnAnimation::StepData>& TurnAnimation::steps() const {
    return curType == TurnTableType::Lucky ? luck_pieceList : star_pieceList;
}

// Counts list entries, not living cells: a destroyed cell keeps its place, so the indexes of the
// others don't shift.
std::int32_t TurnAnimation::cellCount() const {
    return static_cast<std::int32_t>(cells().size());
}

// The id is used directly as a zero-based cell position in child order. The steps are rebuilt from
// a new random start, since the old ones lead to the previous target.
void TurnAnimation::SetId(std::int32_t rewardId) {
    SCRIPT_HOOK(TurnAnimation, SetId, rewardId);
    targetIndex = rewardId;
    SetpInit();
}

// On failure the callback is dropped without being called, so the caller must finish the draw
// itself.
bool TurnAnimation::Play(std::function<void()> callback) {
    SCRIPT_HOOK(TurnAnimation, Play, callback);
    if (steps().empty()) {
        DebugTool::LogError("turntable: no spin to play toward cell " + std::to_string(targetIndex) + " of " +
                            std::to_string(cellCount()));
        return false;
    }
    onComplete = std::move(callback);
    m_playIdx = 0;
    m_time = 0;
    m_isStart = true;
    return true;
}

// Both lists are cleared first, so a wheel without cells ends up with no steps and Play refuses to
// start. The start cell is lit at once, and the first step of the spin lights it again.
void TurnAnimation::SetpInit() {
    SCRIPT_HOOK(TurnAnimation, SetpInit);
    luck_pieceList.clear();
    star_pieceList.clear();
    const std::int32_t n = cellCount();
    if (n <= 0) return;
    startIndex = vell::core::engineRandom().range(0, n);
    setPostion(startIndex);
    ownSteps() = buildSteps(n, startIndex, targetIndex, startDur, durationVal, startLoopTime, loopTimes);
}

// Darkens the whole wheel before lighting one cell, so at most one stays lit. An index outside the
// list leaves all of them dark.
void TurnAnimation::setPostion(std::int32_t index) {
    SCRIPT_HOOK(TurnAnimation, setPostion, index);
    auto& list = cells();
    for (auto& cell : list) light(cell.get(), false);
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) light(list[index].get(), true);
}

// With 8 cells, 7 stays 7, while 8 and -1 both become 0.
std::int32_t TurnAnimation::getRightIndex(std::int32_t idx) const {
    SCRIPT_HOOK(TurnAnimation, getRightIndex, idx);
    return idx >= 0 && idx < cellCount() ? idx : 0;
}

// Advances by at most one step per call, however large dt is. The end is handled in a call after
// the one that lit the last cell.
void TurnAnimation::update(float dt) {
    if (!m_isStart) return;
    m_time += dt;
    const auto& list = steps();
    if (list.empty()) return;
    if (static_cast<std::size_t>(m_playIdx) < list.size()) {
        const auto& step = list[static_cast<std::size_t>(m_playIdx)];
        if (m_time >= step.waitTime) {
            setPostion(step.index);
            // Time beyond the wait is discarded, so waits round up to whole frames: at 0.033 per
            // frame, a wait of 0.05 takes two frames.
            m_time = 0;
            ++m_playIdx;
            vell::core::AudioMgr::playSound("btn_build_prod");
        }
        return;
    }
    DebugTool::Log(curType == TurnTableType::Lucky ? "Play Luck done!" : "Play Star done!");
    m_playIdx = 0;
    const std::int32_t n = cellCount();
    if (n > 0) startIndex = vell::core::engineRandom().range(0, n);
    m_isStart = false;
    // Must come before the new delay is started; afterwards it would end that very delay.
    cancel();
    // The delayed call holds its own copy, so it doesn't touch this object and isn't affected by a
    // later change to onComplete.
    auto done = onComplete;
    if (!done) return;
    if (auto* core = vell::core::GameCore::It())
        core->startRoutine(vell::core::kpUtility::DelayCallBack(1.0, [done] { done(); }),
                           completion_.token());
}

void TurnAnimation::cancel() {
    completion_.end();
}

void TurnAnimation::dispose() {
    SCRIPT_HOOK(TurnAnimation, dispose);
    cancel();
    m_isStart = false;
    luck_pieceList.clear();
    star_pieceList.clear();
    luckList.clear();
    starList.clear();
    onComplete = nullptr;
}

TurnElment::TurnElment(engine::ui::Component* ui) {
    luck_Anim = std::make_unique<TurnAnimation>(ui, "grid_luck");
    star_Anim = std::make_unique<TurnAnimation>(ui, "grid_star");
    turnList = {luck_Anim.get(), star_Anim.get()};
}

TurnElment::~TurnElment() {
    dispose();
}

// Returns null after dispose, which is why the callers test the result.
TurnAnimation* TurnElment::animationOf(TurnTableType type) const {
    return type != TurnTableType::Lucky ? star_Anim.get() : luck_Anim.get();
}

void TurnElment::SetRewardId(TurnTableType type, std::int32_t rewardId) {
    SCRIPT_HOOK(TurnElment, SetRewardId, type, rewardId);
    if (auto* anim = animationOf(type)) anim->SetId(rewardId);
}

bool TurnElment::PlayTurn(TurnTableType type, std::function<void()> callback) {
    SCRIPT_HOOK(TurnElment, PlayTurn, type, callback);
    auto* anim = animationOf(type);
    return anim && anim->Play(std::move(callback));
}

void TurnElment::OnUpdate(float dt) {
    if (luck_Anim) luck_Anim->update(dt);
    if (star_Anim) star_Anim->update(dt);
}

// Can be called twice: the first call leaves an empty list and null owners, so the destructor
// finds nothing more to do.
void TurnElment::dispose() {
    SCRIPT_HOOK(TurnElment, dispose);
    for (auto* anim : turnList)
        if (anim) anim->dispose();
    // The list holds plain pointers to the animations owned below, so it is emptied before they
    // are destroyed.
    turnList.clear();
    luck_Anim.reset();
    star_Anim.reset();
}
