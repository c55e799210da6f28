#!/usr/bin/env python3
"""Draws the pictures of the HUD over the title and play screens (the round
feature buttons, the small buttons at the end of the balance pills and the
floating reward bubble) in the UI kit's house style.

It writes resources/Image/Hud/hud_*.png and the sprite table
resources/Image/Hud/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/hud.py
"""
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np

import uikit as k
from uikit import Canvas, blur, dilate, minus, shift, gloss

OUT = os.path.join(k.ROOT, "resources", "Image", "Hud")


def make_round(name, col, size, use):
    """A raised round button: the face over a darker lip, thick outline, gloss."""
    c = Canvas(size, size)
    r = size / 2 - 9
    face = c.circle(size / 2, size / 2 - 2, r)
    k.lipped(c, face, col, lip=max(5, size // 18), ow=max(4, size // 26))
    return c


def make_plus():
    size = 76
    c = make_round("hud_btn_plus", k.GREEN, size, "")
    bar = 9
    cx, cy = size / 2, size / 2 - 5
    cross = np.maximum(c.rrect(cx - 19, cy - bar / 2, cx + 19, cy + bar / 2, bar / 2),
                       c.rrect(cx - bar / 2, cy - 19, cx + bar / 2, cy + 19, bar / 2))
    c.paint(dilate(cross, 3), k.INK, 0.9)
    c.paint(cross, k.WHITE)
    c.save("hud_btn_plus", None, "Green round plus at the right end of the coin pill: opens coin redemption.")


def make_cashout():
    size = 76
    c = make_round("hud_btn_cashout", k.ORANGE, size, "")
    cx, cy = size / 2, size / 2 - 5
    # an arrow leaving to the right: the balance goes out to the player
    arrow = c.poly([(cx - 18, cy - 6), (cx + 2, cy - 6), (cx + 2, cy - 16), (cx + 20, cy),
                    (cx + 2, cy + 16), (cx + 2, cy + 6), (cx - 18, cy + 6)])
    c.paint(dilate(arrow, 3), k.INK, 0.9)
    c.paint(arrow, k.WHITE)
    c.save("hud_btn_cashout", None, "Orange round arrow at the right end of the cash pill: opens the PayPal cash-out.")


def make_feature_buttons():
    for name, col, what in [("hud_btn_round_orange", k.ORANGE, "sign-in"),
                            ("hud_btn_round_green", k.GREEN, "daily tasks"),
                            ("hud_btn_round_purple", k.PURPLE, "lucky wheel")]:
        c = make_round(name, col, 124, "")
        c.save(name, None, "Round HUD button of the %s; its icon (80 px) sits 4 px above the centre." % what)


def make_bubble():
    size = 104
    c = Canvas(size, size)
    cx, cy, r = size / 2, size / 2, size / 2 - 6
    ball = c.circle(cx, cy, r)
    c.paint(blur(c, shift(dilate(ball, 2), 0, 2), 2), (20, 60, 90), 0.25)
    c.paint(ball, c.radial(cx, cy, r, (200, 245, 255, 120), (90, 190, 240, 200)))
    rim = minus(ball, c.circle(cx, cy, r - 4))
    c.paint(rim, k.WHITE, 0.85)
    # the cash inside: a green note with a dollar sign
    note = c.rrect(cx - 26, cy - 16, cx + 26, cy + 18, 6)
    c.paint(dilate(note, 3), k.INK)
    c.paint(note, c.vgrad(cy - 16, cy + 18, (150, 232, 74), (66, 182, 44)))
    c.paint(c.text("$", 26, cx, cy + 1, font=k.FONT_BOLD), (24, 96, 24))
    gloss(c, ball, inset=6, frac=0.42, alpha=0.5)
    hi = c.ellipse(cx - r * 0.62, cy - r * 0.72, cx - r * 0.18, cy - r * 0.38)
    c.paint(hi, k.WHITE, 0.75)
    c.save("hud_bubble", None, "Floating reward bubble of the HUD, holding a banknote; pressed, it offers cash for an ad.")


def main():
    k.start_folder(OUT)
    make_feature_buttons()
    make_plus()
    make_cashout()
    make_bubble()
    k.write_folder_readme("hud.py", "# HUD sprites", "Load them as `Image/Hud/<name>`.")


if __name__ == "__main__":
    sys.exit(main())
