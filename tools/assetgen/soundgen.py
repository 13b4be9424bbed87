#!/usr/bin/env python3
"""Makes the client's sound clips: short WAV tones, the same bytes on every run.

    soundgen.py --tables <folder of the readable config tables> --out <folder>

Writes <folder>/audio/bg/<name>.wav for the background music, <folder>/audio/effect/<name>.wav for
the effect sounds and <folder>/audio/human/<name>.wav for every voice line the tables name (their
"dub" column, and a travel character's two voices).
"""

import argparse
import glob
import json
import math
import os
import struct
import sys
import wave

RATE = 22050

MUSIC = ["bg_normal1", "bg_normal2", "bg_dungeon_normal", "bg_dungeon_fight", "bg_travel_normal",
         "bg_union", "bg_pet", "bg_enter", "bg_apprentice_normal"]
EFFECTS = ["spec_apprentice_Entrepreneurship", "spec_award_max", "spec_dungeon_fight_f",
           "spec_build_getgold", "spec_build_getmaxgold", "build_upgrade", "btn_build_prod",
           "spec_uplevel", "spec_build_lvup", "spec_build_knock", "spec_hero_talent_s",
           "spec_hero_talent_f", "spec_hero_uphalo", "spec_hero_upstar", "spec_award_min",
           "hero_upgrade", "btn_click"]


def seed_of(name):
    value = 0
    for c in name.encode():
        value = (value * 131 + c) % 1000003
    return value


def tone(name, seconds, notes):
    """Samples of `notes` tones in a row, their pitches drawn from the name, each faded in and out."""
    seed = seed_of(name)
    scale = [262, 294, 330, 349, 392, 440, 494, 523]
    per_note = int(RATE * seconds / notes)
    samples = []
    for n in range(notes):
        freq = scale[(seed >> (n % 16)) % len(scale)] * (1 + (n % 2))
        for i in range(per_note):
            fade = min(1.0, i / 200, (per_note - i) / 200)
            samples.append(int(9000 * fade * math.sin(2 * math.pi * freq * i / RATE)))
    return samples


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = struct.pack("<%dh" % len(samples), *samples)
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    os.replace(tmp, path)


def rows(tables, name):
    with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
        table = json.load(f)
    items = table.get("items", []) if isinstance(table, dict) else []
    return [row for row in items if isinstance(row, dict)]


def voices(tables):
    """Every "dub" of the tables; a travel character's figure speaks as its dub + "_1" (grown up) and
    + "_2" (a child)."""
    names = set()
    for file in sorted(glob.glob(os.path.join(tables, "*.json"))):
        for row in rows(tables, os.path.basename(file)[: -len(".json")]):
            dub = row.get("dub")
            if isinstance(dub, str) and dub and dub != "-1":
                names.add(dub)
    dubs = {row.get("id"): row.get("dub") for row in rows(tables, "tc_character_res")}
    for row in rows(tables, "tc_travel_character"):
        dub = dubs.get(row.get("res_id"))
        if isinstance(dub, str) and dub and dub != "-1":
            names |= {dub + "_1", dub + "_2"}
    return sorted(names)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    for name in MUSIC:
        write_wav(os.path.join(args.out, "audio", "bg", name + ".wav"), tone(name, 2.0, 8))
    for name in EFFECTS:
        write_wav(os.path.join(args.out, "audio", "effect", name + ".wav"), tone(name, 0.4, 2))
    for name in voices(args.tables):
        write_wav(os.path.join(args.out, "audio", "human", name + ".wav"), tone(name, 1.2, 4))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
