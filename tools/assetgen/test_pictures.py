#!/usr/bin/env python3
"""Tests of the generated pictures: every kind, at every size down to a pixel, is a PNG whose rows
hold its width, and a picture drawn with rows of another size is refused, not written."""
import base64
import os
import struct
import sys
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import packagepictures  # noqa: E402
import picturegen  # noqa: E402


def decoded_size(png):
    """The width and height a PNG declares, after checking its pixel rows hold them."""
    width, height = struct.unpack(">II", png[16:24])
    at, data = 8, b""
    while at < len(png):
        (length,) = struct.unpack(">I", png[at:at + 4])
        if png[at + 4:at + 8] == b"IDAT":
            data += png[at + 8:at + 8 + length]
        at += 12 + length
    if len(zlib.decompress(data)) != height * (1 + 4 * width):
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
            with self.subTest(kind="tile", size=(w, h)):
                self.assertEqual(decoded_size(picturegen.encode(w, h, picturegen.tile(w, h, "x"))), (w, h))

    def test_rows_of_another_size_are_refused(self):
        rows = [picturegen.span_row([(bytes(4), 3)])] * 2
        with self.assertRaises(ValueError):
            picturegen.encode(4, 2, rows)


if __name__ == "__main__":
    unittest.main()
