#!/usr/bin/env python3
"""Makes the pictures the windows load by resource path, the same bytes on every run: a framed tile
with a disc in its middle, as big as the loaders of its kind show it (an icon, a figure, a quarter of
a background).

    picturegen.py --tables <folder of the readable config tables> --fixed <list of paths> --out <folder>

Writes <folder>/<path>.png for every item of TC_ITEM (<path> is ui/bags/icon/<id>, a hero item's under
ui/hero/icon/), for every picture a table column names, under the folder the client puts before it and
with the endings it adds (TABLE_PICTURES), and for every path of the fixed list (one a line, #
starts a comment; a word after a path names what the picture shows, a shape of SHAPES or "slot",
an empty place): the pictures
the code names itself.
"""

import argparse
import functools
import json
import os
import re
import struct
import sys
import zlib

ICON = (128, 128)
# The size of a picture by the folder it lies in (the first that its path starts with).
SIZES = (
    ("ui/bg/", (375, 667)),
    ("ui/mainscene/BG_", (375, 667)),
    ("ui/enter/bg", (375, 667)),
    ("ui/union/bg", (375, 667)),
    ("ui/pet/bg", (375, 667)),
    ("ui/hero/image/", (300, 400)),
    ("ui/hero/thumb/", (200, 260)),
    ("ui/apparel/thumb/", (200, 260)),
    ("ui/journey/image/", (256, 256)),
    ("ui/mainscene/", (180, 180)),
    ("ui/pet/image/", (256, 256)),
)
# A banner: a row of a list of activities, its name, period, phase and scores written over it.
BANNER = (356, 96)
HERO_ITEM = 2
ONE = ("",)
# A big background is drawn from four pieces.
BIG = ("_1", "_2", "_3", "_4")
# A figure and its young and grown pictures.
GROWN = ("", "_1", "_2")

# (table, column, folder, endings): the column's value, with each ending, is a picture under the folder.
TABLE_PICTURES = (
    ("tc_union_banner", "icon", "ui/union/icon/", ONE),
    ("tc_union_job", "icon", "ui/union/icon/", ONE),
    ("tc_union_construction", "icon", "ui/union/icon/", ONE),
    ("tc_hero_talent", "icon", "ui/hero/talent/", ONE),
    ("tc_hero_intimate_skill", "icon", "ui/hero/skillIcon/", ONE),
    ("tc_character_res", "img", "ui/hero/icon/", GROWN),
    ("tc_character_res", "img", "ui/hero/image/", GROWN),
    ("tc_character_res", "img", "ui/hero/thumb/", GROWN),
    ("tc_character_res", "background_img", "ui/bg/", BIG),
    ("tc_role_head_portrait", "icon", "ui/hero/icon/", ONE),
    ("tc_role_head_frame", "icon", "ui/hero/icon/", ONE),
    ("tc_fame_hall", "img", "ui/hero/image/", ONE),
    ("tc_system_unlock", "img", "ui/hero/image/", ONE),
    ("tc_union_boss", "img", "ui/hero/image/", ONE),
    ("tc_union_boss", "battle_img", "ui/bg/", BIG),
    ("tc_union_boss", "battle_furniture_img", "ui/bg/", BIG),
    ("tc_dungeon", "battle_img", "ui/bg/", BIG),
    ("tc_dungeon", "battle_furniture_img", "ui/bg/", BIG),
    ("tc_dungeon", "chapter_img", "ui/bg/", BIG),
    ("tc_dungeon_plot", "background_img", "ui/bg/", BIG),
    ("tc_travel_build", "background_img", "ui/bg/", BIG),
    ("tc_vip", "background_img", "ui/bg/", BIG),
    ("tc_build_base", "img", "ui/journey/image/", ONE),
    ("tc_build_coordinate", "img", "ui/journey/image/", ONE),
    ("tc_activity_type", "img", "ui/activity/", ONE),
    ("tc_activity_coordinate", "icon", "ui/activity/", ONE),
    ("tc_recharge_item", "icon", "ui/activity/", ONE),
    ("tc_apparel", "icon", "ui/apparel/icon/", ONE),
    ("tc_apparel_menu", "icon", "ui/apparel/menu/", ONE),
    ("tc_apparel_suit", "img", "ui/apparel/thumb/", ONE),
    ("tc_pet", "img", "ui/pet/image/", ONE),
    ("tc_pvp_street_buff_type", "icon", "ui/arena/buffIcon/", ONE),
    ("tc_login_reward", "show_img", "ui/thumb/", ONE),
    ("tc_piece_type", "id", "ui/activity/piece/piece_type_img_", ONE),
)
# What an activity menu entry's icon shows, by the words of its name; the others stay tiles.
MENU_SHAPES = (("fund", "coin"), ("month", "card"), ("year", "card"), ("recharge", "gem"), ("vip", "gift"),
               ("welfare", "gift"), ("reward", "gift"))


def menu_shape(row):
    return next((shape for word, shape in MENU_SHAPES if word in str(row.get("icon", ""))), None)


# The columns whose pictures are drawn otherwise than a tile (the kind, or a function of the row that
# gives it): a fight's furniture stands in front of what it shows ("front"), a head frame is a rim
# round the portrait ("frame"), an activity's picture is the banner its row is written on ("banner").
COLUMN_KINDS = {
    ("tc_union_boss", "battle_furniture_img"): "front",
    ("tc_dungeon", "battle_furniture_img"): "front",
    ("tc_role_head_frame", "icon"): "frame",
    ("tc_activity_type", "img"): "banner",
    # Pictures of people, pets and clothes show what they are (SHAPES).
    ("tc_character_res", "img"): "figure",
    # A head icon is the portrait of a hero (type 1) or of a pet.
    ("tc_role_head_portrait", "icon"): lambda row: "figure" if row.get("type") == 1 else "paw",
    ("tc_fame_hall", "img"): "figure",
    ("tc_union_boss", "img"): "figure",
    ("tc_pet", "img"): "paw",
    ("tc_apparel", "icon"): "garment",
    ("tc_apparel_suit", "img"): "garment",
    ("tc_activity_coordinate", "icon"): menu_shape,
    # A day's preview of the login prize shows a prize, not the day's number.
    ("tc_login_reward", "show_img"): "gift",
}
# An item's icon by its type (TC_ITEM.item_type), and by the words of its name where the type is wide.
ITEM_SHAPES = {1: "coin", 2: "figure", 3: "paw", 4: "garment", 6: "coin", 7: "gift", 8: "heart", 9: "garment",
               10: "card", 11: "card"}
NAME_SHAPES = (("钻", "gem"), ("晶", "gem"), ("石", "gem"), ("币", "coin"), ("金", "coin"), ("书", "book"),
               ("卷", "book"), ("册", "book"), ("信", "card"), ("卡", "card"), ("券", "card"), ("票", "card"),
               ("药", "bottle"), ("水", "bottle"), ("剂", "bottle"), ("茶", "bottle"), ("粮", "box"))


def rows(tables, name):
    with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
        return json.load(f)["items"]


def size_of(path):
    for folder, size in SIZES:
        if path.startswith(folder):
            return size
    return ICON


def shades(name):
    """A colour of its own for a name, and its darker frame and lighter disc."""
    value = 0
    for c in name.encode():
        value = (value * 131 + c) % 16777213
    return shades_of([64 + value % 192, 64 + (value >> 8) % 192, 64 + (value >> 16) % 192])


def shades_of(rgb):
    """A colour, its darker frame and its lighter disc."""
    return bytes(rgb + [255]), bytes([c * 3 // 5 for c in rgb] + [255]), bytes([c + (255 - c) // 2 for c in rgb] + [255])


# The colours of the pictures of numbered levels, qualities and states, by their number: neighbours
# stand apart.
NUMBER_COLOURS = ([90, 150, 230], [240, 140, 60], [110, 200, 90], [220, 90, 150], [160, 110, 220],
                  [60, 190, 190], [230, 200, 60], [200, 90, 80])


# Digits of three by five cells, for the number a picture's name ends with.
DIGITS = {
    "0": ("111", "101", "101", "101", "111"), "1": ("010", "110", "010", "010", "111"),
    "2": ("111", "001", "111", "100", "111"), "3": ("111", "001", "111", "001", "111"),
    "4": ("101", "101", "111", "001", "001"), "5": ("111", "100", "111", "001", "111"),
    "6": ("111", "100", "111", "101", "111"), "7": ("111", "001", "010", "010", "010"),
    "8": ("111", "101", "111", "101", "111"), "9": ("111", "101", "111", "001", "111"),
}
# The letters of a badge's caption, in the same cells.
LETTERS = {"V": ("101", "101", "101", "101", "010"), "I": ("111", "010", "010", "010", "111"),
           "P": ("111", "101", "111", "100", "100")}
INK = bytes([24, 24, 24, 255])
NUMBER = re.compile(r"(\d+)$")


def number_of(name):
    """The number a name ends with (a level, quality, star, day or state), or None."""
    m = NUMBER.search(name)
    return m.group(1)[-4:] if m else None


def number_cells(text, width, height):
    """The pixels (x, y) of `text` drawn in the middle of a box, as big as fits half its height and
    most of its width (a badge that reads its caption); none where the box is too small for a cell a
    pixel wide."""
    columns = 4 * len(text) - 1
    cell = min(height // 2 // 5, width * 4 // 5 // columns)
    if cell < 1:
        return set()
    return text_cells(text, cell, (width - columns * cell) // 2, (height - 5 * cell) // 2)


def corner_cells(text, width, height, inset):
    """The pixels of `text` drawn small in the top left corner of a box, `inset` pixels in: a
    fortieth of its thinner side a cell, so a text laid over the picture's middle or its other
    corners (a count, a level, a red dot) stands on no digit; none where it does not fit."""
    columns = 4 * len(text) - 1
    cell = max(1, min(width, height) // 40)
    left = top = inset + cell
    if left + columns * cell > width // 2 or top + 5 * cell > height // 3:
        return set()
    return text_cells(text, cell, left, top)


def text_cells(text, cell, left, top):
    """The pixels of `text` in cells of `cell` pixels from (left, top)."""
    cells = set()
    for i, ch in enumerate(text):
        for row, bits in enumerate(DIGITS.get(ch) or LETTERS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    x0, y0 = left + (4 * i + col) * cell, top + row * cell
                    cells.update((x, y) for x in range(x0, x0 + cell) for y in range(y0, y0 + cell))
    return cells


def with_cells(spans, y, cells, ink):
    """A row's runs with the marked pixels of row y inked over them."""
    xs = sorted(x for x, cy in cells if cy == y)
    if not xs:
        return spans
    pixels = [p for p, n in spans for _ in range(n)]
    for x in xs:
        if 0 <= x < len(pixels):
            pixels[x] = ink
    return runs_of(pixels)


def runs_of(pixels):
    """A row of pixels as runs of (pixel, count)."""
    runs = []
    for p in pixels:
        if runs and runs[-1][0] == p:
            runs[-1][1] += 1
        else:
            runs.append([p, 1])
    return [(p, n) for p, n in runs]


def border_of(width, height):
    """The frame of a tile: a sixteenth of its thinner side, and a tile a few pixels thin keeps it
    within it."""
    return min(max(2, min(width, height) // 16), min(width, height) // 2)


def tile(width, height, name):
    """The rows of a framed tile with a disc in its middle, in the colours of its name; a name that
    ends with a number takes that number's colour and shows the number small in the top left corner,
    so pictures of levels, qualities, stars and states tell apart and a text laid over the picture
    stays readable."""
    number = number_of(name)
    colour, frame, disc = shades_of(NUMBER_COLOURS[int(number) % len(NUMBER_COLOURS)]) if number else shades(name)
    border = border_of(width, height)
    inner = width - 2 * border
    radius = min(width, height) * 0.3
    cells = corner_cells(number, width, height, border) if number else set()
    rows = []
    for y in range(height):
        if y < border or y >= height - border:
            rows.append(span_row([(frame, width)]))
            continue
        half = min(disc_half(y, height, radius), inner // 2)
        left = (inner - 2 * half) // 2
        spans = [(frame, border), (colour, left), (disc, 2 * half), (colour, inner - left - 2 * half), (frame, border)]
        rows.append(span_row(with_cells(spans, y, cells, INK)))
    return rows


def _disc(u, v, cu, cv, r):
    return (u - cu) ** 2 + (v - cv) ** 2 <= r * r


def _box(u, v, left, top, right, bottom):
    return left <= u <= right and top <= v <= bottom


# What an icon shows, as a test of a point (u, v) of its square (0..1 each way, y down): true inside,
# LINE on a dark line drawn across it. A coin, a gem, a gift, a card, a garment, a paw, a book, a
# bottle, a box, a heart, a person's head and shoulders, a house, a letter, a play button.
LINE = "line"


def _lined(inside, line):
    return (LINE if line else True) if inside else False


SHAPES = {
    "coin": lambda u, v: _lined(_disc(u, v, .5, .5, .32), .2 ** 2 <= (u - .5) ** 2 + (v - .5) ** 2 <= .23 ** 2),
    "gem": lambda u, v: _lined((.25 <= v <= .4 and abs(u - .5) <= .2 + (v - .25))
                               or (.4 < v <= .8 and abs(u - .5) <= .35 * (.8 - v) / .4), .39 <= v <= .42),
    "gift": lambda u, v: _lined(_box(u, v, .22, .38, .78, .8) or _box(u, v, .18, .28, .82, .38)
                                or _disc(u, v, .41, .21, .07) or _disc(u, v, .59, .21, .07), abs(u - .5) <= .03),
    "card": lambda u, v: _lined(_box(u, v, .14, .28, .86, .72), .36 <= v <= .44),
    "garment": lambda u, v: (_box(u, v, .32, .3, .68, .82) or _box(u, v, .16, .3, .84, .48)) and not _disc(u, v, .5, .3, .08),
    "paw": lambda u, v: ((u - .5) ** 2 / .04 + (v - .64) ** 2 / .026 <= 1 or _disc(u, v, .29, .42, .08)
                         or _disc(u, v, .42, .3, .08) or _disc(u, v, .58, .3, .08) or _disc(u, v, .71, .42, .08)),
    "book": lambda u, v: _lined(_box(u, v, .26, .2, .74, .8), .32 <= u <= .35),
    "bottle": lambda u, v: _box(u, v, .43, .16, .57, .36) or _disc(u, v, .5, .6, .24),
    "box": lambda u, v: _lined(_box(u, v, .22, .3, .78, .78), .42 <= v <= .45),
    "heart": lambda u, v: _disc(u, v, .37, .4, .15) or _disc(u, v, .63, .4, .15) or (
        .42 <= v <= .78 and abs(u - .5) <= .27 * (.78 - v) / .36),
    "figure": lambda u, v: _disc(u, v, .5, .36, .16) or ((u - .5) ** 2 / .12 + (v - .95) ** 2 / .1 <= 1),
    "house": lambda u, v: (.18 <= v <= .45 and abs(u - .5) <= .36 * (v - .18) / .27) or _lined(
        _box(u, v, .24, .45, .76, .8), _box(u, v, .44, .6, .56, .8)),
    "letter": lambda u, v: _lined(_box(u, v, .14, .28, .86, .72), abs(v - .28 - .6 * (.36 - abs(u - .5))) <= .025),
    # A link to a web page: a globe with its equator and a meridian.
    "globe": lambda u, v: _lined(_disc(u, v, .5, .5, .34), abs(v - .5) <= .025 or (
        abs((u - .5) ** 2 / .02 + (v - .5) ** 2 / .1156 - 1) <= .12)),
    "play": lambda u, v: _lined(_disc(u, v, .5, .5, .34), .36 <= u <= .7 and abs(v - .5) <= .22 * (.7 - u) / .34),
}


# Shapes are drawn from a grid of this many cells a side, scaled to the picture.
SHAPE_GRID = 64


@functools.lru_cache(maxsize=None)
def shape_cells(shape):
    """The cells of SHAPE_GRID a side that `shape` covers: 0 outside, 1 its rim, 2 inside."""
    n, test = SHAPE_GRID, SHAPES[shape]
    covered = [[test((u + .5) / n, (v + .5) / n) for u in range(n)] for v in range(n)]

    def at(u, v):
        return 0 <= u < n and 0 <= v < n and covered[v][u]

    return [[0 if not covered[v][u] else 1 if covered[v][u] == LINE or not all(at(u + du, v + dv) for du, dv in
                                                      ((2, 0), (-2, 0), (0, 2), (0, -2), (1, 1), (-1, -1), (1, -1), (-1, 1)))
             else 2 for u in range(n)] for v in range(n)]


def shaped_tile(width, height, name, shape):
    """A framed tile of its name's colour showing `shape` (SHAPES) in its light shade with a dark rim,
    in the middle of its square. It carries no number: what it shows and its colour tell it apart,
    and a count or level laid over any corner stands clear."""
    colour, frame, light = shades(name)
    border = border_of(width, height)
    grid = shape_cells(shape)
    side = min(width, height)
    left, top = (width - side) // 2, (height - side) // 2
    palette = (colour, frame, light)
    columns = [int((x - left) * SHAPE_GRID / side) if left <= x < left + side else -1 for x in range(width)]
    rows = []
    for y in range(height):
        if y < border or y >= height - border:
            rows.append(span_row([(frame, width)]))
            continue
        v = int((y - top) * SHAPE_GRID / side) if top <= y < top + side else -1
        line = grid[v] if v >= 0 else None
        pixels = [palette[line[u]] if line and u >= 0 else colour for u in columns]
        pixels[:border] = [frame] * border
        pixels[width - border:] = [frame] * border
        rows.append(span_row(runs_of(pixels)))
    return rows


def disc_half(y, height, radius):
    """Half the width of a disc of `radius` in the middle of `height` rows, on row y."""
    dy = y + 0.5 - height / 2
    return int((radius * radius - dy * dy) ** 0.5 + 0.5) if dy * dy < radius * radius else 0


def frame_rim(width, height, name):
    """A head frame: a rim in the colours of its name round a clear middle, where the portrait under
    it shows; a light line inside the rim sets the portrait off."""
    colour, dark, light = shades(name)
    rim = min(max(2, min(width, height) // 10), min(width, height) // 2)
    edge = max(1, rim // 3)
    rows = []
    for y in range(height):
        depth = min(y, height - 1 - y)
        if depth < rim:
            rows.append(span_row([(dark if depth < edge else light if depth == rim - 1 else colour, width)]))
            continue
        side = [(dark, edge), (colour, rim - edge - 1), (light, 1)]
        rows.append(span_row(side + [(bytes(4), width - 2 * rim)] + side[::-1]))
    return rows


# An empty place on a board: a rim round a faint well, with no disc and no number, so it reads as a
# place a piece may take and not as a piece.
SLOT_RIM = bytes([250, 246, 236, 200])
SLOT_WELL = bytes([40, 36, 60, 48])


def slot(width, height):
    """The rows of an empty place: a light rim a thirtieth of its thinner side round a faint well."""
    rim = min(max(2, min(width, height) // 30), min(width, height) // 2)
    rows = []
    for y in range(height):
        if y < rim or y >= height - rim:
            rows.append(span_row([(SLOT_RIM, width)]))
            continue
        rows.append(span_row([(SLOT_RIM, rim), (SLOT_WELL, width - 2 * rim), (SLOT_RIM, rim)]))
    return rows


def banner(width, height, name):
    """An activity's banner: a light band in a thin frame of its name's colour, with a few faint
    stripes at its right end; no digits, so the texts written over it read."""
    colour, frame, light = shades(name)
    stripe = bytes([(4 * a + b) // 5 for a, b in zip(light, colour)])
    edge = min(2, min(width, height) // 2)
    start = width * 3 // 4
    rows = []
    for y in range(height):
        if y < edge or y >= height - edge:
            rows.append(span_row([(frame, width)]))
            continue
        stripes = [stripe if (x + y) // 8 % 2 == 0 else light for x in range(start, width - edge)]
        rows.append(span_row([(frame, edge), (light, start - edge)] + runs_of(stripes) + [(frame, edge)]))
    return rows


def item_shape(item, names):
    """What an item's icon shows: by the words of its name (`names`: language key to text), else by
    its type; a box for any other item."""
    name = names.get(item.get("key_name"), "")
    for word, shape in NAME_SHAPES:
        if word in name:
            return shape
    return ITEM_SHAPES.get(item.get("item_type"), "box")


def png(name, kind=None):
    """A picture by its path and its kind (COLUMN_KINDS): a front layer (a fight's furniture) is clear
    but for its lower part, so what stands behind it shows."""
    if kind == "frame":
        width, height = size_of(name)
        return encode(width, height, frame_rim(width, height, name))
    if kind == "banner":
        return encode(*BANNER, banner(*BANNER, name))
    if kind == "slot":
        width, height = size_of(name)
        return encode(width, height, slot(width, height))
    if kind in SHAPES:
        width, height = size_of(name)
        return encode(width, height, shaped_tile(width, height, name, kind))
    front = kind == "front"
    width, height = size_of(name)
    # The quarters of a big background share one colour and meet edge to edge, without a frame.
    if not (height == 667 and name[-2:] in BIG):
        return encode(width, height, tile(width, height, name))
    colour = shades(name[:-2])[0]
    rows = []
    for y in range(height):
        clear = front and (name[-2:] in ("_1", "_2") or y < height * 3 // 5)
        rows.append(span_row([(bytes(4) if clear else colour, width)]))
    return encode(width, height, rows)


def span_row(spans):
    """One row of RGBA pixels from runs of (pixel, count), in the filter "sub": each byte less the
    one a pixel to its left, so a run of one colour is zeros."""
    out, left = [b"\1"], bytes(4)
    for pixel, count in spans:
        if count > 0:
            out.append(bytes((a - b) % 256 for a, b in zip(pixel, left)) + bytes(4 * (count - 1)))
            left = pixel
    return b"".join(out)


def encode(width, height, rows):
    """A PNG file of RGBA rows made by span_row."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    if len(rows) != height or any(len(row) != 1 + 4 * width for row in rows):
        raise ValueError(f"a picture of {width}x{height} was drawn with rows of another size")
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    raw = b"".join(rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", required=True)
    parser.add_argument("--fixed", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    paths, kinds = [], {}
    names = {row["key_language"]: row["value"] for row in rows(args.tables, "tc_language_cn")}
    for item in rows(args.tables, "tc_item"):
        folder = "hero" if item.get("item_type") == HERO_ITEM else "bags"
        paths.append("ui/%s/icon/%d" % (folder, item["id"]))
        kinds[paths[-1]] = item_shape(item, names)
    for table, column, folder, endings in TABLE_PICTURES:
        for row in rows(args.tables, table):
            name = row.get(column)
            if name is None or name == "":
                continue
            paths += [folder + str(name) + ending for ending in endings]
            kind = COLUMN_KINDS.get((table, column))
            if kind:
                kind = kind(row) if callable(kind) else kind
                kinds.update((folder + str(name) + ending, kind) for ending in endings)
    with open(args.fixed, encoding="utf-8") as f:
        for line in f:
            words = line.split("#")[0].split()
            if words:
                paths.append(words[0])
            if len(words) > 1:
                kinds[words[0]] = words[1]
    for path in sorted(set(paths)):
        write(os.path.join(args.out, path + ".png"), png(path, kinds.get(path)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
