#pragma once
// The segmented health bar of the boss fights: the maximum split into equal segments, each drawn by
// its own image, the partly filled one shown over the one beneath it.

#include <functional>
#include <vector>

#include "ui/bindings/fight/fightBindings.h"

namespace engine::ui {
class Tweener;
}

class Bloodbar : public Bnd::fight::UIBloodbar {
  public:
    engine::ui::Tweener* tw = nullptr;
    float m_duration = 0;
    double m_totalHp = 0;
    std::vector<engine::ui::UiObject*> barList;

    void Init(double totalHp, double curHp);
    // Tweens the value to currentHp (0 below 0); `onStep` gets each step's value.
    engine::ui::Tweener* TweenTo(double currentHp, float duration, std::function<void(double)> onStep = {});
    // Draws the segments for a value.
    void Update(double newValue);
    void Dispose();

    // What a value draws over `segments` segments of a maximum: the current segment, its fill, and the
    // visible ones (the current one and the one beneath it).
    struct Segments {
        int index = 0;
        float fill = 0;
    };
    static Segments segmentsOf(double maximum, int segments, double value);

  protected:
    void update() override;
};
