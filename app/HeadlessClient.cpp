#include "app/HeadlessClient.h"

#include "app/tour/TourWindows.h"
#include "client/Scenes.h"
#include "core/GameConfig.h"
#include "core/Utf8.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "model/Data.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBase.h"

namespace app {

using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// A player's tap on the object; one that cannot reach it is logged as a fault of the screen.
bool tapped(engine::ui::UiObject& object) {
    const auto tap = engine::ui::probe::tap(object);
    if (!tap) engine::runtime::Log::warning("the player cannot tap " + tap.fault);
    return tap.reached;
}

// Runs the client's end-of-frame look at the screen; lives on an object kept across scenes.
class FrameWatch : public engine::runtime::Component {
  public:
    HeadlessClient* client = nullptr;

  protected:
    void onLateUpdate() override {
        if (client) client->afterFrame();
    }
};

// The lines carry the server's texts (names, window texts) as drawn: each goes out escaped, so a value
// can forge no line of its own.
std::string printable(std::string_view line) {
    return vell::core::utf8::printable(line);
}

ScreenTrace::Output printableLines(ScreenTrace::Output output) {
    return [output = std::move(output)](std::string_view line) {
        if (output) output(printable(line));
    };
}

}  // namespace

HeadlessClient::HeadlessClient(std::string channelUrl, ScreenTrace::Output output,
                               engine::runtime::EngineServices services, engine::java::DesktopConfig java)
    : java_(std::move(java)),
      engine_(std::make_unique<engine::runtime::Engine>(std::move(services))),
      print_(std::move(output)),
      output_(printableLines(print_)),
      trace_(printableLines(print_)) {
    engine::java::setCurrentActivity(&java_);
    vell::core::addClientScenes(*engine_, std::move(channelUrl));
    auto& watch = engine_->createObject("HeadlessPlayer");
    watch.keepAcrossScenes();
    auto& frames = watch.addComponent<FrameWatch>();
    frames.client = this;
    player_ = &frames;
    engine_->loadScene(0);
}

HeadlessClient::~HeadlessClient() {
    trace_.setOnShown({});
    snapshots_.reset();
    engine_.reset();
    if (engine::java::currentActivity() == &java_) engine::java::setCurrentActivity(nullptr);
}

void HeadlessClient::setSnapshots(std::unique_ptr<Snapshots> snapshots) {
    snapshots_ = std::move(snapshots);
    if (!snapshots_) {
        trace_.setOnShown({});
        return;
    }
    trace_.setOnShown([this](int id, const std::string& line) {
        snapshots_->windowShown(id, vell::core::utf8::printable(line));
    });
}

void HeadlessClient::afterFrame() {
    if (stopFlag_ && *stopFlag_) engine_->requestQuit();
    if (vell::core::GameConfig::getInstance()) vell::core::GameConfig::getInstance()->playGuide = playGuide_;
    trace_.frame();
    if (snapshots_) snapshots_->frame();
    auto* ui = UIMgr::getInstance();
    auto* main = ui ? ui->GetGameWindow(ViewType::Main) : nullptr;
    if (main && main->isShown) {
        if (!inGame_) enterGame();
    } else {
        inGame_ = false;
    }
    if (autoPlay_) play();
}

void HeadlessClient::enterGame() {
    inGame_ = true;
    auto* data = Data::getInstance();
    if (!data) return;
    const UserData& user = data->userData();
    output_("in the game: " + user.nickName->Value() + ", level " + std::to_string(user.level->Value()) +
            ", gold " + user.gold->Value());
    // The tour of the features runs once per run, after the first entry into the game.
    if (autoPlay_ && !tour_.empty() && !toured_ && player_) {
        toured_ = true;
        std::function<void(const std::string&)> stepEnded, picture;
        if (snapshots_) {
            snapshots_->tourStarted();
            stepEnded = [this](const std::string& line) {
                if (snapshots_) snapshots_->stepEnded(printable(line));
            };
            picture = [this](const std::string& line) {
                if (snapshots_) snapshots_->moment(printable(line));
            };
        }
        player_->startRoutine(runTour(std::move(tour_), output_, std::move(stepEnded), std::move(picture)));
    }
}

void HeadlessClient::play() {
    auto* ui = UIMgr::getInstance();
    if (!ui) return;
    // A window hidden or gone is shown anew next time, even at the same address.
    if (actedOn_ && !actedOn_->isShown) actedOn_.reset();
    if (auto* create = ui->GetGameWindowUI<Bnd::enter::UICreateNameView>(ViewType::CreateRoler)) {
        auto* window = ui->GetGameWindow(ViewType::CreateRoler);
        if (window->isShown && actedOn_.get() != window && create->btn_roll && create->btn_ok) {
            actedOn_ = window;
            if (!tapped(*create->btn_roll)) return;
            output_("the player draws a random name: " +
                    (create->txt_name ? engine::ui::probe::drawnText(*create->txt_name) : std::string()));
            if (tapped(*create->btn_ok)) output_("the player taps create");
        }
        return;
    }
    auto* enter = ui->GetGameWindowUI<Bnd::enter::UIEnterView>(ViewType::Enter);
    auto* window = ui->GetGameWindow(ViewType::Enter);
    if (!enter || !window->isShown || actedOn_.get() == window) return;
    const bool ready = enter->cType && enter->cType->selectedIndex() == 0;
    if (!ready || !enter->btn_login || !enter->btn_login->displayed()) return;
    // The veil takes every touch while a request waits for its reply, and a box waits for its answer:
    // the player waits for both to go.
    if (shown(ViewType::NetLoading) || shown(ViewType::MessageBox)) return;
    actedOn_ = window;
    if (tapped(*enter->btn_login)) output_("the player taps login");
}

}  // namespace app
