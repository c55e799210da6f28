#!/usr/bin/env python3
"""Draws the space ship that crosses the play screen and the glow behind it on its
reward panels, in the UI kit's house style, with its helpers.

It writes resources/Image/Ship/*.png and the sprite table resources/Image/Ship/README.md.
Deterministic, like the kit.

    /usr/bin/python3 tools/art/ship.py
"""
import math
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np

import uikit as k
from uikit import Canvas, blur, sticker

OUT = os.path.join(k.ROOT, "resources", "Image", "Ship")


def make_ship():
    """A round saucer with a glass dome and a cash bag hanging from a tractor beam."""
    w, h = 300, 230
    c = Canvas(w, h)
    # the beam under the saucer, drawn first so the ship sits on it
    beam = c.poly([(124, 118), (176, 118), (214, 206), (86, 206)])
    fade = np.clip((np.arange(c.H, dtype=np.float32) / k.SS - 118) / 100.0, 0, 1)[:, None]
    c.paint(beam * (1 - fade * 0.7), (170, 255, 210), 0.55)
    dome = c.ellipse(100, 26, 200, 112)
    body = c.ellipse(20, 78, 280, 146)
    rim = c.ellipse(54, 118, 246, 160)
    sticker(c, [(rim, c.vgrad(118, 160, (150, 78, 226), (96, 44, 160))),
                (body, c.vgrad(78, 146, (214, 220, 236), (120, 132, 168))),
                (dome, c.vgrad(26, 112, (190, 244, 255), (60, 170, 236)))], ow=6, lip=4)
    # portholes round the body, lit gold
    for i in range(5):
        cx = 62 + i * 44
        light = c.circle(cx, 112, 10)
        c.paint(blur(c, light, 3), (255, 236, 140), 0.8)
        c.paint(light, (255, 214, 70))
        c.paint(c.circle(cx - 3, 109, 3.5), (255, 255, 235))
    # the cash bag in the beam
    bag = c.rpoly([(126, 172), (174, 172), (190, 218), (110, 218)], 6)
    knot = c.ellipse(136, 160, 164, 178)
    sticker(c, [(bag, c.vgrad(170, 218, k.GREEN[0], k.GREEN[1])), (knot, (66, 182, 44))], ow=4, lip=2)
    c.paint(c.text("$", 34, 150, 197, stroke=0), (255, 255, 240))
    k.save_image(c.image(), "ship", None,
                 "The space ship crossing the play screen; drawn whole, preserve its aspect.")
    c.save_large("ship", "The ship on its cash and coin panels, drawn 420 units wide.")


def make_halo():
    """Soft starry glow behind the ship on the reward panels."""
    s = 480
    c = Canvas(s, s)
    ys, xs = np.mgrid[0:c.H, 0:c.W].astype(np.float32) / k.SS
    dist = np.hypot(xs - s / 2, ys - s / 2)
    c.paint(np.clip(1.0 - dist / (s / 2), 0, 1) ** 1.6, (150, 110, 255), 0.75)
    c.paint(np.clip(1.0 - dist / (s * 0.3), 0, 1) ** 2, (210, 240, 255), 0.8)
    for a, d, r in [(15, 0.7, 11), (75, 0.55, 8), (140, 0.78, 10), (205, 0.62, 9), (260, 0.8, 7), (320, 0.6, 12)]:
        k.sparkle(c, s / 2 + math.cos(math.radians(a)) * d * s / 2, s / 2 + math.sin(math.radians(a)) * d * s / 2, r)
    k.save_image(c.image(), "ship_halo", None,
                 "Starry violet glow behind the ship on its cash and coin panels; drawn whole.")


def main():
    k.start_folder(OUT)
    make_ship()
    make_halo()
    k.write_folder_readme("ship.py", "# Space ship sprites", "Load them as `Image/Ship/<name>`.")


if __name__ == "__main__":
    sys.exit(main())
