#include "app/Snapshots.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "app/ScreenTrace.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Files.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/ViewType.h"

namespace app {

namespace {

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The window of that id while it is shown on the screen.
const vell::ui::UIWindowBase* shownWindow(int id) {
    auto* mgr = vell::ui::UICenterMasterManager::Instance();
    const auto* window = mgr ? mgr->GetGameWindow(id) : nullptr;
    if (!window || window->destoryed || !window->isShown || !window->gameObject().activeSelf())
        return nullptr;
    return window;
}

// The window a step's picture is named after: the top shown window under the waiting spinner, which
// every request lays over the screen.
int namedWindow() {
    auto* mgr = vell::ui::UICenterMasterManager::Instance();
    if (!mgr) return 0;
    const vell::ui::UIWindowBase* top = nullptr;
    for (const auto& [id, ref] : mgr->dicShownWindows) {
        const auto* window = shownWindow(id);
        if (!window || id == static_cast<int>(vell::ui::ViewType::NetLoading) ||
            window->windowData.windowType == vell::ui::UIWindowType::Fixed)
            continue;
        if (!top || window->MinDepth() >= top->MinDepth()) top = window;
    }
    return top ? top->ID() : mgr->GetCurrentShownWindow();
}

}  // namespace

Snapshots::Snapshots(std::filesystem::path folder, std::shared_ptr<engine::ui::Font> font)
    : folder_(std::move(folder)), painter_(std::move(font)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error || !std::filesystem::is_directory(folder_))
        throw std::runtime_error("cannot make the folder " + folder_.string());
    groups_.push_back({"The road into the game", {}});
}

Snapshots::~Snapshots() {
    writeIndex();
}

std::string Snapshots::nextFile(int window) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", ++sequence_);
    std::string name = ScreenTrace::nameOf(window);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return std::string(number) + "-" + name + ".png";
}

void Snapshots::windowShown(int id, std::string line) {
    // The waiting spinner's window shows over the screen at every request: the windows under it have
    // pictures of their own.
    if (id == static_cast<int>(vell::ui::ViewType::NetLoading)) return;
    std::string file = nextFile(id);
    pending_.push_back({id, sequence_, std::move(file), ScreenTrace::nameOf(id), std::move(line),
                        groups_.size() - 1, 0, false, nullptr, nullptr});
}

void Snapshots::tourStarted() {
    groups_.push_back({});
}

void Snapshots::moment(std::string line) {
    const int top = namedWindow();
    std::string file = nextFile(top);
    Pending now{
        0,     sequence_, std::move(file), ScreenTrace::nameOf(top), std::move(line), groups_.size() - 1, 0,
        false, nullptr,   nullptr};
    write(now, drawNow().get());
}

void Snapshots::stepEnded(std::string line) {
    // The picture of the screen at the step's end, named after the top window then.
    moment(line);
    groups_.back().title = std::move(line);
    groups_.push_back({});
    writeIndex();
}

void Snapshots::frame() {
    // This frame's screen, drawn once when some picture needs it.
    std::shared_ptr<const Screen> now;
    const auto screen = [&] {
        if (!now) now = drawNow();
        return now;
    };
    const bool still = !ScreenTrace::windowMoving();
    std::vector<Pending> waiting;
    for (Pending& p : pending_) {
        ++p.frames;
        const auto* window = shownWindow(p.window);
        if (!window) {
            // Gone before its picture was due: the last screen that showed it at rest, else the last.
            write(p, (p.rest ? p.rest : p.last).get());
            continue;
        }
        const bool moving = window->IsLock();
        p.animated = p.animated || moving;
        // Once its opening has played the window is drawn whole; one without an opening is given a
        // few frames to fill in. Its picture waits for the windows over it to come to rest too.
        const bool filled = p.animated || p.frames >= kOpeningFrames;
        if (!moving && still) {
            if (filled) {
                write(p, screen().get());
                continue;
            }
            p.rest = screen();
        } else if (p.rest && (moving || filled)) {
            // It, or a window over it, began to move after it was drawn at rest: that screen.
            write(p, p.rest.get());
            continue;
        } else if (p.frames >= kLongestOpening) {
            write(p, screen().get());
            continue;
        } else {
            p.last = screen();
        }
        waiting.push_back(std::move(p));
    }
    pending_ = std::move(waiting);
}

std::shared_ptr<const Snapshots::Screen> Snapshots::drawNow() {
    auto* ui = engine::ui::Ui::current();
    if (!ui) return nullptr;
    const auto size = ui->root().screenSize();
    auto screen = std::make_shared<Screen>(
        Screen{engine::runtime::RenderTexture(static_cast<int>(size.x), static_cast<int>(size.y)), {}});
    drawScreen(painter_, ui->root(), screen->frame, &screen->drawn);
    return screen;
}

void Snapshots::write(const Pending& pending, const Screen* screen) {
    if (!screen) {
        add(pending.group, {pending.order, {}, pending.line});
        return;
    }
    const auto& frame = screen->frame;
    const std::string png = engine::assets::encodePng(frame.width(), frame.height(), frame.rgba());
    std::filesystem::path list = folder_ / pending.file;
    list.replace_extension(".json");
    if (png.empty() || !engine::assets::writeFileAtomic(folder_ / pending.file, png) ||
        !engine::assets::writeFileAtomic(
            list,
            engine::ui::probe::drawnJson(frame.width(), frame.height(), screen->drawn, pending.windowName))) {
        engine::runtime::Log::error("snapshots: cannot write " + (folder_ / pending.file).string());
        add(pending.group, {pending.order, {}, pending.line});
        return;
    }
    add(pending.group, {pending.order, pending.file, pending.line});
}

void Snapshots::add(std::size_t group, Picture picture) {
    if (group >= groups_.size()) return;
    auto& pictures = groups_[group].pictures;
    // In the order they were asked for, whenever they were taken.
    auto at = std::find_if(pictures.begin(), pictures.end(),
                           [&](const Picture& p) { return p.order > picture.order; });
    pictures.insert(at, std::move(picture));
}

void Snapshots::drawScreen(engine::ui::Painter& painter, const engine::ui::UiObject& root,
                           engine::runtime::RenderTexture& frame, engine::ui::DrawnList* drawn) {
    frame.clear({236, 236, 240, 255});
    painter.draw(root, frame, drawn);
}

void Snapshots::writeIndex() const {
    std::string html =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>The tour in pictures</title>\n"
        "<style>body{font-family:sans-serif;background:#eee}section{margin:1em 0}"
        "figure{display:inline-block;vertical-align:top;margin:.5em;width:260px}"
        "img{width:250px;border:1px solid "
        "#999;background:#222}figcaption{font-size:12px;word-wrap:break-word}"
        "</style></head><body>\n<h1>The tour in pictures</h1>\n";
    for (const Group& group : groups_) {
        if (group.pictures.empty() && group.title.empty()) continue;
        html += "<section><h2>" + escapeHtml(group.title.empty() ? "(the tour goes on)" : group.title) +
                "</h2>\n";
        for (const Picture& p : group.pictures) {
            html += "<figure>";
            if (p.file.empty())
                html += "<div>(no picture)</div>";
            else
                html += "<a href=\"" + p.file + "\"><img src=\"" + p.file + "\" alt=\"" + p.file + "\"></a>";
            html += "<figcaption>" + escapeHtml(p.file.empty() ? "" : p.file + ": ") + escapeHtml(p.line) +
                    "</figcaption></figure>\n";
        }
        html += "</section>\n";
    }
    html += "</body></html>\n";
    if (!engine::assets::writeFileAtomic(indexPath(), html))
        engine::runtime::Log::error("snapshots: cannot write " + indexPath().string());
}

}  // namespace app
