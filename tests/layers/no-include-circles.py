#!/usr/bin/env python3
"""Refuses a circle of includes between the units of src/: a unit is a header and its
source file (data/SaveData.h and data/SaveData.cpp), and unit A leans on unit B when a
file of A includes B's header. A circle (A leans on B, B on ... on A) means neither can be
read, built or tested without the other: cut it with a header of what both share, or by
handing one what it uses of the other.

There is no list of circles let through: every circle fails, the platform's own too.

usage: no-include-circles.py SRC        prints each circle found; exit 1 if any
       no-include-circles.py --self-test
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def unit_graph(src):
    """unit -> {unit: 'file:line' of the first include that makes the edge}"""
    graph = {}
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src)
            unit = os.path.splitext(rel)[0]
            edges = graph.setdefault(unit, {})
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    if "/" not in target:  # beside the file
                        target = os.path.join(os.path.dirname(rel), target)
                    target = os.path.splitext(os.path.normpath(target))[0]
                    if target != unit:
                        edges.setdefault(target, f"{os.path.join(src, rel)}:{number}")
    return graph


def circles(graph):
    """The strongly connected sets of more than one unit (Tarjan, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in graph:
                    continue
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                members = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.add(member)
                    if member == node:
                        break
                if len(members) > 1:
                    found.append(members)
    return found


def report(src):
    graph = unit_graph(src)
    bad = circles(graph)
    for circle in bad:
        print("include circle: " + ", ".join(sorted(circle)))
        for unit in sorted(circle):
            for target, where in sorted(graph[unit].items()):
                if target in circle:
                    print(f"  {where}: {unit} includes {target}")
    return 1 if bad else 0


def self_test():
    """A planted circle (data/A.h includes data/B.h, data/B.cpp includes data/A.h) is
    refused; the same files without the second include pass."""
    with tempfile.TemporaryDirectory() as tmp:
        def write(rel, text):
            path = os.path.join(tmp, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        write("data/A.h", '#pragma once\n#include "data/B.h"\n')
        write("data/A.cpp", '#include "data/A.h"\n')
        write("data/B.h", "#pragma once\n")
        write("data/C.h", '#pragma once\n#include "B.h"\n')
        if report(tmp) != 0:
            print("self-test: a tree without a circle was refused")
            return 1
        write("data/B.cpp", '#include "data/B.h"\n#include "data/A.h"\n')
        if report(tmp) != 1:
            print("self-test: the planted circle was not refused")
            return 1
    print("self-test: the planted circle was refused, the rest passed")
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        sys.exit(2)
    sys.exit(report(sys.argv[1]))
