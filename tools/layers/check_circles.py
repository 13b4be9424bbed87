#!/usr/bin/env python3
"""Fails when files of one layer (tools/layers/layers.txt) include each other round a new circle. A
header and its .cpp count as one file: "a.cpp includes b.h, b.cpp includes a.h" is a circle. The
circles the tree still has are listed in tools/layers/circles.txt, each group of files that reach each
other one name a line, the groups apart by blank lines: files that reach each other round a circle and are not all of one listed group fail, and
so does a listed group that no longer is exactly such a set (a cut circle leaves the list).

usage: check_circles.py <repository root> [--list]  (--list prints the groups as circles.txt has them)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers as cl  # noqa: E402


def unit_of(path):
    """The file a path counts as: the path without its extension ("login/ChannelMgr")."""
    return os.path.splitext(path)[0]


def read_includes(root, folders):
    """{source path: [included paths]} of every source file below the layers' folders."""
    includes = {}
    for path in cl.source_files(root, folders):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as src:
            includes[path] = [m.group(1) for m in map(cl.INCLUDE.match, src) if m]
    return includes


def unit_graph(includes, folders):
    """{unit: set of units of the same layer it includes}; includes of files not in the tree (generated
    ones) and of other layers are left out."""
    units = {unit_of(p) for p in includes}
    graph = {u: set() for u in units}
    for path, targets in includes.items():
        own = unit_of(path)
        for target in targets:
            other = unit_of(target)
            if other != own and other in units and cl.layer_of(path, folders) == cl.layer_of(target, folders):
                graph[own].add(other)
    return graph


def components(graph):
    """{unit: number of its strongly connected part}: two units share a part when each reaches the other."""
    index, low, on_stack, stack, part_of = {}, {}, set(), [], {}

    def strong(v):
        # Tarjan's algorithm.
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                strong(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part_of[w] = v
                if w == v:
                    break

    sys.setrecursionlimit(max(1000, 4 * len(graph)))
    for v in sorted(graph):
        if v not in index:
            strong(v)
    return part_of


def circle_groups(graph):
    """The groups of two or more units that each reach the others: the files on circles, as frozensets."""
    groups = {}
    for unit, part in components(graph).items():
        groups.setdefault(part, set()).add(unit)
    return {frozenset(g) for g in groups.values() if len(g) > 1}


def circle_in(graph, group):
    """A shortest circle through the group's first unit, as a list of units."""
    start = min(group)
    trail = {start: None}
    queue = [start]
    for v in queue:
        for w in sorted(graph[v] & group):
            if w == start:
                path = [v]
                while trail[path[-1]] is not None:
                    path.append(trail[path[-1]])
                return list(reversed(path)) + [start]
            if w not in trail:
                trail[w] = v
                queue.append(w)
    return sorted(group)


def read_known(path):
    """The listed groups, each a frozenset of units."""
    known, group = [], set()
    for line in list(open(path, encoding="utf-8")) + [""]:
        if line.startswith("#"):
            continue
        if line.strip():
            group.add(line.strip())
        elif group:
            known.append(frozenset(group))
            group = set()
    return known


def faults(graph, known):
    groups = circle_groups(graph)
    found = []
    for group in sorted(groups, key=min):
        if not any(group <= k for k in known):
            found.append("a new circle of includes: " + " -> ".join(circle_in(graph, group)) +
                         " (its files: " + " ".join(sorted(group)) + ")")
    for k in known:
        if k not in groups:
            now = [g for g in groups if g <= k]
            found.append("the listed group " + " ".join(sorted(k)) + " is no longer one circle: " +
                         ("it is now " + "; ".join(" ".join(sorted(g)) for g in now) if now else "none is left"))
    return found


def main():
    root = next((a for a in sys.argv[1:] if a != "--list"), ".")
    here = os.path.join(root, "tools", "layers")
    folders, _ = cl.read_layers(os.path.join(here, "layers.txt"))
    graph = unit_graph(read_includes(root, folders), folders)
    if "--list" in sys.argv:
        print("\n\n".join("\n".join(sorted(g)) for g in sorted(circle_groups(graph), key=min)))
        return 0
    found = faults(graph, read_known(os.path.join(here, "circles.txt")))
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} fault(s) of the circles of files (a header and its .cpp count as one)")
        return 1
    print("circles: no file of a layer closes a circle of includes beyond those listed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
