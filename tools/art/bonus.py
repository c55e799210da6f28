#!/usr/bin/env python3
"""Draws the pictures of the bonus panels a reward tile opens (coins and cash
for an ad) in the UI kit's house style, with its helpers.

It writes resources/Image/Bonus/bonus_*.png and the sprite table
resources/Image/Bonus/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/bonus.py
"""
import math
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import uikit as k
from uikit import Canvas, blur, dilate, erode, minus, shift, union, sticker, gloss, drop_shadow

OUT = os.path.join(k.ROOT, "resources", "Image", "Bonus")


def sparkle(c, x, y, r, col=(255, 255, 240)):
    """The bonus panels' twinkle: slimmer than the kit's and of one colour."""
    k.sparkle(c, x, y, r, glow=col, col=col, waist=0.42)


def make_stars(name, col, use):
    w, h = 620, 460
    c = Canvas(w, h)
    k.rays(c, w / 2, h / 2, h / 2, 12, col, 0.8, cut=0.3, falloff=1.3, core=0.5, core_alpha=1.0)
    for a, d, r in [(15, 0.78, 10), (75, 0.62, 7), (140, 0.8, 11), (205, 0.66, 8), (255, 0.84, 9), (320, 0.7, 7)]:
        sparkle(c, w / 2 + math.cos(math.radians(a)) * d * w / 2, h / 2 + math.sin(math.radians(a)) * d * h / 2, r)
    k.save_image(c.image(), name, None, use)


def make_ribbon(name, col, use):
    w, h = 720, 160
    c = Canvas(w, h)
    ow, lip = 7, 12
    tl = c.poly([(8, 58), (126, 58), (126, 142), (8, 142), (46, 100)])
    tr = c.poly([(w - 8, 58), (w - 126, 58), (w - 126, 142), (w - 8, 142), (w - 46, 100)])
    tails = dilate(erode(union(tl, tr), 3), 3)
    band = c.rrect(74, 12, w - 74, 126, 32)
    o = dilate(union(tails, band), ow)
    o = union(o, shift(o, 0, 4))
    drop_shadow(c, o, dy=4, r=3, alpha=0.28)
    c.paint(o, k.INK)
    top, bottom, lipc = col
    c.paint(tails, c.vgrad(58, 142, bottom, lipc))
    c.paint(band, lipc)
    upper = band * shift(band, 0, -lip)
    c.paint(upper, c.vgrad(12, 114, top, bottom))
    gloss(c, upper, inset=8, frac=0.5, alpha=0.33)
    k.save_image(c.image(), name, None, use)


def make_amount_plate():
    w, h = 300, 140
    c = Canvas(w, h)
    m = c.rrect(8, 8, w - 8, h - 8, 56)
    c.paint(dilate(m, 6), k.INK)
    c.paint(dilate(m, 3), c.vgrad(0, h, (255, 226, 110), (222, 140, 30)))
    c.paint(m, c.vgrad(8, h - 8, (255, 248, 226), (255, 224, 170)))
    top = minus(m, shift(m, 0, 8))
    c.paint(blur(c, top, 3) * m, (200, 120, 50), 0.45)
    k.save_image(c.image(), "bonus_amount_plate", (64, 60, 64, 60),
                 "Gold-rimmed cream pill under the amount; dark text on it. 9-slice.")


def make_ad_tag():
    """A small red 'free' tag with a play arrow, pinned to the ad button's corner."""
    s = 120
    c = Canvas(s, s)
    face = c.circle(60, 58, 44)
    sticker(c, [(face, c.vgrad(14, 102, k.RED[0], k.RED[1]))], ow=6, lip=5)
    tri = c.rpoly([(48, 36), (48, 80), (84, 58)], 5)
    c.paint(blur(c, shift(tri, 0, 3), 1.5), (120, 10, 20), 0.5)
    c.paint(tri, k.WHITE)
    sparkle(c, 98, 20, 6)
    k.save_image(c.image(), "bonus_ad_tag", None, "Red play tag on the ad button's corner (BtnGet/imgCannotGet).")


def main():
    k.start_folder(OUT)
    make_stars("bonus_stars_coin", (255, 232, 130), "Golden rays and sparkles behind the coins of the coin bonus panel.")
    make_stars("bonus_stars_cash", (180, 255, 170), "Green rays and sparkles behind the cash of the cash bonus panel.")
    make_ribbon("bonus_ribbon_coin", k.ORANGE, "Orange title ribbon of the coin bonus panel; text on the band (rows 12-114).")
    make_ribbon("bonus_ribbon_cash", k.GREEN, "Green title ribbon of the cash bonus panel; text on the band (rows 12-114).")
    make_amount_plate()
    make_ad_tag()
    k.write_folder_readme("bonus.py", "# Bonus panel sprites", "Load them as `Image/Bonus/<name>`. Borders as in `Image/UI/README.md`.")


if __name__ == "__main__":
    sys.exit(main())
