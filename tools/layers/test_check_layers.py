#!/usr/bin/env python3
"""Tests of the layer and area check: which includes it lets through and which it refuses."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers as cl  # noqa: E402

FOLDERS = {"engine": (0, "engine"), "core": (1, "foundation"), "net": (1, "foundation"),
           "content": (1, "foundation"), "ui": (2, "windows"),
           "model": (3, "model"), "login": (4, "features"), "game": (4, "features"), "client": (5, "client")}
BELOW = {("core", "net"), ("core", "content"), ("net", "content")}
AREAS = {"login": ("login", set()), "items": ("game/items", set()),
         "heroes": ("game/heroes", {"items"}), "street": ("game/street", {"login", "heroes"})}


class IncludeRules(unittest.TestCase):
    def test_each_edge(self):
        cases = [
            # (including file, included file, refused)
            ("game/heroes/HeroUIView.cpp", "game/items/ItemsLaunchers.h", False),  # declared
            ("game/heroes/HeroUIView.cpp", "game/heroes/HeroDialogs.h", False),  # own area
            ("game/heroes/HeroUIView.cpp", "model/Data.h", False),  # the model
            ("game/items/BagPackUIView.cpp", "game/heroes/HeroesLaunchers.h", True),  # undeclared
            ("game/street/GameUIView.cpp", "game/items/ItemLoader.h", True),  # not transitive
            ("game/street/GameUIView.cpp", "login/LoginUi.h", False),  # declared login
            ("login/Account.cpp", "game/street/StreetLaunchers.h", True),  # login -> game
            ("login/Account.cpp", "model/Data.h", False),
            ("model/Data.cpp", "game/heroes/HeroDataMgr.h", True),  # the model -> an area
            ("model/Data.cpp", "login/LoginUi.h", True),
            ("model/Data.cpp", "ui/framework/UIMgr.h", False),
            ("ui/framework/UIMgr.cpp", "model/Data.h", True),
            ("net/NetMgr.cpp", "core/Run.h", False),  # within the layer, net builds on core
            ("core/Run.cpp", "net/Event.h", True),  # and core is kept below net
            ("core/Run.cpp", "model/Data.h", True),  # up the layers
            ("core/Language.cpp", "content/ProtoDatabase.h", True),  # core is kept below content
            ("core/AudioMgr.h", "content/resources/ResIconType.h", True),
            ("net/NetMgr.cpp", "content/resources/ResMgr.h", True),  # and so is net
            ("content/resources/ResUpdate.cpp", "net/HttpNetWork.h", False),  # content builds on both
            ("content/ProtoDatabase.cpp", "core/Run.h", False),
            ("ui/framework/UIMgr.cpp", "game/heroes/HeroesLaunchers.h", True),
            ("client/ClientSetUp.cpp", "game/union/UnionModule.h", False),
            ("game/heroes/HeroUIView.cpp", "ui/framework/UIMgr.h", False),
        ]
        for path, target, refused in cases:
            with self.subTest(path=path, target=target):
                why = cl.include_fault(path, target, FOLDERS, AREAS, BELOW)
                self.assertEqual(why is not None, refused, why)

    def test_the_repository_keeps_core_and_net_below_content(self):
        here = os.path.dirname(os.path.abspath(__file__))
        folders, below = cl.read_layers(os.path.join(here, "layers.txt"))
        for path, target, refused in [("core/GameConfig.cpp", "content/tables/TC_APPAREL.pb.h", True),
                                      ("core/Language.cpp", "net/Event.h", True),
                                      ("net/SocketMgr.cpp", "content/ProtoDatabase.h", True),
                                      ("content/ProtoDatabase.cpp", "core/Language.h", False),
                                      ("content/resources/ResUpdate.cpp", "net/HttpNetWork.h", False)]:
            with self.subTest(path=path, target=target):
                why = cl.include_fault(path, target, folders, {}, below)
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

    def test_reads_the_layers_file(self):
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, "layers.txt")
            with open(path, "w") as f:
                f.write("# lowest first\nengine: engine\nfoundation: core net\ncore < net\n")
            folders, below = cl.read_layers(path)
        self.assertEqual(folders, {"engine": (0, "engine"), "core": (1, "foundation"), "net": (1, "foundation")})
        self.assertEqual(below, {("core", "net")})


if __name__ == "__main__":
    unittest.main()
