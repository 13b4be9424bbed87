#!/usr/bin/env python3
"""Fails when a source file includes a file of a higher layer (tools/layers/layers.txt).

usage: check_layers.py <repository root>
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(path):
    folders = {}
    for rank, line in enumerate(l for l in open(path, encoding="utf-8") if l.strip() and not l.startswith("#")):
        name, _, dirs = line.partition(":")
        for d in dirs.split():
            folders[d] = (rank, name.strip())
    return folders


def layer_of(path, folders):
    return folders.get(path.split("/", 1)[0])


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    folders = read_layers(os.path.join(root, "tools", "layers", "layers.txt"))
    faults = []
    for top in folders:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if not f.endswith((".h", ".cpp", ".hpp", ".cc")):
                    continue
                path = os.path.relpath(os.path.join(dirpath, f), root)
                own = layer_of(path, folders)
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as src:
                    for n, line in enumerate(src, 1):
                        m = INCLUDE.match(line)
                        target = m and layer_of(m.group(1), folders)
                        if target and target[0] > own[0]:
                            faults.append(f"{path}:{n}: the {own[1]} layer includes \"{m.group(1)}\" of the {target[1]} layer")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) run up the layers (tools/layers/layers.txt)")
        return 1
    print("layers: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
