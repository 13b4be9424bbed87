/*
 * Gathers helpers that windows share: parsing of config text, item rows for lists, text variables,
 * input limits, screen insets, colour filters, texture scaling and the avatar portrait. Parsing is
 * done by the content functions; this layer adds a log line on failure and passes the empty
 * optional on. Item rows of every kind take icon and quality from one lookup. The screen type is
 * cached in the run's state. The portrait is finished in a routine hosted by UIMgr, so callers
 * cannot count on it when the call returns.
 */
#include "ui/framework/GameTool.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/RewardText.h"
#include "core/DebugTool.h"
#include "core/Run.h"
#include "core/StringUtils.h"
#include "core/Utf8.h"
#include "core/kpUtility.h"
#include "engine/assets/Asset.h"
#include "engine/java/JavaActivity.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Engine.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/LookupReport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiObject.h"
#include "net/ServerNumbers.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

GameTool::RunState& GameTool::runState() {
    return core::Run::state<RunState>();
}

namespace {

using vellGameData::TC_ITEM;

// Passes the result through unchanged and logs the offending text when it is empty, so the caller
// still has to handle the failure.
template <class T>
std::optional<T> logged(std::optional<T> result, std::string_view what, std::string_view text) {
    if (!result) core::DebugTool::LogError(fmt::format("GameTool.{}: malformed \"{}\"", what, text));
    return result;
}

// The icon and quality of an item; the plain item icon and 0 without a config row.
std::pair<std::string, int32_t> iconAndQuality(int32_t itemId) {
    // A missing config row is logged but not fatal: the icon path is then built from the item id
    // itself, so a list still gets an entry for the item.
    const auto* row = content::ProtoDatabase::getInstance().GetTypeAndId<TC_ITEM>(int64_t{itemId});
    if (!row) {
        core::DebugTool::LogError(fmt::format("GameTool: no TC_ITEM row for item {}", itemId));
        return {content::ResMgr::getAssetsPath(content::ResIconType::ItemIcon, std::to_string(itemId)), 0};
    }
    return {vellGameData::itemIcon(*row), row->quality()};
}

// The count stays text from end to end, so large amounts are not squeezed through a number type
// here.
RewardItemCxtData cxtOf(int32_t itemId, const std::string& count) {
    auto [icon, quality] = iconAndQuality(itemId);
    return {std::to_string(itemId), std::move(icon), quality, count};
}

}  // namespace

bool GameTool::checkInIpad(const engine::runtime::Device& device) {
    SCRIPT_HOOK_STATIC(GameTool, checkInIpad, device);
    // The limit is inclusive: a diagonal of exactly 7.0 inches counts as a tablet.
    return device.screenDiagonalInches() >= 7.0;
}

std::optional<std::vector<NeedItemData>> GameTool::parseItemList(std::string_view str) {
    SCRIPT_HOOK_STATIC(GameTool, parseItemList, str);
    // An empty optional means malformed text, already logged by logged; the other parsers that
    // return an optional follow the same pattern.
    return logged(content::parseItemList(str), "parseItemList", str);
}

std::optional<std::vector<RewardItemData>> GameTool::parseRewardItemList(std::string_view str) {
    SCRIPT_HOOK_STATIC(GameTool, parseRewardItemList, str);
    return logged(content::parseRewardItemList(str), "parseRewardItemList", str);
}

std::optional<std::vector<int32_t>> GameTool::parseRewardItems(std::string_view str) {
    SCRIPT_HOOK_STATIC(GameTool, parseRewardItems, str);
    return logged(content::parseRewardItems(str), "parseRewardItems", str);
}

std::optional<std::vector<int32_t>> GameTool::toIntList(std::string_view str, char splitStr) {
    SCRIPT_HOOK_STATIC(GameTool, toIntList, str, splitStr);
    return logged(content::toIntList(str, splitStr), "toIntList", str);
}

std::optional<std::vector<float>> GameTool::toFloatList(std::string_view str, char splitStr) {
    SCRIPT_HOOK_STATIC(GameTool, toFloatList, str, splitStr);
    return logged(content::toFloatList(str, splitStr), "toFloatList", str);
}

std::vector<std::string> GameTool::toList(std::string_view str, char splitStr) {
    SCRIPT_HOOK_STATIC(GameTool, toList, str, splitStr);
    // Splitting has no failure result, so unlike its neighbours this one logs nothing.
    return content::toList(str, splitStr);
}

std::optional<std::vector<ListPoint>> GameTool::toVector2List(std::string_view str, char splitStr) {
    SCRIPT_HOOK_STATIC(GameTool, toVector2List, str, splitStr);
    return logged(content::toVector2List(str, splitStr), "toVector2List", str);
}

std::optional<ListPoint> GameTool::parseVector2(std::string_view pos) {
    SCRIPT_HOOK_STATIC(GameTool, parseVector2, pos);
    return logged(content::parseVector2(pos), "parseVector2", pos);
}

std::vector<RewardItemCxtData> GameTool::RewardItemDataToCxt(std::string_view str) {
    SCRIPT_HOOK_FORM_STATIC(GameTool, RewardItemDataToCxt, str);
    // The text is turned into entries first, and the list overload then builds the rows, so both
    // inputs give the same result for the same entries.
    return RewardItemDataToCxt(content::rewardEntries(str));
}

std::vector<RewardItemCxtData> GameTool::RewardItemDataToCxt(const std::vector<RewardItemData>& list) {
    SCRIPT_HOOK_FORM_STATIC(GameTool, RewardItemDataToCxt, list);
    std::vector<RewardItemCxtData> out;
    out.reserve(list.size());
    for (const auto& data : list) out.push_back(RewardItemDataToCxt(data));
    return out;
}

std::vector<RewardItemCxtData> GameTool::RewardItemDataToCxt(
    const google::protobuf::RepeatedPtrField<moraline::RewardMsg>& list) {
    SCRIPT_HOOK_FORM_STATIC(GameTool, RewardItemDataToCxt, list);
    std::vector<RewardItemCxtData> out;
    // This is an upper bound: entries whose amount core::server::amount does not accept are left
    // out, so the result can be shorter than the message list and indexes into the two need not
    // match.
    out.reserve(static_cast<size_t>(list.size()));
    for (const auto& msg : list)
        if (core::server::amount("reward item " + std::to_string(msg.itemid()), msg.value()))
            out.push_back(cxtOf(msg.itemid(), msg.value()));
    return out;
}

RewardItemCxtData GameTool::RewardItemDataToCxt(const RewardItemData& data) {
    SCRIPT_HOOK_FORM_STATIC(GameTool, RewardItemDataToCxt, data);
    return cxtOf(data.itemId, data.itemNums);
}

std::vector<SelectedItemCxtData> GameTool::SelectedItemDataToCxt(const std::vector<SelectedItemData>& list) {
    SCRIPT_HOOK_STATIC(GameTool, SelectedItemDataToCxt, list);
    std::vector<SelectedItemCxtData> out;
    out.reserve(list.size());
    for (const auto& data : list) {
        // The lookup gives the same icon and quality as for reward rows; the count and selection
        // status are carried over from the input.
        auto [icon, quality] = iconAndQuality(data.itemId);
        out.push_back({std::to_string(data.itemId), std::move(icon), quality, data.itemNums, data.status});
    }
    return out;
}

void GameTool::setText(engine::ui::TextField& txt, const std::string& key, const std::string& value) {
    SCRIPT_HOOK_STATIC(GameTool, setText, txt, key, value);
    // This stands before the early return, so the key is checked on every call, even when the
    // value has not changed.
    engine::ui::checkPlace(txt, key);
    // Skips the write when the variable already holds the value. A variable that was never set
    // differs even from an empty string, so the first write goes through.
    if (txt.var(key) == value) return;
    txt.setVar(key, value);
}

void GameTool::setTextLabel(engine::ui::TextField& txt, const std::string& value) {
    SCRIPT_HOOK_STATIC(GameTool, setTextLabel, txt, value);
    setText(txt, "label", value);
}

void GameTool::setTextLevel(engine::ui::TextField& txt, const std::string& value) {
    SCRIPT_HOOK_STATIC(GameTool, setTextLevel, txt, value);
    setText(txt, "level", value);
}

// Counts from the number now shown to the new one over 0.3 seconds, or writes the value at once
// when counting is not wanted or not possible. The starting point is read back from the field's
// own "value" variable, so no separate state is kept.
void GameTool::setTextValue(engine::ui::TextField& txt, const std::string& value, bool tweenTo) {
    SCRIPT_HOOK_STATIC(GameTool, setTextValue, txt, value, tweenTo);
    constexpr double kCountSeconds = 0.3;
    const auto current = txt.var("value");
    auto* ui = engine::ui::Ui::current();
    const auto from = current ? content::parseDouble(*current) : std::nullopt;
    const auto to = content::parseDouble(value);
    // The running number is a float's: ends it cannot carry back into 64 bits show at once.
    constexpr double kBeyond = 9223372036854775808.0;  // 2^63
    const auto runs = [](double end) {
        // The end is rounded to float first, as the tween will do. 9223372036854775807 becomes
        // 2^63 as a float, which no longer fits int64_t, so the comparison is strict. NaN fails it
        // too and is shown directly.
        return std::fabs(static_cast<double>(static_cast<float>(end))) < kBeyond;
    };
    const double start = from.value_or(0), end = to.value_or(0);
    // A field with no value yet, or with text that is not a number, has no start to count from.
    // The original text is then written unchanged.
    if (!tweenTo || !ui || !from || !to || !runs(start) || !runs(end)) {
        setText(txt, "value", value);
        return;
    }
    // The callbacks hold the field by reference, so the tween is bound to the field's lifetime.
    // Steps are rounded up: 41.2 shows as 42. The last write uses the given text, since a float
    // would turn 16777217 into 16777216.
    ui->tweens()
        .to(static_cast<float>(start), static_cast<float>(end), kCountSeconds)
        .setTarget(txt)
        .setLifetime(txt)
        .onUpdate([&txt](engine::ui::Tweener& step) {
            setText(txt, "value", fmt::format("{}", static_cast<int64_t>(std::ceil(step.value(0)))));
        })
        .onComplete([&txt, value] { setText(txt, "value", value); });  // exact, beyond float precision
}

void GameTool::setTextStr(engine::ui::TextField& txt, const std::string& value, std::string_view) {
    // Replaces the whole text, not a variable in it; the last parameter is ignored.
    txt.setText(value);
}

void GameTool::setInputTextLimit(engine::ui::InputTextField& input, int limtNum) {
    SCRIPT_HOOK_STATIC(GameTool, setInputTextLimit, input, limtNum);
    // The handler sits on the field's own event, so the captured reference is used only while that
    // field is raising it. The limit is copied in, so changing it takes another call.
    input.onChanged().set(
        [&input, limtNum](engine::ui::EventContext&) { checkInputTextLimit(input, limtNum); });
}

void GameTool::checkInputTextLimit(engine::ui::InputTextField& input, int limtNum) {
    SCRIPT_HOOK_FORM_STATIC(GameTool, checkInputTextLimit, input, limtNum);
    std::string kept = checkInputTextLimit(input.rawText(), limtNum);
    // The field is written only when something was cut, so typing within the limit leaves it
    // alone.
    if (kept != input.rawText()) input.setText(std::move(kept));
}

// Returns the text itself when it fits, else its longest kept beginning. Length is measured by
// StringUtils, not in bytes, and both calls must use the same measure for the cut to agree with
// the test.
std::string GameTool::checkInputTextLimit(std::string_view text, int limtNum) {
    SCRIPT_HOOK_FORM_STATIC(GameTool, checkInputTextLimit, text, limtNum);
    if (core::StringUtils::getStrLength(text) <= limtNum) return std::string(text);
    const auto chars = core::utf8::decode(text);
    // A negative index is raised to 0, which gives an empty result instead of a huge unsigned
    // length.
    const auto keep = static_cast<size_t>(std::max(0, core::StringUtils::getStrRightIndex(text, limtNum)));
    // The cut is made on decoded code points, so a multi-byte character is never split.
    return core::utf8::encode(std::u32string_view(chars).substr(0, keep));
}

namespace {
int atLeast15(int h) {
    // Keeps a minimum inset: 0 and 14 become 15, while 15 and 40 stay as they are.
    return h <= 14 ? 15 : h;
}
}  // namespace

GameTool::ScreenType GameTool::getScreenType() {
    ScreenType& screenType = runState().screenType;
    // None means not yet asked. The answer is then kept for the run, and an unset hook is stored
    // as Normal, so hasNotchInScreen has to be set before the first call.
    if (screenType == ScreenType::None)
        screenType = hasNotchInScreen() && hasNotchInScreen()() ? ScreenType::FILLET : ScreenType::Normal;
    return screenType;
}

int GameTool::TopFilletHeight() {
    // An unset hook counts as height 0 and so gives 15. Unlike the screen type, the height is
    // asked for on each call; the bottom one works the same way.
    return atLeast15(notchTopHeight() ? notchTopHeight()() : 0);
}

int GameTool::BottomFilletHeight() {
    return atLeast15(notchBottomHeight() ? notchBottomHeight()() : 0);
}

void GameTool::setBrightness(engine::ui::UiObject& go, float value) {
    // This and the two other filter setters each start from a new filter with one field set, so a
    // brightness, tint or saturation given earlier is not merged in.
    engine::ui::ColorFilter filter;
    filter.brightness = value;
    go.setFilter(filter);
}

void GameTool::reportItemClass(const engine::ui::UiObject& item, const std::type_info& expected) {
    // Named by the list, whatever names its renderers give the items.
    const auto* list = item.parent();
    // An item outside any list has no list to name, so the report is made on the item itself.
    if (!list) return Bnd::reportWrongClass(item, Bnd::className(expected));
    engine::ui::reportLookup(*list, {}, "items " + Bnd::className(expected),
                             "a list with an item " + engine::ui::describeObject(item));
}

void GameTool::setColorFilter(engine::ui::UiObject& go, engine::ui::Color color, float amount) {
    engine::ui::ColorFilter filter;
    // The amount replaces the colour's own alpha. It is clamped to 0..1 and rounded to the nearest
    // step: 0.5 gives 128 and 1 gives 255.
    color.a = static_cast<std::uint8_t>(std::clamp(amount, 0.0f, 1.0f) * 255 + 0.5f);
    filter.tint = color;
    go.setFilter(filter);
}

void GameTool::setSaturation(engine::ui::UiObject& go, float amount) {
    engine::ui::ColorFilter filter;
    filter.saturation = amount;
    go.setFilter(filter);
}

engine::java::JavaActivity* GameTool::Current() {
    SCRIPT_HOOK_STATIC(GameTool, Current);
    return engine::java::currentActivity();
}

// Resamples by blending the four nearest source texels for each target pixel, per channel. Bad
// input or a refused size returns null and leaves the source as it was; on success the source is
// let go, so the caller should go on with the returned texture.
std::shared_ptr<engine::assets::Texture> GameTool::ScaleTexture(
    const std::shared_ptr<engine::assets::Texture>& source, int targetWidth, int targetHeight) {
    SCRIPT_HOOK_STATIC(GameTool, ScaleTexture, source, targetWidth, targetHeight);
    constexpr int kMaxSide = 16384;
    if (!source || source->released() || source->width() < 1 || source->height() < 1) {
        core::DebugTool::LogError("ScaleTexture: no source texture");
        return nullptr;
    }
    // The bound also limits memory: 16384 by 16384 pixels of 4 bytes come to 2^30 bytes.
    if (targetWidth < 1 || targetHeight < 1 || targetWidth > kMaxSide || targetHeight > kMaxSide) {
        core::DebugTool::LogError(fmt::format("ScaleTexture: refused size {}x{}", targetWidth, targetHeight));
        return nullptr;
    }
    const int w = source->width();
    const int h = source->height();
    const auto& in = source->rgba();
    // Texel centres sit at half pixels; samples beyond the edge take the edge.
    auto axis = [](int i, int target, int size) {
        const double f = std::clamp(static_cast<double>(i) / target * size - 0.5, 0.0, size - 1.0);
        const int lo = static_cast<int>(f);
        // Gives the lower texel, its neighbour and the neighbour's weight. The neighbour is held
        // at the last texel, so a source one pixel wide uses index 0 twice and never reads past
        // the row.
        return std::tuple{lo, std::min(lo + 1, size - 1), f - lo};
    };
    std::vector<std::uint8_t> out(static_cast<size_t>(targetWidth) * targetHeight * 4);
    for (int y = 0; y < targetHeight; ++y) {
        const auto [y0, y1, ty] = axis(y, targetHeight, h);
        for (int x = 0; x < targetWidth; ++x) {
            const auto [x0, x1, tx] = axis(x, targetWidth, w);
            auto at = [&](int px, int py, int c) {
                // Pixels are stored row by row with 4 bytes each: in a source 10 wide, channel 1
                // of pixel (3, 2) is at (2 * 10 + 3) * 4 + 1 = 93.
                return static_cast<double>(in[(static_cast<size_t>(py) * w + px) * 4 + c]);
            };
            for (int c = 0; c < 4; ++c) {
                const double top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
                const double bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
                // The two rows are mixed across first and then with each other. Every mix lies
                // between its inputs, so the rounded result stays within 0..255.
                out[(static_cast<size_t>(y) * targetWidth + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    }
    auto scaled =
        std::make_shared<engine::assets::Texture>(source->name(), targetWidth, targetHeight, std::move(out));
    // Has to follow the loop, which reads the pixels through a reference into the source.
    source->letGo();
    return scaled;
}

namespace {

// The camera frame the portrait is cut from and the rectangle of the avatar in it (from the frame's
// bottom-left corner), placed at (150, 100) of the portrait.
constexpr int kFrameWidth = 750, kFrameHeight = 1334;
// Given as x, y, width and height. It ends at 482 by 1262, inside the 750 by 1334 frame, and its
// copy ends at 362 by 412, inside the 512 portrait; changed numbers must keep both within bounds.
constexpr engine::runtime::PixelRect kCut{270, 950, 212, 312};
constexpr int kPortraitSide = 512, kPortraitX = 150, kPortraitY = 100;
constexpr engine::runtime::Vector3 kShotPosition{0, -340, 124};
constexpr engine::runtime::Vector3 kShotScale{1.4f, 1.4f, 1.4f};

}  // namespace

// Moves the avatar under the SpineCamera's canvas, then in a delayed callback renders it, cuts the
// portrait out and puts the avatar back under parent. The result goes to mainRolerTexture.
void GameTool::taskShotMainRolerSpine(engine::runtime::GameObject* parent,
                                      engine::runtime::GameObject& spineObj) {
    SCRIPT_HOOK_STATIC(GameTool, taskShotMainRolerSpine, parent, spineObj);
    using engine::runtime::GameObject;
    using engine::runtime::Weak;
    auto* cameraObject = spineObj.engine().find("SpineCamera");
    auto* canvas = cameraObject ? cameraObject->findChild("canvas") : nullptr;
    auto* camera = cameraObject ? cameraObject->getComponent<engine::runtime::Camera>() : nullptr;
    UIMgr* host = UIMgr::getInstance();
    // Checked before anything is moved, so a failure leaves the avatar in place. The same message
    // is logged when UIMgr is the one missing.
    if (!canvas || !camera || !host) {
        core::DebugTool::LogError("taskShotMainRolerSpine: no SpineCamera with a camera and a canvas");
        return;
    }
    // Read before the move, since the callback restores the avatar from these copies.
    const int layer = spineObj.layer();
    const auto position = spineObj.localPosition();
    const auto scale = spineObj.localScale();
    spineObj.setParent(canvas);
    spineObj.setLocalPosition(kShotPosition);
    spineObj.setLocalScale(kShotScale);
    const int spineLayer = engine::runtime::layerFromName("Spine");
    spineObj.setLayer(spineLayer);
    for (const auto& child : spineObj.children()) child->setLayer(spineLayer);

    // The callback runs later, when any of these objects may be gone, so it holds them weakly and
    // tests the camera and avatar before use.
    Weak<GameObject> avatar(spineObj);
    Weak<GameObject> home(parent);
    Weak<engine::runtime::Camera> lens(camera);
    host->startRoutine(core::kpUtility::DelayCallBack(core::Callback<>([=] {
        std::shared_ptr<engine::assets::Texture> portrait;
        if (auto* c = lens.get()) {
            // The camera draws into this texture only for the shot. It must render before
            // readPixels, and the target is reset afterwards so that it does not keep drawing
            // there.
            c->targetTexture =
                std::make_shared<engine::runtime::RenderTexture>(kFrameWidth, kFrameHeight, 24);
            c->render();
            // The pixel buffer starts zeroed, so everything around the copied rectangle stays
            // transparent.
            portrait = std::make_shared<engine::assets::Texture>(
                "mainRolerTexture()", kPortraitSide, kPortraitSide,
                std::vector<std::uint8_t>(static_cast<std::size_t>(kPortraitSide) * kPortraitSide * 4));
            engine::runtime::readPixels(*c->targetTexture, kCut, *portrait, kPortraitX, kPortraitY);
            c->targetTexture.reset();
        }
        // Runs even when the camera is gone, so the avatar is returned whether or not a portrait
        // was made.
        if (auto* a = avatar.get()) {
            a->setParent(home.get());
            a->setLocalPosition(position);
            a->setLocalScale(scale);
            a->setLayer(layer);
        }
        if (!portrait) return;
        // The previous portrait is released only once a new one exists; without a new one it stays
        // in use.
        if (mainRolerTexture()) mainRolerTexture()->release();
        mainRolerTexture() = std::move(portrait);
    })));
}

}  // namespace vell::ui
