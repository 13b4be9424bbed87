#!/usr/bin/env python3
"""Tests of the generated pictures: every kind, at every size down to a pixel, is a PNG whose rows
hold its width, and a picture drawn with rows of another size is refused, not written; what a picture
draws leaves the texts written over it readable."""
import base64
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import packagepictures  # noqa: E402
import picturegen  # noqa: E402


def idat(png):
    """The compressed pixel rows of a PNG."""
    at, data = 8, b""
    while at < len(png):
        (length,) = struct.unpack(">I", png[at:at + 4])
        if png[at + 4:at + 8] == b"IDAT":
            data += png[at + 8:at + 8 + length]
        at += 12 + length
    return data


def decoded_size(png):
    """The width and height a PNG declares, after checking its pixel rows hold them."""
    width, height = struct.unpack(">II", png[16:24])
    if len(zlib.decompress(idat(png))) != height * (1 + 4 * width):
        raise ValueError(f"{width}x{height}: the rows do not hold the picture")
    return width, height


class Pictures(unittest.TestCase):
    def test_every_kind_at_thin_and_small_sizes(self):
        sizes = [(w, h) for w in range(1, 13) for h in range(1, 13)] + [(4, 96), (3, 200), (20, 456), (456, 20)]
        names = ["img_icon", "img_red", "progress_bar", "img_bg"]
        for w, h in sizes:
            for name in names:
                with self.subTest(name=name, size=(w, h)):
                    png = base64.b64decode(packagepictures.picture(name, [w, h]))
                    self.assertGreater(decoded_size(png)[0], 0)
            with self.subTest(kind="clip frame", size=(w, h)):
                self.assertGreater(decoded_size(base64.b64decode(packagepictures.clip_frame("mc", [w, h], 1)))[0], 0)
            with self.subTest(kind="slot", size=(w, h)):
                self.assertEqual(decoded_size(picturegen.encode(w, h, picturegen.slot(w, h))), (w, h))
            with self.subTest(kind="tile", size=(w, h)):
                self.assertEqual(decoded_size(picturegen.encode(w, h, picturegen.tile(w, h, "x"))), (w, h))
            for shape in picturegen.SHAPES:
                with self.subTest(kind=shape, size=(w, h)):
                    rows = picturegen.shaped_tile(w, h, "x7", shape)
                    self.assertEqual(decoded_size(picturegen.encode(w, h, rows)), (w, h))

    def test_pictures_of_levels_and_states_tell_apart(self):
        # Names that differ only by the number they end with: each shows its own number.
        families = [["ui/activity/piece/piece_type_img_%d" % n for n in range(1, 7)],
                    ["ui/thumb/day%d" % n for n in range(1, 8)], ["quality_%d" % n for n in range(1, 6)]]
        for names in families:
            with self.subTest(family=names[0]):
                drawn = [zlib.decompress(idat(picturegen.png(n))) for n in names]
                self.assertEqual(len(set(drawn)), len(names))
                # Each shows its number in ink, cell for cell, small in its top left corner: a text
                # laid over the middle or another corner of the picture stands on no digit.
                for name in names:
                    w, h = picturegen.size_of(name)
                    rows = self.unfiltered(picturegen.png(name))
                    inked = {(x, y) for y in range(h) for x in range(w)
                             if rows[y][4 * x:4 * x + 4] == picturegen.INK}
                    border = picturegen.border_of(w, h)
                    self.assertEqual(inked, picturegen.corner_cells(picturegen.number_of(name), w, h, border))
                    self.assertTrue(inked, name)
                    self.assertLess(max(x for x, _ in inked), w // 2, name)
                    self.assertLess(max(y for _, y in inked), h // 3, name)

    def test_the_merge_boards_empty_cell_is_a_place_not_a_piece(self):
        # Level 0 of the shipped list: a rim round a faint middle, no digit and no disc.
        here = os.path.dirname(os.path.abspath(__file__))
        name = "ui/activity/piece/piece_type_img_0"
        with open(os.path.join(here, "pictures.txt"), encoding="utf-8") as f:
            kinds = {w[0]: w[1] for w in (line.split("#")[0].split() for line in f) if len(w) > 1}
        png = picturegen.png(name, kinds.get(name))
        w, h = struct.unpack(">II", png[16:24])
        rows = self.unfiltered(png)
        self.assertFalse(any(picturegen.INK in row for row in rows))
        middle = {rows[y][4 * x:4 * x + 4] for y in range(h // 8, h * 7 // 8) for x in range(w // 8, w * 7 // 8)}
        self.assertEqual(len(middle), 1, "one plain well")
        self.assertLess(next(iter(middle))[3], 64, "the well is faint")
        self.assertGreater(rows[0][3], 128, "the rim shows")

    def test_a_star_is_drawn_as_a_star(self):
        png = base64.b64decode(packagepictures.picture("img_star1", [40, 40]))
        rows = self.unfiltered(png)
        self.assertEqual(rows[20][20 * 4:20 * 4 + 4], packagepictures.STAR_GOLD)
        self.assertEqual(rows[1][1 * 4:1 * 4 + 4], bytes(4), "clear in its corner")
        self.assertNotEqual(self.unfiltered(base64.b64decode(packagepictures.picture("txt_start", [40, 40])))[1][4:8],
                            bytes(4), "a start is no star: it keeps its framed tile")

    def test_a_vip_level_is_a_gold_badge_that_reads_vip_and_its_level(self):
        drawn = {}
        for level in (0, 3, 12):
            name = "vip%d" % level
            rows = self.unfiltered(base64.b64decode(packagepictures.picture(name, [60, 30])))
            inked = {(x, y) for y in range(30) for x in range(60) if rows[y][4 * x:4 * x + 4] == picturegen.INK}
            self.assertEqual(inked, picturegen.number_cells("VIP%d" % level, 60, 30), name)
            self.assertEqual(rows[15][16:20], packagepictures.BADGE_GOLD, name)
            drawn[name] = inked
        self.assertEqual(len({frozenset(v) for v in drawn.values()}), 3)
        self.assertNotEqual(self.unfiltered(base64.b64decode(packagepictures.picture("img_vip", [60, 30])))[15][16:20],
                            packagepictures.BADGE_GOLD, "only a level's picture is a badge")

    def test_the_shipped_tables_give_hollow_head_frames_and_banners_without_digits(self):
        tables = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "devserver", "data", "tables")
        here = os.path.dirname(os.path.abspath(__file__))
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(picturegen.main(["--tables", tables, "--fixed", os.path.join(here, "pictures.txt"),
                                              "--out", out]), 0)
            frames = [r["icon"] for r in picturegen.rows(tables, "tc_role_head_frame")]
            banners = [r["img"] for r in picturegen.rows(tables, "tc_activity_type")]
            self.assertTrue(frames and banners)
            for name in frames:
                with self.subTest(frame=name), open(os.path.join(out, "ui/hero/icon/%s.png" % name), "rb") as f:
                    png = f.read()
                    w, h = struct.unpack(">II", png[16:24])
                    rows = self.unfiltered(png)
                    # A rim round a clear middle: the portrait under the frame shows.
                    for x, y in ((w // 2, h // 2), (w // 5, h // 5), (w * 4 // 5, h // 2)):
                        self.assertEqual(rows[y][4 * x + 3], 0, (x, y))
                    for x, y in ((0, 0), (w // 2, 1), (1, h // 2), (w - 2, h - 2)):
                        self.assertEqual(rows[y][4 * x + 3], 255, (x, y))
            for name in banners:
                with self.subTest(banner=name), open(os.path.join(out, "ui/activity/%s.png" % name), "rb") as f:
                    png = f.read()
                    w, h = struct.unpack(">II", png[16:24])
                    self.assertGreater(w, 3 * h, "a banner is a wide band")
                    rows = self.unfiltered(png)
                    # Where the row's texts are written it is one light colour: no digit, no disc.
                    light = picturegen.shades("ui/activity/" + name)[2]
                    written = {rows[y][4 * x:4 * x + 4] for y in range(4, h - 4) for x in range(4, w * 2 // 3)}
                    self.assertEqual(written, {light})
                    self.assertGreater(min(light[:3]), 150, "dark ink reads on it")
            # A menu entry of cards, funds and gifts shows what it opens.
            for icon, shape in (("menu_month", "card"), ("menu_fund", "coin"), ("menu_vip", "gift")):
                with self.subTest(menu=icon), open(os.path.join(out, "ui/activity/%s.png" % icon), "rb") as f:
                    self.assertEqual(f.read(), picturegen.png("ui/activity/" + icon, shape))
            previews = [r["show_img"] for r in picturegen.rows(tables, "tc_login_reward")]
            self.assertTrue(previews)
            for name in previews:
                with self.subTest(preview=name), open(os.path.join(out, "ui/thumb/%s.png" % name), "rb") as f:
                    rows = self.unfiltered(f.read())
                    # A prize drawn as a shape: no digit of the day in black.
                    self.assertNotIn(picturegen.INK, {row[x:x + 4] for row in rows for x in range(0, len(row), 4)})

    def test_an_items_icon_shows_what_it_is(self):
        tables = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "devserver", "data", "tables")
        names = {row["key_language"]: row["value"] for row in picturegen.rows(tables, "tc_language_cn")}
        items = {row["id"]: row for row in picturegen.rows(tables, "tc_item")}
        # (item, what its icon shows): a diamond, a bag of gold, a talent book, a potion, a rose (a
        # gift), a hero, a pet, a hat, a month card.
        for item, shape in ((2, "gem"), (4001, "coin"), (1001, "book"), (6075, "bottle"), (7001, "gift"),
                            (1003, "figure"), (2001, "paw"), (3001, "garment"), (10001, "card")):
            with self.subTest(item=item):
                self.assertEqual(picturegen.item_shape(items[item], names), shape)
        # An icon carries no digits: a count laid over any of its corners stands clear.
        rows = self.unfiltered(picturegen.png("ui/bags/icon/6072", "box"))
        self.assertFalse(any(picturegen.INK in row for row in rows))
        # Every shape is a picture of its own.
        drawn = {shape: b"".join(picturegen.shaped_tile(64, 64, "x", shape)) for shape in picturegen.SHAPES}
        self.assertEqual(len(set(drawn.values())), len(drawn))

    @staticmethod
    def unfiltered(png):
        """The RGBA rows of a PNG written with the "sub" filter."""
        width, height = struct.unpack(">II", png[16:24])
        raw = zlib.decompress(idat(png))
        rows = []
        for y in range(height):
            line = raw[y * (1 + 4 * width) + 1:(y + 1) * (1 + 4 * width)]
            out = bytearray(line)
            for i in range(4, len(out)):
                out[i] = (out[i] + out[i - 4]) % 256
            rows.append(bytes(out))
        return rows

    def test_rows_of_another_size_are_refused(self):
        rows = [picturegen.span_row([(bytes(4), 3)])] * 2
        with self.assertRaises(ValueError):
            picturegen.encode(4, 2, rows)


if __name__ == "__main__":
    unittest.main()
