#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class Loader;

// A component with a title (its child text "title") and an icon (its child loader "icon"). Once built,
// a title or icon it has no child to show is logged.
class Label : public Component {
  public:
    Label() : Component(Kind::Label) {}

    std::string title() const;
    // A title set from code takes the place of the package's caption, in every language.
    void setTitle(std::string title);
    // A title given per language, shown in the UI's language.
    void setTitle(Caption caption);
    std::string icon() const;
    void setIcon(std::string url);
    TextField* titleField() const;

    void setup(const nlohmann::json& desc) override;
    Look currentLook(const Look& which) const override;
    void showLook(const Look& look) override;
    void onConstructed() override;
    void applyLanguage() override;

  protected:
    explicit Label(Kind kind) : Component(kind) {}

  private:
    // Shows a title, keeping the caption.
    void showTitle(std::string title);

    std::optional<Caption> titleCaption_;
    std::string title_;
    std::string icon_;
    bool constructed_ = false;
};

enum class ButtonMode { Common, Check, Radio };

// A clickable component: a title and icon like a label, a selected state (toggled by clicks in check
// and radio modes, set by lists for their selection),
// and an optional related controller whose page it selects when clicked (a radio button so related,
// a tab, is selected while that page is). Its controller "button" shows the page "down" while
// pressed, "selected" while selected, else "up".
class Button : public Label {
  public:
    Button();

    ButtonMode mode() const { return mode_; }
    void setMode(ButtonMode mode) { mode_ = mode; }
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    // The controller page this button selects on click.
    void setRelatedController(Controller* controller, std::string page);
    const Controller* relatedController() const { return related_; }
    const std::string& relatedPage() const { return relatedPage_; }
    // A radio button shows itself selected while its related page is, whoever selects the page.
    void followRelated();
    const std::string& sound() const { return sound_; }
    void setSound(std::string url) { sound_ = std::move(url); }
    // Raises the click as a touch on the button would (nothing while disabled).
    void fireClick();

    void setup(const nlohmann::json& desc) override;
    void onConstructed() override;
    // The mode and selected state of a description (also over an instance of a button item).
    void setupMode(const nlohmann::json& desc);

  protected:
    // An instance sized apart from its item keeps its parts where its design puts them: a part that
    // spans the design's width or height spans the new one, a centred part stays centred.
    void handleSizeChanged() override;

  private:
    void handleClick(EventContext& context);
    void showState();

    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false;
    bool pressed_ = false;
    Controller* related_ = nullptr;
    std::string relatedPage_;
    std::string sound_;
    // The size the parts are placed for; none until the button is built.
    std::optional<Vec2> partsSize_;
};

enum class ProgressTitle { Percent, ValueAndMax, Value, Max };

// A bar (child "bar", shortened or filled) with a title (child "title").
class ProgressBar : public Component {
  public:
    ProgressBar() : Component(Kind::ProgressBar) {}

    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void setMin(double min);
    void setMax(double max);
    void setValue(double value);
    ProgressTitle titleType() const { return titleType_; }
    void setTitleType(ProgressTitle type);
    // Tweens the value over `duration` seconds.
    Tweener& tweenValue(double value, double duration);
    // 0..1 of the bar shown.
    float percent() const;
    std::string titleText() const;

    void setup(const nlohmann::json& desc) override;
    void onConstructed() override;

  protected:
    // Draws the bar for the current value; a subclass may draw it its own way.
    virtual void update();
    // An instance sized apart from its item fits its parts as a button does; the bar's full width
    // follows.
    void handleSizeChanged() override;

  private:
    double min_ = 0;
    double max_ = 100;
    double value_ = 50;
    ProgressTitle titleType_ = ProgressTitle::Percent;
    float barFullWidth_ = 0;
    // The size the parts are placed for; none until the bar is built.
    std::optional<Vec2> partsSize_;
};

// A value picked by dragging a grip (child "grip") along a bar (child "bar"); raises "onChanged"
// and "onGripTouchEnd".
class Slider final : public Component {
  public:
    Slider() : Component(Kind::Slider) {}

    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void setMin(double min);
    void setMax(double max);
    void setValue(double value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole) { wholeNumbers_ = whole; }
    bool changeOnClick() const { return changeOnClick_; }
    void setChangeOnClick(bool change) { changeOnClick_ = change; }
    bool canDrag() const { return canDrag_; }
    void setCanDrag(bool can) { canDrag_ = can; }
    float percent() const;

    void setup(const nlohmann::json& desc) override;
    void onConstructed() override;

  private:
    void update();
    void setPercentFromUser(float percent);

    double min_ = 0;
    double max_ = 100;
    double value_ = 50;
    bool wholeNumbers_ = false;
    bool changeOnClick_ = true;
    bool canDrag_ = true;
    float barFullWidth_ = 0;
    Vec2 dragStart_;
    float dragStartPercent_ = 0;
    std::vector<runtime::Subscription> handlers_;
};

// A choice of texts; selecting an item (from code or by the user) shows its text as the title and,
// when the user chose, raises "onChanged".
class ComboBox final : public Label {
  public:
    ComboBox() : Label(Kind::ComboBox) {}

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& values() const { return values_; }
    void setValues(std::vector<std::string> values) { values_ = std::move(values); }
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    std::string value() const;
    int visibleItemCount() const { return visibleItemCount_; }
    void setVisibleItemCount(int count) { visibleItemCount_ = count; }
    bool dropdownShown() const { return dropdown_; }
    void showDropdown() { dropdown_ = true; }
    // The user picks item `index`: selects it, closes the drop-down and raises "onChanged".
    void choose(int index);
    EventListener& onChanged() { return on(events::kChanged); }

    void setup(const nlohmann::json& desc) override;

  private:
    std::vector<std::string> items_;
    std::vector<std::string> values_;
    int selected_ = -1;
    int visibleItemCount_ = 10;
    bool dropdown_ = false;
};

}  // namespace engine::ui
