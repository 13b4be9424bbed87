#!/usr/bin/env python3
"""Tests of the layer and area check: which includes it lets through and which it refuses."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers as cl  # noqa: E402

FOLDERS = {"engine": (0, "engine"), "core": (1, "foundation"), "ui": (2, "windows"),
           "login": (3, "features"), "game": (3, "features"), "client": (4, "client")}
AREAS = {"base": ("game/base", set()), "login": ("login", set()), "items": ("game/items", set()),
         "heroes": ("game/heroes", {"items"}), "street": ("game/street", {"login", "heroes"})}


class IncludeRules(unittest.TestCase):
    def test_each_edge(self):
        cases = [
            # (including file, included file, refused)
            ("game/heroes/HeroUIView.cpp", "game/items/ItemsLaunchers.h", False),  # declared
            ("game/heroes/HeroUIView.cpp", "game/heroes/HeroDialogs.h", False),  # own area
            ("game/heroes/HeroUIView.cpp", "game/base/Data.h", False),  # the base
            ("game/items/BagPackUIView.cpp", "game/heroes/HeroesLaunchers.h", True),  # undeclared
            ("game/street/GameUIView.cpp", "game/items/ItemLoader.h", True),  # not transitive
            ("game/street/GameUIView.cpp", "login/LoginUi.h", False),  # declared login
            ("login/Account.cpp", "game/street/StreetLaunchers.h", True),  # login -> game
            ("login/Account.cpp", "game/base/Data.h", False),
            ("game/base/Data.cpp", "game/heroes/HeroDataMgr.h", True),  # base -> area
            ("game/base/Data.cpp", "login/LoginUi.h", True),
            ("core/Run.cpp", "game/base/Data.h", True),  # up the layers
            ("ui/framework/UIMgr.cpp", "game/heroes/HeroesLaunchers.h", True),
            ("client/ClientSetUp.cpp", "game/union/UnionModule.h", False),
            ("game/heroes/HeroUIView.cpp", "ui/framework/UIMgr.h", False),
        ]
        for path, target, refused in cases:
            with self.subTest(path=path, target=target):
                why = cl.include_fault(path, target, FOLDERS, AREAS)
                self.assertEqual(why is not None, refused, why)

    def test_declarations(self):
        self.assertEqual(cl.area_faults(AREAS), [])
        cyclic = dict(AREAS, items=("game/items", {"street"}))
        self.assertIn("cycle", " ".join(cl.area_faults(cyclic)))
        unknown = dict(AREAS, items=("game/items", {"shop"}))
        self.assertIn("shop", " ".join(cl.area_faults(unknown)))

    def test_reads_the_areas_cmake_files(self):
        with tempfile.TemporaryDirectory() as root:
            for folder, text in [("login", "vell_area(login)\n"),
                                 ("game/items", "# the bag\nvell_area(items)\n"),
                                 ("game/heroes", "vell_area(heroes DEPS items login)\n")]:
                os.makedirs(os.path.join(root, folder))
                with open(os.path.join(root, folder, "CMakeLists.txt"), "w") as f:
                    f.write(text)
            areas = cl.read_areas(root)
        self.assertEqual(areas["heroes"], ("game/heroes", {"items", "login"}))
        self.assertEqual(areas["login"], ("login", set()))
        self.assertEqual(areas["base"], ("game/base", set()))


if __name__ == "__main__":
    unittest.main()
