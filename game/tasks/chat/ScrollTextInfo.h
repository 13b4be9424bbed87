#pragma once
// The scrolling news strip: the class of the game package's ScrollText. Texts queue by priority;
// each crosses the strip its number of times at its own speed and direction, with a pause after it.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/bindings/game/gameBindings.h"

class ScrollTextInfo : public Bnd::game::UIScrollText {
  public:
    enum class MoveDirection : std::int32_t { toLeft = 0, toRight = 1 };

    struct Message {
        std::string msg;
        std::int32_t loop = 1;
        MoveDirection dir = MoveDirection::toLeft;
        float speed = 0;  // pixels per second
        std::int32_t priority = 0;
    };

    std::vector<Message> infoList;
    MoveDirection m_dir = MoveDirection::toLeft;
    std::int32_t m_Loop = 0;
    float m_speed = 0;
    std::int32_t m_priority = 0;
    std::int32_t m_curCount = 0;
    bool m_isPlay = false;
    bool m_isScrolling = false;
    float durationTime = 0;
    float nowTime = 0;

    // Queues a text; speed in hundreds of pixels per second; duration becomes the strip's pause.
    void AddMessage(const std::string& msg, std::int32_t times, MoveDirection dir, float speed,
                    std::int32_t priority, float duration);
    // One frame of dt seconds while the strip runs.
    void update(float dt);
    void dispose() override;

  private:
    void sortList();
    void loadMessage(const Message& message);
    void startTicker();
    bool ticking_ = false;
};
