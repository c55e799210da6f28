#!/usr/bin/env python3
"""Draws the play screen's own pictures: the tray bar that holds the seven
slots, one slot's inset, and the prop buttons' round plate.

It writes resources/Image/Play/play_*.png. Deterministic: a re-run gives the
same bytes.

    /usr/bin/python3 tools/art/play.py
"""
import os

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
from PIL import ImageFilter

import draw as d

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "resources", "Image", "Play")
SS = d.SS


def tray():
    """A wooden-cream bar, sliced at 48 px, with a soft drop shadow and a lip."""
    w, h, r = 240, 200, 48
    W, H = w * SS, h * SS
    im = d.canvas(W, H)
    body = d.rrect_mask(W, H, (6 * SS, 4 * SS, W - 6 * SS, H - 12 * SS), r * SS)
    im.alpha_composite(d.shadow(body, 6 * SS, 110, (0, 6 * SS), (74, 38, 20)))
    d.fill_mask(im, body, "#B7764A")
    top = d.rrect_mask(W, H, (6 * SS, 4 * SS, W - 6 * SS, H - 22 * SS), r * SS)
    d.fill_mask_image(im, top, d.vgradient(W, H, "#FFF3DC", "#F4D9AE"))
    inner = d.rrect_mask(W, H, (22 * SS, 18 * SS, W - 22 * SS, H - 36 * SS), (r - 18) * SS)
    d.fill_mask(im, inner, (150, 96, 60, 70))
    d.fill_mask(im, d.ring_mask(top, 3 * SS), (255, 255, 255, 120))
    return d.down(im, (w, h))


def slot():
    """A slot's inset: a darker rounded hollow with a light lower rim."""
    w, h, r = 124, 136, 22
    W, H = w * SS, h * SS
    im = d.canvas(W, H)
    hollow = d.rrect_mask(W, H, (4 * SS, 4 * SS, W - 4 * SS, H - 4 * SS), r * SS)
    d.fill_mask_image(im, hollow, d.vgradient(W, H, (120, 74, 44, 150), (168, 112, 70, 110)))
    rim = d.ring_mask(hollow, 3 * SS).filter(ImageFilter.GaussianBlur(SS))
    d.fill_mask(im, rim, (96, 56, 30, 120))
    return d.down(im, (w, h))


def main():
    for name, picture in (("play_tray", tray()), ("play_slot", slot())):
        d.save_png(picture, os.path.join(OUT, name + ".png"))
        print("wrote", name)


if __name__ == "__main__":
    main()
