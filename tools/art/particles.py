#!/usr/bin/env python3
"""Draws the effects layer's particle sheet: one picture of four 64x64 cells, so that a
whole burst draws in one batch. The cells, left to right: a spark (a four-point star with
a glow), a coin, a banknote and a confetti flake (white, tinted per particle).

It writes resources/Image/Effects/particles.png and its sprite table
resources/Image/Effects/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/particles.py
"""
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np  # noqa: F401

import uikit as k
from uikit import Canvas, blur

OUT = os.path.join(k.ROOT, "resources", "Image", "Effects")
CELL = 64


def spark(c, x0):
    cx, cy = x0 + CELL / 2, CELL / 2
    c.paint(blur(c, c.circle(cx, cy, 14), 8), (255, 250, 220), 0.7)
    star = c.poly(k.star_pts(cx, cy, 28, 6, n=4, rot=-90))
    c.paint(blur(c, star, 2), (255, 236, 150), 0.9)
    c.paint(star, (255, 255, 240))
    c.paint(c.circle(cx, cy, 6), (255, 255, 255))


def coin(c, x0):
    body, inner = k.coin(c, x0 + CELL / 2, CELL / 2, 24, k.GOLD, ((255, 240, 150), (250, 196, 60)))
    c.paint(c.poly(k.star_pts(x0 + CELL / 2, CELL / 2 - 2, 11, 5)), (214, 130, 20))


def note(c, x0):
    x, y = x0 + 4, 14
    bill = c.rrect(x, y, x + 56, y + 36, 5)
    c.paint(k.dilate(bill, 3), k.INK)
    c.paint(bill, c.vgrad(y, y + 36, k.GREEN[0], k.GREEN[1]))
    c.paint(c.rrect(x + 5, y + 5, x + 51, y + 31, 3) - c.rrect(x + 8, y + 8, x + 48, y + 28, 2), (220, 255, 200), 0.8)
    c.paint(c.text("$", 22, x + 28, y + 18, stroke=0), (255, 255, 240))


def confetti(c, x0):
    c.paint(c.rrect(x0 + 18, 24, x0 + 46, 40, 4), (255, 255, 255))


def main():
    k.start_folder(OUT)
    c = Canvas(CELL * 4, CELL)
    for i, fn in enumerate((spark, coin, note, confetti)):
        fn(c, i * CELL)
    k.save_image(c.image(), "particles", None,
                 "Particle sheet of four 64x64 cells: spark, coin, banknote, confetti (white, tinted).")
    k.write_folder_readme("particles.py", "# Effect sprites", "Load them as `Image/Effects/<name>`.")


if __name__ == "__main__":
    sys.exit(main())
