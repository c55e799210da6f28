#!/usr/bin/env python3
"""Draws the pictures of the coin redemption panel in the UI kit's house style,
with its helpers: the gift card of a good, the country chooser's box and
arrow, the round help button, the records and envelope icons and the
redeem view's cash plate.

It writes resources/Image/Redeem/redeem_*.png and the sprite table
resources/Image/Redeem/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/redeem.py
"""
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import uikit as k
from uikit import Canvas, blur, dilate, minus, shift, union, sticker, gloss, lipped

OUT = os.path.join(k.ROOT, "resources", "Image", "Redeem")

MINT = ((170, 246, 150), (60, 190, 92), (28, 120, 60))


def make_good_card():
    """A gift card: a green top with a sheen stripe holding the amount, a cream
    foot holding the coin price."""
    w, h = 360, 230
    c = Canvas(w, h)
    ow, lip = 6, 10
    card = c.rrect(ow + 2, ow + 2, w - ow - 2, h - ow - 2 - lip, 30)
    o = dilate(card, ow)
    o = union(o, shift(o, 0, lip))
    k.drop_shadow(c, o, dy=4, r=4, alpha=0.25)
    c.paint(o, k.INK)
    c.paint(card, k.CREAM[2])
    face = card * shift(card, 0, -lip)
    c.paint(face, c.vgrad(8, h - lip - 8, k.CREAM[0], k.CREAM[1]))
    top = face * c.band(0, 136)
    c.paint(top, c.vgrad(8, 136, MINT[0], MINT[1]))
    c.paint(face * c.band(134, 140), MINT[2], 0.55)
    stripe = c.poly([(210, 0), (250, 0), (160, 140), (120, 140)]) * top
    c.paint(stripe, k.WHITE, 0.16)
    gloss(c, top, inset=8, frac=0.42, alpha=0.3)
    for x, y, r in ((40, 34, 7), (322, 112, 5)):
        sp = c.poly(k.star_pts(x, y, r * 1.9, r * 0.42, n=4, rot=0))
        c.paint(sp, (255, 255, 235), 0.85)
    k.save_image(c.image(), "redeem_good_card", None,
                 "A good's gift card (row Good1): the amount on the green top (rows 8-134), the price on the cream foot.")


def make_cash_plate():
    w, h = 300, 120
    c = Canvas(w, h)
    m = c.rrect(8, 8, w - 8, h - 8, 48)
    c.paint(dilate(m, 6), k.INK)
    c.paint(dilate(m, 3), c.vgrad(0, h, (190, 250, 150), (40, 150, 60)))
    c.paint(m, c.vgrad(8, h - 8, (242, 255, 236), (200, 244, 190)))
    top = minus(m, shift(m, 0, 8))
    c.paint(blur(c, top, 3) * m, (40, 120, 60), 0.4)
    k.save_image(c.image(), "redeem_cash_plate", (56, 52, 56, 52),
                 "Mint-rimmed pill under the dollar amount of the REDEEM view; dark green text on it. 9-slice.")


def make_chooser():
    w, h = 240, 110
    c = Canvas(w, h)
    m = c.rrect(6, 6, w - 6, h - 10, 30)
    c.paint(shift(dilate(m, 5), 0, 4), k.INK)
    c.paint(dilate(m, 5), k.INK)
    c.paint(m, c.vgrad(6, h - 10, k.WHITE, (255, 240, 214)))
    top = minus(m, shift(m, 0, 6))
    c.paint(blur(c, top, 2) * m, (160, 110, 60), 0.35)
    k.save_image(c.image(), "redeem_chooser", (48, 44, 48, 48),
                 "Box of the country chooser (BG/Dropdown): flag at its left, name in the middle. 9-slice.")

    s = 72
    c = Canvas(s, s)
    face = c.circle(36, 33, 28)
    lipped(c, face, k.ORANGE, lip=4, ow=4, inset=3)
    arrow = c.rpoly([(20, 26), (52, 26), (36, 44)], 3)
    c.paint(shift(arrow, 0, 2), k.ORANGE[2], 0.8)
    c.paint(arrow, k.WHITE)
    k.save_image(c.image(), "redeem_chooser_arrow", None, "Round orange arrow at the right end of the country chooser.")


def make_help_button():
    s = 104
    c = Canvas(s, s)
    face = c.circle(52, 49, 40)
    lipped(c, face, k.BLUE, lip=6, ow=5, inset=4)
    q = c.text("?", 58, 52, 47)
    c.paint(dilate(shift(q, 0, 2), 2.5), k.BLUE[2])
    c.paint(q, k.WHITE)
    k.save_image(c.image(), "redeem_btn_help", None, "Round blue question button (BG/btnExplain).")


def make_icons():
    c = Canvas(120, 120)
    sheet = c.rrect(22, 10, 98, 112, 10)
    sticker(c, [(sheet, c.vgrad(10, 112, k.WHITE, (236, 226, 210)), False)])
    for i, y in enumerate((34, 56, 78)):
        c.paint(c.circle(38, y, 6), k.GREEN[1] if i < 2 else k.ORANGE[1])
        c.paint(c.rrect(50, y - 3, 86, y + 3, 3), (190, 160, 130))
    seal = c.circle(86, 94, 18)
    sticker(c, [(seal, c.vgrad(76, 112, k.GOLD[0], k.GOLD[1]))], ow=4, lip=3, shadow=False)
    d = c.text("$", 26, 86, 92)
    c.paint(d, (140, 80, 10))
    k.save_image(c.image(), "redeem_icon_records", None, "Withdrawal records (a list with a dollar seal), on BG/btnWithdrawRecord.")

    c = Canvas(120, 120)
    env = c.rrect(10, 26, 110, 96, 12)
    sticker(c, [(env, c.vgrad(26, 96, k.WHITE, (230, 236, 246)), False)])
    flap = c.line([(18, 34), (60, 66), (102, 34)], 7)
    c.paint(flap * env, k.SLATE[1])
    at = c.text("@", 40, 84, 80)
    disc = c.circle(84, 80, 22)
    sticker(c, [(disc, c.vgrad(58, 102, k.BLUE[0], k.BLUE[1]))], ow=4, lip=3, shadow=False)
    c.paint(at, k.WHITE)
    k.save_image(c.image(), "redeem_icon_mail", None, "E-mail envelope at the left of the REDEEM view's address fields.")


def main():
    k.start_folder(OUT)
    make_good_card()
    make_cash_plate()
    make_chooser()
    make_help_button()
    make_icons()
    k.write_folder_readme("redeem.py", "# Coin redemption sprites",
                          "Load them as `Image/Redeem/<name>`. Borders as in `Image/UI/README.md`.")


if __name__ == "__main__":
    sys.exit(main())
