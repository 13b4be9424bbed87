#pragma once
// UI helpers shared by the windows: the parsers of reward and cost texts, the converters of rewards
// into the records that item icons are bound to, and screen queries.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "content/tables/ListText.h"
#include "engine/ui/List.h"
#include "net/messages/login.pb.h"

namespace engine::assets {
class Texture;
}
namespace engine::java {
class JavaActivity;
}
namespace engine::runtime {
class Device;
class GameObject;
}  // namespace engine::runtime
namespace engine::ui {
class InputTextField;
class TextField;
}  // namespace engine::ui

namespace vell::ui {

using content::ListPoint;
using content::NeedItemData;
using content::RewardItemData;

// What an item icon shows: the item id as text, its icon path, its quality and the count text.
struct RewardItemCxtData {
    std::string itemId;
    std::string icon;
    int32_t quality = 0;
    std::string numLabel;
    bool operator==(const RewardItemCxtData&) const = default;
};

struct SelectedItemData {
    int32_t itemId = 0;
    std::string itemNums;
    int32_t status = 0;
};

struct SelectedItemCxtData {
    std::string itemId;
    std::string icon;
    int32_t quality = 0;
    std::string numLabel;
    int32_t status = 0;
    bool operator==(const SelectedItemCxtData&) const = default;
};

class GameTool {
  public:
    // Whether the screen's diagonal is 7 inches or more.
    static bool checkInIpad(const engine::runtime::Device& device);

    enum class ScreenType { Normal = 0, FILLET = 1, None = 2 };
    // The SDK adapter's answers on the notch (set by the login subsystem; none: no notch, 0 high).
    static std::function<bool()>& hasNotchInScreen() { return runState().hasNotchInScreen; }
    static std::function<int()>& notchTopHeight() { return runState().notchTopHeight; }
    static std::function<int()>& notchBottomHeight() { return runState().notchBottomHeight; }
    // Asked once, then cached.
    static ScreenType getScreenType();
    // The notch heights, never below 15.
    static int TopFilletHeight();
    static int BottomFilletHeight();

    // The Android activity when the client runs on one; none elsewhere.
    static engine::java::JavaActivity* Current();

    // A new texture of the target size, each pixel the bilinear sample of the source at
    // (x / targetWidth, y / targetHeight) (edges clamped); the source is released. None (logged, the
    // source kept) for a missing source or a size outside 1..16384.
    static std::shared_ptr<engine::assets::Texture> ScaleTexture(
        const std::shared_ptr<engine::assets::Texture>& source, int targetWidth, int targetHeight);

    // The last portrait of the main role, taken by taskShotMainRolerSpine.
    static std::shared_ptr<engine::assets::Texture>& mainRolerTexture() {
        return runState().mainRolerTexture;
    }
    // Portrait of the main role: puts the avatar under "SpineCamera/canvas" at (0, -340, 124), scale
    // 1.4, on the layer "Spine" (with its direct children); at the end of the frame the camera
    // renders its 750x1334 frame, the rectangle x 270, y 950, 212 x 312 (from the bottom-left) is
    // copied into a new 512x512 texture at (150, 100), the avatar goes back under `parent` as it was,
    // and the texture replaces mainRolerTexture(). Nothing (logged) without that camera.
    static void taskShotMainRolerSpine(engine::runtime::GameObject* parent,
                                       engine::runtime::GameObject& spineObj);

    // Each replaces the object's filter by one holding only this adjustment.
    static void setBrightness(engine::ui::UiObject& go, float value);
    static void setColorFilter(engine::ui::UiObject& go, engine::ui::Color color, float amount);
    static void setSaturation(engine::ui::UiObject& go, float amount);

    // A deep copy of a value record as T; none when it is not a T.
    template <class T, class U>
    static std::optional<T> Clone(const U& obj) {
        if constexpr (std::is_same_v<T, U>) {
            return T(obj);
        } else if constexpr (std::is_polymorphic_v<U> && std::is_copy_constructible_v<T>) {
            if (const T* typed = dynamic_cast<const T*>(&obj)) return T(*typed);
            return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // Whether the list exists and holds an element.
    template <class T>
    static bool vaildList(const std::vector<T>* list) {
        return list && !list->empty();
    }

    // Cost list "id,count;id,count": none (logged) for "-1", "", an empty entry, an entry without ','
    // or a piece that is not a number.
    static std::optional<std::vector<NeedItemData>> parseItemList(std::string_view str);
    // Reward list: the same grammar, the count kept as text (it may exceed 64 bits).
    static std::optional<std::vector<RewardItemData>> parseRewardItemList(std::string_view str);
    // Item id, count, item id, count ... (a missing count is 0); "-1" and "" give an empty list.
    static std::optional<std::vector<int32_t>> parseRewardItems(std::string_view str);
    static std::optional<std::vector<int32_t>> toIntList(std::string_view str, char splitStr = ',');
    static std::optional<std::vector<float>> toFloatList(std::string_view str, char splitStr = ',');
    static std::vector<std::string> toList(std::string_view str, char splitStr = ',');
    static std::optional<std::vector<ListPoint>> toVector2List(std::string_view str, char splitStr = ';');
    static std::optional<ListPoint> parseVector2(std::string_view pos);

    // Reward records of a reward text (its entries as content::rewardEntries reads them). An item
    // without a config row shows the plain item icon and quality 0.
    static std::vector<RewardItemCxtData> RewardItemDataToCxt(std::string_view str);
    static std::vector<RewardItemCxtData> RewardItemDataToCxt(const std::vector<RewardItemData>& list);
    static std::vector<RewardItemCxtData> RewardItemDataToCxt(
        const google::protobuf::RepeatedPtrField<moraline::RewardMsg>& list);
    static RewardItemCxtData RewardItemDataToCxt(const RewardItemData& data);
    static std::vector<SelectedItemCxtData> SelectedItemDataToCxt(const std::vector<SelectedItemData>& list);

    // Sets the template variable `key` of a text field and re-renders it; nothing when it already
    // holds exactly `value`.
    static void setText(engine::ui::TextField& txt, const std::string& key, const std::string& value);
    static void setTextLabel(engine::ui::TextField& txt, const std::string& value);
    static void setTextLevel(engine::ui::TextField& txt, const std::string& value);
    // Sets the variable "value"; with `tweenTo` and a field that already holds "value", the shown number
    // counts from the old number to the new one in 0.3 s, each step rounded up to a whole number.
    static void setTextValue(engine::ui::TextField& txt, const std::string& value, bool tweenTo = false);
    // The same for a field a package may lack: nothing when it is null.
    static void setOptionalLabel(engine::ui::TextField* txt, const std::string& value) {
        if (txt) setTextLabel(*txt, value);
    }
    static void setOptionalValue(engine::ui::TextField* txt, const std::string& value) {
        if (txt) setTextValue(*txt, value);
    }
    // Sets the whole text; `sign` has no effect.
    static void setTextStr(engine::ui::TextField& txt, const std::string& value, std::string_view sign = "");
    // Makes the length check below the input's only change handler.
    static void setInputTextLimit(engine::ui::InputTextField& input, int limtNum);
    // Cuts the input's text when it is wider than `limtNum` units.
    static void checkInputTextLimit(engine::ui::InputTextField& input, int limtNum);

    // The text an input limited to `limtNum` display units keeps (an ideograph of U+4E01..U+9FA5
    // counts 2, any other character 1): the text itself when it fits, else its longest prefix that fits.
    static std::string checkInputTextLimit(std::string_view text, int limtNum);

    // List binding: the renderer gets the index, the item object and a copy of the record the data
    // list holds when the item is drawn. The data list is shared, not copied; an absent or empty one
    // leaves the list without items and the earlier renderer installed.
    template <class T>
    using ListItemRendererEx = std::function<void(int32_t index, engine::ui::UiObject* item, T data)>;
    template <class T, class T2>
    using ListItemRendererEx2 = std::function<void(int32_t index, T2* item, T data)>;

    template <class T>
    static void setList(engine::ui::List& list, std::shared_ptr<const std::vector<T>> dataList,
                        ListItemRendererEx<T> callback) {
        bind(list, std::move(dataList), std::move(callback), false);
    }
    template <class T, class T2>
    static void setList(engine::ui::List& list, std::shared_ptr<const std::vector<T>> dataList,
                        ListItemRendererEx2<T, T2> callback) {
        bind(list, std::move(dataList), asItemOf<T, T2>(std::move(callback)), false);
    }
    template <class T>
    static void setVirtualList(engine::ui::List& list, std::shared_ptr<const std::vector<T>> dataList,
                               ListItemRendererEx<T> callback) {
        bind(list, std::move(dataList), std::move(callback), true);
    }
    template <class T, class T2>
    static void setVirtualList(engine::ui::List& list, std::shared_ptr<const std::vector<T>> dataList,
                               ListItemRendererEx2<T, T2> callback) {
        bind(list, std::move(dataList), asItemOf<T, T2>(std::move(callback)), true);
    }

  private:
    // An item that is not a T2 is logged (once per list and class) and not rendered.
    template <class T, class T2>
    static ListItemRendererEx<T> asItemOf(ListItemRendererEx2<T, T2> callback) {
        if (!callback) return nullptr;
        return [callback = std::move(callback)](int32_t index, engine::ui::UiObject* item, T data) {
            auto* typed = dynamic_cast<T2*>(item);
            if (!typed) {
                if (item) reportItemClass(*item, typeid(T2));
                return;
            }
            callback(index, typed, std::move(data));
        };
    }
    static void reportItemClass(const engine::ui::UiObject& item, const std::type_info& expected);
    template <class T>
    static void bind(engine::ui::List& list, std::shared_ptr<const std::vector<T>> dataList,
                     ListItemRendererEx<T> callback, bool virtualItems) {
        if (!dataList || dataList->empty()) {
            list.setNumItems(0);
            return;
        }
        const int count = static_cast<int>(dataList->size());
        list.setItemRenderer(
            [callback = std::move(callback), dataList](int index, engine::ui::UiObject& item) {
                // An index past a list that shrank after binding draws nothing.
                if (!callback || index < 0 || static_cast<size_t>(index) >= dataList->size()) return;
                callback(index, &item, (*dataList)[static_cast<size_t>(index)]);
            });
        if (virtualItems) list.setVirtual();
        list.setNumItems(count);
    }

  private:
    // What the run keeps of this class.
    struct RunState {
        std::function<bool()> hasNotchInScreen;
        std::function<int()> notchTopHeight;
        std::function<int()> notchBottomHeight;
        ScreenType screenType = ScreenType::None;
        std::shared_ptr<engine::assets::Texture> mainRolerTexture;
    };
    static RunState& runState();
};

}  // namespace vell::ui
