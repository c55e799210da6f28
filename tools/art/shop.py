#!/usr/bin/env python3
"""Draws the pictures of the skin shop's tiles and of the skin try-out offer in the
UI kit's house style: the price badge, the in-use frame with its tick, the lock cover
with its level plate, the "next" ribbon, and the glow and ribbon round the try-out
picture.

The covers are drawn to the skin cards' outline (Image/SkinItems/N, 240x300 with
corners of 26 px), so they sit exactly on a card. It writes resources/Image/Shop/*.png
and the sprite table resources/Image/Shop/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/shop.py
"""
import math
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np
from PIL import Image, ImageDraw, ImageFont

import uikit as k
from uikit import Canvas, blur, dilate, erode, minus, shift, union, sticker, gloss, drop_shadow

OUT = os.path.join(k.ROOT, "resources", "Image", "Shop")

# The shop card of tools/art/previews.py.
CARD_W, CARD_H, CARD_R = 240, 300, 26


def card_mask(c):
    return c.rrect(0, 0, CARD_W, CARD_H, CARD_R)


def make_price_badge():
    """The price pill along a card's bottom, a gold coin at its left end."""
    w, h = 212, 74
    c = Canvas(w, h)
    pill = c.rrect(22, 12, w - 6, h - 10, 24)
    sticker(c, [(pill, c.vgrad(12, h - 10, k.ORANGE[0], k.ORANGE[1]))], ow=4, lip=4)
    # the text sits on a darker inset so white digits read on any card
    inset = c.rrect(70, 20, w - 16, h - 20, 16)
    c.paint(inset, (150, 66, 10), 0.35)
    body, _ = k.coin(c, 36, 38, 26, k.GOLD, ((255, 200, 50), (255, 232, 110)))
    st = c.rpoly(k.star_pts(36, 37, 15, 7), 1.2)
    c.paint(dilate(shift(st, 0, 1), 1.5), (176, 96, 8))
    c.paint(st, c.vgrad(20, 54, (255, 254, 226), (255, 226, 100)))
    gloss(c, body, inset=3, frac=0.42, alpha=0.35)
    k.save_image(c.image(), "price_badge", None,
                 "Price pill of a skin for sale (imgBgCoin); the price (txtCoin) sits right of the coin, on x 70-196.")


def make_owned_badge():
    """The pill along the bottom of an owned card: the skin is the player's, chosen for free."""
    w, h = 212, 74
    c = Canvas(w, h)
    pill = c.rrect(14, 12, w - 14, h - 10, 24)
    sticker(c, [(pill, c.vgrad(12, h - 10, k.BLUE[0], k.BLUE[1]))], ow=4, lip=4)
    label = c.text("OWNED", 30, w / 2, 36, stroke=0)
    c.paint(dilate(label, 3), k.BLUE[2])
    c.paint(label, k.WHITE)
    k.save_image(c.image(), "owned_badge", None,
                 "Blue \"OWNED\" pill along the bottom of an owned skin's card (imgOwned), where the price was.")


def make_in_use():
    """A glowing green frame round the card in use, with a tick badge at its top right."""
    pad = 14
    w, h = CARD_W + 2 * pad, CARD_H + 2 * pad
    c = Canvas(w, h)
    outer = c.rrect(pad - 8, pad - 8, pad + CARD_W + 8, pad + CARD_H + 8, CARD_R + 8)
    inner = c.rrect(pad + 2, pad + 2, pad + CARD_W - 2, pad + CARD_H - 2, CARD_R - 2)
    ring = minus(outer, inner)
    c.paint(blur(c, ring, 4), (170, 255, 120), 0.85)
    c.paint(dilate(ring, 2), k.INK)
    c.paint(ring, c.vgrad(pad - 8, pad + CARD_H + 8, k.GREEN[0], k.GREEN[1]))
    c.paint(minus(ring, shift(ring, 0, 2)), k.WHITE, 0.5)
    # a soft green veil over the card, strongest at the bottom
    veil = inner * c.band(pad + CARD_H * 0.55, pad + CARD_H)
    c.paint(veil, c.vgrad(pad + CARD_H * 0.55, pad + CARD_H, (120, 220, 90, 0), (60, 170, 50, 120)))
    cx, cy, r = w - pad - 28, pad + 26, 30
    disc = c.circle(cx, cy, r)
    sticker(c, [(disc, c.vgrad(cy - r, cy + r, k.GREEN[0], k.GREEN[1]))], ow=5, lip=3)
    tick = c.line([(cx - 15, cy + 1), (cx - 4, cy + 12), (cx + 16, cy - 11)], 9)
    c.paint(blur(c, shift(tick, 0, 2), 1.0), (20, 90, 20), 0.5)
    c.paint(tick, k.WHITE)
    label = c.text("IN USE", 30, w / 2, pad + CARD_H - 34, stroke=0)
    c.paint(dilate(label, 3), (30, 110, 30))
    c.paint(label, k.WHITE)
    k.save_image(c.image(), "in_use", None,
                 "Green frame, tick and \"IN USE\" over the card of the skin in use (imgCheck); "
                 "%dx%d, the card's outline inset by %d px." % (w, h, pad))


def padlock(c, cx, cy, s):
    shackle = c.arc(cx, cy - 10 * s, 25 * s, 180, 360, 11 * s)
    shackle = union(shackle, c.rrect(cx - 25 * s - 5.5 * s, cy - 12 * s, cx - 25 * s + 5.5 * s, cy + 2 * s, 0),
                    c.rrect(cx + 25 * s - 5.5 * s, cy - 12 * s, cx + 25 * s + 5.5 * s, cy + 2 * s, 0))
    body = c.rrect(cx - 38 * s, cy - 6 * s, cx + 38 * s, cy + 44 * s, 12 * s)
    sticker(c, [(shackle, c.vgrad(cy - 40 * s, cy, k.GREY[0], k.GREY[1]), False),
                (body, c.vgrad(cy - 6 * s, cy + 44 * s, k.GOLD[0], k.GOLD[1]))], ow=5, lip=4)
    key = union(c.circle(cx, cy + 14 * s, 7 * s), c.rrect(cx - 3.5 * s, cy + 14 * s, cx + 3.5 * s, cy + 32 * s, 3))
    c.paint(key, (120, 66, 14))


def make_lock_cover():
    """A locked card: dimmed, a padlock in the middle and a plate for the level."""
    c = Canvas(CARD_W, CARD_H)
    m = card_mask(c)
    c.paint(m, c.vgrad(0, CARD_H, (24, 14, 40, 150), (24, 14, 40, 205)))
    edge = minus(m, erode(m, 3))
    c.paint(edge, (255, 255, 255), 0.18)
    padlock(c, CARD_W / 2, 132, 1.0)
    plate = c.rrect(34, CARD_H - 76, CARD_W - 34, CARD_H - 26, 22)
    c.paint(dilate(plate, 3), (255, 255, 255), 0.22)
    c.paint(plate, c.vgrad(CARD_H - 76, CARD_H - 26, (64, 40, 96, 235), (40, 24, 66, 235)))
    k.save_image(c.image(), "lock_cover", None,
                 "Lock cover over a locked skin's card (imgMask); the level (txtLevel) sits on the plate, rows 224-274.")


def make_next_ribbon():
    """The "NEXT" ribbon across the card's top left corner: the skin the next levels unlock."""
    s = 150
    c = Canvas(s, s)
    # Close to the corner: the band stays clear of the skin's name along the card's top.
    band_w = 32
    d = 44  # distance of the band's middle from the corner, along the diagonal
    n = np.array([1, 1]) / math.sqrt(2)
    t = np.array([1, -1]) / math.sqrt(2)
    mid = n * d
    half = band_w / 2
    L = 200
    pts = [tuple(mid + n * half + t * L), tuple(mid + n * half - t * L),
           tuple(mid - n * half - t * L), tuple(mid - n * half + t * L)]
    band = c.poly(pts) * c.rrect(0, 0, s, s, 0)
    # the band's ends fold behind the card's edges
    sticker(c, [(band, c.vgrad(0, s, k.PINK[0], k.PINK[1]))], ow=3, lip=0)
    c.paint(minus(band, shift(band, 2, 2)), k.WHITE, 0.4)
    big = Image.new("L", (c.W, c.H), 0)
    word = Image.new("L", (120 * k.SS, 40 * k.SS), 0)
    ft = ImageFont.truetype(k.FONT_BOLD, 20 * k.SS)
    ImageDraw.Draw(word).text((60 * k.SS, 20 * k.SS), "NEXT", font=ft, fill=255, anchor="mm")
    word = word.rotate(45, resample=Image.BICUBIC, expand=True)
    cx, cy = mid * k.SS
    big.paste(word, (int(cx - word.width / 2), int(cy - word.height / 2)), word)
    text = np.asarray(big, np.float32) / 255.0
    c.paint(dilate(text, 2), (150, 30, 80))
    c.paint(text, k.WHITE)
    k.save_image(c.image(), "next_ribbon", None,
                 "Pink \"NEXT\" ribbon across a card's top left corner: the skin unlocked next (imgIsNext).")


def make_try_glow():
    """Golden rays and a glow behind the try-out picture."""
    w, h = 820, 700
    c = Canvas(w, h)
    k.rays(c, w / 2, h / 2, h / 2, 14, (255, 196, 70), 0.8, falloff=1.2, core=0.7)
    k.save_image(c.image(), "try_glow", None, "Golden rays behind the try-out picture (behind BG/imgIcon).")


def make_try_frame():
    """A gold frame round the try-out picture (600x500), with a "FREE TRIAL" ribbon at its foot."""
    pad = 16
    w, h = 600 + 2 * pad, 500 + 2 * pad + 40
    c = Canvas(w, h)
    outer = c.rrect(pad - 12, pad - 12, pad + 600 + 12, pad + 500 + 12, 40)
    inner = c.rrect(pad + 3, pad + 3, pad + 597, pad + 497, 26)
    ring = minus(outer, inner)
    sticker(c, [(ring, c.vgrad(pad - 12, pad + 512, k.GOLD[0], k.GOLD[1]))], ow=5, lip=4, do_gloss=False)
    c.paint(minus(ring, shift(ring, 0, 3)), k.WHITE, 0.5)
    # ribbon
    y0, y1 = pad + 470, pad + 540
    band = c.rrect(150, y0, w - 150, y1, 20)
    tails = union(c.poly([(110, y0 + 14), (170, y0 + 14), (170, y1 + 10), (110, y1 + 10), (132, (y0 + y1) / 2 + 12)]),
                  c.poly([(w - 110, y0 + 14), (w - 170, y0 + 14), (w - 170, y1 + 10), (w - 110, y1 + 10),
                          (w - 132, (y0 + y1) / 2 + 12)]))
    sticker(c, [(tails, c.vgrad(y0, y1 + 10, (214, 56, 56), (168, 30, 40)), False),
                (band, c.vgrad(y0, y1, (255, 120, 96), (232, 58, 58)))], ow=5, lip=4)
    label = c.text("FREE TRIAL", 38, w / 2, (y0 + y1) / 2 - 2)
    c.paint(dilate(label, 3), (122, 20, 30))
    c.paint(label, k.WHITE)
    k.save_image(c.image(), "try_frame", None,
                 "Gold frame with a \"FREE TRIAL\" ribbon round the try-out picture; %dx%d, the picture's "
                 "600x500 inset by %d px from the top left." % (w, h, pad))


def main():
    k.start_folder(OUT)
    make_price_badge()
    make_owned_badge()
    make_in_use()
    make_lock_cover()
    make_next_ribbon()
    make_try_glow()
    make_try_frame()
    k.write_folder_readme("shop.py", "# Skin shop and try-out sprites",
                          "Load them as `Image/Shop/<name>`. The skins' own cards and try-out pictures are "
                          "`Image/SkinItems/N` and `Image/TryOutSkin/N` (tools/art/previews.py).")


if __name__ == "__main__":
    sys.exit(main())
