#!/usr/bin/env python3
"""Makes the skeletons of the figures the windows show, the same bytes on every run: a person for every
hero and fighter (TC_CHARACTER_RES "spine") and the enter screen's character, an animal for every pet
(TC_PET "spine"), each with its own colours on a page of its parts and an idle animation "animation";
the main role, whose body and every apparel skin of TC_APPAREL lie on pages of their own; and the
effects the fights and games play once (animation "animation"): shots, beams, impacts and blasts.

Writes <out>/hero/prefabs/<name>.json, <out>/pet/prefabs/<name>.json and the effects'
<out>/effects/prefabs/<name>.json with their pages beside them as <name>_tex.png, and
<out>/mainroler/woman/womanSpineGraphic.json with its part textures under
<out>/mainroler/woman/ReferenceAssets/ (<skin>.png, and <skin_texture>.png for a skin drawn in
other colours). A skeleton's unit is a design pixel, y up, its root at a figure's feet and at an
effect's point: a shot's flash and impact are centred on it, its beam runs from it along x.

    skeletongen.py --tables <folder of the readable config tables> --out <folder>
"""

import argparse
import json
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no cache beside the sources
from picturegen import encode, rows, shades, span_row, write

# The figures no table names.
FIXED_PEOPLE = ("loginRoler",)
SKIN = (250, 220, 192, 255)
EYE = (40, 32, 40, 255)
HAIR = (110, 70, 40, 255)
SHIRT = (245, 245, 240, 255)
TIGHTS = (150, 150, 160, 255)
CLEAR = (0, 0, 0, 0)


class Page:
    """An RGBA page the parts are painted on, rows top to bottom."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[CLEAR] * width for _ in range(height)]

    def ellipse(self, box, colour, line=2):
        x, y, w, h = box
        rx, ry = w / 2, h / 2
        edge = darker(colour)
        for py in range(y, y + h):
            for px in range(x, x + w):
                dx, dy = (px + 0.5 - x - rx) / rx, (py + 0.5 - y - ry) / ry
                d = dx * dx + dy * dy
                if d <= 1:
                    inner = (1 - line / min(rx, ry)) ** 2
                    self.pixels[py][px] = edge if d > inner else colour

    def rect(self, box, colour, line=2):
        x, y, w, h = box
        edge = darker(colour)
        for py in range(y, y + h):
            for px in range(x, x + w):
                border = px < x + line or px >= x + w - line or py < y + line or py >= y + h - line
                self.pixels[py][px] = edge if border else colour

    def png(self):
        out = []
        for row in self.pixels:
            spans, last, count = [], None, 0
            for pixel in row:
                if pixel == last:
                    count += 1
                    continue
                if last is not None:
                    spans.append((bytes(last), count))
                last, count = pixel, 1
            spans.append((bytes(last), count))
            out.append(span_row(spans))
        return encode(self.width, self.height, out)


def darker(colour):
    return tuple(c * 3 // 5 for c in colour[:3]) + (colour[3],)


def palette(name):
    """The main colour of a name and a second one from its reverse."""
    main = tuple(shades(name)[0])
    second = tuple(shades(name[::-1])[0])
    return main, second


def bone(name, parent=None, x=0, y=0):
    out = {"name": name}
    if parent:
        out["parent"] = parent
    if x:
        out["x"] = x
    if y:
        out["y"] = y
    return out


def regions_of(regions):
    """The atlas regions of (name, (x, y, width, height)) pairs."""
    return [{"name": name, "x": box[0], "y": box[1], "width": box[2], "height": box[3]} for name, box in regions]


def attachments_of(parts, regions):
    """The attachments of parts (slot, bone, region, x, y, rotation), each as big as its region."""
    sizes = {region: box for region, box in regions}
    out = []
    for slot, _, region, x, y, rotation in parts:
        attachment = {"slot": slot, "name": region, "x": x, "y": y, "width": sizes[region][2],
                      "height": sizes[region][3]}
        if rotation:
            attachment["rotation"] = rotation
        out.append(attachment)
    return out


def skeleton(name, texture, page, regions, bones, parts, animation):
    """parts: (slot, bone, region, x, y, rotation) in drawing order."""
    attachments = attachments_of(parts, regions)
    return {
        "name": name,
        "pages": [{"name": name + ".png", "width": page.width, "height": page.height, "texture": texture,
                   "regions": regions_of(regions)}],
        "bones": bones,
        "slots": [{"name": slot, "bone": on, "attachment": region} for slot, on, region, *_ in parts],
        "skins": [{"name": "default", "attachments": attachments}],
        "animations": [animation],
    }


def head(page, hair, hair_height):
    """A head at the page's corner: a face, hair `hair_height` high over it, and two eyes."""
    page.ellipse((0, 0, 48, 56), SKIN)
    page.ellipse((2, 0, 44, hair_height), hair, line=0)
    for x in (15, 29):
        page.rect((x, 32, 4, 5), EYE, line=0)


def person(name, texture):
    """A standing person 88 wide and 232 high: legs, dress, arms and a head with hair."""
    clothes, hair = palette(name)
    page = Page(128, 160)
    head(page, hair, 26)
    page.rect((48, 0, 56, 88), clothes)
    page.rect((50, 40, 52, 6), darker(clothes), line=0)
    page.rect((0, 64, 16, 72), clothes)
    page.rect((2, 122, 12, 12), SKIN, line=0)
    page.rect((16, 64, 20, 88), darker(hair))
    return skeleton(name, texture, page, PERSON_REGIONS, PERSON_BONES, PERSON_PARTS, PERSON_IDLE), page


PERSON_REGIONS = (("head", (0, 0, 48, 56)), ("torso", (48, 0, 56, 88)), ("arm", (0, 64, 16, 72)),
                  ("leg", (16, 64, 20, 88)))
PERSON_PARTS = (("leg_l", "leg_l", "leg", 0, -44, 0), ("leg_r", "leg_r", "leg", 0, -44, 0),
                ("arm_l", "arm_l", "arm", 0, -36, 0), ("torso", "torso", "torso", 0, 44, 0),
                ("arm_r", "arm_r", "arm", 0, -36, 0), ("head", "head", "head", 0, 28, 0))
PERSON_BONES = [bone("root"), bone("hip", "root", y=88), bone("torso", "hip"), bone("head", "torso", y=88),
                bone("arm_l", "torso", -34, 80), bone("arm_r", "torso", 34, 80), bone("leg_l", "hip", -12),
                bone("leg_r", "hip", 12)]
PERSON_IDLE = {"name": "animation", "duration": 1.6, "bones": [
    {"bone": "arm_l", "rotate": [[0, 0], [0.8, -8], [1.6, 0]]},
    {"bone": "arm_r", "rotate": [[0, 0], [0.8, 8], [1.6, 0]]},
    {"bone": "head", "rotate": [[0, 0], [0.8, 3], [1.6, 0]]},
    {"bone": "torso", "translate": [[0, 0, 0], [0.8, 0, 2], [1.6, 0, 0]]}]}
# The main role's apparel by its type: the slot it is worn in, its bone, place and size, and how it is
# painted (an ellipse or a box).
APPAREL = {
    1: ("top", "torso", 0, 60, 60, 60, "rect"),
    2: ("skirt", "hip", 0, 4, 68, 52, "rect"),
    3: ("shoes", "hip", 0, -82, 56, 14, "rect"),
    4: ("hair", "head", 0, 40, 54, 36, "ellipse"),
    5: ("hat", "head", 0, 58, 60, 22, "ellipse"),
}
WOMAN_BODY = "woman_body/body"


def animal(name, texture):
    """A four-legged pet 140 wide and about 100 high: body, legs, tail, head with ears."""
    fur, spots = palette(name)
    page = Page(128, 80)
    regions = (("body", (0, 0, 80, 48)), ("head", (80, 0, 44, 44)), ("ear", (0, 48, 14, 18)),
               ("leg", (16, 48, 12, 28)), ("tail", (32, 48, 36, 12)))
    page.ellipse((0, 0, 80, 48), fur)
    page.ellipse((40, 8, 24, 16), spots, line=0)
    page.ellipse((80, 0, 44, 44), fur)
    for x in (92, 108):
        page.rect((x, 16, 4, 5), EYE, line=0)
    page.rect((100, 28, 5, 4), darker(spots), line=0)
    page.ellipse((0, 48, 14, 18), spots)
    page.rect((16, 48, 12, 28), darker(fur))
    page.ellipse((32, 48, 36, 12), spots)
    bones = [bone("root"), bone("body", "root", y=28), bone("head", "body", 44, 40), bone("tail", "body", -38, 30)]
    bones += [bone("leg%d" % n, "body", x) for n, x in enumerate((-26, -12, 14, 28))]
    parts = [("tail", "tail", "tail", -16, 0, 20)]
    parts += [("leg%d" % n, "leg%d" % n, "leg", 0, -14, 0) for n in range(4)]
    parts += [("body", "body", "body", 0, 22, 0), ("ear_l", "head", "ear", -12, 24, 10),
              ("ear_r", "head", "ear", 12, 24, -10), ("head", "head", "head", 0, 0, 0)]
    animation = {"name": "animation", "duration": 1.2, "bones": [
        {"bone": "tail", "rotate": [[0, 0], [0.6, 15], [1.2, 0]]},
        {"bone": "head", "rotate": [[0, 0], [0.6, -4], [1.2, 0]]},
        {"bone": "body", "translate": [[0, 0, 0], [0.6, 0, 2], [1.2, 0, 0]]}]}
    return skeleton(name, texture, page, regions, bones, parts, animation), page


def woman(apparel):
    """The main role: the body (skin "woman_body/body" on page woman_body) under one slot per kind of
    apparel; every apparel skin on a page of its own, and its other colouring as a texture of the same
    layout. Returns the skeleton and the part textures by name."""
    textures = {}
    # Under the apparel: short hair, a white shirt and grey tights.
    body = Page(128, 160)
    head(body, HAIR, 22)
    body.rect((48, 0, 56, 88), SHIRT)
    body.rect((0, 64, 16, 72), SKIN)
    body.rect((16, 64, 20, 88), TIGHTS)
    textures["woman_body"] = body
    pages = [{"name": "woman_body.png", "width": body.width, "height": body.height,
              "regions": regions_of(PERSON_REGIONS)}]
    slots = [{"name": slot, "bone": on, "attachment": region} for slot, on, region, *_ in PERSON_PARTS]
    # The apparel slots: shoes and skirt over the legs, the top over the torso, hair and hat on the head.
    for kind in (3, 2, 1, 4, 5):
        slot, on = APPAREL[kind][:2]
        slots.insert(len(slots) - 1 if kind < 4 else len(slots), {"name": slot, "bone": on, "attachment": slot})
    skins = [{"name": "default", "attachments": []},
             {"name": WOMAN_BODY, "attachments": attachments_of(PERSON_PARTS, PERSON_REGIONS)}]
    for skin, other, kind in apparel:
        slot, _, x, y, w, h, shape = APPAREL.get(kind, APPAREL[1])
        for name in (skin, other):
            if not name or name == "-1":
                continue
            page = Page(w, h)
            (page.ellipse if shape == "ellipse" else page.rect)((0, 0, w, h), tuple(shades(name)[0]))
            textures[name] = page
        pages.append({"name": skin + ".png", "width": w, "height": h,
                      "regions": regions_of(((skin, (0, 0, w, h)),))})
        skins.append({"name": skin, "attachments": [{"slot": slot, "name": slot, "region": skin, "x": x, "y": y,
                                                     "width": w, "height": h}]})
    data = {"name": "womanSpineGraphic", "pages": pages, "bones": PERSON_BONES, "slots": slots, "skins": skins,
            "animations": [PERSON_IDLE]}
    return data, textures


# The effects: a shot's flash at its start, its beam (as long as the fight's line base at scale 1:
# the player's 710, the defender's 582) and its impact, and the blasts of the games. Each is a burst
# centred on its point that grows as it plays, or a beam that shoots out from its point.
RED = (235, 64, 56, 255)
YELLOW = (250, 204, 48, 255)
EFFECTS = {
    "Bullet_start": ("burst", (255, 236, 150, 255), (56, 56), 0.5),
    "Bullet_red_line": ("beam", RED, (710, 20), 0.5),
    "Bullet_yellow_line": ("beam", YELLOW, (582, 20), 0.5),
    "Bullet_red_end": ("burst", RED, (96, 96), 0.5),
    "Bullet_yellow_end": ("burst", YELLOW, (96, 96), 0.5),
    "boom": ("burst", (250, 140, 40, 255), (120, 120), 1),
    "flashing": ("burst", (255, 250, 210, 255), (120, 120), 1),
}


def lighter(colour):
    return tuple(c + (255 - c) // 2 for c in colour[:3]) + (colour[3],)


def effect(name, texture):
    """A burst (a disc with a light core, centred on the root, growing from a fifth of its size) or a
    beam (a bar with a light core from the root along x, shooting out to its length in half its time)."""
    shape, colour, (w, h), duration = EFFECTS[name]
    page = Page(w, h)
    if shape == "beam":
        page.rect((0, 0, w, h), colour)
        page.rect((0, h // 3, w, h - 2 * (h // 3)), lighter(colour), line=0)
        x, scale = w // 2, [[0, 0.05, 1], [duration / 2, 1, 1]]
    else:
        page.ellipse((0, 0, w, h), colour)
        page.ellipse((w // 4, h // 4, w // 2, h // 2), lighter(colour), line=0)
        x, scale = 0, [[0, 0.2, 0.2], [duration, 1, 1]]
    parts = (("fx", "root", "fx", x, 0, 0),)
    animation = {"name": "animation", "duration": duration, "bones": [{"bone": "root", "scale": scale}]}
    return skeleton(name, texture, page, (("fx", (0, 0, w, h)),), [bone("root")], parts, animation), page


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    shutil.rmtree(args.out, ignore_errors=True)
    figures = [("hero", name, person) for name in FIXED_PEOPLE]
    figures += [("effects", name, effect) for name in EFFECTS]
    figures += [("hero", row["spine"], person) for row in rows(args.tables, "tc_character_res")
                if row.get("spine") not in (None, "", "-1")]
    figures += [("pet", row["spine"], animal) for row in rows(args.tables, "tc_pet")
                if row.get("spine") not in (None, "", "-1")]
    for folder, name, make in sorted(set(figures)):
        path = "%s/prefabs/%s" % (folder, name)
        data, page = make(name, "spine/%s_tex" % path)
        write(os.path.join(args.out, path + ".json"), json.dumps(data).encode())
        write(os.path.join(args.out, path + "_tex.png"), page.png())
    apparel = sorted({(row["skin"], row.get("skin_texture", "-1"), row.get("apparel_type", 1))
                      for row in rows(args.tables, "tc_apparel") if row.get("skin") not in (None, "", "-1")})
    data, textures = woman(apparel)
    folder = os.path.join(args.out, "mainroler", "woman")
    write(os.path.join(folder, "womanSpineGraphic.json"), json.dumps(data).encode())
    for name, page in sorted(textures.items()):
        write(os.path.join(folder, "ReferenceAssets", name + ".png"), page.png())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
