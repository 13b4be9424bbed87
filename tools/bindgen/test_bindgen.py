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


# Two texts one above the other, an overlay adds to.
PAIR = {"package": "tiny", "id": "t1ny0001", "registered": True,
        "components": [{"name": "TinyView", "id": "t001", "kind": "component", "controllers": ["cState"],
                        "children": [{"name": "txt_name", "kind": "text"}, {"name": "txt_count", "kind": "text"}]}]}


def pair(*added):
    """An overlay of PAIR placing its texts (txt_name at the top, txt_count below it) and adding
    `added`."""
    return json.dumps({"TinyView": {"pages": {"cState": ["normal", "locked"]}, "size": [200, 200], "children": {
        "txt_name": {"xy": [0, 0], "size": [100, 30]}, "txt_count": {"xy": [0, 40], "size": [100, 30]}},
        "add": list(added)}})


def plate(below, **more):
    return {"name": "plate", "below": below, "kind": "graph", "shape": "rect", "xy": [0, 0], "size": [100, 70], **more}


def sized(change):
    """The overlay naming the pages, with `change` to the text child."""
    return '{"TinyView": {"pages": {"cState": ["normal", "locked"]}, "children": {"txt_name": {%s}}}}' % change


def build(desc_text, overlay_text, children=None):
    """Runs the builder on one package; its exit code and what it wrote to stderr. With `children`,
    also the built TinyView's children, by name, appended to it (an empty dict when nothing was
    built)."""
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
        if children is not None:
            built = os.path.join(root, "out", "ui", "packages", "bnd", "tiny.ui.json")
            if os.path.exists(built):
                with open(built, encoding="utf-8") as f:
                    view = next(i for i in json.load(f)["items"] if i["name"] == "TinyView")
                children.update({c["name"]: dict(c, order=n) for n, c in enumerate(view.get("children", []))})
        return code, err.getvalue()


def expect(test, code, err, refusal):
    """A built package for `refusal` None, else a refusal holding each of its words."""
    if refusal is None:
        test.assertEqual(code, 0, err)
        return
    test.assertEqual(code, 1)
    for word in [refusal] if isinstance(refusal, str) else refusal:
        test.assertIn(word, err)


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
                expect(self, *build(desc_text, overlay_text), refusal)


class DrawOrder(unittest.TestCase):
    def test_backings_lie_under_what_they_overlap(self):
        desc = json.dumps(PAIR)
        cases = [
            # (what, overlay, refusal's words or None for a built package)
            ("a plate under the first text it overlaps", pair(plate("txt_name")), None),
            ("a plate under a later text, over an earlier one", pair(plate("txt_count")),
             ["tiny/TinyView", "plate", "txt_count", "txt_name"]),
            ("a plate over a text of other pages",
             pair({"name": "txt_other", "kind": "text", "below": "txt_name", "xy": [0, 0], "size": [10, 10],
                   "gear": {"controller": "cState", "pages": [0]}},
                  plate("txt_name", gear={"controller": "cState", "pages": [1]})), None),
            ("a plate over a text its position gear moves away on the plate's page",
             pair({"name": "txt_moved", "kind": "text", "below": "txt_name", "xy": [0, 0], "size": [10, 10],
                   "gearXY": {"controller": "cState", "xy": [[0, 0], [150, 150]]}},
                  plate("txt_name", gear={"controller": "cState", "pages": [1]})), None),
            ("a plate over a background", pair({"name": "bg", "kind": "graph", "xy": [0, 0], "size": [200, 200]},
                                               plate("txt_count", xy=[0, 35], size=[100, 40])), None),
            ("a plate over a shape that does not hold it",
             pair({"name": "dot", "kind": "graph", "below": "txt_name", "xy": [0, 30], "size": [20, 20]},
                  plate("txt_count", xy=[0, 35], size=[100, 40])), ["tiny/TinyView", "plate", "dot"]),
        ]
        for what, overlay, refusal in cases:
            with self.subTest(what):
                expect(self, *build(desc, overlay), refusal)

    def test_a_mark_lies_over_its_item_in_its_box(self):
        children = {}
        ring = {"name": "ring", "marks": "txt_count", "kind": "graph", "shape": "rect", "lineSize": 2,
                "gear": {"controller": "cState", "pages": [1]}}
        code, err = build(json.dumps(PAIR), pair(ring, {"name": "dim", "marks": "txt_count", "kind": "graph"}),
                          children)
        self.assertEqual(code, 0, err)
        self.assertEqual((children["ring"]["xy"], children["ring"]["size"]), ([0, 40], [100, 30]))
        # Just over its item, the later mark over the earlier.
        self.assertEqual([children[n]["order"] for n in ("txt_count", "ring", "dim")], [1, 2, 3])
        self.assertNotIn("marks", children["ring"])

    def test_a_mark_that_cannot_meet_its_item_is_refused(self):
        cases = [
            ("no such item", {"name": "ring", "marks": "txt_none", "kind": "graph"}, "txt_none"),
            ("a box of its own", {"name": "ring", "marks": "txt_count", "kind": "graph", "xy": [0, 100]}, "xy"),
            ("a group", {"name": "ring", "marks": "grp", "kind": "graph"}, "grp"),
        ]
        for what, mark, refusal in cases:
            with self.subTest(what):
                code, err = build(json.dumps(PAIR), pair(mark, {"name": "grp", "kind": "group"}))
                expect(self, code, err, ["tiny/TinyView.ring", refusal])


class Fills(unittest.TestCase):
    def test_a_fill_amount_needs_a_fill_method(self):
        cases = [
            ("an image with a method", {"kind": "image", "fill": "radial90", "fillAmount": 0.5}, None),
            ("an image without one", {"kind": "image", "fillAmount": 0.5}, "fill amount"),
            ("an image with an unknown one", {"kind": "image", "fill": "diagonal", "fillAmount": 0.5}, "diagonal"),
            ("a loader with a method", {"kind": "loader", "fillMethod": "vertical", "fillAmount": 0.5}, None),
            ("a loader with a scale but no method", {"kind": "loader", "fill": "scale", "fillAmount": 0.5},
             "fill amount"),
        ]
        for what, picture, refusal in cases:
            with self.subTest(what):
                code, err = build(json.dumps(PAIR), pair(dict(picture, name="img_bar", xy=[120, 0], size=[60, 20])))
                expect(self, code, err, refusal and ["tiny/TinyView.img_bar", refusal])


class ReadableSize(unittest.TestCase):
    def test_its_minimum_is_the_engines(self):
        header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine", "ui", "Text.h")
        with open(header, encoding="utf-8") as f:
            found = re.search(r"kMinTextSize = (\d+);", f.read())
        self.assertIsNotNone(found, "kMinTextSize is not in " + header)
        self.assertEqual(bindgen.MIN_TEXT_SIZE, int(found.group(1)))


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
