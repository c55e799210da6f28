#!/usr/bin/python3
"""Fails when two tile faces of a skin look alike to a player who sees no colour or
who cannot tell red from green.

    /usr/bin/python3 tools/art/apart.py [--skins DIR]

Reads the shipped tiles (resources/Image/Skins/{skin}/cube_{kind}.png, or those under
DIR), cuts out the part of the face the symbol sits on and sees it twice, small (about
the size a tile has on a phone): in grey (luma only) and as a deuteranope sees it
(Machado, Oliveira and Fernandes 2009, full strength, in linear light). Two kinds of a
skin are too alike when, in either view, their mean difference is under LIMIT (0 the
same picture, 1 black against white). Prints the closest pairs of every skin in each
view. tiles.py runs the same check on what it draws, before it writes anything.
"""
import argparse
import itertools
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pinned  # noqa: F401,E402
import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

SKINS_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Image", "Skins"))
SKIN_COUNT, KINDS = 7, range(1, 31)
FACE = (14, 14, 106, 106)   # the symbol's square on a 120 x 132 tile
GRID = 16                   # the face seen at 16 x 16, about its size on a phone
LIMIT = 0.06

DEUTAN = np.array([[0.367322, 0.860646, -0.227968],
                   [0.280085, 0.672501, 0.047413],
                   [-0.011820, 0.042940, 0.968881]], np.float64)


def _linear(c):
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def _srgb(c):
    c = np.clip(c, 0, 1)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)


def views(tile):
    """(grey, deuteranope) pictures of a tile's face, floats in 0..1."""
    im = Image.new("RGBA", tile.size, (255, 255, 255, 255))
    im.alpha_composite(tile.convert("RGBA"))
    small = im.crop(FACE).convert("RGB").resize((GRID, GRID), Image.BOX)
    rgb = np.asarray(small, np.float64) / 255.0
    grey = rgb @ np.array([0.299, 0.587, 0.114])
    deutan = _srgb(_linear(rgb) @ DEUTAN.T)
    return grey, deutan


def closest(tiles, count=3):
    """{view name: the count closest pairs (distance, kind, kind)} of a skin's tiles."""
    seen = [views(t) for t in tiles]
    out = {}
    for v, name in enumerate(("grey", "deuteranope")):
        pairs = sorted((float(np.abs(seen[i][v] - seen[j][v]).mean()), i + 1, j + 1)
                       for i, j in itertools.combinations(range(len(seen)), 2))
        out[name] = pairs[:count]
    return out


def report(name, tiles):
    """Prints the closest pairs of a skin; returns the pairs under the limit."""
    bad = []
    for view, pairs in closest(tiles).items():
        for d, a, b in pairs:
            low = d < LIMIT
            print("  %-8s %-11s kinds %2d and %2d: %.3f%s" % (name, view, a, b, d,
                                                             "  TOO ALIKE" if low else ""))
            if low:
                bad.append((view, a, b, d))
    return bad


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--skins", default=SKINS_DIR, help="the folder of the skins' tiles")
    args = ap.parse_args()
    failed = []
    for skin in range(SKIN_COUNT):
        folder = os.path.join(args.skins, str(skin))
        if not os.path.isdir(folder):
            continue
        tiles = [Image.open(os.path.join(folder, "cube_%d.png" % k)) for k in KINDS]
        for view, a, b, d in report("skin %d" % skin, tiles):
            failed.append("skin %d: kinds %d and %d look alike in %s (%.3f < %.3f)"
                          % (skin, a, b, view, d, LIMIT))
    if failed:
        print("\n".join(failed))
        sys.exit(1)
    print("every skin's thirty faces look apart")


if __name__ == "__main__":
    main()
