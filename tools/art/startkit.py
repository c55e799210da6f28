#!/usr/bin/env python3
"""The start screens' and the beginner guide's sprites, in the UI kit's house style
(uikit.py's helpers): the loading bar, the title screen's buttons, and the guide's
highlight frame, pointing hand and hint bubble. Writes resources/Image/Start/ and its
README.md table. Re-make: /usr/bin/python3 tools/art/startkit.py"""
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import uikit as ui  # noqa: E402
from uikit import (BLUE, CREAM, GREEN, INK, PINK, PURPLE, SS, WHITE, Canvas, blur, dilate,  # noqa: E402
                   drop_shadow, gloss, lipped, minus, shift, union)

OUT = os.path.join(ui.ROOT, "resources", "Image", "Start")


def save(c, name, border, use):
    ui.save_image(c.image() if isinstance(c, Canvas) else c, name, border, use)


# ---------------------------------------------------------------- loading bar
def make_bar():
    w, h = 720, 84
    ow = 7
    c = Canvas(w, h)
    track = c.rrect(ow + 4, ow + 4, w - ow - 4, h - ow - 4, 30)
    o = dilate(track, ow)
    ring = dilate(o, 5)
    drop_shadow(c, ring, dy=4, r=4, alpha=0.3)
    c.paint(ring, WHITE)
    c.paint(o, INK)
    c.paint(track, c.vgrad(ow + 4, h - ow - 4, (92, 44, 24), (130, 70, 36)))
    inner_shadow = minus(track, shift(track, 0, 8))
    c.paint(blur(c, inner_shadow, 3) * track, (30, 8, 0), 0.65)
    save(c, "start_bar_track", (44, 36, 44, 36),
         "Loading bar track: white rim, dark outline, recessed brown groove. 9-slice; 720x84 at natural size.")

    c = Canvas(w, h)
    fill = c.rrect(ow + 6, ow + 6, w - ow - 6, h - ow - 6, 26)
    c.paint(fill, (38, 124, 30))
    upper = fill * shift(fill, 0, -6)
    c.paint(upper, c.vgrad(ow + 6, h - ow - 12, (170, 244, 92), (64, 184, 44)))
    # diagonal candy stripes
    ys, xs = np.mgrid[0:c.H, 0:c.W].astype(np.float32) / SS
    stripes = ((((xs + ys) % 44) < 20)).astype(np.float32)
    c.paint(stripes * upper, WHITE, 0.16)
    gloss(c, upper, inset=5, frac=0.52, alpha=0.55)
    save(c, "start_bar_fill", None,
         "Loading bar fill, green with candy stripes; the track's footprint, drawn as a horizontal fill.")

    c = Canvas(96, 96)
    star = c.rpoly(ui.star_pts(48, 46, 38, 17), 3)
    ui.sticker(c, [(star, c.vgrad(10, 84, (255, 246, 140), (255, 170, 30)))], ow=5, lip=4)
    save(c, "start_bar_star", None, "Star riding the end of the loading bar's fill.")


# ---------------------------------------------------------------- title buttons
def make_play():
    w, h = 660, 220
    c = Canvas(w, h)
    face = c.rrect(14, 12, w - 14, h - 18, 78)
    halo = dilate(face, 12)
    c.paint(blur(c, halo, 8), (255, 250, 200), 0.55)
    lipped(c, face, GREEN, lip=18, ow=8, inset=10)
    save(c, "start_btn_play", (100, 90, 100, 100),
         "Title screen PLAY button: large green raised pill with a soft glow. 9-slice; text goes on rows 20-180.")


def make_round(name, col, use):
    s = 190
    c = Canvas(s, s)
    face = c.circle(95, 90, 78)
    lipped(c, face, col, lip=12, ow=7, inset=8)
    save(c, name, None, use)


def make_ribbon():
    w, h = 420, 84
    c = Canvas(w, h)
    body = c.rrect(10, 10, w - 10, h - 12, 34)
    lipped(c, body, CREAM, lip=7, ow=6, inset=6, gl=False)
    save(c, "start_label", (44, 36, 44, 40), "Cream label under a round title-screen button. 9-slice.")


# ---------------------------------------------------------------- guide
def make_guide_frame():
    s = 200
    c = Canvas(s, s)
    outer = c.rrect(14, 14, s - 14, s - 14, 38)
    inner = c.rrect(30, 30, s - 30, s - 30, 24)
    ring = minus(outer, inner)
    c.paint(blur(c, dilate(ring, 6), 7), (255, 236, 120), 0.8)
    c.paint(dilate(ring, 4), INK)
    c.paint(ring, c.vgrad(14, s - 14, (255, 250, 170), (255, 178, 40)))
    gloss(c, ring, inset=2, frac=0.45, alpha=0.5)
    save(c, "guide_frame", (60, 60, 60, 60),
         "Glowing golden frame round the guide's hole (transparent centre). 9-slice.")


def make_guide_hand():
    w, h = 170, 200
    c = Canvas(w, h)
    palm = c.rrect(38, 92, 138, 182, 34)
    finger = c.rrect(62, 14, 96, 120, 17)
    knuckles = union(c.rrect(94, 84, 122, 126, 13), c.rrect(116, 92, 142, 134, 12))
    thumb = c.rrect(22, 104, 64, 138, 17)
    skin = c.vgrad(14, 182, (255, 246, 236), (255, 214, 178))
    ui.sticker(c, [(union(palm, knuckles, thumb), skin), (finger, skin)], ow=6, lip=0)
    # the crease lines of the curled fingers
    for x in (98, 118):
        c.paint(c.line([(x + 2, 104), (x + 10, 110)], 3), (170, 100, 60), 0.8)
    cuff = c.rrect(44, 170, 132, 196, 10)
    ui.sticker(c, [(cuff, c.vgrad(170, 196, (110, 204, 255), (42, 136, 236)))], ow=5, lip=0, do_gloss=False)
    save(c, "guide_hand", None, "Pointing hand of the guide; the fingertip is at (79, 14) of the sprite.")


def make_guide_bubble():
    w, h = 300, 150
    c = Canvas(w, h)
    body = c.rrect(12, 12, w - 12, h - 16, 44)
    o = dilate(body, 7)
    drop_shadow(c, o, dy=5, r=5, alpha=0.35)
    c.paint(dilate(o, 4), WHITE)
    c.paint(o, INK)
    c.paint(body, c.vgrad(12, h - 16, (122, 82, 220), (82, 46, 170)))
    gloss(c, body, inset=6, frac=0.45, alpha=0.3)
    save(c, "guide_bubble", (64, 56, 64, 60),
         "The guide's hint plate: purple with a white rim; white text on it. 9-slice.")


def main():
    ui.start_folder(OUT)
    make_bar()
    make_play()
    make_round("start_btn_blue", BLUE, "Round blue title-screen button (settings); an icon goes on top.")
    make_round("start_btn_purple", PURPLE, "Round purple title-screen button (skins); an icon goes on top.")
    make_round("start_btn_pink", PINK, "Round pink title-screen button (offers); an icon goes on top.")
    make_ribbon()
    make_guide_frame()
    make_guide_hand()
    make_guide_bubble()
    ui.write_folder_readme("startkit.py", "# Start screen and guide sprites",
                           "Load them as `Image/Start/<name>`. Borders are left, top, right, bottom in pixels.")


if __name__ == "__main__":
    sys.exit(main())
