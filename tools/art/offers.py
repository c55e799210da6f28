#!/usr/bin/env python3
"""Draws the pictures of the offers panel in the UI kit's house style, with
its helpers: the two offer-wall cards (a treasure chest for IronSource, a gift
box for Tapjoy) and the loading overlay shown while a wall opens (its plate,
the hourglass and the bar's track and fill).

It writes resources/Image/Offers/offers_*.png and the sprite table
resources/Image/Offers/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/offers.py
"""
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np

import uikit as k
from uikit import Canvas, blur, dilate, minus, shift, union, sticker, gloss, drop_shadow, lipped

OUT = os.path.join(k.ROOT, "resources", "Image", "Offers")

BROWN = ((214, 132, 70), (160, 84, 38), (104, 50, 22))
BERRY = ((255, 128, 150), (222, 52, 96), (150, 24, 62))
CARD_BLUE = ((96, 190, 255), (56, 104, 226), (34, 56, 150))
CARD_PINK = ((255, 170, 110), (240, 86, 120), (168, 40, 86))


def stripes(c, mask, period, width, alpha):
    ys, xs = np.mgrid[0:c.H, 0:c.W].astype(np.float32) / k.SS
    band = (((xs - ys) % period) < width).astype(np.float32)
    c.paint(band * mask, k.WHITE, alpha)


def glow_disc(c, cx, cy, r, col):
    """The lighter round stage the card's picture stands on."""
    c.paint(blur(c, c.circle(cx, cy, r + 10), 9), k.WHITE, 0.35)
    disc = c.circle(cx, cy, r)
    c.paint(disc, c.radial(cx, cy - r * 0.3, r * 1.1, col, (255, 255, 255, 40)), 0.9)
    c.paint(minus(disc, c.circle(cx, cy, r - 5)), k.WHITE, 0.5)


def chest(c, cx, cy):
    """An open treasure chest with coins spilling over its rim."""
    for x, y, r in [(-46, -78, 27), (8, -96, 31), (54, -70, 25)]:
        k.coin(c, cx + x, cy + y, r, k.GOLD, ((255, 200, 50), (255, 232, 110)))
    body = c.rrect(cx - 86, cy - 18, cx + 86, cy + 74, 16)
    lid = c.rrect(cx - 92, cy - 52, cx + 92, cy - 8, 14)
    sticker(c, [(body, c.vgrad(cy - 18, cy + 74, BROWN[0], BROWN[1])),
                (lid, c.vgrad(cy - 52, cy - 8, (236, 160, 92), BROWN[1]))], ow=6, lip=5)
    gold = c.vgrad(cy - 52, cy + 74, k.GOLD[0], k.GOLD[1])
    shape = union(body, lid)
    for x in (-56, 56):
        c.paint(c.rrect(cx + x - 10, cy - 60, cx + x + 10, cy + 80, 3) * shape, gold)
    c.paint(c.rrect(cx - 96, cy - 14, cx + 96, cy - 4, 2) * shape, k.INK, 0.55)
    lock = c.rrect(cx - 20, cy - 22, cx + 20, cy + 22, 8)
    c.paint(dilate(lock, 4), k.INK)
    c.paint(lock, gold)
    c.paint(c.circle(cx, cy - 2, 6), (120, 60, 10))
    c.paint(c.rrect(cx - 3, cy, cx + 3, cy + 12, 2), (120, 60, 10))
    k.sparkle(c, cx + 84, cy - 104, 10)
    k.sparkle(c, cx - 92, cy - 60, 7)


def gift(c, cx, cy):
    """A gift box with a golden ribbon and bow, a coin popping out."""
    k.coin(c, cx + 88, cy - 96, 24, k.GOLD, ((255, 200, 50), (255, 232, 110)))
    box = c.rrect(cx - 78, cy - 14, cx + 78, cy + 78, 14)
    lid = c.rrect(cx - 92, cy - 50, cx + 92, cy - 6, 12)
    loop_l = c.ellipse(cx - 70, cy - 100, cx - 4, cy - 46)
    loop_r = c.ellipse(cx + 4, cy - 100, cx + 70, cy - 46)
    gold = c.vgrad(cy - 100, cy + 78, k.GOLD[0], k.GOLD[1])
    sticker(c, [(loop_l, gold), (loop_r, gold),
                (box, c.vgrad(cy - 14, cy + 78, BERRY[0], BERRY[1])),
                (lid, c.vgrad(cy - 50, cy - 6, (255, 160, 176), BERRY[1]))], ow=6, lip=5)
    for loop, x in ((loop_l, -37), (loop_r, 37)):
        c.paint(c.ellipse(cx + x - 14, cy - 84, cx + x + 14, cy - 60), (196, 110, 14), 0.8)
    shape = union(box, lid)
    c.paint(c.rrect(cx - 15, cy - 56, cx + 15, cy + 84, 3) * shape, gold)
    c.paint(c.rrect(cx - 96, cy - 10, cx + 96, cy - 2, 2) * shape, k.INK, 0.5)
    knot = c.rrect(cx - 18, cy - 66, cx + 18, cy - 40, 9)
    c.paint(dilate(knot, 4), k.INK)
    c.paint(knot, gold)
    k.sparkle(c, cx - 90, cy - 96, 10)
    k.sparkle(c, cx + 98, cy - 20, 7)


def make_card(name, col, stage, art, use):
    w, h = 940, 330
    c = Canvas(w, h)
    face = c.rrect(14, 12, w - 14, h - 24, 60)
    upper = lipped(c, face, col, lip=14, ow=8, inset=10)
    stripes(c, upper, 64, 26, 0.07)
    glow_disc(c, 175, 168, 122, stage)
    art(c, 175, 178)
    k.save_image(c.image(), name, None, use)


def make_loading_plate():
    w, h = 400, 400
    c = Canvas(w, h)
    face = c.rrect(22, 20, w - 22, h - 30, 70)
    o = dilate(face, 8)
    ring = c.rrect(7, 5, w - 7, h - 15, 86)
    drop_shadow(c, union(ring, shift(ring, 0, 8)), dy=6, r=6, alpha=0.35)
    c.paint(union(ring, shift(ring, 0, 8)), k.WHITE)
    c.paint(union(o, shift(o, 0, 8)), k.INK)
    c.paint(shift(face, 0, 8), (40, 28, 104))
    c.paint(face, c.vgrad(20, h - 30, (112, 96, 226), (62, 44, 150)))
    gloss(c, face, inset=10, frac=0.35, alpha=0.22)
    k.save_image(c.image(), "offers_loading_plate", (110, 110, 110, 120),
                 "Purple plate of the loading overlay, white rim; white text on it. 9-slice.")


def make_hourglass():
    s = 140
    c = Canvas(s, s)
    top = c.rrect(28, 14, 112, 34, 9)
    bottom = c.rrect(28, 108, 112, 128, 9)
    glass = c.poly([(38, 34), (102, 34), (76, 71), (102, 108), (38, 108), (64, 71)])
    glass = dilate(glass, 3)
    wood = c.vgrad(14, 128, BROWN[0], BROWN[1])
    sticker(c, [(glass, (226, 244, 255), False), (top, wood), (bottom, wood)], ow=5, lip=3)
    sand = c.vgrad(40, 108, k.GOLD[0], k.GOLD[1])
    c.paint(c.poly([(52, 44), (88, 44), (72, 66), (68, 66)]) * glass, sand)
    c.paint(c.poly([(70, 80), (96, 104), (44, 104)]) * glass, sand)
    c.paint(c.rrect(68, 62, 72, 90, 2), sand)
    c.paint(c.rrect(46, 40, 54, 58, 3) * glass, k.WHITE, 0.7)
    k.save_image(c.image(), "offers_hourglass", None, "Hourglass on the loading plate, over the bar.")


def make_bar():
    w, h = 600, 64
    ow = 6
    c = Canvas(w, h)
    track = c.rrect(ow + 3, ow + 3, w - ow - 3, h - ow - 3, 22)
    o = dilate(track, ow)
    c.paint(c.rrect(1, 1, w - 1, h - 1, 31), k.WHITE, 0.9)
    c.paint(o, k.INK)
    c.paint(track, c.vgrad(ow + 3, h - ow - 3, (24, 16, 64), (52, 40, 112)))
    c.paint(blur(c, minus(track, shift(track, 0, 6)), 2.5) * track, (0, 0, 20), 0.6)
    k.save_image(c.image(), "offers_bar_track", (34, 28, 34, 28),
                 "Track of the loading bar: white rim, dark outline, deep purple groove. 9-slice.")

    c = Canvas(w, h)
    fill = c.rrect(ow + 5, ow + 5, w - ow - 5, h - ow - 5, 20)
    c.paint(fill, (20, 110, 170))
    upper = fill * shift(fill, 0, -5)
    c.paint(upper, c.vgrad(ow + 5, h - ow - 10, (140, 236, 255), (40, 160, 236)))
    stripes(c, upper, 36, 16, 0.2)
    gloss(c, upper, inset=4, frac=0.55, alpha=0.5)
    k.save_image(c.image(), "offers_bar_fill", None,
                 "Fill of the loading bar, sky blue with stripes; the track's footprint, drawn as a horizontal fill.")


def main():
    k.start_folder(OUT)
    make_card("offers_card_ironsource", CARD_BLUE, (170, 230, 255, 255), chest,
              "IronSource wall card (BGIronSource): a chest of coins on the left stage, text and button on the right.")
    make_card("offers_card_tapjoy", CARD_PINK, (255, 214, 170, 255), gift,
              "Tapjoy wall card (BGTapJoy): a gift box on the left stage, text and button on the right.")
    make_loading_plate()
    make_hourglass()
    make_bar()
    k.write_folder_readme("offers.py", "# Offers panel sprites",
                          "Load them as `Image/Offers/<name>`. Borders as in `Image/UI/README.md`.")


if __name__ == "__main__":
    sys.exit(main())
