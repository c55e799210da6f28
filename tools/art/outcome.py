#!/usr/bin/env python3
"""Draws the pictures of the panels over the play screen (level passed, level
failed, pause, prop offer) in the UI kit's house style, with its helpers.

It writes resources/Image/Outcome/outcome_*.png and the sprite table
resources/Image/Outcome/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/outcome.py
"""
import math
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np

import uikit as k
from uikit import Canvas, blur, dilate, erode, minus, shift, union, sticker, lipped, gloss, drop_shadow

OUT = os.path.join(k.ROOT, "resources", "Image", "Outcome")


def make_burst():
    s = 520
    c = Canvas(s, s)
    k.rays(c, s / 2, s / 2, s / 2, 14, (255, 236, 140), 0.85)
    # little sparkles on the rays
    for a, d, r in [(20, 0.62, 9), (110, 0.7, 7), (200, 0.58, 10), (290, 0.66, 8), (340, 0.8, 6)]:
        k.sparkle(c, s / 2 + math.cos(math.radians(a)) * d * s / 2, s / 2 + math.sin(math.radians(a)) * d * s / 2, r)
    k.save_image(c.image(), "outcome_burst", None,
                 "Golden sun rays behind the reward of the level-passed panel; drawn whole, behind the icon.")


def make_star():
    # One star: the level-passed panel stamps three of them in, one by one.
    s = 200
    c = Canvas(s, s)
    cx, cy, ro = s / 2, s / 2 + 6, 84
    m = c.rpoly(k.star_pts(cx, cy, ro, ro * 0.47, rot=-90), 8)
    sticker(c, [(m, c.vgrad(cy - ro, cy + ro, k.GOLD[0], k.GOLD[1]))], ow=7, lip=6)
    k.save_image(c.image(), "outcome_star", None, "A gold star of the level-passed panel; three stamp in over the title.")


def make_ribbon(name, col, use):
    w, h = 760, 170
    c = Canvas(w, h)
    ow, lip = 7, 12
    tl = c.poly([(8, 62), (132, 62), (132, 150), (8, 150), (48, 106)])
    tr = c.poly([(w - 8, 62), (w - 132, 62), (w - 132, 150), (w - 8, 150), (w - 48, 106)])
    tails = dilate(erode(union(tl, tr), 3), 3)
    fold_l = c.poly([(100, 122), (132, 122), (132, 150)])
    fold_r = c.poly([(w - 100, 122), (w - 132, 122), (w - 132, 150)])
    band = c.rrect(78, 14, w - 78, 134, 34)
    o = dilate(union(tails, band), ow)
    o = union(o, shift(o, 0, 4))
    drop_shadow(c, o, dy=4, r=3, alpha=0.28)
    c.paint(o, k.INK)
    top, bottom, lipc = col
    c.paint(tails, c.vgrad(62, 150, bottom, lipc))
    c.paint(union(fold_l, fold_r) * tails, tuple(int(v * 0.6) for v in lipc))
    c.paint(band, lipc)
    upper = band * shift(band, 0, -lip)
    c.paint(upper, c.vgrad(14, 122, top, bottom))
    rim = minus(upper, shift(upper, 0, 2.5))
    c.paint(rim * c.band(0, 70), k.WHITE, 0.5)
    gloss(c, upper, inset=8, frac=0.5, alpha=0.33)
    k.save_image(c.image(), name, None, use)


def make_plate():
    w, h = 320, 96
    c = Canvas(w, h)
    m = c.rrect(6, 6, w - 6, h - 6, 40)
    c.paint(dilate(m, 4), (150, 80, 30))
    c.paint(m, c.vgrad(6, h - 6, (124, 62, 26), (164, 90, 40)))
    top = minus(m, shift(m, 0, 7))
    c.paint(blur(c, top, 2.5) * m, (60, 24, 6), 0.55)
    bot = minus(m, shift(m, 0, -3))
    c.paint(bot, (255, 214, 150), 0.6)
    k.save_image(c.image(), "outcome_plate", (48, 44, 48, 44),
                 "Dark recessed pill for the level line and the prices; white text on it. 9-slice.")


def make_reward_slot():
    w, h = 300, 200
    c = Canvas(w, h)
    m = c.rrect(8, 8, w - 8, h - 8, 44)
    c.paint(dilate(m, 6), k.INK)
    c.paint(dilate(m, 3), c.vgrad(0, h, (255, 226, 110), (222, 140, 30)))
    c.paint(m, c.vgrad(8, h - 8, (255, 246, 220), (255, 226, 176)))
    top = minus(m, shift(m, 0, 8))
    c.paint(blur(c, top, 3) * m, (200, 120, 50), 0.45)
    k.save_image(c.image(), "outcome_reward_slot", (64, 64, 64, 64),
                 "Gold-rimmed cream slot that holds the reward icon and amount. 9-slice.")


def heart_mask(c, cx, cy, s):
    pts = []
    for i in range(160):
        t = 2 * math.pi * i / 160
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s, cy - y * s))
    return c.poly(pts)


def make_broken_heart():
    w, h = 300, 280
    c = Canvas(w, h)
    heart = heart_mask(c, 150, 136, 8.2)
    crack = [(150, 56), (132, 104), (162, 138), (136, 180), (154, 214), (150, 262)]
    left = c.poly([(0, 0)] + crack + [(0, h)])
    right = minus(np.ones_like(left), left)
    gap = c.line(crack, 9)
    lh = shift(minus(heart * left, gap), -10, 6)
    rh = shift(minus(heart * right, gap), 10, -2)
    sticker(c, [(lh, c.vgrad(40, 260, k.RED[0], k.RED[1])), (rh, c.vgrad(40, 260, k.RED[0], k.RED[1]))], ow=7, lip=6)
    # a tear
    tear = c.rpoly([(252, 196), (266, 226), (252, 240), (238, 226)], 6)
    sticker(c, [(tear, c.vgrad(196, 240, k.BLUE[0], k.BLUE[1]))], ow=4, lip=0)
    k.save_image(c.image(), "outcome_broken_heart", None, "The level-failed picture: a cracked heart and a tear.")


def make_pause_badge():
    s = 240
    c = Canvas(s, s)
    face = c.circle(120, 114, 96)
    lipped(c, face, k.BLUE, lip=12, ow=8, inset=8)
    a = c.rrect(82, 64, 110, 156, 10)
    b = c.rrect(130, 64, 158, 156, 10)
    bars = union(a, b)
    c.paint(blur(c, shift(bars, 0, 3), 1.5), (16, 60, 130), 0.55)
    c.paint(bars, k.WHITE)
    k.save_image(c.image(), "outcome_pause_badge", None, "Round blue pause badge at the top of the pause panel.")


def make_prop_ring():
    s = 280
    c = Canvas(s, s)
    k.rays(c, s / 2, s / 2, s / 2, 10, (255, 236, 160), 0.6)
    disc = c.circle(140, 140, 92)
    c.paint(dilate(disc, 6), k.INK)
    c.paint(dilate(disc, 3), c.vgrad(40, 240, (255, 226, 110), (222, 140, 30)))
    c.paint(disc, c.vgrad(48, 232, (130, 214, 255), (52, 132, 226)))
    inner = minus(disc, shift(disc, 0, 8))
    c.paint(blur(c, inner, 3) * disc, (20, 60, 140), 0.5)
    k.save_image(c.image(), "outcome_prop_ring", None, "Round blue stage with a gold rim behind the prop icon.")


def main():
    k.start_folder(OUT)
    make_burst()
    make_star()
    make_ribbon("outcome_ribbon_win", k.GREEN, "Green title ribbon of the level-passed panel; text centred on the band (rows 14-122).")
    make_ribbon("outcome_ribbon_fail", k.SLATE, "Slate title ribbon of the level-failed panel; text centred on the band (rows 14-122).")
    make_plate()
    make_reward_slot()
    make_broken_heart()
    make_pause_badge()
    make_prop_ring()
    k.write_folder_readme("outcome.py", "# Level outcome sprites", "Load them as `Image/Outcome/<name>`. Borders as in `Image/UI/README.md`.")


if __name__ == "__main__":
    sys.exit(main())
