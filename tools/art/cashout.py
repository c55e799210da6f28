#!/usr/bin/env python3
"""Draws the pictures of the PayPal cash-out panel and the withdrawal records
(the balance plate, the banknote stack, the gear cards, the help and records
buttons, the requirement check boxes and row icons, the state pill) in the UI
kit's house style, with its helpers.

It writes resources/Image/CashOut/cashout_*.png and the sprite table
resources/Image/CashOut/README.md. Deterministic, like the kit.

    /usr/bin/python3 tools/art/cashout.py
"""
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import uikit as k
from uikit import Canvas, blur, dilate, erode, minus, shift, union, sticker, gloss, drop_shadow

OUT = os.path.join(k.ROOT, "resources", "Image", "CashOut")

NOTE = ((170, 238, 120), (72, 186, 70), (30, 120, 48))  # banknote green: top, bottom, lip


def banknote(c, x0, y0, x1, y1, ow=5):
    """One green banknote with its inner frame and the dollar medallion."""
    m = c.rrect(x0, y0, x1, y1, 10)
    c.paint(dilate(m, ow), k.INK)
    c.paint(m, c.vgrad(y0, y1, NOTE[0], NOTE[1]))
    frame = minus(erode(m, 7), erode(m, 10))
    c.paint(frame, (230, 255, 210), 0.8)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = (y1 - y0) * 0.32
    disc = c.circle(cx, cy, r)
    c.paint(dilate(disc, 2.5), (28, 110, 44))
    c.paint(disc, c.vgrad(cy - r, cy + r, (220, 255, 200), (150, 226, 120)))
    d = c.text("$", r * 1.6, cx, cy - 1)
    c.paint(d, (28, 110, 44))
    for ex in (x0 + 22, x1 - 22):
        c.paint(c.circle(ex, cy, 7), (40, 140, 60), 0.7)
    gloss(c, m, inset=4, frac=0.45, alpha=0.3)
    return m


def make_banknotes():
    """A fanned stack of three notes: the amount of the chosen gear sits beside it."""
    w, h = 260, 200
    c = Canvas(w, h)
    back = c.rrect(36, 22, 236, 122, 10)
    drop_shadow(c, dilate(back, 5), dy=4, r=3, alpha=0.25)
    banknote(c, 36, 22, 236, 122)
    banknote(c, 26, 50, 226, 150)
    banknote(c, 16, 80, 216, 180)
    band = c.rrect(58, 76, 82, 184, 4)
    c.paint(dilate(band, 3), k.INK)
    c.paint(band, c.vgrad(76, 184, k.GOLD[0], k.GOLD[1]))
    gloss(c, band, inset=2, frac=0.5, alpha=0.4)
    k.save_image(c.image(), "cashout_banknotes", None,
                 "A stack of three green banknotes with a gold band: the requirement view's amount (goTask ImgPaypal).")


def make_balance_plate():
    """The green-rimmed plate the balance stands on in the view below $200."""
    w, h = 360, 150
    c = Canvas(w, h)
    m = c.rrect(10, 10, w - 10, h - 14, 48)
    o = dilate(m, 6)
    o = union(o, shift(o, 0, 5))
    drop_shadow(c, o, dy=4, r=3, alpha=0.25)
    c.paint(o, k.INK)
    c.paint(shift(m, 0, 5), NOTE[2])
    c.paint(dilate(m, 0), c.vgrad(10, h - 14, NOTE[0], NOTE[1]))
    inner = erode(m, 9)
    c.paint(dilate(inner, 2), (28, 110, 44))
    c.paint(inner, c.vgrad(19, h - 23, (250, 255, 244), (222, 248, 210)))
    top = minus(inner, shift(inner, 0, 7))
    c.paint(blur(c, top, 2.5) * inner, (60, 140, 60), 0.45)
    gloss(c, m * minus(m, inner), inset=2, frac=0.5, alpha=0.35)
    k.save_image(c.image(), "cashout_balance_plate", (64, 56, 64, 60),
                 "Green-rimmed light plate behind the balance (\"BG/goDefault/BgCash\"); dark green text on it. 9-slice.")


def make_gear_card():
    """A gear tab: a raised green card with a banknote corner; the amount is its label."""
    w, h = 300, 230
    c = Canvas(w, h)
    face = c.rrect(12, 10, w - 12, h - 16, 34)
    upper = k.lipped(c, face, NOTE, lip=12, ow=6, inset=8)
    # a light window the amount stands in
    win = c.rrect(38, 118, w - 38, 186, 24)
    c.paint(dilate(win, 3), (28, 110, 44))
    c.paint(win, c.vgrad(118, 186, (255, 255, 250), (226, 250, 214)))
    # a small note above the window
    banknote(c, 92, 32, 208, 98, ow=4)
    for x, y, r in [(52, 44, 7), (250, 60, 6), (244, 34, 4)]:
        st = c.rpoly(k.star_pts(x, y, r * 1.9, r * 0.45, n=4, rot=0), 0.5)
        c.paint(st, (255, 255, 230) if upper is not None else k.WHITE)
    k.save_image(c.image(), "cashout_gear_card", None,
                 "Gear tab of the cash-out (btnTabItemPaypal): green card; its amount label goes in the light window "
                 "(rows 118-186, centre 62 px below the card's centre on a 300x230 card).")


def round_button(name, col, glyph, use):
    s = 104
    c = Canvas(s, s)
    face = c.circle(52, 49, 42)
    k.lipped(c, face, col, lip=8, ow=6, inset=6)
    glyph(c)
    k.save_image(c.image(), name, None, use)


def help_glyph(c):
    q = c.text("?", 58, 52, 44)
    c.paint(blur(c, shift(q, 0, 2.5), 1.2), (20, 50, 110), 0.55)
    c.paint(q, k.WHITE)


def records_glyph(c):
    sheet = c.rrect(32, 20, 72, 72, 6)
    c.paint(dilate(sheet, 3), (150, 60, 10))
    c.paint(sheet, k.WHITE)
    for y in (32, 44, 56):
        c.paint(c.rrect(39, y - 2, 65, y + 2, 2), (214, 130, 60))
    clock = c.circle(70, 64, 14)
    c.paint(dilate(clock, 3), (150, 60, 10))
    c.paint(clock, (255, 248, 226))
    hands = union(c.line([(70, 64), (70, 55)], 3.5), c.line([(70, 64), (77, 67)], 3.5))
    c.paint(hands, (150, 60, 10))


def make_round_buttons():
    round_button("cashout_btn_help", k.BLUE, help_glyph,
                 "Round blue button with a question mark: opens the explanation (btnExplain, btnTaskExplain).")
    round_button("cashout_btn_records", k.ORANGE, records_glyph,
                 "Round orange button with a list and a clock: opens the withdrawal records (btnWithdrawRecord).")


def make_check_boxes():
    s = 72
    for on in (False, True):
        c = Canvas(s, s)
        box = c.rrect(8, 6, s - 8, s - 10, 14)
        if on:
            k.lipped(c, box, k.GREEN, lip=5, ow=4, inset=3)
            tick = c.line([(21, 33), (31, 43), (51, 21)], 8)
            c.paint(blur(c, shift(tick, 0, 2), 1), (20, 90, 20), 0.6)
            c.paint(tick, k.WHITE)
            name, use = "cashout_check_on", "Requirement met: green box with a white tick (the toggle's on graphic)."
        else:
            o = dilate(box, 4)
            c.paint(o, (176, 120, 70))
            c.paint(box, c.vgrad(6, s - 10, (232, 214, 190), (252, 242, 226)))
            top = minus(box, shift(box, 0, 5))
            c.paint(blur(c, top, 1.5) * box, (150, 100, 60), 0.5)
            name, use = "cashout_check_off", "Requirement not met yet: an empty sunken box (the toggle's background)."
        k.save_image(c.image(), name, None, use)


def make_level_icon():
    c = Canvas(120, 120)
    flag_pole = c.rrect(22, 14, 32, 108, 4)
    flag = c.rpoly([(30, 16), (100, 30), (30, 64)], 4)
    sticker(c, [(flag_pole, c.vgrad(14, 108, k.GREY[0], k.GREY[2]), False), (flag, c.vgrad(16, 64, k.RED[0], k.RED[1]))])
    st = c.rpoly(k.star_pts(52, 38, 13, 6), 1)
    c.paint(st, (255, 240, 150))
    base = c.rrect(10, 98, 60, 112, 6)
    c.paint(dilate(base, 4), k.INK)
    c.paint(base, c.vgrad(98, 112, k.GOLD[0], k.GOLD[1]))
    k.save_image(c.image(), "cashout_icon_level", None, "A red flag with a star: the level requirement's icon.")


def make_state_pill():
    w, h = 200, 64
    c = Canvas(w, h)
    m = c.rrect(6, 6, w - 6, h - 8, 26)
    c.paint(dilate(m, 3), (28, 110, 44))
    c.paint(m, c.vgrad(6, h - 8, (214, 250, 196), (160, 228, 140)))
    gloss(c, m, inset=3, frac=0.5, alpha=0.4)
    k.save_image(c.image(), "cashout_state_pill", (30, 26, 30, 28),
                 "Light green pill behind a record's state (\"Apporved\", \"in review\"); dark green text. 9-slice.")


def main():
    k.start_folder(OUT)
    make_banknotes()
    make_balance_plate()
    make_gear_card()
    make_round_buttons()
    make_check_boxes()
    make_level_icon()
    make_state_pill()
    k.write_folder_readme("cashout.py", "# Cash-out sprites",
                          "Load them as `Image/CashOut/<name>`. Borders as in `Image/UI/README.md`.")


if __name__ == "__main__":
    sys.exit(main())
