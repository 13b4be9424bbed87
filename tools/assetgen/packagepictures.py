"""Gives the images of the built UI packages their pixels: every image child without a picture of
its own gets an image item of its package, and every image item a small PNG (base64, key "png"),
drawn by the child's role: a red dot is a red disc, a bar a filled bar, a background a framed panel,
anything else a framed tile with a disc, in a colour of its own name. A movie clip child without
frame pictures gets CLIP_FRAMES image items of its package ("pictures"), a ring that pulses over
what lies under it.

    give_pictures(package)   a package file (changed in place)

A picture is at most MAX_SIDE pixels on a side (a panel a third of its box, so its frame stays
thin); the painter scales it to the image's box.
"""

import base64
import math
import re
import zlib

import picturegen

MAX_SIDE = 96
PANEL_SCALE = 3
DEFAULT_SIZE = [100, 100]
RED = re.compile(r"(^|_)red|red$|redpoint|^mcred\d*_", re.I)
BAR = re.compile(r"(progress|bar|hp)", re.I)
PANEL = re.compile(r"(bg|^di$|_di$|map|frame|mask)", re.I)
STAR = re.compile(r"star(?!t)", re.I)
VIP = re.compile(r"^vip(\d+)$", re.I)
# An icon shows what it stands for: a coin for gold and a cost, a paw, a gift for a reward box, a
# house for a shop, a letter for mail.
ROLE_SHAPES = ((re.compile(r"gold|coin|cost", re.I), "coin"), (re.compile(r"paw", re.I), "paw"),
               (re.compile(r"gift|rewardbox", re.I), "gift"), (re.compile(r"diamond", re.I), "gem"),
               (re.compile(r"shop$", re.I), "house"), (re.compile(r"mail", re.I), "letter"))
BADGE_GOLD = bytes([255, 196, 77, 255])
BADGE_RIM = bytes([150, 95, 20, 255])
STAR_GOLD = bytes([255, 200, 60, 255])
STAR_RIM = bytes([150, 95, 20, 255])
CLIP_FRAMES = 2
CLIP_INTERVAL = 0.5
DOT_RED = bytes([226, 38, 38, 255])
DOT_RIM = bytes([255, 255, 255, 255])
CLEAR = bytes(4)


def disc(width, height):
    """A red disc with a white rim, clear around it."""
    radius = min(width, height) / 2
    rim = max(1, round(radius / 7))
    rows = []
    for y in range(height):
        outer = min(picturegen.disc_half(y, height, radius), width // 2)
        inner = min(picturegen.disc_half(y, height, radius - rim), outer)
        left = (width - 2 * outer) // 2
        rows.append(picturegen.span_row([(CLEAR, left), (DOT_RIM, outer - inner), (DOT_RED, 2 * inner),
                                         (DOT_RIM, outer - inner), (CLEAR, width - left - 2 * outer)]))
    return rows


def star(width, height, name=None):
    """A gold five-pointed star with a dark rim, clear around it, so a row of stars reads as stars."""
    cx, cy, outer = width / 2, height / 2, min(width, height) / 2
    points = [(cx + r * math.sin(i * math.pi / 5), cy - r * math.cos(i * math.pi / 5))
              for i, r in enumerate([outer, outer * 0.45] * 5)]

    def inside(x, y):
        hit = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    rim = max(1, round(outer / 8))
    def pixel(x, y):
        if not inside(x + 0.5, y + 0.5):
            return CLEAR
        near_edge = any(not inside(x + 0.5 + dx, y + 0.5 + dy) for dx, dy in ((rim, 0), (-rim, 0), (0, rim), (0, -rim)))
        return STAR_RIM if near_edge else STAR_GOLD

    return [picturegen.span_row(picturegen.runs_of([pixel(x, y) for x in range(width)])) for y in range(height)]


def framed(width, height, fill, frame, edge):
    """A rectangle of one colour inside a frame `edge` pixels wide (at most half its thinner side)."""
    edge = min(edge, min(width, height) // 2)
    rows = []
    for y in range(height):
        if y < edge or y >= height - edge:
            rows.append(picturegen.span_row([(frame, width)]))
        else:
            rows.append(picturegen.span_row([(frame, edge), (fill, width - 2 * edge), (frame, edge)]))
    return rows


def bar(width, height, name):
    """A bar filled end to end, with a darker edge."""
    colour, frame, _ = picturegen.shades(name)
    return framed(width, height, colour, frame, max(1, min(width, height) // 8))


def panel(width, height, name):
    """A light panel with a darker frame of one pixel."""
    _, frame, light = picturegen.shades(name)
    return framed(width, height, light, frame, 1)


def ring(width, height, name, frame):
    """A ring of the name's colour at the edge of the box, clear inside; later frames are thicker."""
    colour, _, _ = picturegen.shades(name)
    radius = min(width, height) / 2
    inner_radius = radius * (0.85 - 0.1 * frame)
    rows = []
    for y in range(height):
        outer = min(picturegen.disc_half(y, height, radius), width // 2)
        inner = min(picturegen.disc_half(y, height, inner_radius), outer)
        left = (width - 2 * outer) // 2
        rows.append(picturegen.span_row([(CLEAR, left), (colour, outer - inner), (CLEAR, 2 * inner),
                                         (colour, outer - inner), (CLEAR, width - left - 2 * outer)]))
    return rows


def vip_badge(width, height, name):
    """A gold badge with a dark rim that reads "VIP" and its level."""
    edge = min(max(1, min(width, height) // 10), min(width, height) // 2)
    cells = picturegen.number_cells("VIP" + VIP.match(name).group(1), width, height)
    rows = []
    for y in range(height):
        if y < edge or y >= height - edge:
            spans = [(BADGE_RIM, width)]
        else:
            spans = [(BADGE_RIM, edge), (BADGE_GOLD, width - 2 * edge), (BADGE_RIM, edge)]
        rows.append(picturegen.span_row(picturegen.with_cells(spans, y, cells, picturegen.INK)))
    return rows


def clip_frame(name, size, frame):
    """The PNG of a movie clip's frame `frame` shown at `size`."""
    w, h = max(1, int(size[0])), max(1, int(size[1]))
    scale = min(1.0, MAX_SIDE / max(w, h))
    w, h = max(1, round(w * scale)), max(1, round(h * scale))
    return base64.b64encode(picturegen.encode(w, h, ring(w, h, name, frame))).decode("ascii")


def picture(name, size):
    """The PNG of an image named `name` shown at `size`."""
    kind = (disc if RED.search(name) else vip_badge if VIP.match(name) else star if STAR.search(name)
            else bar if BAR.search(name) else panel if PANEL.search(name) else None)
    w, h = max(1, int(size[0])), max(1, int(size[1]))
    # A panel's frame stays thin: it is drawn at most PANEL_SCALE times its picture.
    scale = min(1.0, (max(w, h) / PANEL_SCALE if kind is panel else MAX_SIDE) / max(w, h))
    w, h = max(1, round(w * scale)), max(1, round(h * scale))
    shape = next((shape for pattern, shape in ROLE_SHAPES if pattern.search(name)), None) if not kind else None
    rows = (disc(w, h) if kind is disc else kind(w, h, name) if kind
            else picturegen.shaped_tile(w, h, name, shape) if shape else picturegen.tile(w, h, name))
    return base64.b64encode(picturegen.encode(w, h, rows)).decode("ascii")


def new_id(package, name, taken):
    """An item id of six letters and digits, the same for the same name on every run."""
    value = zlib.crc32((package["name"] + "/" + name).encode())
    while True:
        text, v = "", value
        for _ in range(5):
            text, v = "0123456789abcdefghijklmnopqrstuvwxyz"[v % 36] + text, v // 36
        if "p" + text not in taken:
            return "p" + text
        value = (value * 31 + 7) % 4294967296


def give_pictures(package):
    items = package["items"]
    taken = {item["id"] for item in items} | {item["name"] for item in items}
    added = []

    def new_image(name, size, **extra):
        while name in taken:
            name += "_"
        item_id = new_id(package, name, taken)
        taken.update({name, item_id})
        added.append({"id": item_id, "name": name, "type": "image", "size": list(size), **extra})
        return "ui://" + package["id"] + item_id

    def give(owner, children, role):
        """Pictures for the children of `owner`, and for those of its plain children, which are
        named by their holder (the dot "mc" of a red point "mcRed1" is a red dot)."""
        for child in children:
            size = child.get("size", DEFAULT_SIZE)
            name = owner + "_" + child["name"]
            if child.get("kind") == "image" and "src" not in child:
                child["src"] = new_image(name, size, role=role + child["name"])
            if child.get("kind") == "movieclip" and "src" not in child and "pictures" not in child:
                child["pictures"] = [new_image(f"{name}_{n}", size, png=clip_frame(name, size, n))
                                     for n in range(child.get("frames", CLIP_FRAMES))]
                child.setdefault("interval", CLIP_INTERVAL)
            if "src" not in child and child.get("children"):
                give(name, child["children"], child["name"] + "_")

    for item in items:
        give(item["name"], item.get("children", []), "")
    items += added
    for item in items:
        if item.get("type") == "image" and "png" not in item:
            item["png"] = picture(item.pop("role", item["name"]), item.get("size", DEFAULT_SIZE))
