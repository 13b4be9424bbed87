#!/usr/bin/env python3
"""Fails when a source file includes a file of a higher layer (tools/layers/layers.txt) or of a folder
that layers.txt keeps above its own ("core < net"), or when a feature area includes an area that its
CMakeLists.txt does not declare (`vell_area(<name> DEPS ...)`).

usage: check_layers.py <repository root>
"""
import glob
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
AREA = re.compile(r'^\s*vell_area\(\s*(\w+)((?:\s+DEPS(?:\s+\w+)*)?)\s*\)', re.M)


def read_layers(path):
    """The layers as {folder: (rank, layer name)}, and the pairs (a, b) of folders where a < b."""
    folders, below = {}, set()
    lines = [l for l in open(path, encoding="utf-8") if l.strip() and not l.startswith("#")]
    for line in (l for l in lines if "<" in l):
        low, _, high = line.partition("<")
        below.add((low.strip(), high.strip()))
    for rank, line in enumerate(l for l in lines if "<" not in l):
        name, _, dirs = line.partition(":")
        for d in dirs.split():
            folders[d] = (rank, name.strip())
    return folders, below


def layer_of(path, folders):
    return folders.get(path.split("/", 1)[0])


def read_areas(root):
    """The declared areas: {name: (folder, set of declared areas)}."""
    areas = {}
    for cm in sorted(glob.glob(os.path.join(root, "login", "CMakeLists.txt")) +
                     glob.glob(os.path.join(root, "game", "*", "CMakeLists.txt"))):
        m = AREA.search(open(cm, encoding="utf-8").read())
        if m:
            folder = os.path.relpath(os.path.dirname(cm), root).replace(os.sep, "/")
            areas[m.group(1)] = (folder, set(m.group(2).split()[1:]))
    return areas


def area_of(path, areas):
    for name, (folder, _) in areas.items():
        if path == folder or path.startswith(folder + "/"):
            return name
    return None


def cycle_in(areas):
    """A cycle of the declared graph as a list of names, or None."""
    state = {}

    def visit(a, trail):
        state[a] = 1
        for b in sorted(areas.get(a, ("", set()))[1]):
            if state.get(b) == 1:
                return trail[trail.index(b):] + [b]
            if b not in state:
                found = visit(b, trail + [b])
                if found:
                    return found
        state[a] = 2
        return None

    for a in sorted(areas):
        if a not in state:
            found = visit(a, [a])
            if found:
                return found
    return None


def area_faults(areas):
    faults = []
    for name, (_, deps) in sorted(areas.items()):
        for d in sorted(deps):
            if d not in areas:
                faults.append(f"area {name} declares {d}, which is no area")
    cycle = cycle_in(areas)
    if cycle:
        faults.append("the declared areas form a cycle: " + " -> ".join(cycle))
    return faults


def include_fault(path, target, folders, areas, below=frozenset()):
    """Why the file at `path` may not include `target`, or None."""
    own, other = layer_of(path, folders), layer_of(target, folders)
    if own and other and other[0] > own[0]:
        return f"the {own[1]} layer includes \"{target}\" of the {other[1]} layer"
    low, high = path.split("/", 1)[0], target.split("/", 1)[0]
    if (low, high) in below:
        return f"{low}/ includes \"{target}\" of {high}/, which builds on it"
    a, b = area_of(path, areas), area_of(target, areas)
    if a and b and a != b and b not in areas[a][1]:
        return f"the area {a} includes \"{target}\" of the area {b}, which it does not declare"
    return None


SOURCES = (".h", ".cpp", ".hpp", ".cc")


def source_files(root, folders):
    """The paths, from the root, of every source file below the layers' folders."""
    for top in folders:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if f.endswith(SOURCES):
                    yield os.path.relpath(os.path.join(dirpath, f), root).replace(os.sep, "/")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    folders, below = read_layers(os.path.join(root, "tools", "layers", "layers.txt"))
    areas = read_areas(root)
    faults = area_faults(areas)
    for path in source_files(root, folders):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as src:
            for n, line in enumerate(src, 1):
                m = INCLUDE.match(line)
                why = m and include_fault(path, m.group(1), folders, areas, below)
                if why:
                    faults.append(f"{path}:{n}: {why}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) of the layers (tools/layers/layers.txt) or the areas (vell_area)")
        return 1
    print("layers: every include follows the layer order and the areas' declarations")
    return 0


if __name__ == "__main__":
    sys.exit(main())
