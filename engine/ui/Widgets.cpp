/*
 * Builds the label, button, progress bar, slider and combo box on top of components whose parts
 * are looked up by child name whenever they are drawn. setup reads a JSON description into fields,
 * and onConstructed, which needs the children to exist, shows the titles and icons and records the
 * designed sizes. After that, setters store a value and redraw from the stored state, so the
 * fields and not the children hold the truth for values and selection. Button and ComboBox reuse
 * the title handling of Label, and Button and ProgressBar share the refitting of parts after a
 * resize.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Loader.h"
#include "engine/ui/LookupReport.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

namespace {

// Rounds down to a whole number: 2.9 gives "2" and -0.5 gives "-1". Magnitudes from 1e15 up, and
// NaN, skip the integer cast, which could not hold every double, and print with six decimals.
std::string number(double v) {
    const double r = std::floor(v);
    if (std::abs(r) < 1e15) return std::to_string(static_cast<long long>(r));
    return std::to_string(r);
}

// Shortens a bar child (or fills it when it is an image with a fill) to `percent` of its full width.
void showBar(UiObject* bar, float fullWidth, float percent) {
    if (!bar) return;
    // A filled image keeps its width and changes only its fill amount; any other bar is resized.
    if (auto* image = bar->as<Image>(); image && image->fillMethod() != FillMethod::None)
        image->setFillAmount(percent);
    else
        bar->setWidth(fullWidth * percent);
}

// Keeps a component's parts where its design puts them once it is sized from `from` to `to`: a part
// that spans the design's width or height spans the new one, a centred part stays centred.
void fitParts(Component& component, Vec2 from, Vec2 to) {
    // One axis of a part: its position and length in a span that went from `was` to `now`.
    const auto fit = [](float at, float length, float was, float now) -> std::pair<float, float> {
        // Must come before the centring test: a full-span part is also centred, and would
        // otherwise keep its old length. In a span going from 200 to 300, a part at 0 with length
        // 200 becomes 300 long.
        if (at == 0 && length == was) return {0, now};
        // Compares the centres of part and span. A part at 80 with length 40 is centred in 200, so
        // in 300 it moves to (300 - 40) / 2 = 130.
        if (std::abs(at + length / 2 - was / 2) < 0.5f) return {std::round((now - length) / 2), length};
        return {at, length};
    };
    for (int i = 0; i < component.numChildren(); ++i) {
        UiObject& part = *component.getChildAt(i);
        // Reads the part as it is laid out now, so `from` has to be the size the parts were last
        // placed for.
        const auto [x, w] = fit(part.x(), part.width(), from.x, to.x);
        const auto [y, h] = fit(part.y(), part.height(), from.y, to.y);
        part.setSize(w, h);
        part.setPosition(x, y);
    }
}

}  // namespace

// Label

TextField* Label::titleField() const {
    UiObject* title = getChild("title");
    if (!title) return nullptr;
    if (auto* field = title->as<TextField>()) return field;
    // The title child may itself be a label, so the search goes down until it reaches a text field
    // or a child of another kind, which gives null.
    if (auto* label = title->as<Label>()) return label->titleField();
    return nullptr;
}

std::string Label::title() const {
    // The text on screen wins over title_, so a text written straight to the field is seen here
    // too.
    if (auto* field = titleField()) return field->text();
    return title_;
}

void Label::setTitle(std::string title) {
    // Without the reset, the next applyLanguage would put the caption back over this title.
    titleCaption_.reset();
    showTitle(std::move(title));
}

void Label::setTitle(Caption caption) {
    titleCaption_ = std::move(caption);
    showsCaption();
    showTitle(inLanguage(*titleCaption_, name()));
}

void Label::applyLanguage() {
    if (titleCaption_) {
        std::string title = inLanguage(*titleCaption_, name());
        setDesignedText(title);
        // Goes through showTitle because setTitle with a string would drop the caption and end
        // later language changes.
        showTitle(std::move(title));
    }
    Component::applyLanguage();
}

void Label::showTitle(std::string title) {
    // Stored even when there is no field yet; onConstructed shows it once the children exist. A
    // missing field is reported only after that point, and only for a title with text.
    title_ = std::move(title);
    if (auto* field = titleField())
        field->setText(title_);
    else if (constructed_ && !title_.empty())
        reportLookup(*this, "title", "a text showing the title", "missing");
}

std::string Label::icon() const {
    return icon_;
}

void Label::setIcon(std::string url) {
    icon_ = std::move(url);
    auto* child = getChild("icon");
    if (auto* loader = child ? child->as<Loader>() : nullptr)
        loader->setUrl(icon_);
    else if (constructed_ && !icon_.empty())
        reportLookup(*this, "icon", "a loader showing the icon", child ? describeObject(*child) : "missing");
}

void Label::setup(const nlohmann::json& desc) {
    Component::setup(desc);
    if (auto it = desc.find("title"); it != desc.end() && it->is_string()) {
        // Only stored here, to be shown by onConstructed. A title that is not a string is tried as
        // a caption.
        title_ = it->get<std::string>();
        titleCaption_.reset();
    } else if (it != desc.end()) {
        if (auto caption = Caption::of(*it, name())) setTitle(std::move(*caption));
    }
    // A missing key keeps the current icon, while a key holding something other than a string
    // makes value() throw.
    icon_ = desc.value("icon", icon_);
}

void Label::onConstructed() {
    // Set before the two calls below so that they report a missing child.
    constructed_ = true;
    // Children exist now: a designed title wins over an empty one.
    if (!title_.empty()) showTitle(title_);
    if (!icon_.empty()) setIcon(icon_);
}

// Button

Button::Button() : Label(Kind::Button) {
    // The button's own reactions run before every handler, and handlers set later keep them.
    onClick().setOwn([this](EventContext& c) { handleClick(c); });
    onTouchBegin().setOwn([this](EventContext&) {
        pressed_ = true;
        showState();
    });
    onTouchEnd().setOwn([this](EventContext&) {
        pressed_ = false;
        showState();
    });
}

void Button::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void Button::showState() {
    auto* c = getController("button");
    if (!c) {
        // A package's button shows its state through its controller; one made in code has none.
        if (partsSize_) reportLookup(*this, "button", "a controller with the pages up and down", "missing");
        return;
    }
    // A package without a "selected" page shows the selection as pressed.
    std::optional<int> page;
    // The first page that exists wins. Pressed tries "down"; selected then tries "selected" and
    // "down"; "up" is the last resort. A pressed, selected button without a "down" page therefore
    // shows "selected", and with none of these pages the controller is left alone.
    if (pressed_) page = c->pageIndex("down");
    if (!page && selected_) page = c->pageIndex("selected");
    if (!page && selected_) page = c->pageIndex("down");
    if (!page) page = c->pageIndex("up");
    if (page) c->setSelectedIndex(*page);
}

void Button::setRelatedController(Controller* controller, std::string page) {
    // Kept as a plain pointer that the button does not own, so the controller must stay alive
    // while it is related.
    related_ = controller;
    relatedPage_ = std::move(page);
    followRelated();
}

void Button::followRelated() {
    // Only reads the controller, and setSelected does not write to it, so following a page change
    // cannot set off another one.
    if (related_ && mode_ == ButtonMode::Radio) setSelected(related_->selectedPage() == relatedPage_);
}

void Button::fireClick() {
    if (!enabled() || isDestroyed()) return;
    EventContext context;
    context.type = events::kClick;
    context.initiator = this;
    dispatch(events::kClick, context);
}

void Button::handleClick(EventContext&) {
    if (auto* ui = Ui::current(); ui && !sound_.empty()) ui->playSound(sound_);
    if (mode_ == ButtonMode::Check) setSelected(!selected_);
    // A radio button never clears itself on a click; only check mode toggles.
    if (mode_ == ButtonMode::Radio && !selected_) setSelected(true);
    if (related_ && !relatedPage_.empty()) related_->setSelectedPage(relatedPage_);
}

void Button::setup(const nlohmann::json& desc) {
    Label::setup(desc);
    setupMode(desc);
    sound_ = desc.value("sound", sound_);
}

void Button::setupMode(const nlohmann::json& desc) {
    const auto mode = desc.value("mode", std::string());
    // An absent or unrecognised mode leaves the current one, which lets an instance's description
    // be laid over its item's.
    if (mode == "check") mode_ = ButtonMode::Check;
    if (mode == "radio") mode_ = ButtonMode::Radio;
    if (desc.contains("selected")) setSelected(desc.value("selected", selected_));
}

void Button::onConstructed() {
    Label::onConstructed();
    // From here on, resizes refit the parts and a missing "button" controller is reported.
    partsSize_ = Vec2{width(), height()};
    // One without its controller is reported once placed and used (an inline one has no parent yet).
    if (getController("button")) showState();
}

void Button::handleSizeChanged() {
    Label::handleSizeChanged();
    if (!partsSize_) return;
    // Copied before partsSize_ is overwritten, since each refit starts from the previous size:
    // going 200, 300, 250, the second refit runs from 300 to 250.
    const Vec2 from = *partsSize_;
    partsSize_ = Vec2{width(), height()};
    fitParts(*this, from, *partsSize_);
}

// ProgressBar

void ProgressBar::setMin(double min) {
    min_ = min;
    update();
}
void ProgressBar::setMax(double max) {
    max_ = max;
    update();
}
void ProgressBar::setValue(double value) {
    value_ = value;
    update();
}
void ProgressBar::setTitleType(ProgressTitle type) {
    titleType_ = type;
    update();
}

float ProgressBar::percent() const {
    // An empty or reversed range shows an empty bar and avoids dividing by zero. Otherwise the
    // share is clamped: in 0..200, a value of 50 gives 0.25 and 250 gives 1.
    if (max_ <= min_) return 0;
    return static_cast<float>(std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0));
}

std::string ProgressBar::titleText() const {
    switch (titleType_) {
        case ProgressTitle::Percent:
            // Rounded down, so 2 of 3 reads "66%".
            return number(percent() * 100 + 1e-9) + "%";
        case ProgressTitle::ValueAndMax:
            // Uses the stored value without clamping, so 120 of 100 reads "120/100" beside a full
            // bar.
            return number(value_) + "/" + number(max_);
        case ProgressTitle::Value:
            return number(value_);
        case ProgressTitle::Max:
            return number(max_);
    }
    return {};
}

Tweener& ProgressBar::tweenValue(double value, double duration) {
    auto& t = Ui::get().tweens().to(static_cast<float>(value_), static_cast<float>(value), duration);
    // Each step passes through setValue, so value() returns the in-between values while the tween
    // runs.
    t.setTarget(*this).onUpdate([this](Tweener& tw) { setValue(tw.value()); });
    return t;
}

void ProgressBar::update() {
    // Scales the recorded full width, not the current one, so redraws do not add up: a bar of 200
    // goes to 50 at 0.25 and then to 100 at 0.5.
    showBar(getChild("bar"), barFullWidth_, percent());
    if (auto* title = getChild("title"))
        if (auto* field = title->as<TextField>()) field->setText(titleText());
}

void ProgressBar::setup(const nlohmann::json& desc) {
    Component::setup(desc);
    min_ = desc.value("min", min_);
    max_ = desc.value("max", max_);
    value_ = desc.value("value", value_);
    const auto title = desc.value("titleType", std::string());
    if (title == "valueAndMax") titleType_ = ProgressTitle::ValueAndMax;
    if (title == "value") titleType_ = ProgressTitle::Value;
    if (title == "max") titleType_ = ProgressTitle::Max;
}

void ProgressBar::onConstructed() {
    // Has to be read before update shortens the bar.
    if (auto* bar = getChild("bar")) barFullWidth_ = bar->width();
    partsSize_ = Vec2{width(), height()};
    update();
}

void ProgressBar::handleSizeChanged() {
    Component::handleSizeChanged();
    if (!partsSize_) return;
    const Vec2 from = *partsSize_;
    partsSize_ = Vec2{width(), height()};
    // The bar is fitted at its full width, then shortened to the value again.
    auto* bar = getChild("bar");
    // A shortened bar would not be recognised as spanning: at 25 percent, a bar designed for a
    // width of 200 is only 50 wide and would keep that length.
    if (bar) showBar(bar, barFullWidth_, 1);
    fitParts(*this, from, *partsSize_);
    // Taken between the refit and update, the only moment the bar has its new full width.
    if (bar) barFullWidth_ = bar->width();
    update();
}

// Slider

void Slider::setMin(double min) {
    min_ = min;
    update();
}
void Slider::setMax(double max) {
    max_ = max;
    update();
}
void Slider::setValue(double value) {
    // Redraws without raising "onChanged", which is left to changes made by the user.
    value_ = value;
    update();
}

float Slider::percent() const {
    if (max_ <= min_) return 0;
    return static_cast<float>(std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0));
}

void Slider::update() {
    const float p = percent();
    showBar(getChild("bar"), barFullWidth_, p);
    // Puts the middle of the grip at the end of the shown bar: with a full width of 200, a share
    // of 0.25 and a grip 20 wide, x is 50 - 10 = 40.
    if (auto* grip = getChild("grip")) grip->setX(barFullWidth_ * p - grip->width() / 2);
    if (auto* title = getChild("title"))
        if (auto* field = title->as<TextField>()) field->setText(number(value_) + "/" + number(max_));
}

void Slider::setPercentFromUser(float percent) {
    percent = std::clamp(percent, 0.0f, 1.0f);
    double v = min_ + (max_ - min_) * percent;
    // Rounding applies to user input only; setValue stores fractions as given. In 0..10, a share
    // of 0.37 gives 3.7 and becomes 4.
    if (wholeNumbers_) v = std::round(v);
    // A drag that stays within the same step raises no event.
    if (v == value_) return;
    value_ = v;
    // value_ is already new when handlers run, and the redraw after them, made only if emit
    // returns false, also shows a value they set.
    if (!emit(events::kChanged)) update();
}

void Slider::setup(const nlohmann::json& desc) {
    Component::setup(desc);
    min_ = desc.value("min", min_);
    max_ = desc.value("max", max_);
    value_ = desc.value("value", value_);
    wholeNumbers_ = desc.value("wholeNumbers", wholeNumbers_);
    changeOnClick_ = desc.value("changeOnClick", changeOnClick_);
}

void Slider::onConstructed() {
    if (auto* bar = getChild("bar")) barFullWidth_ = bar->width();
    update();
    // Keeps a second call from attaching the touch handlers twice.
    if (!handlers_.empty()) return;
    if (auto* grip = getChild("grip")) {
        handlers_.push_back(grip->onTouchBegin().add([this](EventContext& c) {
            // Keeps the touch from the slider's own handler below, which would make the value
            // jump. It precedes the canDrag_ test so that a locked grip does not cause the jump
            // either.
            c.stopPropagation();
            if (!canDrag_) return;
            c.captureTouch();
            dragStart_ = c.position;
            // Moves are measured from this start and not from the last move, so rounding to whole
            // numbers does not build up during a drag.
            dragStartPercent_ = percent();
        }));
        handlers_.push_back(grip->onTouchMove().add([this](EventContext& c) {
            if (!canDrag_ || barFullWidth_ <= 0) return;
            // Length in root coordinates of one local unit along x. On a slider scaled by 2, a
            // move of 100 is 50 local units, which adds 0.25 on a bar of 200. A scale of zero
            // falls back to 1 to avoid dividing by zero.
            const float unit = localToRoot({1, 0}).x - localToRoot({0, 0}).x;
            const float dx = (c.position.x - dragStart_.x) / (unit == 0 ? 1 : unit);
            setPercentFromUser(dragStartPercent_ + dx / barFullWidth_);
        }));
        handlers_.push_back(grip->onTouchEnd().add([this](EventContext&) { emit(events::kGripTouchEnd); }));
    }
    handlers_.push_back(onTouchBegin().add([this](EventContext& c) {
        if (!changeOnClick_ || barFullWidth_ <= 0) return;
        // Does not look at canDrag_; a touch beyond the bar is clamped by setPercentFromUser.
        const Vec2 local = rootToLocal(c.position);
        setPercentFromUser(local.x / barFullWidth_);
    }));
}

// ComboBox

void ComboBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The selection is kept by index, not by text. With index 2 selected, a new list of two items
    // clears it and empties the title.
    if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
    if (items_.empty()) selected_ = -1;
    setTitle(selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)] : std::string());
}

void ComboBox::setSelectedIndex(int index) {
    // An index out of range changes nothing, while -1 clears the selection and the title.
    if (index < -1 || index >= static_cast<int>(items_.size())) return;
    selected_ = index;
    setTitle(index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string());
}

std::string ComboBox::value() const {
    // Values pair with items by index; an item without a matching value gives an empty string.
    if (selected_ < 0 || selected_ >= static_cast<int>(values_.size())) return {};
    return values_[static_cast<std::size_t>(selected_)];
}

void ComboBox::choose(int index) {
    // Closes first, so picking the selected item again still closes the drop-down, without an
    // event.
    dropdown_ = false;
    if (index < 0 || index >= static_cast<int>(items_.size()) || index == selected_) return;
    setSelectedIndex(index);
    emit(events::kChanged);
}

void ComboBox::setup(const nlohmann::json& desc) {
    Label::setup(desc);
    std::vector<std::string> items;
    if (auto it = desc.find("items"); it != desc.end() && it->is_array())
        for (const auto& i : *it)
            if (i.is_string()) items.push_back(i.get<std::string>());
    if (auto it = desc.find("values"); it != desc.end() && it->is_array())
        for (const auto& v : *it)
            if (v.is_string()) values_.push_back(v.get<std::string>());
    visibleItemCount_ = desc.value("visibleItemCount", visibleItemCount_);
    items_ = std::move(items);
    // Without a "selected" key the first item is chosen. An index outside the list leaves the
    // selection and the title read by Label::setup.
    const int selected = desc.value("selected", items_.empty() ? -1 : 0);
    if (selected >= 0 && selected < static_cast<int>(items_.size())) {
        selected_ = selected;
        setTitle(items_[static_cast<std::size_t>(selected)]);
    }
}

// A label's text and picture are its title and icon, its colour the title's.
UiObject::Look Label::currentLook(const Look& which) const {
    Look now = UiObject::currentLook(which);
    // The fields set in `which` say what is asked for; only those are filled in.
    if (which.text) now.text = title();
    if (which.url) now.url = icon();
    if (which.color)
        if (auto* field = titleField()) now.color = field->color();
    return now;
}

void Label::showLook(const Look& look) {
    UiObject::showLook(look);
    // showTitle keeps the caption, so a look that changes the text does not cut the label off from
    // later language changes.
    if (look.text && *look.text != title()) showTitle(*look.text);
    if (look.url && *look.url != icon()) setIcon(*look.url);
    if (look.color) {
        if (auto* field = titleField())
            field->setColor(*look.color);
        else
            runtime::Log::warning("gearLook: no title to colour", name());
    }
}

}  // namespace engine::ui
