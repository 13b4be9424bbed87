/*
 * Moves queued texts across a strip, driven by a per-frame ticker that runs while m_isPlay is set.
 * Adding a text to an idle strip loads it and starts the ticker; during a run it only joins the
 * queue. The text on show stays at the front of infoList until its crossings and the pause are
 * over, and then the next one by priority is loaded.
 */
#include "game/tasks/chat/ScrollTextInfo.h"

#include <algorithm>

#include "engine/runtime/Object.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"

void ScrollTextInfo::AddMessage(const std::string& msg, std::int32_t times, MoveDirection dir, float speed,
                                std::int32_t priority, float duration) {
    SCRIPT_HOOK(ScrollTextInfo, AddMessage, msg, times, dir, speed, priority, duration);
    durationTime = duration;
    // The speed is scaled here, once: 1.5 becomes 150 pixels per second.
    infoList.push_back(Message{msg, times, dir, speed * 100, priority});
    // While a text runs, the queue must not be sorted, because update() later removes the front
    // entry as the finished one. A more urgent newcomer therefore waits for the current text.
    if (m_isScrolling) return;
    sortList();
    loadMessage(infoList.front());
    m_isPlay = true;
    startTicker();
}

// Lower numbers come first: priorities 2, 1, 2 become 1, 2, 2.
void ScrollTextInfo::sortList() {
    SCRIPT_HOOK(ScrollTextInfo, sortList);
    // Texts of one priority keep the order they came in.
    std::stable_sort(infoList.begin(), infoList.end(),
                     [](const Message& a, const Message& b) { return a.priority < b.priority; });
}

void ScrollTextInfo::loadMessage(const Message& message) {
    SCRIPT_HOOK(ScrollTextInfo, loadMessage, message);
    m_Loop = message.loop;
    m_dir = message.dir;
    m_speed = message.speed;
    m_priority = message.priority;
    if (!txt_msg) return;
    // Auto-size is set before the text so that the width read below is that of the new text.
    txt_msg->setAutoSize(engine::ui::AutoSize::Both);
    txt_msg->setText(message.msg);
    // The start is just outside the strip: with a strip 400 wide and a text 120 wide, x is 400
    // when moving left and -120 when moving right.
    txt_msg->setX(m_dir == MoveDirection::toLeft ? width() : -txt_msg->width());
}

void ScrollTextInfo::startTicker() {
    SCRIPT_HOOK(ScrollTextInfo, startTicker);
    // A second ticker would call update() twice per frame and double the speed.
    if (ticking_) return;
    ticking_ = true;
    // The weak reference lets the callback end itself once the strip is gone, instead of calling
    // into a destroyed object.
    engine::runtime::Weak<ScrollTextInfo> self(this);
    engine::ui::Ui::get().addTicker(*this, [self](double dt) {
        if (!self) return false;
        self->update(static_cast<float>(dt));
        if (self->m_isPlay) return true;
        // Cleared before the ticker ends, so that a later AddMessage can start a new one.
        self->ticking_ = false;
        return false;
    });
}

void ScrollTextInfo::update(float dt) {
    SCRIPT_HOOK(ScrollTextInfo, update, dt);
    if (!m_isPlay) return;
    if (m_curCount < m_Loop && !infoList.empty()) {
        m_isScrolling = true;
        if (!txt_msg) return;
        const float textWidth = txt_msg->width();
        if (m_dir == MoveDirection::toLeft) {
            // A crossing is complete when the text has fully left the strip. A 120 wide text on a
            // 400 wide strip travels 520 pixels, about 5.2 seconds at 100 pixels per second.
            if (txt_msg->x() > -textWidth) {
                txt_msg->setX(txt_msg->x() - m_speed * dt);
            } else {
                ++m_curCount;
                txt_msg->setX(width());
            }
        } else if (txt_msg->x() < width()) {
            txt_msg->setX(txt_msg->x() + m_speed * dt);
        } else {
            ++m_curCount;
            txt_msg->setX(-textWidth);
        }
        return;
    }
    // Reached once the crossings are done; the pause must exceed durationTime, so even a duration
    // of 0 uses up a frame.
    nowTime += dt;
    if (nowTime <= durationTime) return;
    nowTime = 0;
    m_curCount = 0;
    if (infoList.size() > 1) {
        infoList.erase(infoList.begin());
        // Sorting comes after the finished front entry is gone, so texts queued meanwhile now take
        // their place by priority.
        sortList();
        loadMessage(infoList.front());
    } else if (infoList.size() == 1) {
        loadMessage(infoList.front());
        infoList.clear();
    } else {
        m_isPlay = false;
        m_isScrolling = false;
    }
}

void ScrollTextInfo::dispose() {
    SCRIPT_HOOK(ScrollTextInfo, dispose);
    Bnd::game::UIScrollText::dispose();
    infoList.clear();
    m_isPlay = false;
    m_isScrolling = false;
}
