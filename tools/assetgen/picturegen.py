#!/usr/bin/env python3
"""Makes the pictures the windows load by resource path: small PNG squares, the same bytes on every run.

    picturegen.py --tables <folder of the readable config tables> --out <folder>

Writes <folder>/ui/bags/icon/<id>.png for every item of TC_ITEM (a hero item's under ui/hero/icon/) and
<folder>/ui/union/icon/<icon>.png for every icon of the union's banners, posts and constructions, and
<folder>/ui/hero/icon/<img>_2.png, the grown figure's head, for every row of TC_CHARACTER_RES, and
<folder>/ui/hero/talent/<icon>.png and <folder>/ui/hero/skillIcon/<icon>.png for every hero talent and
intimacy skill.
"""

import argparse
import json
import os
import struct
import sys
import zlib

SIZE = 32
HERO_ITEM = 2


def rows(tables, name):
    with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
        return json.load(f)["items"]


def png(name):
    value = 0
    for c in name.encode():
        value = (value * 131 + c) % 16777213
    colour = bytes([64 + value % 192, 64 + (value >> 8) % 192, 64 + (value >> 16) % 192, 255])
    raw = b"".join(b"\0" + colour * SIZE for _ in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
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
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    paths = []
    for item in rows(args.tables, "tc_item"):
        folder = "hero" if item.get("item_type") == HERO_ITEM else "bags"
        paths.append("ui/%s/icon/%d" % (folder, item["id"]))
    for table in ("tc_union_banner", "tc_union_job", "tc_union_construction"):
        paths += ["ui/union/icon/" + row["icon"] for row in rows(args.tables, table) if row.get("icon")]
    paths += ["ui/hero/icon/%s_2" % row["img"] for row in rows(args.tables, "tc_character_res") if row.get("img")]
    for table, folder in (("tc_hero_talent", "talent"), ("tc_hero_intimate_skill", "skillIcon")):
        paths += ["ui/hero/%s/%s" % (folder, row["icon"]) for row in rows(args.tables, table) if row.get("icon")]
    for path in paths:
        write(os.path.join(args.out, path + ".png"), png(path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
