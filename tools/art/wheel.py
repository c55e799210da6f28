#!/usr/bin/env python3
"""Draws the lucky wheel: the wheel face, its pointer and the spin button.

The face's eight 45-degree sectors follow the prize table: sector k holds the
landing offsets 45k to 45k+44, counted counter-clockwise from the top, because
the wheel turns clockwise by 720 + the offset and the pointer stays at the
top. Each sector shows its prize icon (resources/Image/RewardIcon/) and its
range. Deterministic: a re-run writes the same bytes.

    /usr/bin/python3 tools/art/wheel.py
"""
import math
import os

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
from PIL import Image, ImageDraw, ImageFilter

import draw
from draw import SS

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "resources", "Image", "Wheel")
ICONS = os.path.join(ROOT, "resources", "Image", "RewardIcon")

# (icon, label, sector colour) for sectors 0..7, as the prize table pays them.
SECTORS = [
    ("Coin", "10-50", "#FFB83D"),
    ("Return", "x1-3", "#5BC0F8"),
    ("Coin", "50-100", "#FF7A59"),
    ("Refresh", "x1-3", "#7ED957"),
    ("Coin", "100-150", "#FFB83D"),
    ("Prompt", "x1-3", "#B085F5"),
    ("Coin", "150-200", "#FF7A59"),
    ("Refresh", "x3-5", "#FF5C8A"),
]


def direction(deg):
    """Unit vector on the picture (y down) of an angle counter-clockwise from the top."""
    a = math.radians(deg)
    return -math.sin(a), -math.cos(a)


def make_face():
    size = 720
    w = size * SS
    c = w / 2
    im = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    rim = 44 * SS
    r = c - rim
    # Gold rim with a darker edge.
    d.ellipse((0, 0, w - 1, w - 1), fill="#B5651D")
    d.ellipse((6 * SS, 6 * SS, w - 6 * SS, w - 6 * SS), fill="#FFD24A")
    d.ellipse((rim - 8 * SS, rim - 8 * SS, w - rim + 8 * SS, w - rim + 8 * SS), fill="#C9781F")
    # Sectors: PIL's pieslice measures clockwise from 3 o'clock on the picture.
    for k, (_, _, col) in enumerate(SECTORS):
        start = 45 * k
        end = start + 45
        # counter-clockwise from the top -> PIL angle = -90 - deg
        d.pieslice((c - r, c - r, c + r, c + r), -90 - end, -90 - start, fill=col)
        inner = r * 0.93
        d.pieslice((c - inner, c - inner, c + inner, c + inner), -90 - end, -90 - start,
                   fill=draw.mix(draw.rgba(col), (255, 255, 255, 255), 0.18))
    # Spokes between sectors.
    for k in range(8):
        dx, dy = direction(45 * k)
        d.line((c, c, c + dx * r, c + dy * r), fill="#FFF4D6", width=5 * SS)
    # Bulbs on the rim.
    for k in range(16):
        dx, dy = direction(22.5 * k)
        x, y = c + dx * (r + rim / 2 - 4 * SS), c + dy * (r + rim / 2 - 4 * SS)
        br = 9 * SS
        d.ellipse((x - br, y - br, x + br, y + br), fill="#FFFBEA" if k % 2 == 0 else "#FFF08A")
    fnt = draw.font(34 * SS)
    for k, (icon, label, col) in enumerate(SECTORS):
        mid = 45 * k + 22.5
        # The sector's content, drawn upright then turned to face out from the centre.
        tile = Image.new("RGBA", (220 * SS, 260 * SS), (0, 0, 0, 0))
        td = ImageDraw.Draw(tile)
        pic = Image.open(os.path.join(ICONS, icon + ".png")).convert("RGBA")
        pic = pic.resize((104 * SS, 104 * SS), Image.LANCZOS)
        tile.alpha_composite(pic, ((220 * SS - 104 * SS) // 2, 8 * SS))
        draw.text_centered(td, (110 * SS, 160 * SS), label, fnt, "#FFFFFF", stroke=4 * SS,
                           stroke_fill=draw.shade(col, -0.5))
        turned = tile.rotate(mid, resample=Image.BICUBIC, expand=True)
        dx, dy = direction(mid)
        cx, cy = c + dx * r * 0.6, c + dy * r * 0.6
        im.alpha_composite(turned, (int(cx - turned.width / 2), int(cy - turned.height / 2)))
    # Hub ring under the spin button.
    hr = 86 * SS
    d = ImageDraw.Draw(im)
    d.ellipse((c - hr, c - hr, c + hr, c + hr), fill="#C9781F")
    draw.save_png(draw.down(im, (size, size)), os.path.join(OUT, "wheel_face.png"))


def make_pointer():
    w, h = 110, 140
    im = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    cx = w * SS / 2
    pts = [(cx - 48 * SS, 10 * SS), (cx + 48 * SS, 10 * SS), (cx, 134 * SS)]
    shadow = Image.new("RGBA", im.size, (0, 0, 0, 0))
    ImageDraw.Draw(shadow).polygon([(x, y + 6 * SS) for x, y in pts], fill=(60, 20, 0, 120))
    im.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(4 * SS)))
    d.polygon(pts, fill="#B5651D")
    inner = [(cx - 36 * SS, 18 * SS), (cx + 36 * SS, 18 * SS), (cx, 116 * SS)]
    d.polygon(inner, fill="#E8313A")
    d.ellipse((cx - 22 * SS, 22 * SS, cx + 22 * SS, 66 * SS), fill="#FFD24A")
    draw.save_png(draw.down(im, (w, h)), os.path.join(OUT, "wheel_pointer.png"))


def make_button():
    s = 200
    w = s * SS
    im = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.ellipse((0, 0, w - 1, w - 1), fill="#B5651D")
    d.ellipse((8 * SS, 8 * SS, w - 8 * SS, w - 8 * SS), fill="#FFD24A")
    d.ellipse((20 * SS, 20 * SS, w - 20 * SS, w - 20 * SS), fill="#D8262F")
    d.ellipse((28 * SS, 24 * SS, w - 28 * SS, w - 60 * SS), fill="#F0505A")
    draw.save_png(draw.down(im, (s, s)), os.path.join(OUT, "wheel_button.png"))


def make_glow():
    s = 760
    w = s * SS // 2
    im = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    c = w / 2
    for k in range(16):
        a0, a1 = 22.5 * k, 22.5 * k + 9
        pts = [(c, c)] + [(c + direction(a)[0] * c, c + direction(a)[1] * c) for a in (a0, a1)]
        d.polygon(pts, fill=(255, 236, 140, 90))
    im = im.filter(ImageFilter.GaussianBlur(3 * SS))
    mask = Image.new("L", im.size, 0)
    ImageDraw.Draw(mask).ellipse((0, 0, w, w), fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(40 * SS))
    im.putalpha(Image.fromarray(__import__("numpy").minimum(
        __import__("numpy").array(im.getchannel("A")), __import__("numpy").array(mask))))
    draw.save_png(im.resize((s, s), Image.LANCZOS), os.path.join(OUT, "wheel_glow.png"))


if __name__ == "__main__":
    make_face()
    make_pointer()
    make_button()
    make_glow()
