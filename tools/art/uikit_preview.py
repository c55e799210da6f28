#!/usr/bin/env python3
"""Looks at the UI kit: writes a contact sheet of every sprite and a mock
settings panel built only from the kit, its 9-slice borders (read from
resources/Image/UI/README.md) and the UI font.

    /usr/bin/python3 tools/art/uikit_preview.py OUTPUT_DIR
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
UI = os.path.join(ROOT, "resources", "Image", "UI")
BOLD = os.path.join(ROOT, "resources", "Fonts", "UI-Bold.otf")
REGULAR = os.path.join(ROOT, "resources", "Fonts", "UI-Regular.otf")
INK = (92, 44, 20)


def borders():
    out = {}
    for line in open(os.path.join(UI, "README.md")):
        cells = [x.strip() for x in line.strip().strip("|").split("|")]
        if len(cells) == 4 and cells[0].endswith(".png"):
            b = cells[2]
            out[cells[0][:-4]] = None if b == "none" else tuple(int(v) for v in b.split(","))
    return out


BORDERS = borders()


def sprite(name):
    return Image.open(os.path.join(UI, name + ".png")).convert("RGBA")


def nine(name, w, h):
    """Draws a sprite at w x h the way the game's 9-slice image does."""
    img = sprite(name)
    b = BORDERS.get(name)
    if b is None:
        return img.resize((w, h), Image.LANCZOS)
    l, t, r, bt = b
    W, H = img.size
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    xs = [(0, l, 0, l), (l, W - r, l, w - r), (W - r, W, w - r, w)]
    ys = [(0, t, 0, t), (t, H - bt, t, h - bt), (H - bt, H, h - bt, h)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if dx1 > dx0 and dy1 > dy0 and sx1 > sx0 and sy1 > sy0:
                part = img.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.BILINEAR)
                out.alpha_composite(part, (dx0, dy0))
    return out


def put(canvas, img, cx, cy):
    canvas.alpha_composite(img, (int(cx - img.width / 2), int(cy - img.height / 2)))


def label(canvas, text, cx, cy, size, fill=(255, 255, 255), stroke=INK, sw=None, font=BOLD, anchor="mm"):
    d = ImageDraw.Draw(canvas)
    ft = ImageFont.truetype(font, size)
    if stroke is None:
        d.text((cx, cy), text, font=ft, fill=fill, anchor=anchor)
    else:
        d.text((cx, cy), text, font=ft, fill=fill, anchor=anchor, stroke_width=sw or max(2, size // 12),
               stroke_fill=stroke)


def mock_settings(path):
    W, H = 1080, 1920
    c = sprite("bg_menu").convert("RGBA")
    put(c, sprite("logo"), W / 2, 360)
    # the HUD counters behind the dimmer
    for i, (icon, txt) in enumerate((("icon_coin", "12,480"), ("icon_cash", "$38.25"))):
        x = 60 + i * 400
        c.alpha_composite(nine("counter_bg", 300, 76), (x + 30, 60))
        put(c, sprite(icon), x + 40, 98)
        label(c, txt, x + 190, 96, 40)
        put(c, sprite("icon_plus"), x + 320, 98)
    dim = sprite("dim").resize((W, H))
    dim.putalpha(150)
    tint = Image.new("RGBA", (W, H), (0, 0, 0, 150))
    c.alpha_composite(tint)

    pw, ph = 860, 980
    px, py = (W - pw) // 2, 520
    c.alpha_composite(nine("panel", pw, ph), (px, py))
    hw = 700
    c.alpha_composite(nine("panel_header", hw, 150), ((W - hw) // 2, py - 62))
    label(c, "Settings", W / 2, py - 62 + 62, 66, sw=6)
    put(c, sprite("btn_close"), px + pw - 40, py + 30)

    inner = nine("panel_inner", pw - 120, 420)
    c.alpha_composite(inner, (px + 60, py + 140))
    for i, (icon, txt, on) in enumerate((("icon_sound", "Sound", True), ("icon_music", "Music", False))):
        y = py + 240 + i * 200
        ic = sprite(icon).resize((104, 104), Image.LANCZOS)
        put(c, ic, px + 150, y)
        label(c, txt, px + 230, y, 54, fill=INK, stroke=None, anchor="lm")
        put(c, sprite("toggle_on" if on else "toggle_off"), px + pw - 180, y)
    c.alpha_composite(nine("row", pw - 120, 110), (px + 60, py + 600))
    put(c, sprite("icon_user").resize((76, 76), Image.LANCZOS), px + 125, py + 652)
    label(c, "User ID: 40213377", px + 180, py + 652, 40, fill=INK, stroke=None, anchor="lm", font=REGULAR)

    bw, bh = 400, 140
    c.alpha_composite(nine("btn_green", bw, bh), ((W - bw) // 2, py + ph - 220))
    label(c, "OK", W / 2, py + ph - 220 + 58, 64, sw=5, stroke=(30, 100, 30))
    # a floating tip and a badge for scale
    tip = nine("tips_bg", 720, 88)
    c.alpha_composite(tip, ((W - 720) // 2, 1620))
    label(c, "Watch 3 more ads to cash out +50%", W / 2, 1664, 34, stroke=None)
    c.convert("RGB").save(path)


def mock_buttons(path):
    W, H = 1080, 1200
    c = Image.new("RGBA", (W, H), (255, 236, 200, 255))
    c.alpha_composite(nine("panel", 1000, 1120), (40, 40))
    y = 110
    for name, txt, st in (("btn_green", "Collect", (30, 100, 30)), ("btn_blue", "No thanks", (20, 70, 150)),
                          ("btn_orange", "x3 Claim", (160, 70, 10)), ("btn_grey", "Locked", (90, 90, 96))):
        c.alpha_composite(nine(name, 460, 140), (90, y))
        label(c, txt, 90 + 230, y + 58, 54, sw=5, stroke=st)
        y += 170
    # a wide and a small button from the same sprite
    c.alpha_composite(nine("btn_orange", 420, 140), (580, 110))
    put(c, sprite("icon_ad").resize((84, 84), Image.LANCZOS), 650, 176)
    label(c, "$1.50", 820, 168, 56, sw=5, stroke=(160, 70, 10))
    c.alpha_composite(nine("btn_green", 260, 130), (600, 290))
    label(c, "OK", 730, 343, 54, sw=5, stroke=(30, 100, 30))
    # progress bar
    c.alpha_composite(nine("slider_track", 860, 56), (110, 820))
    c.alpha_composite(nine("slider_fill", 560, 56), (110, 820))
    put(c, sprite("slider_knob"), 110 + 560, 848)
    label(c, "Loading... 65%", 540, 790, 40, fill=INK, stroke=None)
    # rows, field, badges
    c.alpha_composite(nine("row", 420, 120), (580, 450))
    label(c, "Play 5 levels", 610, 510, 36, fill=INK, stroke=None, anchor="lm")
    c.alpha_composite(nine("input_field", 420, 96), (580, 600))
    label(c, "name@example.com", 610, 648, 32, fill=(150, 120, 100), stroke=None, anchor="lm", font=REGULAR)
    put(c, sprite("icon_gift"), 640, 990)
    put(c, sprite("badge_red"), 684, 946)
    put(c, sprite("icon_task"), 800, 990)
    b = nine("badge_count", 64, 44)
    put(c, b, 846, 946)
    label(c, "3", 846, 944, 30, stroke=None)
    put(c, sprite("icon_wheel"), 400, 990)
    label(c, "02:59", 400, 1070, 34, stroke=INK)
    c.convert("RGB").save(path)


def contact(path):
    names = [l.split("|")[1].strip()[:-4] for l in open(os.path.join(UI, "README.md"))
             if l.startswith("| ") and ".png" in l.split("|")[1]]
    names = [n for n in names if n not in ("bg_menu",)]
    cell_w, cell_h, cols = 270, 230, 6
    rows = (len(names) + cols - 1) // cols
    sheet = Image.new("RGBA", (cell_w * cols, cell_h * rows), (255, 255, 255, 255))
    d = ImageDraw.Draw(sheet)
    for i, n in enumerate(names):
        x, y = (i % cols) * cell_w, (i // cols) * cell_h
        shade = (236, 226, 214, 255) if (i // cols + i % cols) % 2 else (246, 240, 232, 255)
        d.rectangle([x, y, x + cell_w - 1, y + cell_h - 1], fill=shade)
        im = sprite(n)
        s = min(1.0, (cell_w - 20) / im.width, (cell_h - 50) / im.height)
        if s < 1:
            im = im.resize((max(1, int(im.width * s)), max(1, int(im.height * s))), Image.LANCZOS)
        sheet.alpha_composite(im, (x + (cell_w - im.width) // 2, y + 10 + (cell_h - 50 - im.height) // 2))
        d.text((x + cell_w / 2, y + cell_h - 20), n, font=ImageFont.truetype(REGULAR, 20), fill=INK, anchor="mm")
    sheet.convert("RGB").save(path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    contact(os.path.join(out, "uikit_contact.png"))
    mock_settings(os.path.join(out, "uikit_settings.png"))
    mock_buttons(os.path.join(out, "uikit_buttons.png"))
    print("wrote uikit_contact.png, uikit_settings.png, uikit_buttons.png in", out)


if __name__ == "__main__":
    main()
