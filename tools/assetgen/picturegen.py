#!/usr/bin/env python3
"""Makes the pictures the windows load by resource path, the same bytes on every run: a framed tile
with a disc in its middle, as big as the loaders of its kind show it (an icon, a figure, a quarter of
a background).

    picturegen.py --tables <folder of the readable config tables> --fixed <list of paths> --out <folder>

Writes <folder>/<path>.png for every item of TC_ITEM (<path> is ui/bags/icon/<id>, a hero item's under
ui/hero/icon/), for every picture a table column names, under the folder the client puts before it and
with the endings it adds (TABLE_PICTURES), and for every path of the fixed list (one a line, #
starts a comment): the pictures the code names itself.
"""

import argparse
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
    rgb = [64 + value % 192, 64 + (value >> 8) % 192, 64 + (value >> 16) % 192]
    return bytes(rgb + [255]), bytes([c * 3 // 5 for c in rgb] + [255]), bytes([c + (255 - c) // 2 for c in rgb] + [255])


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
    most of its width; none where the box is too small for a cell a pixel wide."""
    columns = 4 * len(text) - 1
    cell = min(height // 2 // 5, width * 4 // 5 // columns)
    if cell < 1:
        return set()
    left, top = (width - columns * cell) // 2, (height - 5 * cell) // 2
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
    runs = []
    for p in pixels:
        if runs and runs[-1][0] == p:
            runs[-1][1] += 1
        else:
            runs.append([p, 1])
    return [(p, n) for p, n in runs]


def tile(width, height, name):
    """The rows of a framed tile with a disc in its middle, in the colours of its name; a name that
    ends with a number shows that number on the disc, so pictures of levels, qualities, stars and
    states tell apart."""
    colour, frame, disc = shades(name)
    # A tile a few pixels thin keeps its frame within it.
    border = min(max(2, min(width, height) // 16), min(width, height) // 2)
    inner = width - 2 * border
    radius = min(width, height) * 0.3
    number = number_of(name)
    cells = number_cells(number, width, height) if number else set()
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


def disc_half(y, height, radius):
    """Half the width of a disc of `radius` in the middle of `height` rows, on row y."""
    dy = y + 0.5 - height / 2
    return int((radius * radius - dy * dy) ** 0.5 + 0.5) if dy * dy < radius * radius else 0


def png(name, front=False):
    """A front layer (a fight's furniture) is clear but for its lower part, so what stands behind it
    shows."""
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
    paths, fronts = [], set()
    for item in rows(args.tables, "tc_item"):
        folder = "hero" if item.get("item_type") == HERO_ITEM else "bags"
        paths.append("ui/%s/icon/%d" % (folder, item["id"]))
    for table, column, folder, endings in TABLE_PICTURES:
        for row in rows(args.tables, table):
            name = row.get(column)
            if name is None or name == "":
                continue
            paths += [folder + str(name) + ending for ending in endings]
            if column == "battle_furniture_img":
                fronts.update(folder + str(name) + ending for ending in endings)
    with open(args.fixed, encoding="utf-8") as f:
        paths += [line.split("#")[0].strip() for line in f if line.split("#")[0].strip()]
    for path in sorted(set(paths)):
        write(os.path.join(args.out, path + ".png"), png(path, path in fronts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
