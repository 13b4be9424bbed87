#!/usr/bin/env python3
"""Turns the UI package descriptions (ui/bindings/<package>/<package>.json, with an optional
<package>.overlay.json beside) into the binding classes and binders of each package and into the
UI packages built into the client.

    bindgen.py --out <folder> <description.json>...

Writes, below <folder>:
  ui/bindings/<package>/<package>Bindings.h and .cpp   the classes and the binder
  ui/bindings/BuiltinPackages.cpp                      the registered packages' texts
  ui/packages/bnd/<package>.ui.json                    the same packages as files

A <package>.markup.json beside a description lists, per component, the text children the code fills
with bracket tags: {"Component": ["txt_a", "txt_b"]}; they render the tags ("ubb").

A registered package's overlay names the pages of every controller its components declare
({"Component": {"pages": {"cState": ["normal", "locked"]}}}); a controller without them is refused.
"""

import argparse
import json
import os
import re
import sys

import layout

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assetgen"))
import packagepictures  # noqa: E402

KIND_TYPES = {
    "component": "engine::ui::Component",
    "button": "engine::ui::Button",
    "label": "engine::ui::Label",
    "progressbar": "engine::ui::ProgressBar",
    "text": "engine::ui::TextField",
    "richtext": "engine::ui::RichTextField",
    "inputtext": "engine::ui::InputTextField",
    "list": "engine::ui::List",
    "loader": "engine::ui::Loader",
    "image": "engine::ui::Image",
    "graph": "engine::ui::Graph",
    "group": "engine::ui::Group",
    "movieclip": "engine::ui::MovieClip",
}
BASE_KINDS = {"component", "button", "label", "progressbar"}
# The kinds an object of a kind can be converted to.
CONVERTS_TO = {
    "component": {"component"},
    "label": {"label", "component"},
    "button": {"button", "label", "component"},
    "progressbar": {"progressbar", "component"},
}
CPP_KEYWORDS = {"union", "class", "struct", "namespace", "template", "default", "delete", "new", "register"}
DEFAULT_SIZE = [100, 100]
# The pages of a button's controller "button", and the look each page lays over the button's design.
BUTTON_PAGES = ["up", "down", "selected"]
PRESS_SHADE = ("look_down", ["down"], "#59000000")
BUTTON_LOOKS = [PRESS_SHADE, ("look_selected", ["selected"], "#66ffd040")]
# A tab's looks: a face while not chosen, the press shade over it, and a bright face when chosen.
TAB_LOOKS = [("look_up", ["up", "down"], "#ffc9d3e3"), PRESS_SHADE, ("look_selected", ["selected"], "#ffffc44d")]
# A plain button's faces, rimmed, under what it holds: one while not selected, a bright one while
# selected. The press shade lies over them.
FACE_LOOKS = [("look_up", ["up", "down"], "#ff8cbcea"), ("look_selected", ["selected"], "#ffffc44d")]
FACE_RIM = {"lineSize": 2, "lineColor": "#ff3a6ea8"}
# The kinds of child that show a text.
TEXT_KINDS = {"text", "richtext", "inputtext"}
# The kinds of child that show a picture.
PICTURE_KINDS = {"image", "loader", "movieclip"}
# A progress bar's track (its full box) and the bar over it, shortened to the value.
TRACK_COLOR = "#ff8d93a3"
BAR_COLOR = "#ff45c46e"
TITLE_HEIGHT = 30
# The captions of the header's buttons, which every window places alike in its corners. A window that
# labels one fills the place.
CORNER_CAPTIONS = {"btn_back": {"cn": "返回", "hk": "返回", "kro": "뒤로", "en": "Back"}, "btn_close": "×",
                   "btn_help": "?"}
# The languages the client ships: a caption gives a text in each ({"cn": …, "hk": …, "kro": …, "en": …}).
LANGUAGES = ("cn", "hk", "kro", "en")
# The smallest font size a package may give a text, in design units: the engine's kMinTextSize
# (engine/ui/Text.h), below which a phone player cannot read it.
MIN_TEXT_SIZE = 16
SIZE_TAG = re.compile(r"\[size=(\d+)\]")
# What an overlay entry of a component may hold.
OVERLAY_KEYS = {"size", "opaque", "anchor", "pages", "children", "add", "transitions"}


class DescriptionError(Exception):
    pass


def namespace_of(package):
    return package + "_" if package in CPP_KEYWORDS else package


def load(path):
    """Reads a JSON file, refusing a key given twice in one object (the reader would keep only the last)."""

    def unique(pairs):
        keys = [k for k, _ in pairs]
        twice = sorted({k for k in keys if keys.count(k) > 1})
        if twice:
            raise DescriptionError(f"{path}: the key {twice[0]} is given twice in one object")
        return dict(pairs)

    with open(path, encoding="utf-8") as f:
        return json.load(f, object_pairs_hook=unique)


def check(desc, path):
    """Rejects a description that would give wrong classes: unknown kinds, repeated names, missing
    classes, fields that repeat a name without an explicit bind name."""
    package = desc.get("package")
    if not package or not isinstance(desc.get("id"), str) or len(desc["id"]) != 8:
        raise DescriptionError(f"{path}: needs a package name and an 8-character id")
    names, ids = set(), set()
    for c in desc["components"]:
        if c["name"] in names or c["id"] in ids:
            raise DescriptionError(f"{path}: {c['name']} or its id {c['id']} is repeated")
        names.add(c["name"])
        ids.add(c["id"])
        if c["kind"] not in BASE_KINDS:
            raise DescriptionError(f"{path}: {c['name']} has the base kind {c['kind']}")
    for c in desc["components"]:
        fields = c.get("controllers", []) + [x["name"] for x in c.get("children", [])] + c.get("transitions", [])
        if len(set(fields)) != len(fields):
            raise DescriptionError(f"{path}: {c['name']} repeats a field name")
        child_names = {x["name"] for x in c.get("children", []) if "bind" not in x}
        for x in c.get("children", []):
            if "class" in x and x["class"] not in names:
                raise DescriptionError(f"{path}: {c['name']}.{x['name']} names the unknown class {x['class']}")
            if "class" not in x and x.get("kind") not in KIND_TYPES:
                raise DescriptionError(f"{path}: {c['name']}.{x['name']} has the unknown kind {x.get('kind')}")
            if "bind" in x and x["bind"] not in child_names:
                raise DescriptionError(f"{path}: {c['name']}.{x['name']} binds the unknown child {x['bind']}")


def field_type(child):
    return ("UI" + child["class"]) if "class" in child else KIND_TYPES[child["kind"]]


def expected_text(child):
    return ("UI" + child["class"]) if "class" in child else child["kind"]


def bound_components(desc):
    """The components that get a binding class: all but those marked "classless" (package items
    that code shows by name only)."""
    return [c for c in desc["components"] if not c.get("classless")]


def sorted_components(desc):
    return sorted(bound_components(desc), key=lambda c: "ui://" + desc["id"] + c["id"])


def header(desc):
    package = desc["package"]
    ns = namespace_of(package)
    out = ["// Generated from the description of the UI package \"%s\"; do not edit." % package, "#pragma once", "",
           "#include <memory>", "#include <span>", "#include <string_view>", "",
           '#include "ui/bindings/Binding.h"']
    hand = [c for c in bound_components(desc) if c.get("handwritten")]
    for c in hand:
        out.append('#include "ui/bindings/%s/UI%s.h"' % (package, c["name"]))
    out += ["", "namespace Bnd::%s {" % ns, ""]
    for c in bound_components(desc):
        out.append("class UI%s;" % c["name"])
    for c in bound_components(desc):
        if c.get("handwritten"):
            continue
        cls = "UI" + c["name"]
        out += ["", "class %s : public %s {" % (cls, KIND_TYPES[c["kind"]]), "  public:",
                '    static constexpr std::string_view URL = "ui://%s%s";' % (desc["id"], c["id"])]
        for n in c.get("controllers", []):
            out.append("    engine::ui::Controller* %s = nullptr;" % n)
        for x in c.get("children", []):
            out.append("    %s* %s = nullptr;" % (field_type(x), x["name"]))
        for n in c.get("transitions", []):
            out.append("    engine::ui::Transition* %s = nullptr;" % n)
        out += ["", "    static std::unique_ptr<%s> CreateInstance();" % cls,
                "    void onConstructed() override;", "};"]
    out += ["", "// Registers every class of the package for its item URL, in ascending URL order.",
            "struct %sBinder {" % package, "    static void BindAll();",
            "    // The registrations of BindAll, in their order.",
            "    static std::span<const BindingInfo> classes();", "};", "", "}  // namespace Bnd::%s" % ns, ""]
    return "\n".join(out)


def source(desc):
    package = desc["package"]
    ns = namespace_of(package)
    out = ["// Generated from the description of the UI package \"%s\"; do not edit." % package,
           '#include "ui/bindings/%s/%sBindings.h"' % (package, package), "", '#include "ui/bindings/Lookup.h"', "",
           "namespace Bnd::%s {" % ns, "",
           "namespace {", "", "using Found = std::vector<std::string_view>;", ""]
    for c in bound_components(desc):
        cls = "UI" + c["name"]
        fields = c.get("controllers", []) + [x["name"] for x in c.get("children", [])] + c.get("transitions", [])
        out += ["Found unbound%s(const engine::ui::UiObject& object) {" % cls,
                "    [[maybe_unused]] const auto& o = static_cast<const %s&>(object);" % cls,
                "    return emptyFields({%s});" % ", ".join('{o.%s, "%s"}' % (f, f) for f in fields), "}", ""]
    out += ["template <class T>", "bool isA(const engine::ui::UiObject& object) {",
            "    return dynamic_cast<const T*>(&object) != nullptr;", "}", "",
            "template <class T>", "std::unique_ptr<engine::ui::UiObject> make() {",
            "    return std::make_unique<T>();", "}", "",
            ]
    if list(sorted_components(desc)):
        out.append("const BindingInfo kClasses[] = {")
        for c in sorted_components(desc):
            cls = "UI" + c["name"]
            out.append('    {%s::URL, "%s", make<%s>, isA<%s>, unbound%s},' % (cls, cls, cls, cls, cls))
        out.append("};")
    else:
        # A package of assets only (sounds, effects) has no classes; C++ has no empty array.
        out.append("const std::span<const BindingInfo> kClasses;")
    out += ["", "}  // namespace", ""]
    for c in bound_components(desc):
        cls = "UI" + c["name"]
        owner = "Bnd::%s::%s" % (ns, cls)
        if c.get("handwritten"):
            out += ['const std::string_view %s::URL = "ui://%s%s";' % (cls, desc["id"], c["id"]), ""]
        out += ["std::unique_ptr<%s> %s::CreateInstance() {" % (cls, cls),
                '    return createInstance<%s>("%s", "%s", "%s");' % (cls, package, c["name"], owner), "}", ""]
        if c.get("handwritten"):
            continue
        out += ["void %s::onConstructed() {" % cls, "    %s::onConstructed();" % KIND_TYPES[c["kind"]]]
        if c.get("children"):
            out.append('    constexpr std::string_view self = "%s";' % owner)
        for n in c.get("controllers", []):
            out.append('    %s = getController("%s");' % (n, n))
        for x in c.get("children", []):
            out.append('    %s = bindRequired<%s>(*this, self, "%s", "%s");' %
                       (x["name"], field_type(x), x.get("bind", x["name"]), expected_text(x)))
        for n in c.get("transitions", []):
            out.append('    %s = getTransition("%s");' % (n, n))
        out += ["}", ""]
    out += ["void %sBinder::BindAll() {" % package, "    registerAll(kClasses);", "}", "",
            "std::span<const BindingInfo> %sBinder::classes() {" % package, "    return kClasses;", "}", "",
            "}  // namespace Bnd::%s" % ns, ""]
    return "\n".join(out)


def item_url(descs, ref, where):
    """"@package/Item" to the item's URL and kind."""
    package, _, name = ref[1:].partition("/")
    desc = descs.get(package)
    if not desc:
        raise DescriptionError(f"{where}: no package {package}")
    for c in desc["components"]:
        if c["name"] == name:
            return "ui://" + desc["id"] + c["id"], c["kind"]
    raise DescriptionError(f"{where}: no item {name} in {package}")


def resolve(descs, value, where):
    if isinstance(value, str) and value.startswith("@"):
        return item_url(descs, value, where)[0]
    if isinstance(value, list):
        return [resolve(descs, v, where) for v in value]
    if isinstance(value, dict):
        return {k: resolve(descs, v, where) for k, v in value.items()}
    return value


def check_overlay(desc, overlay):
    """Rejects an overlay entry that names no component, child or controller of the description, or
    a group that is no group of the same component: such an entry would be dropped unseen."""
    package = desc["package"]
    components = {c["name"]: c for c in desc["components"]}
    for name in overlay.get("@dialogs", []):
        if name not in components:
            raise DescriptionError(f"{package}.overlay: the dialog {name} is no component")
    for name, extra in overlay.items():
        if name.startswith("@"):
            continue
        c = components.get(name)
        if c is None:
            raise DescriptionError(f"{package}.overlay: no component {name}")
        where = f"{package}.overlay: {name}"
        for key in set(extra) - OVERLAY_KEYS:
            raise DescriptionError(f"{where} has the unknown entry {key}")
        for controller in set(extra.get("pages", {})) - set(c.get("controllers", [])):
            raise DescriptionError(f"{where} has no controller {controller}")
        children = {x["name"]: x for x in c.get("children", [])}
        groups = {x.get("bind", x["name"]) for x in c.get("children", []) if x.get("kind") == "group"}
        groups |= {x["name"] for x in extra.get("add", []) if x.get("kind") == "group"}
        for child, change in extra.get("children", {}).items():
            if child not in children:
                raise DescriptionError(f"{where} has no child {child}")
            if "group" in change and change["group"] not in groups:
                raise DescriptionError(f"{where}.{child}: {change['group']} is no group of {name}")


def child_change(changes, child):
    """The overlay's change of a child, by its field name: a child that repeats an earlier name
    (bound by that name, as "att0_2" by "att0") is reached by its own field name."""
    return changes.get(child["name"])


def package_file(desc, overlay, descs):
    """The UI package of a description: every component with exactly its controllers, children of
    the declared kinds and transitions, then the overlay's additions and its pictures ("@images")."""
    urls = {c["name"]: "ui://" + desc["id"] + c["id"] for c in desc["components"]}
    items = []
    for c in desc["components"]:
        where = desc["package"] + "/" + c["name"]
        extra = overlay.get(c["name"], {})
        item = {"id": c["id"], "name": c["name"], "extends": c["kind"], "size": extra.get("size", DEFAULT_SIZE)}
        if "opaque" in extra:
            item["opaque"] = extra["opaque"]
        if extra.get("anchor"):
            # Placed by its middle: a floating effect shown at a point is centred on it.
            item["pivot"], item["anchor"] = [0.5, 0.5], True
        pages = extra.get("pages", {})
        if c.get("controllers"):
            unnamed = [n for n in c["controllers"] if not pages.get(n)]
            if unnamed:
                raise DescriptionError(f"{desc['package']}.overlay: {c['name']} names no pages of its controller "
                                       f"{unnamed[0]}")
            item["controllers"] = [{"name": n, "pages": pages[n]} for n in c["controllers"]]
        changes = extra.get("children", {})
        children = []
        for x in c.get("children", []):
            name = x.get("bind", x["name"])
            child = {"name": name, "src": urls[x["class"]]} if "class" in x else {"name": name, "kind": x["kind"]}
            change = child_change(changes, x)
            if change:
                src = change.get("src")
                if src:
                    if "class" in x:
                        raise DescriptionError(f"{where}.{x['name']}: a class-typed child keeps its class")
                    _, kind = item_url(descs, src, where)
                    if x["kind"] not in CONVERTS_TO.get(kind, set()):
                        raise DescriptionError(f"{where}.{x['name']}: {src} is a {kind}, bound as {x['kind']}")
                    child.pop("kind", None)
                child.update(resolve(descs, change, where))
                if "over" in child:
                    # A tab's caption takes its place from the tab once the layout has placed it.
                    child["xy"] = [0, 0]
            children.append(child)
        for x in extra.get("add", []):
            added = resolve(descs, x, where)
            # An added child with "below": "<child>" draws just under that child (a dialog's panel under
            # what it holds), else over every child; check_backings holds it under every sibling it
            # overlaps once the layout has placed them.
            below = added.get("below")
            at = next((i for i, c in enumerate(children) if c["name"] == below), None)
            if below is not None and at is None:
                raise DescriptionError(f"{where}: {added['name']} is below {below}, which is no child")
            children.insert(len(children) if at is None else at, added)
        if children:
            item["children"] = children
        if c.get("transitions") or extra.get("transitions"):
            # An overlay transition of a declared name gives that one its timeline.
            added = [resolve(descs, t, where) for t in extra.get("transitions", [])]
            timed = {t.get("name") for t in added}
            item["transitions"] = [{"name": n, "items": []} for n in c.get("transitions", []) if n not in timed]
            item["transitions"] += added
        items.append(item)
    taken = {c["name"] for c in desc["components"]} | {c["id"] for c in desc["components"]}
    for picture in overlay.get("@images", []):
        if picture["name"] in taken or picture["id"] in taken:
            raise DescriptionError(f"{desc['package']}: the image {picture['name']} or its id {picture['id']} is repeated")
        taken |= {picture["name"], picture["id"]}
        items.append({"id": picture["id"], "name": picture["name"], "type": "image",
                      "size": picture.get("size", DEFAULT_SIZE)})
    return {"id": desc["id"], "name": desc["package"], "items": items}


def items_by_url(packages):
    """The items of the packages by their URLs, by id ("ui://<package id><item id>") and by name
    ("ui://<package>/<item>")."""
    return {url: item for package in packages for item in package["items"]
            for url in ("ui://" + package["id"] + item["id"], "ui://" + package["name"] + "/" + item["name"])}


def covers(child, size, items):
    """Whether a child's box covers a box of `size` at the origin."""
    (x, y), (w, h) = child.get("xy", [0, 0]), child.get("size") or items.get(child.get("src"), {}).get(
        "size", DEFAULT_SIZE)
    sx, sy = child.get("scale", [1, 1])
    return x <= 1 and y <= 1 and x + w * sx >= size[0] - 1 and y + h * sy >= size[1] - 1


def kind_of(child, items):
    """A child's kind, an instance's that of its item ("image", "component"). `items`: URL -> item."""
    return child.get("kind") or items.get(child.get("src"), {}).get("type", "component")


def draws_own_picture(button, size, items):
    """Whether a button draws a picture of its own over its whole box: a picture, a background or a
    component of its own that covers it (a shop's see-through tap area among them)."""
    for x in button.get("children", []):
        kind = kind_of(x, items)
        shown = kind in PICTURE_KINDS or kind == "component" or (kind == "graph" and "shape" in x)
        if shown and covers(x, size, items):
            return True
    return False


def caption_box(x, y, w, h):
    """A caption over the box [x, y, w, h]: a line in its middle, centred, letting taps through."""
    line = min(h, TITLE_HEIGHT)
    return {"xy": [x, y + round((h - line) / 2)], "size": [w, line], "align": "center", "singleLine": True,
            "autoSize": "shrink", "touchable": False}


def button_parts(button, size, icon, tab=False, face=False):
    """Gives a button what it shows: the looks of its controller "button" (a shade per page, under
    the caption; a tab's TAB_LOOKS; with `face`, FACE_LOOKS), the loader "icon" when it is given an
    icon (a square at the left of a wide button, else centred) and the text "title" (the button's
    width, centred, with the places "{label=}" and "{value=}"). The button takes the touches."""
    w, h = size
    children = button.setdefault("children", [])
    names = {x.get("name") for x in children}
    controllers = button.setdefault("controllers", [])
    if not any(c.get("name") == "button" for c in controllers):
        controllers.append({"name": "button", "pages": BUTTON_PAGES})
        faces, over = (FACE_LOOKS, [PRESS_SHADE]) if face else ([], TAB_LOOKS if tab else BUTTON_LOOKS)
        for n, (name, pages, color) in enumerate(faces + over):
            if name not in names:
                look = {"name": name, "kind": "graph", "shape": "rect", "fillColor": color, "size": [w, h],
                        "gear": {"controller": "button", "pages": [BUTTON_PAGES.index(p) for p in pages]}}
                if n < len(faces):
                    look.update(FACE_RIM)
                    children.insert(n, look)
                else:
                    children.append(look)
    if icon and "icon" not in names:
        side = min(w, h)
        xy = [0, 0] if w >= 2 * h else [round((w - side) / 2), round((h - side) / 2)]
        children.append({"name": "icon", "kind": "loader", "fill": "scale", "xy": xy, "size": [side, side],
                         "touchable": False})
    if "title" not in names:
        # The places the windows fill a caption's label and value into.
        children.append({"name": "title", "kind": "text", "text": "{label=}{value=}", **caption_box(0, 0, w, h)})


def progress_parts(progress, size, items):
    """Gives a progress bar without a bar or pictures of its own its track (its full box, a darker
    shade) and the graph "bar" over it, which the bar shortens to its value, both under its title; a
    title the design does not place takes the bar's box."""
    children = progress.setdefault("children", [])
    if any(x.get("name") == "bar" or kind_of(x, items) in PICTURE_KINDS for x in children):
        return
    w, h = size
    children[:0] = [{"name": name, "kind": "graph", "xy": [0, 0], "size": [w, h], "shape": "rect", "fillColor": color,
                     "touchable": False} for name, color in (("track", TRACK_COLOR), ("bar", BAR_COLOR))]
    for title in children:
        if title.get("name") == "title" and "xy" not in title:
            title.update(caption_box(0, 0, w, h))


def place_captions(package, where):
    """A text child the overlay lays over a tab (`"over": "<tab>"`) is the tab's caption: it takes
    the tab's box (a line in its middle, centred), draws just above it and lets taps through. With
    `"while": "up"` it shows while the tab's page is not chosen, with `"while": "selected"` while it
    is; a display gear of the tab applies to it too. The layout leaves it out of its rows."""
    for item in package["items"]:
        children = item.get("children", [])
        for caption in [x for x in children if "over" in x]:
            tab = next((x for x in children if x.get("name") == caption["over"]), None)
            at = f"{where}/{item['name']}.{caption['name']}"
            if not tab or "related" not in tab:
                raise DescriptionError(f"{at}: {caption['over']} is no tab of {item['name']}")
            if caption.get("kind", "text") != "text":
                raise DescriptionError(f"{at}: a tab's caption is a text")
            (x, y), (w, h) = tab.get("xy", [0, 0]), tab.get("size", DEFAULT_SIZE)
            caption.update(caption_box(x, y, w, h))
            shown = caption.pop("while", None)
            if shown:
                related = tab["related"]
                pages = next((c["pages"] for c in item.get("controllers", []) if c["name"] == related["controller"]), [])
                if related["page"] not in pages:
                    raise DescriptionError(f"{at}: {tab['name']} selects no page of its controller")
                chosen = pages.index(related["page"])
                if shown not in ("up", "selected"):
                    raise DescriptionError(f"{at}: shown while {shown}, not up or selected")
                caption["gear"] = {"controller": related["controller"],
                                   "pages": [chosen] if shown == "selected" else [i for i in range(len(pages)) if i != chosen]}
            # A tab hidden on some pages hides its caption with it.
            if "gear" in tab:
                own = caption.get("gear", [])
                caption["gear"] = (own if isinstance(own, list) else [own]) + (
                    tab["gear"] if isinstance(tab["gear"], list) else [tab["gear"]])
            del caption["over"]
            children.remove(caption)
            children.insert(children.index(tab) + 1, caption)


def set_dots_aside(packages):
    """Takes out the red dots an overlay lays on a sibling (`"on": "<holder>"`), which mark that
    sibling: the layout places them by their holder, after it has placed the holder. Returns
    [(package name, item, dot)]."""
    aside = []
    for name, package in packages.items():
        for item in package["items"]:
            children = item.get("children", [])
            for dot in [x for x in children if "on" in x]:
                children.remove(dot)
                aside.append((name, item, dot))
    return aside


def place_dots(packages, aside):
    """Each red dot set aside stands in its holder's top right corner, drawn just after it, and shows
    on the holder's pages unless it has pages of its own."""
    items = items_by_url(packages.values())
    for name, item, dot in aside:
        children = item.setdefault("children", [])
        holder = next((x for x in children if x.get("name") == dot["on"]), None)
        at = f"{name}/{item['name']}.{dot['name']}"
        if not holder or "xy" not in holder:
            raise DescriptionError(f"{at}: {dot['on']} is no placed sibling")
        (x, y), (w, h) = holder["xy"], holder.get("size") or items.get(holder.get("src"), {}).get("size", DEFAULT_SIZE)
        sx = holder.get("scale", [1, 1])[0]
        dw = (dot.get("size") or items.get(dot.get("src"), {}).get("size", DEFAULT_SIZE))[0]
        dot["xy"] = [int(round(x + w * sx - dw)), int(y)]
        for key in ("gear", "group"):
            if key in holder and key not in dot:
                dot[key] = holder[key]
        del dot["on"]
        children.insert(children.index(holder) + 1, dot)


def box_of(child, items):
    """A placed child's box as drawn in its parent: [x, y, w, h]."""
    (x, y), (w, h) = child.get("xy", [0, 0]), child.get("size") or items.get(child.get("src"), {}).get(
        "size", DEFAULT_SIZE)
    sx, sy = child.get("scale", [1, 1])
    w, h = w * sx, h * sy
    if child.get("anchor"):
        px, py = child.get("pivot", [0, 0])
        x, y = x - w * px, y - h * py
    return [x, y, w, h]


def overlap(a, b):
    """Whether two boxes share an area."""
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def holds(a, b):
    """Whether box a holds box b whole."""
    return a[0] <= b[0] and a[1] <= b[1] and a[0] + a[2] >= b[0] + b[2] and a[1] + a[3] >= b[1] + b[3]


def pages_shown(child, groups):
    """The pages of each controller a child shows on, by its display gears and its group's:
    {controller: set of pages}; a controller it does not follow is absent."""
    shown = {}
    gears = []
    for owner in (child, groups.get(child.get("group"), {})):
        value = owner.get("gear")
        gears += value if isinstance(value, list) else [value] if value else []
    for gear in gears:
        controller = gear.get("controller")
        if controller:
            pages = set(gear.get("pages", []))
            shown[controller] = shown[controller] & pages if controller in shown else pages
    return shown


def meet(a, b, groups, pages, items):
    """Whether two children show at once on a shared area, on some page of their controllers (`pages`:
    controller -> page count) and at the place their position gears give them there."""
    pa, pb = pages_shown(a, groups), pages_shown(b, groups)
    moved = sorted({x["gearXY"]["controller"] for x in (a, b) if x.get("gearXY")} & set(pages))
    choices = [[]]
    for controller in moved:
        choices = [c + [(controller, p)] for c in choices for p in range(pages[controller])]
    for choice in choices:
        chosen = dict(choice)
        shown = {c: pa.get(c, set(range(pages.get(c, 0)))) & pb.get(c, set(range(pages.get(c, 0))))
                 for c in pa.keys() | pb.keys()}
        if any(not shown[c] if c not in chosen else chosen[c] not in shown[c] for c in shown):
            continue
        boxes = []
        for x in (a, b):
            gear = x.get("gearXY")
            placed = dict(x)
            if gear and gear["controller"] in chosen and chosen[gear["controller"]] < len(gear.get("xy", [])):
                placed["xy"] = gear["xy"][chosen[gear["controller"]]]
            boxes.append(box_of(placed, items))
        if overlap(*boxes):
            return True
    return False


def check_backings(package, packages):
    """A backing (a child an overlay adds "below" another) lies under every sibling it overlaps that
    can show with it, but for its grounds: a background of the component (a fill, or a child covering
    the whole component), and a sibling other than a text or list that holds the backing whole (a
    count's band on its icon)."""
    items = items_by_url(packages)
    for item in package["items"]:
        children = item.get("children", [])
        groups = {c["name"]: c for c in children if c.get("kind") == "group"}
        pages = {c["name"]: len(c["pages"]) for c in item.get("controllers", [])}
        size = item.get("size", DEFAULT_SIZE)
        for n, backing in enumerate(children):
            below = backing.pop("below", None)
            if below is None:
                continue
            box = box_of(backing, items)
            for under in children[:n]:
                if under.get("kind") == "group" or not meet(backing, under, groups, pages, items):
                    continue
                other = box_of(under, items)
                if layout.FILLS.match(under["name"]) or covers(under, size, items):
                    continue
                if under.get("kind") not in TEXT_KINDS | {"list"} and holds(other, box):
                    continue
                raise DescriptionError(f"{package['name']}/{item['name']}: the backing {backing['name']} below "
                                       f"{below} lies over {under['name']}, which it overlaps")


def set_marks_aside(packages):
    """Takes out the marks an overlay adds on a sibling (`"marks": "<item>"`: a ring, rim, dimmer,
    veil or lock of that sibling's state), which the layout leaves out: place_marks lays them over
    their item once it is placed. Returns [(package name, item, mark)]."""
    aside = []
    for name, package in packages.items():
        for item in package["items"]:
            children = item.get("children", [])
            for mark in [x for x in children if "marks" in x]:
                at = f"{name}/{item['name']}.{mark['name']}"
                for key in ("xy", "size", "scale", "below"):
                    if key in mark:
                        raise DescriptionError(f"{at}: a mark takes the box of its item, not the {key} given")
                children.remove(mark)
                aside.append((name, item, mark))
    return aside


def place_marks(packages, aside):
    """Each mark set aside takes its item's box and draws just over it, over the marks laid on it
    before, shown only where its item is."""
    items = items_by_url(packages.values())
    laid = set()
    for name, item, mark in aside:
        children = item.setdefault("children", [])
        marked = next((x for x in children if x.get("name") == mark["marks"]), None)
        at = f"{name}/{item['name']}.{mark['name']}"
        if not marked or "xy" not in marked or marked.get("kind") == "group":
            raise DescriptionError(f"{at}: {mark['marks']} is no placed sibling to mark")
        x, y, w, h = box_of(marked, items)
        if w <= 0 or h <= 0:
            raise DescriptionError(f"{at}: {mark['marks']} has no box to mark")
        mark["xy"], mark["size"] = [int(round(x)), int(round(y))], [int(round(w)), int(round(h))]
        if "gear" in marked:
            own = mark.get("gear", [])
            mark["gear"] = (own if isinstance(own, list) else [own]) + (
                marked["gear"] if isinstance(marked["gear"], list) else [marked["gear"]])
        if "group" in marked and "group" not in mark:
            mark["group"] = marked["group"]
        index = children.index(marked) + 1
        while index < len(children) and id(children[index]) in laid:
            index += 1
        del mark["marks"]
        laid.add(id(mark))
        children.insert(index, mark)


def add_parts(package, packages):
    """Every button item and every button child of kind "button" gets its parts (button_parts); an
    instance of a button item has them from its item, which has an icon loader when any instance of it
    in `packages` is given an icon, and a tab's looks when its instances are tabs. A tab (a button
    related to a page of a controller) is a radio button. Every progress bar item and child gets its
    track and bar (progress_parts)."""
    iconed, tabs = set(), set()
    items = items_by_url(packages)

    def given_icons(children):
        for x in children:
            if "related" in x:
                x.setdefault("mode", "radio")
            if "src" in x and "icon" in x:
                iconed.add(x["src"])
            if "src" in x and "related" in x:
                tabs.add(x["src"])
            given_icons(x.get("children", []))

    for other in packages:
        for item in other["items"]:
            given_icons(item.get("children", []))

    def parts(button, size, icon, tab):
        # A plain button that shows no picture of its own gets a face; one as big as the screen is a
        # window a tap anywhere on closes.
        face = not tab and not icon and not draws_own_picture(button, size, items) and (
            size[0] < layout.SCREEN[0] or size[1] < layout.SCREEN[1])
        button_parts(button, size, icon, tab, face)

    def walk(children):
        for x in children:
            if x.get("kind") == "button" and "src" not in x:
                parts(x, x.get("size", DEFAULT_SIZE), "icon" in x, "related" in x)
            if x.get("kind") == "progressbar" and "src" not in x:
                progress_parts(x, x.get("size", DEFAULT_SIZE), items)
            walk(x.get("children", []))

    for item in package["items"]:
        if item.get("extends") == "button":
            url = "ui://" + package["id"] + item["id"]
            parts(item, item["size"], "icon" in item or url in iconed, url in tabs)
        if item.get("extends") == "progressbar":
            progress_parts(item, item["size"], items)
        walk(item.get("children", []))


def corner_captions(package, packages):
    """The header's back, close and help buttons that show neither a caption nor a picture of their
    own get CORNER_CAPTIONS, as the default of their title's place "label"."""
    items = items_by_url(packages)
    for item in package["items"]:
        for x in item.get("children", []):
            caption = CORNER_CAPTIONS.get(x.get("name"))
            button = items.get(x["src"]) if "src" in x else x
            if not caption or not button or "title" in x or "icon" in x:
                continue
            if x.get("kind") != "button" and button.get("extends") != "button":
                continue
            w, h = x.get("size") or button.get("size", DEFAULT_SIZE)
            if not draws_own_picture(button, [w, h], items):
                x["title"] = per_language(caption, lambda text: "{label=%s}" % text)


def per_language(caption, make):
    """A caption made from a text, or from each language's text of a caption given per language."""
    if isinstance(caption, dict):
        return {language: make(text) for language, text in caption.items()}
    return make(caption)


def caption_words(text):
    """The words of a caption: its text without the template's place names ("{label=詳情}" gives 詳情)."""
    return re.sub(r"\{\w+=", "", text).replace("}", "")


def has_words(text):
    """Whether a caption holds words written in a language's own script: a letter beyond the Latin
    ones (the abbreviations "Lv." and "VIP", numbers and signs read alike in every language)."""
    return any(c.isalpha() and not c.isascii() for c in caption_words(text))


def check_captions(package):
    """Rejects a caption (a text's `text`, a label's or button's `title`, a look gear's text) with words
    that is not given in every shipped language, {"cn": …, "hk": …, "kro": …, "en": …}, or that gives
    a language not shipped: the player of a language without it would read another's."""
    def check(value, at):
        if isinstance(value, str):
            if has_words(value):
                raise DescriptionError(f"{at}: the caption \"{value}\" needs a text per language {'/'.join(LANGUAGES)}")
            return
        if not isinstance(value, dict):
            raise DescriptionError(f"{at}: a caption is a text or a text per language")
        for language in LANGUAGES:
            if not isinstance(value.get(language), str):
                raise DescriptionError(f"{at}: the caption {json.dumps(value, ensure_ascii=False)} gives no "
                                       f"text in {language}")
        for language in set(value) - set(LANGUAGES):
            raise DescriptionError(f"{at}: the caption gives the language {language}, which is not shipped")

    def walk(node, at):
        for key in ("text", "title"):
            if key in node:
                check(node[key], f"{at} {key}")
        looks = node.get("gearLook")
        for gear in looks if isinstance(looks, list) else [looks] if looks else []:
            for page, look in enumerate(gear.get("looks", [])):
                if isinstance(look, dict) and "text" in look:
                    check(look["text"], f"{at} gearLook page {page}")
        for child in node.get("children", []):
            walk(child, f"{at}.{child.get('name')}")
    for item in package["items"]:
        walk(item, package["name"] + "/" + item["name"])


def mark_markup(package, markup, where):
    """The text children that markup lists (a path of child names joined with '.') render bracket
    tags."""
    items = {item["name"]: item for item in package["items"]}
    for name, fields in markup.items():
        item = items.get(name)
        if not item:
            raise DescriptionError(f"{where}: no component {name}")
        for field in fields:
            child = item
            for step in field.split("."):
                child = next((x for x in child.get("children", []) if x.get("name") == step), None)
                if child is None:
                    break
            if not child or child.get("kind") != "text":
                raise DescriptionError(f"{where}: {name}.{field} is not a text child")
            child["ubb"] = True


def check_gears(package):
    """Rejects a gear whose controller its parent lacks, a display gear's page past the controller's
    pages, and more positions or looks than the controller has pages: such a gear would never apply."""
    def walk(owner, where):
        pages = {c["name"]: len(c["pages"]) for c in owner.get("controllers", [])}
        for child in owner.get("children", []):
            at = f"{where}.{child['name']}"
            gears = []
            for key in ("gear", "gearLook"):
                value = child.get(key)
                gears += [(key, g) for g in (value if isinstance(value, list) else [value] if value else [])]
            if child.get("gearXY"):
                gears.append(("gearXY", child["gearXY"]))
            for key, gear in gears:
                controller = gear.get("controller")
                if controller == "button" and owner.get("extends") == "button":
                    continue
                if controller not in pages:
                    raise DescriptionError(f"{at}: {key} follows {controller}, which {where} has no controller of")
                count = pages[controller]
                listed = {"gear": gear.get("pages", []), "gearXY": range(len(gear.get("xy", []))),
                          "gearLook": range(len(gear.get("looks", [])))}[key]
                if any(not isinstance(p, int) or p < 0 or p >= count for p in listed):
                    raise DescriptionError(f"{at}: {key} names a page past the {count} of {controller}")
            if child.get("children"):
                walk(child, at)
    for item in package["items"]:
        walk(item, package["name"] + "/" + item["name"])


FILL_METHODS = {"horizontal", "vertical", "radial90", "radial180", "radial360"}


def check_fills(package):
    """Rejects an image or loader given a fill amount without a fill method (an image's `fill`, a
    loader's `fillMethod`) or with a method the toolkit has not: it would show the whole picture
    whatever the amount."""
    def walk(owner, where):
        for child in owner.get("children", []):
            at = f"{where}.{child['name']}"
            key = {"image": "fill", "loader": "fillMethod"}.get(child.get("kind"))
            if key and key in child and child[key] not in FILL_METHODS:
                raise DescriptionError(f"{at}: the fill method {child[key]} is none of {sorted(FILL_METHODS)}")
            if key and "fillAmount" in child and key not in child:
                raise DescriptionError(f"{at}: a fill amount without a fill method ({key})")
            walk(child, at)
    for item in package["items"]:
        walk(item, package["name"] + "/" + item["name"])


def check_text_sizes(package):
    """Rejects a text given a font size below MIN_TEXT_SIZE, by its `fontSize` or a size tag of its
    text or title."""
    def walk(owner, where):
        for child in owner.get("children", []):
            at = f"{where}.{child['name']}"
            sizes = [child["fontSize"]] if isinstance(child.get("fontSize"), (int, float)) else []
            for key in ("text", "title"):
                if isinstance(child.get(key), str):
                    sizes += [int(n) for n in SIZE_TAG.findall(child[key])]
            small = [n for n in sizes if n < MIN_TEXT_SIZE]
            if small:
                raise DescriptionError(f"{at}: the font size {small[0]} is below the readable {MIN_TEXT_SIZE}")
            walk(child, at)
    for item in package["items"]:
        walk(item, package["name"] + "/" + item["name"])


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def builtin_source(packages):
    out = ["// Generated from the UI package descriptions; do not edit.",
           '#include "ui/bindings/BuiltinPackages.h"', "", "namespace Bnd {", "", "namespace {", "",
           "struct Builtin {", "    std::string_view path;", "    std::string_view text;", "};", "",
           "const Builtin kPackages[] = {"]
    for name, text in packages:
        if ")bnd\"" in text:
            raise DescriptionError(f"{name}: the package text holds the literal's end")
        out.append('    {"bnd/%s", R"bnd(%s)bnd"},' % (name, text))
    out += ["};", "", "}  // namespace", "",
            "std::optional<std::string_view> builtinPackage(std::string_view path) {",
            "    for (const auto& p : kPackages)", "        if (p.path == path) return p.text;",
            "    return std::nullopt;", "}", "",
            "std::vector<std::string_view> builtinPackagePaths() {", "    std::vector<std::string_view> paths;",
            "    for (const auto& p : kPackages) paths.push_back(p.path);", "    return paths;", "}", "",
            "}  // namespace Bnd", ""]
    return "\n".join(out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("descriptions", nargs="+")
    args = parser.parse_args(argv)
    descs, overlays, markups = {}, {}, {}
    try:
        for path in args.descriptions:
            desc = load(path)
            check(desc, path)
            descs[desc["package"]] = desc
            overlay_path = path[: -len(".json")] + ".overlay.json"
            overlays[desc["package"]] = load(overlay_path) if os.path.exists(overlay_path) else {}
            check_overlay(desc, overlays[desc["package"]])
            markup_path = path[: -len(".json")] + ".markup.json"
            if os.path.exists(markup_path):
                markups[desc["package"]] = (load(markup_path), markup_path)
        packages, built = [], {}
        for name, desc in sorted(descs.items()):
            base = os.path.join(args.out, "ui", "bindings", name, name + "Bindings")
            write(base + ".h", header(desc))
            write(base + ".cpp", source(desc))
            if desc.get("registered"):
                built[name] = package_file(desc, overlays[name], descs)
        # The buttons' parts take the size the layout gives their button.
        layout.mark_dots(built)
        dots = set_dots_aside(built)
        marks = set_marks_aside(built)
        layout.place(built, overlays)
        place_dots(built, dots)
        place_marks(built, marks)
        for name, package in built.items():
            check_text_sizes(package)
            corner_captions(package, built.values())
            add_parts(package, built.values())
            place_captions(package, name)
            if name in markups:
                mark_markup(package, *markups[name])
            packagepictures.give_pictures(package)
            check_gears(package)
            check_fills(package)
            check_backings(package, built.values())
            check_captions(package)
        for name, package in built.items():
            text = json.dumps(package, separators=(",", ":"))
            write(os.path.join(args.out, "ui", "packages", "bnd", name + ".ui.json"), text + "\n")
            packages.append((name, text))
        write(os.path.join(args.out, "ui", "bindings", "BuiltinPackages.cpp"), builtin_source(packages))
    except (DescriptionError, KeyError, ValueError) as e:
        print("bindgen: " + str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
