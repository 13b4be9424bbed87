#!/usr/bin/env python3
"""Tests of the circle check: small trees of files, the circles it finds and those it lets through."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_circles as cc  # noqa: E402

LAYERS = "engine: engine\nfoundation: core content\nfeatures: login game\n"


def tree(files, known=""):
    """Writes the files ({path: [included paths]}) and the list into a temporary root; its faults."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "tools", "layers"))
        with open(os.path.join(root, "tools", "layers", "layers.txt"), "w") as f:
            f.write(LAYERS)
        with open(os.path.join(root, "tools", "layers", "circles.txt"), "w") as f:
            f.write(known)
        for path, includes in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write("#pragma once\n#include <vector>\n" + "".join(f'#include "{i}"\n' for i in includes))
        folders, _ = cc.cl.read_layers(os.path.join(root, "tools", "layers", "layers.txt"))
        graph = cc.unit_graph(cc.read_includes(root, folders), folders)
        return cc.faults(graph, cc.read_known(os.path.join(root, "tools", "layers", "circles.txt")))


class Circles(unittest.TestCase):
    def test_trees(self):
        cases = [
            # (what, files, listed groups, a fault expected)
            ("a one-way chain", {"login/A.h": ["login/B.h"], "login/B.h": ["login/C.h"], "login/C.h": []},
             "", False),
            ("a .cpp and its header are one file", {"login/A.h": [], "login/A.cpp": ["login/A.h"]}, "", False),
            ("two headers", {"login/A.h": ["login/B.h"], "login/B.h": ["login/A.h"]}, "", True),
            ("through the .cpp files",
             {"login/A.h": [], "login/A.cpp": ["login/A.h", "login/B.h"], "login/B.h": [],
              "login/B.cpp": ["login/B.h", "login/A.h"]}, "", True),
            ("three files round", {"game/x/A.cpp": ["game/x/B.h"], "game/x/B.cpp": ["game/y/C.h"],
                                   "game/y/C.cpp": ["game/x/A.h"], "game/x/A.h": [], "game/x/B.h": [],
                                   "game/y/C.h": []}, "", True),
            ("a diamond has no circle",
             {"login/A.h": ["login/B.h", "login/C.h"], "login/B.h": ["login/D.h"], "login/C.h": ["login/D.h"],
              "login/D.h": []}, "", False),
            ("a generated header is no file of the tree", {"login/A.h": ["login/A.pb.h"]}, "", False),
            ("a listed circle", {"login/A.h": ["login/B.h"], "login/B.h": ["login/A.h"]}, "login/A\nlogin/B\n",
             False),
            ("a file joins a listed circle",
             {"login/A.h": ["login/B.h"], "login/B.h": ["login/A.h", "login/C.h"], "login/C.h": ["login/A.h"]},
             "login/A\nlogin/B\n", True),
            ("a listed circle that was cut", {"login/A.h": ["login/B.h"], "login/B.h": []}, "login/A\nlogin/B\n",
             True),
            ("two listed groups, each still round",
             {"login/A.h": ["login/B.h"], "login/B.h": ["login/A.h"], "core/C.h": ["core/D.h"],
              "core/D.h": ["core/C.h"]}, "# comment\nlogin/A\nlogin/B\n\ncore/C\ncore/D\n", False),
        ]
        for what, files, known, fails in cases:
            with self.subTest(what):
                found = tree(files, known)
                self.assertEqual(bool(found), fails, found)

    def test_names_the_circle(self):
        found = tree({"login/A.cpp": ["login/B.h"], "login/A.h": [], "login/B.cpp": ["login/C.h"], "login/B.h": [],
                      "login/C.cpp": ["login/A.h"], "login/C.h": [], "login/D.h": ["login/A.h"]})
        self.assertEqual(len(found), 1, found)
        self.assertIn("login/A -> login/B -> login/C -> login/A", found[0])
        self.assertNotIn("login/D", found[0])

    def test_other_layers_are_left_to_the_layer_check(self):
        # core -> login runs upward, which check_layers refuses; here it closes no circle of one layer.
        self.assertEqual(tree({"core/A.h": ["login/B.h"], "login/B.h": ["core/A.h"]}), [])


if __name__ == "__main__":
    unittest.main()
