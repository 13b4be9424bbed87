#!/usr/bin/env python3
"""Tests of what the package builder refuses in a description or its overlay."""
import contextlib
import io
import json
import os
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bindgen  # noqa: E402

DESC = {"package": "tiny", "id": "t1ny0001", "registered": True,
        "components": [{"name": "TinyView", "id": "t001", "kind": "component", "controllers": ["cState"],
                        "children": [{"name": "txt_name", "kind": "text"}]}]}
PAGES = '{"TinyView": {"pages": {"cState": ["normal", "locked"]}}}'


def sized(change):
    """The overlay naming the pages, with `change` to the text child."""
    return '{"TinyView": {"pages": {"cState": ["normal", "locked"]}, "children": {"txt_name": {%s}}}}' % change


def build(desc_text, overlay_text):
    """Runs the builder on one package; its exit code and what it wrote to stderr."""
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "tiny")
        os.makedirs(folder)
        with open(os.path.join(folder, "tiny.json"), "w", encoding="utf-8") as f:
            f.write(desc_text)
        if overlay_text is not None:
            with open(os.path.join(folder, "tiny.overlay.json"), "w", encoding="utf-8") as f:
                f.write(overlay_text)
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = bindgen.main(["--out", os.path.join(root, "out"), os.path.join(folder, "tiny.json")])
        return code, err.getvalue()


class Refusals(unittest.TestCase):
    def test_cases(self):
        desc = json.dumps(DESC)
        cases = [
            # (what, description, overlay, refusal's text or None for a built package)
            ("pages named", desc, PAGES, None),
            ("a controller without pages", desc, None, "cState"),
            ("a controller without pages in its overlay", desc, '{"TinyView": {"size": [100, 100]}}', "cState"),
            ("a key twice in the overlay", desc,
             '{"TinyView": {"pages": {"cState": ["a", "b"]}}, "TinyView": {"size": [1, 1]}}', "TinyView"),
            ("a key twice in the description", desc[:-1] + ', "package": "tiny"}', PAGES, "package"),
            ("a text at the readable size", desc, sized('"fontSize": 16'), None),
            ("a text below the readable size", desc, sized('"fontSize": 12'), "txt_name: the font size 12"),
            ("a size tag below the readable size", desc, sized('"text": "[size=14]{value=}"'), "font size 14"),
        ]
        for what, desc_text, overlay_text, refusal in cases:
            with self.subTest(what):
                code, err = build(desc_text, overlay_text)
                if refusal is None:
                    self.assertEqual(code, 0, err)
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(refusal, err)


class ReadableSize(unittest.TestCase):
    def test_its_minimum_is_the_engines(self):
        header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine", "ui", "Text.h")
        with open(header, encoding="utf-8") as f:
            found = re.search(r"kMinTextSize = (\d+);", f.read())
        self.assertIsNotNone(found, "kMinTextSize is not in " + header)
        self.assertEqual(bindgen.MIN_TEXT_SIZE, int(found.group(1)))


if __name__ == "__main__":
    unittest.main()
