#!/usr/bin/env python3
"""Draws the pictures of the sign-in panel (the seven day cards, the online
reward gifts) and of the daily tasks rows in the UI kit's house style.

It writes resources/Image/SignIn/*.png and the sprite table
resources/Image/SignIn/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/signin.py
"""
import math
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np

import uikit as k
from uikit import Canvas, blur, dilate, minus, shift, union, sticker, gloss, drop_shadow

OUT = os.path.join(k.ROOT, "resources", "Image", "SignIn")


def card(name, face_top, face_bottom, rim, use):
    """A day card: a raised cream (or gold) card with a darker rim; 9-slice."""
    w, h = 190, 250
    c = Canvas(w, h)
    face = c.rrect(8, 6, w - 8, h - 12, 30)
    o = dilate(face, 4)
    drop_shadow(c, o, dy=4, r=3, alpha=0.25)
    c.paint(o, rim)
    c.paint(face, (rim[0] * 0.5 + 128, rim[1] * 0.5 + 100, rim[2] * 0.5 + 60))
    upper = face * shift(face, 0, -7)
    c.paint(upper, c.vgrad(6, h - 20, face_top, face_bottom))
    # a band for the amount along the bottom
    band = c.rrect(18, h - 78, w - 18, h - 26, 20) * upper
    c.paint(band, c.vgrad(h - 78, h - 26, (246, 170, 60), (214, 112, 24)))
    c.paint(minus(band, shift(band, 0, 3)), (255, 255, 255), 0.4)
    k.save_image(c.image(), name, (40, 40, 40, 48), use)


def make_today():
    """A glowing gold frame round the day that can be claimed now."""
    w, h = 214, 274
    c = Canvas(w, h)
    outer = c.rrect(6, 6, w - 6, h - 6, 38)
    inner = c.rrect(16, 16, w - 16, h - 16, 30)
    ring = minus(outer, inner)
    c.paint(blur(c, ring, 5), (255, 236, 120), 0.9)
    c.paint(ring, c.vgrad(6, h - 6, k.GOLD[0], k.GOLD[1]))
    c.paint(minus(ring, shift(ring, 0, 2)), (255, 255, 230), 0.6)
    k.save_image(c.image(), "day_today", (48, 48, 48, 48),
                 "Glowing gold frame over the day card that can be claimed now (imgCheck). 9-slice.")


def make_claimed():
    """A claimed day: the card dimmed, with a big green tick."""
    w, h = 190, 250
    c = Canvas(w, h)
    face = c.rrect(8, 6, w - 8, h - 12, 30)
    c.paint(face, (60, 40, 30), 0.45)
    disc = c.circle(w / 2, h / 2 - 8, 50)
    sticker(c, [(disc, c.vgrad(h / 2 - 58, h / 2 + 42, k.GREEN[0], k.GREEN[1]))], ow=5, lip=4)
    tick = c.line([(w / 2 - 26, h / 2 - 8), (w / 2 - 6, h / 2 + 14), (w / 2 + 28, h / 2 - 30)], 13)
    c.paint(blur(c, shift(tick, 0, 2.5), 1.2), (20, 90, 20), 0.5)
    c.paint(tick, k.WHITE)
    k.save_image(c.image(), "day_claimed", (40, 40, 40, 48),
                 "Dimmed card with a green tick over a claimed day (imgReceived). 9-slice.")


def make_coin_stack():
    """Three gold coins stacked, the seventh day's bigger prize."""
    s = 160
    c = Canvas(s, s)
    for cx, cy in [(56, 104), (104, 104), (80, 62)]:
        body, _ = k.coin(c, cx, cy, 34, k.GOLD, ((255, 200, 50), (255, 232, 110)))
        st = c.rpoly(k.star_pts(cx, cy - 1, 21, 9.5), 1.5)
        c.paint(dilate(shift(st, 0, 1), 2), (176, 96, 8))
        c.paint(st, c.vgrad(cy - 20, cy + 18, (255, 254, 226), (255, 226, 100)))
        gloss(c, body, inset=3, frac=0.42, alpha=0.35)
    k.save_image(c.image(), "coin_stack", None, "A stack of three gold coins: day 7 and the receive popup.")
    c.save_large("coin_stack", "The receive popup's coin stack, drawn 200 units wide.")


def make_shine():
    s = 420
    c = Canvas(s, s)
    ys, xs = np.mgrid[0:c.H, 0:c.W].astype(np.float32) / k.SS
    ang = np.arctan2(ys - s / 2, xs - s / 2)
    dist = np.hypot(xs - s / 2, ys - s / 2)
    wedge = np.clip((np.cos(ang * 12) - 0.3) * 3.0, 0, 1)
    fade = np.clip(1.0 - dist / (s / 2), 0, 1) ** 1.3
    c.paint(wedge * fade, (255, 232, 130), 0.8)
    c.paint(np.clip(1.0 - dist / (s * 0.25), 0, 1) ** 2, (255, 240, 170), 0.9)
    k.save_image(c.image(), "shine", None, "Golden rays behind the coins of the receive popup.")


def make_gift():
    """A gift box, the picture of an online reward (its 'Icon', which wobbles once claimable)."""
    s = 120
    c = Canvas(s, s)
    box = c.rrect(18, 54, 102, 108, 8)
    lid = c.rrect(10, 36, 110, 60, 8)
    bow_l = c.rpoly([(60, 36), (28, 12), (22, 36)], 5)
    bow_r = c.rpoly([(60, 36), (92, 12), (98, 36)], 5)
    sticker(c, [(union(bow_l, bow_r), c.vgrad(10, 38, k.GOLD[0], k.GOLD[1])),
                (box, c.vgrad(54, 108, k.PURPLE[0], k.PURPLE[1])),
                (lid, c.vgrad(36, 60, k.PURPLE[0], k.PURPLE[1]))])
    rib = c.rrect(50, 36, 70, 108, 0)
    c.paint(rib * union(box, lid), c.vgrad(36, 108, k.GOLD[0], k.GOLD[1]))
    c.paint(c.rrect(52, 28, 68, 42, 5), k.GOLD[1])
    k.save_image(c.image(), "gift", None, "Purple gift box of an online reward.")


def make_gift_plate():
    s = 120
    c = Canvas(s, s)
    disc = c.circle(60, 58, 52)
    sticker(c, [(disc, c.radial(60, 50, 52, (255, 250, 232), (246, 214, 160)))], ow=5, lip=4)
    k.save_image(c.image(), "gift_plate", None, "Round cream plate under an online reward's gift, on the time bar.")
    c.save_large("gift_plate", "The online rewards' plate, drawn 150 units wide.")


def make_task_coins():
    """The two reward pictures of a daily task: a few coins (50) and a heap (150)."""
    for name, spots, use in [
        ("task_coins_small", [(60, 66)], "One coin: a task that pays 50 coins (icon1)."),
        ("task_coins_big", [(40, 76), (80, 76), (60, 44)], "A heap of coins: a task that pays 150 coins (icon2)."),
    ]:
        s = 120
        c = Canvas(s, s)
        r = 36 if len(spots) == 1 else 28
        for cx, cy in spots:
            body, _ = k.coin(c, cx, cy, r, k.GOLD, ((255, 200, 50), (255, 232, 110)))
            st = c.rpoly(k.star_pts(cx, cy - 1, r * 0.62, r * 0.28), 1.5)
            c.paint(dilate(shift(st, 0, 1), 2), (176, 96, 8))
            c.paint(st, c.vgrad(cy - r, cy + r, (255, 254, 226), (255, 226, 100)))
            gloss(c, body, inset=3, frac=0.42, alpha=0.35)
        k.save_image(c.image(), name, None, use)


def make_done_stamp():
    """The claimed mark of a daily task: a green tick stamp."""
    w, h = 220, 110
    c = Canvas(w, h)
    face = c.rrect(8, 8, w - 8, h - 14, 40)
    sticker(c, [(face, c.vgrad(8, h - 14, k.GREEN[0], k.GREEN[1]))], ow=5, lip=5)
    tick = c.line([(44, 50), (62, 68), (92, 36)], 11)
    c.paint(tick, k.WHITE)
    t = c.text("Done", 40, 150, 52)
    c.paint(dilate(t, 2), (30, 110, 30))
    c.paint(t, k.WHITE)
    k.save_image(c.image(), "task_done", None, "Green 'Done' stamp of a claimed daily task (ImgComplate).")


def make_progress_tag():
    """The tag of a task still in progress: a live blue, not the grey of a disabled button,
    with a play arrow: the task goes on as the player plays."""
    w, h = 220, 110
    c = Canvas(w, h)
    face = c.rrect(8, 8, w - 8, h - 14, 40)
    sticker(c, [(face, c.vgrad(8, h - 14, k.BLUE[0], k.BLUE[1]))], ow=5, lip=5)
    arrow = c.rpoly([(34, 34), (34, 70), (62, 52)], 3)
    c.paint(dilate(arrow, 2), k.BLUE[2])
    c.paint(arrow, k.WHITE)
    t = c.text("Go on", 38, 128, 52)
    c.paint(dilate(t, 2), k.BLUE[2])
    c.paint(t, k.WHITE)
    k.save_image(c.image(), "task_going", None, "Blue 'Go on' tag of a daily task still in progress (ImgClaim).")


def main():
    k.start_folder(OUT)
    card("day_cell", (255, 253, 246), (255, 236, 206), (196, 134, 76), "Cream card of a sign-in day (days 1 to 6). 9-slice.")
    card("day_cell_gold", (255, 244, 190), (255, 214, 110), (204, 120, 20), "Gold card of the seventh sign-in day. 9-slice.")
    make_today()
    make_claimed()
    make_coin_stack()
    make_shine()
    make_gift()
    make_gift_plate()
    make_task_coins()
    make_done_stamp()
    make_progress_tag()
    k.write_folder_readme("signin.py", "# Sign-in and daily task sprites", "Load them as `Image/SignIn/<name>`. Borders as in `Image/UI/README.md`.")


if __name__ == "__main__":
    sys.exit(main())
