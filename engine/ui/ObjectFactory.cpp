/*
 * Builds live UI objects from package items and their JSON descriptions. create(), createFromUrl()
 * and build() lead to buildItem(), which makes the object, applies its description and, for
 * components, calls buildChildren(); that goes back to buildItem() for children naming another
 * item and to newObject() for those described in place. Exceptions thrown on the way end in
 * build(), which logs them and returns null. The counter built_ is shared by nested builds and has
 * no lock, so one factory must not build on two threads at once.
 */
#include "engine/ui/ObjectFactory.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/LookupReport.h"
#include "engine/ui/Package.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tree.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

namespace {

// The children that covered an instance at its item's size `from` (at its origin, as big as it was)
// cover it at its own size, and so on down what they hold: a panel sized apart from its item keeps
// its background inside it. A list lays its rows itself.
void fitCovering(Component& instance, Vec2 from) {
    // A design size of zero is refused because it would match empty children at the origin.
    if (from.x <= 0 || from.y <= 0 || instance.size() == from || instance.as<List>()) return;
    for (const auto& c : instance.children()) {
        // The comparison is exact. With an item of 400x300 placed at 600x300, a 400x300 background
        // at the origin grows to 600x300, while a 400x40 header keeps its size. The recursion
        // passes the old size on, since the inner children were designed against that one.
        if (c->x() != 0 || c->y() != 0 || c->size() != from) continue;
        c->setSize(instance.width(), instance.height());
        if (auto* inner = c->as<Component>()) fitCovering(*inner, from);
    }
}

// A tab button: a click selects the page `related.page` of the parent's controller `related.controller`.
void relate(Component& parent, UiObject& child, const nlohmann::json& related) {
    const std::string name = related.value("controller", std::string());
    auto* button = child.as<Button>();
    auto* controller = parent.getController(name);
    // Both failures share one report; a missing controller is told apart from a child that is not
    // a button by the last argument. The child stays in the parent either way, just without the
    // relation.
    if (!button || !controller) {
        reportLookup(parent, "controller " + name, "the controller of the tab " + child.name(),
                     button ? "missing" : "related to a " + describeObject(child));
        return;
    }
    button->setRelatedController(controller, related.value("page", std::string()));
}

// Brings the JSON forms of a transition value to two floats, with 0 for what is missing: 5 gives
// {5, 0}, true gives {1, 0}, [10, 20] gives {10, 20} and [10] gives {10, 0}. An array that does
// not start with a number gives {0, 0}.
std::array<float, 2> readPair(const nlohmann::json& desc, const char* key) {
    auto it = desc.find(key);
    if (it == desc.end()) return {0, 0};
    if (it->is_number()) return {it->get<float>(), 0};
    if (it->is_boolean()) return {it->get<bool>() ? 1.0f : 0.0f, 0};
    if (it->is_array() && !it->empty() && (*it)[0].is_number())
        return {(*it)[0].get<float>(), it->size() > 1 && (*it)[1].is_number() ? (*it)[1].get<float>() : 0};
    return {0, 0};
}

std::optional<Transition::Property> propertyFrom(std::string_view name) {
    if (name == "x") return Transition::Property::X;
    if (name == "y") return Transition::Property::Y;
    if (name == "xy") return Transition::Property::XY;
    if (name == "scale") return Transition::Property::Scale;
    if (name == "alpha") return Transition::Property::Alpha;
    if (name == "visible") return Transition::Property::Visible;
    if (name == "size") return Transition::Property::Size;
    return std::nullopt;
}

// Entries that are not objects are skipped first, because value() throws on them and the exception
// would abandon the whole build. An item with an unknown property is dropped, but its transition
// is still added with the remaining items.
void buildTransitions(Component& component, const nlohmann::json& desc) {
    auto list = desc.find("transitions");
    if (list == desc.end() || !list->is_array()) return;
    for (const auto& t : *list) {
        if (!t.is_object()) continue;
        std::vector<Transition::Item> items;
        if (auto it = t.find("items"); it != t.end() && it->is_array()) {
            for (const auto& i : *it) {
                if (!i.is_object()) continue;
                auto property = propertyFrom(i.value("property", std::string()));
                if (!property) continue;
                Transition::Item item;
                item.target = i.value("target", std::string());
                item.property = *property;
                item.time = i.value("time", 0.0);
                item.duration = i.value("duration", 0.0);
                item.from = readPair(i, "from");
                item.to = readPair(i, "to");
                item.ease = easeFromString(i.value("ease", std::string())).value_or(kDefaultEase);
                items.push_back(std::move(item));
            }
        }
        auto& transition = component.addTransition(
            std::make_unique<Transition>(component, t.value("name", std::string()), std::move(items)));
        // Starts during the build: the children already exist, but onConstructed() has not run yet
        // and the component has no parent.
        if (t.value("autoPlay", false)) transition.play({}, t.value("times", 1), t.value("delay", 0.0));
    }
}

}  // namespace

void ObjectFactory::setExtension(std::string_view url, Creator creator) {
    // The serial grows with each registration, so registering a URL again replaces its creator and
    // also makes it the newest.
    extensions_[std::string(url)] = Extension{std::move(creator), ++serial_};
}

bool ObjectFactory::hasExtension(std::string_view url) const {
    return extensions_.find(url) != extensions_.end();
}

const ObjectFactory::Creator* ObjectFactory::extensionFor(const PackageItem& item) const {
    const Extension* best = nullptr;
    auto consider = [&](const std::string& key) {
        if (auto it = extensions_.find(key); it != extensions_.end())
            if (!best || it->second.serial > best->serial) best = &it->second;
    };
    consider(item.url());
    if (item.package) consider("ui://" + item.package->name() + "/" + item.name);
    return best ? &best->creator : nullptr;
}

std::unique_ptr<UiObject> ObjectFactory::newObject(Kind kind) const {
    switch (kind) {
        case Kind::Image:
            return std::make_unique<Image>();
        case Kind::MovieClip:
            return std::make_unique<MovieClip>();
        case Kind::Graph:
            return std::make_unique<Graph>();
        case Kind::Group:
            return std::make_unique<Group>();
        case Kind::Text:
            return std::make_unique<TextField>();
        case Kind::RichText:
            return std::make_unique<RichTextField>();
        case Kind::InputText:
            return std::make_unique<InputTextField>();
        case Kind::Loader:
            // A creator that returns null falls back to the standard loader, so this case still
            // yields an object.
            if (loaderCreator_)
                if (auto loader = loaderCreator_()) return loader;
            return std::make_unique<Loader>();
        case Kind::Label:
            return std::make_unique<Label>();
        case Kind::Button:
            return std::make_unique<Button>();
        case Kind::ComboBox:
            return std::make_unique<ComboBox>();
        case Kind::ProgressBar:
            return std::make_unique<ProgressBar>();
        case Kind::Slider:
            return std::make_unique<Slider>();
        case Kind::List:
            return std::make_unique<List>();
        case Kind::Tree:
            return std::make_unique<Tree>();
        case Kind::Component:
        case Kind::ScrollBar:
            return std::make_unique<Component>();
    }
    // Reached only by a value outside the enumerators handled above.
    return std::make_unique<Component>();
}

std::unique_ptr<UiObject> ObjectFactory::create(std::string_view packageName,
                                                std::string_view itemName) const {
    const PackageItem* item = packages_.item(packageName, itemName);
    if (!item) {
        runtime::Log::error("no UI item " + std::string(itemName) + " in package " + std::string(packageName),
                            "ui");
        return nullptr;
    }
    return build(*item);
}

std::unique_ptr<UiObject> ObjectFactory::createFromUrl(std::string_view url) const {
    const PackageItem* item = packages_.itemByUrl(url);
    if (!item) {
        runtime::Log::error("no UI item " + std::string(url), "ui");
        return nullptr;
    }
    return build(*item);
}

std::unique_ptr<UiObject> ObjectFactory::build(const PackageItem& item) const {
    // Builds may nest (a list item built while its list is built): only the outermost counts.
    struct Budget {
        int& built;
        bool outer;
        // buildItem() raises the counter before it creates anything, so a build started from
        // inside another finds it above zero and is not the outer one. If 40 objects are counted
        // when a nested build starts, that build goes on from 41.
        explicit Budget(int& b) : built(b), outer(b == 0) {}
        // Runs on exceptions too, so a failed build does not use up the allowance of the next one.
        ~Budget() {
            if (outer) built = 0;
        }
    } budget(built_);
    // A nested build catches its own failure and hands null to its caller; the outer build goes on
    // unless that caller throws.
    try {
        return buildItem(item, 0);
    } catch (const std::exception& e) {
        runtime::Log::error("building " + item.url() + " (" + item.name + ") failed: " + e.what(), "ui");
        return nullptr;
    }
}

std::unique_ptr<UiObject> ObjectFactory::buildItem(const PackageItem& item, int depth) const {
    // Stops an item that contains itself, directly or through others, before the recursion
    // exhausts the stack.
    if (depth > kMaxNesting) throw std::runtime_error("items nest too deep (a component contains itself?)");
    if (++built_ > kMaxObjectsPerBuild) throw std::runtime_error("too many objects in one item");
    std::unique_ptr<UiObject> object;
    switch (item.type) {
        case PackageItem::Type::Image: {
            auto image = std::make_unique<Image>();
            image->setSize(item.size.x, item.size.y);
            image->setUrl(item.url());
            object = std::move(image);
            break;
        }
        case PackageItem::Type::MovieClip: {
            auto clip = std::make_unique<MovieClip>();
            clip->setup(item.desc);
            object = std::move(clip);
            break;
        }
        case PackageItem::Type::Component: {
            // A registered class takes the place of the one the item extends. It must still derive
            // from Component, because children and transitions are added to it below.
            const Creator* creator = extensionFor(item);
            object = creator ? (*creator)() : newObject(item.extends);
            if (!object || !object->as<Component>())
                throw std::runtime_error("the class registered for " + item.url() + " is not a component");
            object->setResourceUrl(item.url());
            // The order matters from here on: the item's own description, then the size, then the
            // children, whose bounds give the scroll area, then the transitions, and
            // onConstructed() last, when all of these are in place.
            object->setup(item.desc);
            if (!item.desc.contains("size")) object->setSize(item.size.x, item.size.y);
            auto& component = object->cast<Component>();
            buildChildren(component, item.desc, depth);
            // A scrolling component scrolls over the children it was designed with.
            if (auto* pane = component.scrollPane(); pane && !component.as<List>()) {
                const Vec2 bounds = component.contentBounds();
                pane->setContentSize(bounds.x, bounds.y);
            }
            buildTransitions(component, item.desc);
            object->onConstructed();
            return object;
        }
    }
    // Components have returned above, so only images and movie clips take their name from the
    // item.
    object->setResourceUrl(item.url());
    object->setName(item.name);
    return object;
}

// Adds the described children in array order. A child with "src" is an instance of another item:
// buildItem() has already applied that item's description, so for anything but an image the
// qualified UiObject::setup() call applies just the basic properties of the instance and does not
// run the class's own setup again. A child without "src" is described in place and gets its full
// setup here.
void ObjectFactory::buildChildren(Component& parent, const nlohmann::json& desc, int depth) const {
    auto children = desc.find("children");
    if (children == desc.end() || !children->is_array()) return;
    // Children described in place recurse through this method without passing buildItem(), so the
    // depth has to be checked here as well.
    if (depth > kMaxNesting) throw std::runtime_error("children nest too deep");
    std::vector<std::pair<UiObject*, std::string>> grouped;
    for (const auto& child : *children) {
        if (!child.is_object()) continue;
        std::unique_ptr<UiObject> object;
        if (auto src = child.find("src"); src != child.end() && src->is_string()) {
            const PackageItem* nested = packages_.itemByUrl(src->get<std::string>());
            // Only this child is lost; its siblings are still built.
            if (!nested) {
                runtime::Log::warning("child " + child.value("name", std::string()) +
                                          " names the missing item " + src->get<std::string>(),
                                      parent.name());
                continue;
            }
            // For a component, onConstructed() has already run when this returns, before the
            // instance's placement and title are applied.
            object = buildItem(*nested, depth + 1);
            // Must be taken before the instance's setup, which can change the size; fitCovering()
            // compares the children with the designed one.
            const Vec2 designed = object->size();
            // The instance's own placement and title over the item's design, and an image's own
            // tint and fill.
            if (object->as<Image>())
                object->setup(child);
            else
                object->UiObject::setup(child);
            if (auto* component = object->as<Component>()) fitCovering(*component, designed);
            if (auto* label = object->as<Label>(); label && child.contains("title")) {
                if (auto caption = Caption::of(child["title"], label->name()))
                    label->setTitle(std::move(*caption));
                else
                    label->setTitle(child.value("title", std::string()));
            }
            if (auto* button = object->as<Button>()) button->setupMode(child);
        } else {
            const auto kind = kindFromString(child.value("kind", std::string("component")));
            if (!kind) {
                runtime::Log::warning("child " + child.value("name", std::string()) + " has an unknown kind",
                                      parent.name());
                continue;
            }
            // newObject() does not count, so the object is counted here.
            if (++built_ > kMaxObjectsPerBuild) throw std::runtime_error("too many objects in one item");
            object = newObject(*kind);
            object->setup(child);
            if (auto* component = object->as<Component>()) {
                buildChildren(*component, child, depth + 1);
                buildTransitions(*component, child);
            }
            object->onConstructed();
        }
        // The parent owns the object from here on; the reference stays usable for the group and
        // controller links.
        UiObject& added = parent.addChild(std::move(object));
        if (auto g = child.find("group"); g != child.end() && g->is_string())
            grouped.emplace_back(&added, g->get<std::string>());
        if (auto r = child.find("related"); r != child.end() && r->is_object()) relate(parent, added, *r);
    }
    // Groups are linked after the loop because a member may stand before its group in the array:
    // with "icon" first and its group "header" third, a lookup during the loop would find nothing.
    // A name without a matching child leaves the member as it is.
    for (auto& [member, groupName] : grouped)
        if (auto* g = parent.getChild(groupName)) member->setGroup(g->as<Group>());
}

}  // namespace engine::ui
