"""Places the children of the built UI packages and sizes their components, by kind and role.

A window is the screen's size: its background fills it, the title sits at the top, the back and
close buttons in their corners, and the rest flows in rows below, lists sharing the height left (a
list or panel taller than its place is cut to it and scrolls; pages of one controller share one place). A
dialog (a window its class shows as a pop-up: one its package's overlay lists in "@dialogs", without a
back button) is a panel in the middle of the screen, unless its overlay places all it holds. An item is as big
as what it holds, flowed in rows of at most ROW_WIDTH; an icon item's counts sit on its icon.
A place or size an overlay gives (its `xy` and `size` keys) is kept, but for a list taller than its place;
a plain child it places without a size takes the size of its kind and role, and the rows flow around
the children it places (on the pages they show on), also where they are drawn smaller.

    place(packages, overlays)   packages: name -> package file (changed in place)
"""

import re

SCREEN = (750, 1334)
ROW_WIDTH = 700
GAP = 8
MARGIN = 20
HEADER = 100
# The top bar's band: the fixed top bar (gold and diamonds) stays over every full-screen window.
TOP_BAR = 120
CORNER = 72
DIALOG_WIDTH = 640
CARD_WIDTH = 160
FRAME_COLOR = "#fff3ead8"

FILLS = re.compile(r"^(bg\d*|img_bg\d*|mc_bg\d*|bg_\w+|\w+_bg|mc_\w*imagebg|imgbg|bgimg)$", re.I)
RED = re.compile(r"(^|_)(red|mcred\d*|redpoint\w*)$|^mcred\d*$|^mc_red\w*$|^img_red\w*$", re.I)
# Badges named after their key ("red_Task") or ending in "Red" ("mc_secSenceRed"), by case: they stand
# on the corner of the sibling they name (red_Task on btn_task), else in the corner too.
RED_NAME = re.compile(r"^red_[A-Za-z]|[a-z]Red\d*$")
TITLES = {"txt_title", "title", "txt_titlename"}
# Texts that hold a sentence or more.
LONG = re.compile(r"(msg|desc|des|tips?|content|info|miaoshu|effect|detail|rule|notice|story|intro)", re.I)
# Texts that hold a few characters: counts, levels, times.
SHORT = re.compile(r"(num|count|lv|level|time|cost|price|rank|star|index|per|percent|value)", re.I)
ICONS = re.compile(r"(^loader|^img_icon|^icon$|^mc_item$|^itemmc$|icon)", re.I)
WINDOW_NAME = re.compile(r"(View|UI|Ui|Window|Box|Panel|Dialog|Layer)$")


class Layout:
    def __init__(self, packages, overlays):
        self.packages = packages
        self.overlays = overlays
        self.items = {}
        for name, package in packages.items():
            for item in package["items"]:
                self.items["ui://" + package["id"] + item["id"]] = (name, item)
                self.items["ui://" + name + "/" + item["name"]] = (name, item)
        # The windows their classes show as pop-ups, by package.
        self.dialogs = {(package, name) for package, overlay in overlays.items()
                        for name in overlay.get("@dialogs", [])}
        self.sizes = {}
        # The children placed by an overlay whose size the layout guessed from their kind.
        self.guessed = set()
        self.referenced = set()
        for package in packages.values():
            for item in package["items"]:
                for child in item.get("children", []):
                    for key in ("src", "defaultItem"):
                        if isinstance(child.get(key), str) and child[key] in self.items:
                            self.referenced.add(id(self.items[child[key]][1]))

    def fixed_size(self, package, item):
        return self.overlays.get(package, {}).get(item["name"], {}).get("size")

    def is_window(self, item):
        # A component no other one holds is a window when its name says so or it has a back or close
        # button.
        children = item.get("children", [])
        return (item.get("type", "component") == "component" and id(item) not in self.referenced
                and bool(children) and (bool(WINDOW_NAME.search(item["name"]))
                                        or any(c["name"] in ("btn_back", "btn_close") for c in children)))

    def size_of(self, url):
        found = self.items.get(url)
        if not found:
            return [100, 100]
        return self.item_size(*found)

    def item_size(self, package, item):
        key = id(item)
        if key in self.sizes:
            return self.sizes[key]
        self.sizes[key] = item.get("size", [100, 100])  # a component inside itself stops here
        if item.get("type", "component") != "component":
            size = item.get("size", [100, 100])
        else:
            size = self.arrange(package, item)
        item["size"] = size
        self.sizes[key] = size
        return size

    # The size a child asks for, before it is placed.
    def natural(self, child, parent_kind):
        name = child["name"]
        if child.get("kind") == "list":
            # A list keeps the size an overlay gives it, and still takes the layout of its rows.
            size = self.list_size(child, parent_kind)
            return list(child.get("size", size))
        if "size" in child:
            return list(child["size"])
        if "src" in child:
            size = list(self.size_of(child["src"]))
            return size
        kind = child.get("kind")
        low = name.lower()
        if kind in ("text", "richtext"):
            font = child.get("fontSize", 24)
            line = round(font * 1.4)
            if name in TITLES:
                return [ROW_WIDTH - 2 * CORNER - 40, round(font * 1.6)]
            if LONG.search(low):
                return [ROW_WIDTH - 40, line * 3]
            if kind == "richtext":
                # A rich text of a few words (a price with its icon) keeps to one line.
                return [font * 8, line]
            if SHORT.search(low):
                return [font * 4, line]
            return [font * 6, line]
        if kind == "inputtext":
            return [440, 56]
        if kind == "button" and ICONS.search(low):
            return [100, 100]
        if kind == "button":
            if low in ("btn_close", "btn_back", "btn_help", "btn_info") or low.startswith("btn_add"):
                return [CORNER, CORNER]
            return [180, 72]
        if kind == "progressbar":
            return [320, 32]
        if kind == "group":
            return [0, 0]
        if kind == "graph":
            return [64, 64]
        if RED.search(low):
            return [28, 28]
        return [100, 100]

    def list_size(self, child, parent_kind):
        row = self.size_of(child["defaultItem"]) if child.get("defaultItem") in self.items else None
        given = child.get("size")
        # Small items (rewards, icons) go in one line, as does a list given the height of about one of
        # them; a list inside an item shows a few of its rows.
        if row and row[0] <= CARD_WIDTH * 2 and (parent_kind != "window" or "reward" in child["name"].lower()) and (
                not given or given[1] < 2 * row[1]):
            child.setdefault("layout", "row")
            return [ROW_WIDTH - 2 * MARGIN, row[1]]
        if row and parent_kind != "window":
            return [ROW_WIDTH - 2 * MARGIN, row[1] * 3]
        return [ROW_WIDTH, 0]

    def arrange(self, package, item):
        """Places the children of a component and returns its size."""
        children = item.get("children", [])
        fixed = self.fixed_size(package, item)
        button = item.get("extends") == "button"
        if self.is_window(item):
            full = any(c["name"] == "btn_back" for c in children) or (package, item["name"]) not in self.dialogs
            self.arrange_window(package, item, children, full)
            # A dialog's opening and closing scale it about the screen's middle, not its corner.
            item.setdefault("pivot", [0.5, 0.5])
            return list(fixed or SCREEN)
        if item.get("extends") == "progressbar" and not fixed and not children:
            # A bare progress bar is as big as a bar (the builder gives it its track and bar).
            return [320, 32]
        sizes = [self.natural(c, item.get("extends")) for c in children]
        # A button's caption and icon cover it.
        if button:
            # A button is as big as what it holds; a bare one has room for a caption.
            size = list(fixed or [180, 72])
            if not fixed and any(c["name"] not in ("title", "icon") for c in children):
                size = self.flow(children, sizes, [0, 0, CARD_WIDTH, 0], measure=True, skip={"title", "icon"})
                size = [max(size[0], 64), max(size[1], 64)]
            for child in children:
                if child["name"] in ("title", "icon"):
                    self.put(child, [0, 0], size)
            self.flow(children, sizes, [0, 0, size[0], size[1]], skip={"title", "icon"})
            return size
        if len(children) == 4 and all(c.get("kind") == "loader" for c in children):
            return self.quarters(children, fixed or [SCREEN[0], SCREEN[1]])
        width = fixed[0] if fixed else None
        icon = any(ICONS.search(c["name"]) for c in children)
        limit = CARD_WIDTH if icon and len(children) <= 5 else ROW_WIDTH
        box = self.flow(children, sizes, [0, 0, width or limit, 0], measure=True)
        size = list(fixed or [max(box[0], 40), max(box[1], 40)])
        self.flow(children, sizes, [0, 0, size[0], size[1]], item_box=True)
        return size

    def quarters(self, children, size):
        """A big picture in four parts: the loaders tile the component two by two, edge to edge."""
        w, h = size[0] // 2, size[1] // 2
        for n, child in enumerate(children):
            self.put(child, [(n % 2) * w, (n // 2) * h], [w if n % 2 == 0 else size[0] - w, h if n < 2 else size[1] - h])
            child.setdefault("fill", "scaleFree")
        return list(size)

    def arrange_window(self, package, item, children, full):
        w, h = self.fixed_size(package, item) or SCREEN
        cover = [0, 0, w, h]
        if full:
            # The window's own header starts below the top bar; its background still fills the screen.
            frame = [0, TOP_BAR, w, h - TOP_BAR]
        else:
            # A dialog is wide enough for the rows of its lists, as far as the screen allows.
            rows = [self.size_of(c["defaultItem"])[0] for c in children
                    if c.get("kind") == "list" and c.get("defaultItem") in self.items and "xy" not in c]
            width = min(w - 2 * MARGIN, max([DIALOG_WIDTH] + [r + 2 * MARGIN for r in rows]))
            frame = [(w - width) // 2, 0, width, 0]
        sizes = [self.natural(c, "window") for c in children]
        top = frame[1] + HEADER
        content = [frame[0] + MARGIN, top, frame[2] - 2 * MARGIN, (h - top - MARGIN) if full else 0]
        if not full:
            used = self.flow(children, sizes, content, measure=True, header=True)
            if used[1] == 0:
                # A dialog whose overlay places all it holds keeps those places and has no panel of
                # the layout's; its header stands where a full window's does.
                self.arrange_window(package, item, children, True)
                return
            # It stands in the middle of the screen, one too tall for the space between the bars
            # just below the top bar.
            height = min(h - TOP_BAR - MARGIN, HEADER + used[1] + MARGIN)
            frame = [frame[0], max(TOP_BAR, (h - height) // 2), frame[2], height]
            content = [frame[0] + MARGIN, frame[1] + HEADER, frame[2] - 2 * MARGIN, height - HEADER - MARGIN]
        self.flow(children, sizes, content, header=True, frame=frame, cover=cover)
        if not full and not all(FILLS.match(c["name"]) for c in children) and not any(
                c["name"] == "frame" for c in children):
            # The dialog's panel, under everything it holds (a bare dim background has none, one the
            # overlay adds stands for it).
            panel = {"name": "frame", "kind": "graph", "xy": frame[:2], "size": frame[2:], "shape": "rect",
                     "fillColor": FRAME_COLOR}
            if item.get("opaque") is False:
                # A dialog that lets taps through (a toast) lets them through its panel too.
                panel["touchable"] = False
            children.insert(0, panel)

    def put(self, child, xy, size):
        child.setdefault("xy", [int(xy[0]), int(xy[1])])
        if "src" not in child or list(size) != list(self.size_of(child["src"])):
            child.setdefault("size", [int(size[0]), int(size[1])])

    def flow(self, children, sizes, box, measure=False, header=False, frame=None, cover=None, skip=(),
             item_box=False):
        """Flows the children into rows inside box [x, y, w, h]; a height of 0 grows with the rows.
        The header sits in `frame`, backgrounds and full layers cover `cover` (the frame by default).
        Returns the used [width, height]. With `measure`, nothing is placed. In an item's own box
        (`item_box`), a list taller than the box is cut to it and scrolls."""
        x0, y0, w, h = box
        frame = frame or [0, 0, w, h]
        fx, fy, fw, fh = frame
        cx, cy, cw, ch = cover or frame
        placed = {}
        rest = []
        for i, child in enumerate(children):
            name, low = child["name"], child["name"].lower()
            if "xy" in child and "size" not in child and "src" not in child and "over" not in child and (
                    name not in skip and child.get("kind") != "group"):
                # A plain child an overlay places but does not size takes the size of its kind and role.
                child["size"] = [int(sizes[i][0]), int(sizes[i][1])]
                self.guessed.add(id(child))
            if name in skip or "xy" in child or child.get("kind") == "group":
                continue
            if FILLS.match(name):
                placed[i] = ([cx, cy], [cw, ch])
            elif header and name == "btn_back":
                placed[i] = ([fx + 10, fy + 14], [CORNER, CORNER])
            elif header and name == "btn_close":
                placed[i] = ([fx + fw - CORNER - 10, fy + 14], [CORNER, CORNER])
            elif header and name == "btn_help":
                placed[i] = ([fx + fw - 2 * CORNER - 20, fy + 14], [CORNER, CORNER])
            elif header and name in TITLES:
                # Clear of the back button on its left and of the help and close buttons on its right.
                placed[i] = ([fx + CORNER + 30, fy + 24], [fw - 3 * CORNER - 90, sizes[i][1]])
            elif RED.search(low) or RED_NAME.search(name):
                # A red point stands in the top right corner; one made of a dot and its count keeps its size.
                dot = sizes[i] if "src" in child else [28, 28]
                placed[i] = ([fx + fw - dot[0] - 2, fy + 2], dot)
            elif h > 0 and "src" in child and list(sizes[i]) == [cw, ch]:
                # A layer as big as its component covers it (a scene's sky, street and shops).
                placed[i] = ([cx, cy], sizes[i])
            elif header and child.get("kind") == "component" and not child.get("children") and list(sizes[i]) == [cw, ch]:
                # So does a window's empty one, a container of effects played over the rest: it takes no touch.
                placed[i] = ([cx, cy], sizes[i])
                child.setdefault("touchable", False)
            elif h > 0 and "bottom" in low and "src" in child:
                # A bottom bar stands on the bottom edge.
                bottom_h = sizes[i][1]
                placed[i] = ([cx, cy + ch - bottom_h], [min(sizes[i][0], cw), bottom_h])
                h -= bottom_h + GAP
            else:
                rest.append(i)
        # A lone picture fills its item.
        if not header and h > 0 and len(rest) == 1 and children[rest[0]].get("kind") in ("loader", "image"):
            placed[rest[0]] = ([x0, y0], [w, h])
            rest = []
        # The counts of an icon item sit on its icon.
        icons = [i for i in rest if ICONS.search(children[i]["name"]) and children[i].get("kind") != "list"]
        badges = []
        if len(icons) == 1 and not header:
            badges = [i for i in rest if children[i].get("kind") in ("text", "richtext")
                      and SHORT.search(children[i]["name"].lower())][:2]
            rest = [i for i in rest if i not in badges]
        # Lists without a height, and those taller than the box, take the height left.
        lists = [i for i in rest if (children[i].get("kind") == "list" and (sizes[i][1] == 0 or 0 < h < sizes[i][1]))
                 or (0 < h < sizes[i][1] and self.panel(children[i]))]
        # Children shown on different pages of one controller share one place: a slot as wide as the
        # box, as tall as its tallest page (growing like a list when a page holds one).
        slots = self.page_slots(children, rest)
        slot_least, slot_one = {}, {}
        own = sizes
        if slots:
            sizes = list(sizes)
        for first, groups in slots.items():
            members = {i for g in groups for i in g}
            rest = [i for i in rest if i == first or i not in members]
            height = max(self.flow([children[i] for i in g], [sizes[i] for i in g], [0, 0, w, 0], measure=True)[1]
                         for g in groups)
            # A slot taller than the box takes the height left, as a list does.
            grows = any(i in lists for i in members) or 0 < h < height
            lists = [i for i in lists if i not in members] + ([first] if grows else [])
            sizes[first] = [w, 0 if grows else (min(height, h) if h > 0 else height)]
            if grows:
                # Where there is room, each page shows a whole row of each of its lists.
                def one_row(i):
                    item = self.items.get(children[i].get("defaultItem"))
                    if children[i].get("kind") == "list" and own[i][1] == 0 and item:
                        return [w, self.size_of(children[i]["defaultItem"])[1]]
                    return sizes[i]
                slot_one[first] = max(self.flow([children[i] for i in g], [one_row(i) for i in g], [0, 0, w, 0],
                                                measure=True)[1] for g in groups)
                # A slot that scrolls on one page still shows its pages without a list whole.
                slot_least[first] = max([self.flow([children[i] for i in g], [sizes[i] for i in g], [0, 0, w, 0],
                                                   measure=True)[1]
                                         for g in groups if not any(i in lists for i in g)] + [0])
        # A window's big panels are the pages of its tabs: they share one place.
        pages = [i for i in rest if header and i not in slots and "src" in children[i]
                 and sizes[i][0] >= 400 and sizes[i][1] >= 300]
        if len(pages) >= 2:
            rest = [i for i in rest if i not in pages[1:]]
            sizes = list(sizes)
            sizes[pages[0]] = [max(sizes[i][0] for i in pages), max(sizes[i][1] for i in pages)]
        else:
            pages = []
        width = max(w, 1)
        # A list shows at least a few of its rows.
        row_height = {i: self.size_of(children[i]["defaultItem"])[1]
                      if children[i].get("defaultItem") in self.items and i not in slots else 0 for i in lists}
        least = {i: 3 * row_height[i] or slot_least.get(i, 0) for i in lists}

        def rows(list_height):
            out, row, rw = [], [], 0
            for i in rest:
                s = list(sizes[i])
                if i in lists:
                    s = [min(s[0], width) if s[1] else width, max(list_height, least[i]) if list_height else 0]
                if "src" not in children[i]:
                    s[0] = min(s[0], width)
                if children[i].get("kind") == "list" and h > 0 and item_box:
                    # A list taller than its box scrolls in it rather than being drawn smaller.
                    s[1] = min(s[1], h)
                if h > 0 and s[1] > h and (children[i].get("kind") == "list" or self.panel(children[i])):
                    # So does a list or a panel taller than its box.
                    s[1] = h
                if row and rw + GAP + s[0] > width:
                    out.append(row)
                    row, rw = [], 0
                row.append((i, s))
                rw += (GAP if rw else 0) + s[0]
            if row:
                out.append(row)
            return out

        # Children an overlay placed are in the way: a row that would cross one goes below it.
        fixed = []
        for child in children:
            if "xy" in child and not self.aside(child):
                size = child.get("size") or (self.size_of(child["src"]) if "src" in child else [0, 0])
                if size[0] > 0 and size[1] > 0:
                    fixed.append((child["xy"][0], child["xy"][1], size[0], size[1], child))

        if h > 0:
            # Those at the foot of the box (a row of tabs) end the space the rows share.
            for fx_, fy_, fw_, fh_, _ in fixed:
                if y0 + h // 2 < fy_ < y0 + h and fx_ < x0 + width and x0 < fx_ + fw_:
                    h = min(h, fy_ - GAP - y0)

        def stack(rs, scale=1.0):
            # The rows' tops and heights as drawn at `scale`; the overlay's children keep their size.
            tops, y = [], y0
            for r in rs:
                rh = max(s[1] for _, s in r) * scale
                moved = True
                while moved:
                    moved = False
                    for fx_, fy_, fw_, fh_, other in fixed:
                        # A child shown on other pages of a controller than the whole row is not in its way.
                        if all(self.apart(children[i], other) for i, _ in r):
                            continue
                        if fy_ < y + max(rh, 1) and y < fy_ + fh_ and fx_ < x0 + width and x0 < fx_ + fw_:
                            y, moved = fy_ + fh_ + GAP, True
                tops.append((y, rh))
                y += rh + GAP * scale
            return tops, (y - GAP * scale - y0 if rs else 0)

        list_height = 240
        if h > 0 and lists:
            # The height left once everything but the lists is placed.
            spare = h - stack(rows(0))[1] - GAP * len(lists)
            if sum(least.values()) > spare:
                # Lists never take more than the height left: they share it and scroll. A slot keeps
                # room for its pages without a list, as far as the other lists keep their least.
                room = max(spare - 120 * (len(lists) - 1), 0)
                least = {i: min(slot_least.get(i, 0), room) for i in lists}
                # Each still shows one whole row where there is room for it.
                one = {i: max(row_height[i], least[i], slot_one.get(i, 0)) for i in lists}
                if sum(one.values()) <= spare:
                    least = one
            # Lists whose three rows take more than an even share keep them; the others share the rest.
            pending = list(lists)
            while pending:
                share = spare // len(pending)
                big = [i for i in pending if least[i] > share]
                if not big:
                    break
                spare -= sum(least[i] for i in big)
                pending = [i for i in pending if i not in big]
            list_height = max(120, spare // len(pending)) if pending else 120
        laid = rows(list_height)
        tops, used_h = stack(laid)
        used_w = max([sum(s[0] for _, s in r) + GAP * (len(r) - 1) for r in laid] + [0])
        if measure:
            return [used_w, used_h]
        # What does not fit a window's height is drawn smaller, its rows stacked again at that scale so
        # that those below an overlay's child stay below it.
        scale, drawn_h = 1.0, used_h
        for _ in range(8):
            if h <= 0 or drawn_h <= h or scale < 0.1:
                break
            scale *= h / drawn_h
            tops, drawn_h = stack(laid, scale)
        for r, (y, rh) in zip(laid, tops):
            x = x0
            for i, s in r:
                item = self.panel(children[i])
                if item and s[1] < item.get("size", [0, 0])[1]:
                    # A panel cut to its place scrolls in it.
                    item.setdefault("scroll", "vertical")
                placed[i] = ([x0 + (x - x0) * scale, y + (rh - s[1] * scale) / 2], s)
                if scale < 1:
                    children[i].setdefault("scale", [round(scale, 3), round(scale, 3)])
                x += s[0] + GAP
        for i in pages[1:]:
            placed[i] = (placed[pages[0]][0], self.natural(children[i], None))
            if scale < 1:
                children[i].setdefault("scale", [round(scale, 3), round(scale, 3)])
        for n, i in enumerate(badges):
            ix, iy = placed[icons[0]][0]
            iw, ih = placed[icons[0]][1]
            bh = sizes[i][1]
            placed[i] = ([ix, iy + ih - bh if n == 0 else iy], [iw, bh])
            children[i].setdefault("align", "right")
        for first, groups in slots.items():
            (sx, sy), box = placed.pop(first)
            for g in groups:
                self.flow([children[i] for i in g], [own[i] for i in g], [sx, sy, box[0], box[1]], item_box=item_box)
                for i in g:
                    if scale < 1:
                        child = children[i]
                        child["xy"] = [int(sx + (child["xy"][0] - sx) * scale), int(sy + (child["xy"][1] - sy) * scale)]
                        child.setdefault("scale", [round(scale, 3), round(scale, 3)])
        for i, (xy, s) in placed.items():
            if i in lists and children[i].get("size", [0, 0])[1] > s[1]:
                # A list sized taller than its place is cut to it.
                children[i]["size"] = [int(s[0]), int(s[1])]
            self.put(children[i], xy, s)
        return [used_w, used_h]

    def aside(self, child):
        """Whether a placed child leaves the rows alone: a group, or one at the origin that is a
        background, an empty container or a marker the overlay did not size (the layout guessed it)."""
        if child.get("kind") == "group":
            return True
        if list(child["xy"]) != [0, 0]:
            return False
        empty = child.get("kind") == "component" and not child.get("children")
        return bool(FILLS.match(child["name"])) or empty or id(child) in self.guessed

    def panel(self, child):
        """The item of a child that is a plain component (a panel), else None."""
        found = self.items.get(child.get("src"))
        if found and found[1].get("type", "component") == "component" and found[1].get(
                "extends", "component") == "component" and found[1].get("size", [0, 0])[1] >= 300:
            return found[1]
        return None

    @staticmethod
    def apart(a, b):
        """Whether two children show on pages of one controller that never meet."""
        ga, gb = a.get("gear"), b.get("gear")
        return (isinstance(ga, dict) and isinstance(gb, dict) and ga.get("controller") is not None
                and ga.get("controller") == gb.get("controller")
                and not set(ga.get("pages", [])) & set(gb.get("pages", [])))

    @staticmethod
    def page_slots(children, rest):
        """The children of `rest` that pages of one controller show apart, grouped by page, keyed by
        the first of them: {first: [[indices of a page], ...]}. Page sets that overlap another stay out.
        A child of a group shown on some pages belongs to those pages here; its own pages of another
        controller share a place inside them."""
        groups = {c["name"]: c.get("gear") for c in children if c.get("kind") == "group"}
        by = {}
        for i in rest:
            gear = children[i].get("gear") or {}
            outer = groups.get(children[i].get("group"))
            if isinstance(outer, dict) and outer.get("controller") and (
                    not isinstance(gear, dict) or outer["controller"] != gear.get("controller")):
                gear = outer
            if isinstance(gear, dict) and gear.get("controller") and gear.get("pages"):
                by.setdefault(gear["controller"], {}).setdefault(tuple(sorted(gear["pages"])), []).append(i)
        slots = {}
        for groups in by.values():
            chosen = []
            for pages in sorted(groups, key=len):
                if all(not set(pages) & set(other) for other in chosen):
                    chosen.append(pages)
            if len(chosen) >= 2:
                found = [groups[pages] for pages in chosen]
                slots[min(i for g in found for i in g)] = found
        return slots


def holder_of(dot, children):
    """The sibling a badge named after its key marks (red_Task, mc_secSenceRed, red_UnionDungeon on
    btn_task, btn_secSence, btn_dungeon), else None."""
    key = re.sub(r"^(mc|img)_", "", re.sub(r"^red_|Red\d*$", "", dot["name"]))
    # The key, then its tail from each capital on ("UnionDungeon", "Dungeon").
    keys = [key[i:].lower() for i in range(len(key)) if i == 0 or key[i].isupper()]
    by_key = {re.sub(r"^(btn|mc|com|img)_", "", c["name"]).lower(): c for c in children
              if c is not dot and not RED.search(c["name"].lower()) and not RED_NAME.search(c["name"])}
    return next((by_key[k] for k in keys if k in by_key), None)


def mark_dots(packages):
    """A badge named after its key that no overlay places marks the sibling it names: it stands on
    that sibling (as one an overlay lays with `"on"`)."""
    for package in packages.values():
        for item in package["items"]:
            children = item.get("children", [])
            for dot in children:
                if RED_NAME.search(dot["name"]) and not {"xy", "on"} & set(dot):
                    holder = holder_of(dot, children)
                    if holder:
                        dot["on"] = holder["name"]


def place(packages, overlays):
    layout = Layout(packages, overlays)
    for name in sorted(packages):
        for item in packages[name]["items"]:
            layout.item_size(name, item)
    # A text of a few words stays on one line and shrinks to its box; a picture fills its loader.
    for package in packages.values():
        for item in package["items"]:
            # Backgrounds draw under what they hold, whatever the order they were declared in.
            children = item.get("children", [])
            children[:] = ([c for c in children if FILLS.match(c["name"])]
                           + [c for c in children if not FILLS.match(c["name"])])
            for child in children:
                if child.get("kind") in ("text", "richtext") and not LONG.search(child["name"].lower()):
                    child.setdefault("singleLine", True)
                    child.setdefault("autoSize", "shrink")
                if child.get("kind") == "loader":
                    child.setdefault("fill", "scale")
            add_field_boxes(children)


def add_field_boxes(children):
    """An input field is drawn as a white box under it, unless a shape just round it already frames it."""
    for i in reversed(range(len(children))):
        field = children[i]
        if field.get("kind") != "inputtext" or "xy" not in field or "size" not in field:
            continue
        x, y = field["xy"]
        w, h = field["size"]
        framed = any(c.get("kind") == "graph" and "xy" in c and "size" in c and c["xy"][0] <= x and c["xy"][1] <= y
                     and c["xy"][0] + c["size"][0] >= x + w and c["xy"][1] + c["size"][1] >= y + h
                     and c["size"][0] <= w + 80 and c["size"][1] <= h + 60 for c in children[:i])
        if framed:
            continue
        # A box at least a finger high; a field as high keeps its own height.
        pad = max(0, (56 - h) // 2)
        box = {"name": field["name"] + "Box", "kind": "graph", "shape": "rect", "fillColor": "#ffffffff",
               "lineSize": 2, "lineColor": "#ff8d93a3", "xy": [x - 12, y - pad], "size": [w + 24, h + 2 * pad],
               "touchable": False}
        for key in ("gear", "group"):
            if key in field:
                box[key] = field[key]
        children.insert(i, box)
