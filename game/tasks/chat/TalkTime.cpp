/*
 * Turns a Unix-seconds stamp into local text by splitting it into a calendar date and a time of
 * day, then formatting the parts that the asked form needs.
 */
#include "game/tasks/chat/TalkTime.h"

#include <fmt/format.h>

#include <chrono>

#include "core/kpUtility.h"

std::string talkTimeText(std::int64_t stamp, TalkTimeForm form) {
    using namespace std::chrono;
    const auto local = vell::core::kpUtility::StampToDateTime(std::to_string(stamp));
    // floor, unlike a truncating cast, also goes back to the earlier midnight for times before
    // 1970, so the remainder below is never negative.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(local - day)};
    const std::string dateText =
        fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                    static_cast<unsigned>(date.day()));
    // For local 2024-03-05 07:08:09, Clock gives "07:08:09" and DateMinutes "2024-03-05 07:08";
    // DateClock shares the default, so an unlisted value gets the full text.
    switch (form) {
        case TalkTimeForm::Clock:
            return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                               clock.seconds().count());
        case TalkTimeForm::DateMinutes:
            return fmt::format("{} {:02}:{:02}", dateText, clock.hours().count(), clock.minutes().count());
        case TalkTimeForm::DateClock:
        default:
            return fmt::format("{} {:02}:{:02}:{:02}", dateText, clock.hours().count(),
                               clock.minutes().count(), clock.seconds().count());
    }
}
