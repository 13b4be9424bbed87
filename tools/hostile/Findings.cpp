/*
 * Turns the captured output of a client run into one-line reports. The screen is cut into lines,
 * the window lines into single texts, and each text is matched against patterns of things that
 * should not be shown. A run of the unchanged scenario goes through baselineOf first, and findings
 * then measures other runs against that result. Texts the baseline holds are skipped there, so the
 * baseline run's own missing texts have to be collected with missingTexts.
 */
#include "tools/hostile/Findings.h"

#include <regex>

namespace hostile {

namespace {

// The lines are views into the caller's buffer, which must outlive them. A final line break adds
// no empty line: "a\nb\n" gives "a" and "b", while an empty line in the middle is kept.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The texts after the window's name in a window line, split at " | ".
void addTexts(std::string_view line, std::vector<std::string>& out) {
    std::string_view rest;
    if (line.starts_with("window shown: ")) {
        // 14 is the length of "window shown: ", so the search skips the colon of the prefix and
        // finds the one after the window's name. A line without that second colon gives no texts.
        const auto colon = line.find(": ", 14);
        if (colon == std::string_view::npos) return;
        rest = line.substr(colon + 2);
    } else if (line.starts_with("window ")) {
        const auto shows = line.find(" now shows: ");
        if (shows == std::string_view::npos) return;
        rest = line.substr(shows + 12);
    } else {
        return;
    }
    // "a | b" gives "a" and "b". The part after the last bar is added before the loop ends, so a
    // window with nothing after its name gives one empty text.
    while (true) {
        const auto bar = rest.find(" | ");
        out.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 3);
    }
}

}  // namespace

std::vector<std::string> windowTexts(std::string_view screen) {
    std::vector<std::string> texts;
    for (auto line : linesOf(screen)) addTexts(line, texts);
    return texts;
}

constexpr const char* kMissingText = "the missing-text marker of a key the client names";

// The order of the checks picks the reason, as the first match returns: "-9223372036854775808" is
// a 64-bit extreme, not a negative number. The marker comes first because "lost KeyName=-5" would
// otherwise match the negative pattern.
std::string wrongText(std::string_view view) {
    const std::string text(view);
    // A minus sign before a digit that no letter, digit or closing bracket precedes (a range "1-3", a
    // date "2024-03-01" and a name "A-1" are no negative numbers).
    static const std::regex negative(R"((^|[^0-9A-Za-z_)\]\-])-[0-9])");
    static const std::regex notANumber(R"((^|[^A-Za-z])(nan|NaN|NAN|inf|Inf|INF)([^A-Za-z]|$))");
    static const std::regex extreme(
        R"(9223372036854775807|9223372036854775808|18446744073709551615|9\.22337[0-9]*e\+18)");
    static const std::regex unfilled(R"(\{[0-9]\})");
    static const std::regex marker(R"(lost KeyName=(-?[0-9]*)([^ ]*))");
    std::smatch m;
    if (std::regex_search(text, m, marker)) {
        // The marker of a server code without a row is the system's own; the rest of the text counts.
        if (m[2].length() > 0 || m[1].length() == 0) return kMissingText;
        // "lost KeyName=-12" has a number and nothing after it, so it is cut out and the remaining
        // text is checked again. Each call removes one marker, which ends the recursion.
        return wrongText(std::string(m.prefix()) + std::string(m.suffix()));
    }
    if (std::regex_search(text, unfilled)) return "an unfilled place";
    if (std::regex_search(text, extreme)) return "a 64-bit extreme";
    if (std::regex_search(text, notANumber)) return "NaN or inf";
    if (std::regex_search(text, negative)) return "a negative number";
    return {};
}

std::vector<std::string> missingTexts(const RunResult& run) {
    std::vector<std::string> found;
    std::set<std::string> reported;
    for (const auto& text : windowTexts(run.out))
        if (wrongText(text) == kMissingText && reported.insert(text).second)
            found.push_back("wrong text (" + std::string(kMissingText) + "): " + text.substr(0, 200));
    return found;
}

std::size_t tourLines(std::string_view screen) {
    std::size_t n = 0;
    for (auto line : linesOf(screen)) n += line.starts_with("tour: ");
    return n;
}

Baseline baselineOf(const RunResult& run) {
    Baseline base;
    for (auto& t : windowTexts(run.out)) base.texts.insert(std::move(t));
    base.tourSteps = tourLines(run.out);
    // findings skips the memory check when this is 0. Otherwise a run may reach one and a half
    // times this plus 200 MB: a baseline of 400 MB allows 800 MB.
    base.maxRssKb = run.maxRssKb;
    return base;
}

std::vector<std::string> findings(const RunResult& run, const Baseline& baseline) {
    std::vector<std::string> found;
    // The first matching line stands for the whole sanitizer output, so one run adds at most one
    // such entry.
    for (auto line : linesOf(run.err)) {
        if (line.find("runtime error:") != std::string_view::npos ||
            line.find("ERROR: AddressSanitizer") != std::string_view::npos ||
            line.find("ERROR: LeakSanitizer") != std::string_view::npos) {
            found.push_back("sanitizer: " + std::string(line));
            break;
        }
    }
    // The branches exclude each other: a run marked as timed out is reported as a hang, whatever
    // signal or exit code it carries.
    if (run.timedOut) {
        found.push_back("hang: " + (run.hang.empty() ? std::string("the run did not end") : run.hang));
    } else if (run.signal != 0) {
        found.push_back("crash: signal " + std::to_string(run.signal));
    } else if (run.exitCode != 0) {
        found.push_back("crash: exit code " + std::to_string(run.exitCode));
    }
    // ASan's shadow memory comes with every run; growth is what the hostile value adds on top.
    if (baseline.maxRssKb > 0 && run.maxRssKb > baseline.maxRssKb * 3 / 2 + 200 * 1024)
        found.push_back("memory growth: " + std::to_string(run.maxRssKb / 1024) + " MB against " +
                        std::to_string(baseline.maxRssKb / 1024) + " MB");
    for (auto line : linesOf(run.err))
        if (line.find("routine failed") != std::string_view::npos) {
            found.push_back("a routine died: " + std::string(line));
            break;
        }
    // A run that hung or was ended by a signal is cut short anyway, so its missing steps would
    // only repeat the entry above.
    if (!run.timedOut && run.signal == 0) {
        const std::size_t ended = tourLines(run.out);
        if (ended < baseline.tourSteps)
            found.push_back("stopped tour: " + std::to_string(ended) + " of " +
                            std::to_string(baseline.tourSteps) + " steps ended");
    }
    // The fight draws the damage dealt as "-" and the number.
    static const std::regex damage(R"(-[0-9]+)");
    const bool damageChanged = run.fields.contains("damage");
    std::set<std::string> reported;
    for (const auto& text : windowTexts(run.out)) {
        if (baseline.texts.contains(text) || reported.contains(text)) continue;
        // The whole text must be the minus sign and digits: "-120" is skipped when the run changed
        // the damage field, "HP -120" is still checked.
        if (damageChanged && std::regex_match(text, damage)) continue;
        const std::string why = wrongText(text);
        if (why.empty()) continue;
        reported.insert(text);
        found.push_back("wrong text (" + why + "): " + text.substr(0, 200));
    }
    return found;
}

}  // namespace hostile
