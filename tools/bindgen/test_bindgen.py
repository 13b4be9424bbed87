#!/usr/bin/env python3
"""Tests of what the package builder refuses in a description or its overlay."""
import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bindgen  # noqa: E402

DESC = {"package": "tiny", "id": "t1ny0001", "registered": True,
        "components": [{"name": "TinyView", "id": "t001", "kind": "component", "controllers": ["cState"],
                        "children": [{"name": "txt_name", "kind": "text"}]}]}
PAGES = '{"TinyView": {"pages": {"cState": ["normal", "locked"]}}}'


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
        ]
        for what, desc_text, overlay_text, refusal in cases:
            with self.subTest(what):
                code, err = build(desc_text, overlay_text)
                if refusal is None:
                    self.assertEqual(code, 0, err)
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(refusal, err)


class CaptionRefusals(unittest.TestCase):
    """A caption with words is given in every shipped language, and only in those."""

    FOUR = {"cn": "{label=详情}", "hk": "{label=詳情}", "kro": "{label=상세 정보}", "en": "{label=Details}"}

    @staticmethod
    def overlay(change):
        return json.dumps({"TinyView": {"pages": {"cState": ["normal", "locked"]},
                                        "children": {"txt_name": change}}}, ensure_ascii=False)

    def test_cases(self):
        desc = json.dumps(DESC)
        three = {k: v for k, v in self.FOUR.items() if k != "kro"}
        cases = [
            # (what, the text child's change, refusal's text or None for a built package)
            ("every language", {"text": self.FOUR}, None),
            ("a plain caption", {"text": "詳情"}, "詳情"),
            ("a plain caption in a template", {"text": "{label=確定}"}, "確定"),
            ("a language missing", {"text": three}, "kro"),
            ("a language not shipped", {"text": dict(self.FOUR, jp="詳細")}, "jp"),
            ("a language's text no text", {"text": dict(self.FOUR, en=1)}, "en"),
            ("signs and abbreviations", {"text": "Lv.{level=1} ×{value=}：{label=}"}, None),
            ("a page's look", {"gearLook": {"controller": "cState", "looks": [{}, {"text": "已結束"}]}}, "gearLook"),
            ("a page's look per language", {"gearLook": {"controller": "cState", "looks": [{}, {"text": self.FOUR}]}},
             None),
        ]
        for what, change, refusal in cases:
            with self.subTest(what):
                code, err = build(desc, self.overlay(change))
                if refusal is None:
                    self.assertEqual(code, 0, err)
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(refusal, err)

    def test_the_built_package_keeps_the_texts_per_language(self):
        overlay = json.dumps({"TinyView": {"pages": {"cState": ["normal", "locked"]},
                                           "children": {"txt_name": {"text": self.FOUR}},
                                           "add": [{"name": "btn_back", "kind": "button", "size": [80, 60]}]}})
        with tempfile.TemporaryDirectory() as root:
            folder = os.path.join(root, "tiny")
            os.makedirs(folder)
            with open(os.path.join(folder, "tiny.json"), "w", encoding="utf-8") as f:
                f.write(json.dumps(DESC))
            with open(os.path.join(folder, "tiny.overlay.json"), "w", encoding="utf-8") as f:
                f.write(overlay)
            out = os.path.join(root, "out")
            self.assertEqual(bindgen.main(["--out", out, os.path.join(folder, "tiny.json")]), 0)
            with open(os.path.join(out, "ui", "packages", "bnd", "tiny.ui.json"), encoding="utf-8") as f:
                package = json.load(f)
        children = {c["name"]: c for c in package["items"][0]["children"]}
        self.assertEqual(children["txt_name"]["text"], self.FOUR)
        # The back button the builder labels is labelled in every language.
        self.assertEqual(set(children["btn_back"]["title"]), set(bindgen.LANGUAGES))
        self.assertEqual(children["btn_back"]["title"]["cn"], "{label=返回}")


if __name__ == "__main__":
    unittest.main()
