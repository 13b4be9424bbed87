#!/usr/bin/env python3
"""The compiler refuses what a library does not link: each case preprocesses one include with the
flags of a unit of the including library, as the build has them (compile_commands.json).

usage: test_include_dirs.py <build folder>
"""
import json
import os
import re
import shlex
import subprocess
import sys
import unittest

BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else "build/test"

CASES = [
    # (a unit of the including library, the include, whether it compiles)
    ("game/items/ItemLoader.cpp", "model/Data.h", True),
    ("game/items/ItemLoader.cpp", "game/items/ItemsLaunchers.h", True),
    ("game/items/ItemLoader.cpp", "ui/framework/UIMgr.h", True),
    ("game/items/ItemLoader.cpp", "game/heroes/HeroesLaunchers.h", False),  # an undeclared area
    ("game/items/ItemLoader.cpp", "login/LoginUi.h", False),
    ("game/heroes/HeroUIView.cpp", "game/items/ItemsLaunchers.h", True),  # declared
    ("login/Account.cpp", "model/Data.h", True),
    ("login/Account.cpp", "game/street/StreetLaunchers.h", False),  # login to a game area
    ("model/Data.cpp", "game/heroes/HeroDialogs.h", False),  # the model to an area
    ("core/Run.cpp", "ui/framework/UIMgr.h", False),  # up the layers
    ("ui/framework/UIMgr.cpp", "model/Data.h", False),
    ("client/ClientSetUp.cpp", "game/union/UnionModule.h", True),
    ("client/ClientSetUp.cpp", "app/Tour.h", False),
]


def preprocess(entry, include):
    args = shlex.split(entry["command"])
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    kept, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT"):
            skip = True
        elif a not in ("-c", "-MD") and a != entry["file"] and not a.endswith(entry["file"]):
            kept.append(a)
    done = subprocess.run(kept + ["-E", "-o", os.devnull, "-x", "c++", "-"], cwd=entry["directory"],
                          input=f'#include "{include}"\n', capture_output=True, text=True)
    return done.returncode == 0


class IncludeDirs(unittest.TestCase):
    def test_each_edge(self):
        with open(os.path.join(BUILD, "compile_commands.json"), encoding="utf-8") as f:
            units = {os.path.normpath(e["file"]): e for e in json.load(f)}
        # A unity build compiles a file inside the unit that includes it, with that unit's flags.
        for path, entry in list(units.items()):
            if os.path.basename(path).startswith("unity_"):
                with open(path, encoding="utf-8") as f:
                    for included in re.findall(r'^#include "(.+)"$', f.read(), re.MULTILINE):
                        units.setdefault(os.path.normpath(included), entry)
        root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
        for unit, include, compiles in CASES:
            with self.subTest(unit=unit, include=include):
                entry = units.get(os.path.normpath(os.path.join(root, unit)))
                self.assertIsNotNone(entry, f"{unit} is not in the build")
                self.assertEqual(preprocess(entry, include), compiles)


if __name__ == "__main__":
    unittest.main()
