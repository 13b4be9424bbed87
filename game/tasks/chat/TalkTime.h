#pragma once
// Local date-time texts of chat and mail stamps.

#include <cstdint>
#include <string>

enum class TalkTimeForm { Clock, DateClock, DateMinutes };

// "HH:mm:ss", "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd HH:mm" of a Unix-seconds stamp in local time.
std::string talkTimeText(std::int64_t stamp, TalkTimeForm form);
