"""National flags for the cash-out country chooser (Image/NationalFlag/).

Simplified but recognisable designs drawn with PIL geometry, 96x64, with
slightly rounded corners and a faint edge so white parts read on white.
"""

import math

from PIL import Image, ImageChops, ImageDraw

import draw
from draw import SS, rgba

FLAG_W, FLAG_H = 96, 64
W, H = FLAG_W * SS, FLAG_H * SS

RED = "#D52B1E"
WHITE = "#FFFFFF"
NAVY = "#1F3A93"


def _poly_star(cx, cy, r, n=5, inner=0.4, rot=0.0):
    return draw.star(cx, cy, r, r * inner, n, rot)


def us(d):
    sh = H / 13
    for i in range(13):
        d.rectangle((0, i * sh, W, (i + 1) * sh), fill="#B22234" if i % 2 == 0 else WHITE)
    cw, ch = W * 0.42, sh * 7
    d.rectangle((0, 0, cw, ch), fill="#3C3B6E")
    # 9 rows of 6 and 5 stars, as on the flag
    for row in range(9):
        n = 6 if row % 2 == 0 else 5
        for k in range(n):
            x = cw * (k * 2 + (1 if row % 2 == 0 else 2)) / 12
            y = ch * (row + 1) / 10
            d.polygon(_poly_star(x, y, sh * 0.36), fill=WHITE)


def _union_jack(d, x0, y0, x1, y1):
    w, h = x1 - x0, y1 - y0
    d.rectangle((x0, y0, x1, y1), fill="#012169")
    t = h / 30
    # white diagonals, then red ones offset (counter-clockwise) as on the flag
    for (ax, ay, bx, by) in ((x0, y0, x1, y1), (x0, y1, x1, y0)):
        d.line([(ax, ay), (bx, by)], fill=WHITE, width=int(6 * t))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    red = "#C8102E"
    rw = int(2 * t)
    L = math.hypot(w, h)
    for sx, sy in ((1, 1), (-1, -1), (1, -1), (-1, 1)):
        # direction from centre to a corner, shifted to one side of the diagonal
        dx, dy = sx * w / 2, sy * h / 2
        nx, ny = -dy / L * 2, dx / L * 2
        off = 1.2 * t * (1 if sx * sy > 0 else -1)
        d.line([(cx + nx * off, cy + ny * off), (cx + dx + nx * off, cy + dy + ny * off)],
               fill=red, width=rw)
    d.rectangle((cx - 5 * t, y0, cx + 5 * t, y1), fill=WHITE)
    d.rectangle((x0, cy - 5 * t, x1, cy + 5 * t), fill=WHITE)
    d.rectangle((cx - 3 * t, y0, cx + 3 * t, y1), fill=red)
    d.rectangle((x0, cy - 3 * t, x1, cy + 3 * t), fill=red)


def gb(d):
    _union_jack(d, 0, 0, W, H)


MAPLE = [
    (0.0, -1.0), (0.16, -0.7), (0.32, -0.78), (0.25, -0.32), (0.54, -0.64), (0.6, -0.47),
    (0.9, -0.53), (0.8, -0.22), (0.92, -0.15), (0.52, 0.17), (0.6, 0.36), (0.06, 0.28),
    (0.08, 0.72), (-0.08, 0.72), (-0.06, 0.28), (-0.6, 0.36), (-0.52, 0.17), (-0.92, -0.15),
    (-0.8, -0.22), (-0.9, -0.53), (-0.6, -0.47), (-0.54, -0.64), (-0.25, -0.32),
    (-0.32, -0.78), (-0.16, -0.7),
]


def ca(d):
    d.rectangle((0, 0, W, H), fill=WHITE)
    d.rectangle((0, 0, W / 4, H), fill=RED)
    d.rectangle((W * 3 / 4, 0, W, H), fill=RED)
    s = H * 0.36
    cx, cy = W / 2, H * 0.47
    d.polygon([(cx + x * s, cy + y * s) for x, y in MAPLE], fill=RED)


def au(d):
    d.rectangle((0, 0, W, H), fill="#012169")
    _union_jack(d, 0, 0, W / 2, H / 2)
    d.polygon(_poly_star(W / 4, H * 0.75, H * 0.14, 7, 0.45), fill=WHITE)
    for x, y, r in ((0.75, 0.22, 0.07), (0.6, 0.48, 0.07), (0.88, 0.42, 0.07),
                    (0.75, 0.83, 0.08)):
        d.polygon(_poly_star(W * x, H * y, H * r, 7, 0.45), fill=WHITE)
    d.polygon(_poly_star(W * 0.81, H * 0.57, H * 0.04, 5, 0.45), fill=WHITE)


def de(d):
    for i, c in enumerate(("#000000", "#DD0000", "#FFCE00")):
        d.rectangle((0, i * H / 3, W, (i + 1) * H / 3), fill=c)


def fr(d):
    for i, c in enumerate(("#0055A4", WHITE, "#EF4135")):
        d.rectangle((i * W / 3, 0, (i + 1) * W / 3, H), fill=c)


def br(d):
    d.rectangle((0, 0, W, H), fill="#009C3B")
    m = W * 0.09
    d.polygon([(W / 2, m * 0.8), (W - m, H / 2), (W / 2, H - m * 0.8), (m, H / 2)], fill="#FFDF00")
    r = H * 0.25
    cx, cy = W / 2, H / 2
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill="#002776")
    # the white band across the globe
    band = Image.new("L", (W, H), 0)
    bd = ImageDraw.Draw(band)
    R = r * 2.2
    bd.ellipse((cx - R - r * 0.5, cy - r * 0.35, cx + R - r * 0.5, cy - r * 0.35 + 2 * R),
               outline=255, width=int(r * 0.16))
    disc = Image.new("L", (W, H), 0)
    ImageDraw.Draw(disc).ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
    return ("mask", ImageChops.multiply(band, disc), WHITE)


def mx(d):
    for i, c in enumerate(("#006847", WHITE, "#CE1126")):
        d.rectangle((i * W / 3, 0, (i + 1) * W / 3, H), fill=c)
    cx, cy = W / 2, H / 2
    r = H * 0.2
    # the emblem, simplified: a wreath and the eagle on its cactus
    d.arc((cx - r, cy - r * 0.9, cx + r, cy + r * 1.1), 20, 160, fill="#2E7D32", width=int(r * 0.2))
    d.ellipse((cx - r * 0.55, cy - r * 0.75, cx + r * 0.45, cy + r * 0.45), fill="#8B5A2B")
    d.polygon([(cx - r * 0.1, cy - r * 0.95), (cx + r * 0.35, cy - r * 0.7), (cx + r * 0.05, cy - r * 0.45)],
              fill="#6B3E1A")
    d.ellipse((cx - r * 0.3, cy + r * 0.3, cx + r * 0.3, cy + r * 0.6), fill="#4CAF50")


def ph(d):
    d.rectangle((0, 0, W, H / 2), fill="#0038A8")
    d.rectangle((0, H / 2, W, H), fill="#CE1126")
    tw = H * 0.866
    d.polygon([(0, 0), (tw, H / 2), (0, H)], fill=WHITE)
    gold = "#FCD116"
    cx, cy = tw * 0.36, H / 2
    r = H * 0.09
    for k in range(8):
        a = math.radians(45 * k)
        ca_, sa = math.cos(a), math.sin(a)
        px, py = -sa, ca_
        d.polygon([(cx + ca_ * r * 0.9 + px * r * 0.28, cy + sa * r * 0.9 + py * r * 0.28),
                   (cx + ca_ * r * 2.0, cy + sa * r * 2.0),
                   (cx + ca_ * r * 0.9 - px * r * 0.28, cy + sa * r * 0.9 - py * r * 0.28)], fill=gold)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=gold)
    for x, y in ((H * 0.09, H * 0.1), (H * 0.09, H * 0.9), (tw * 0.86, H / 2)):
        d.polygon(_poly_star(x, y, H * 0.055), fill=gold)


def in_(d):
    for i, c in enumerate(("#FF9933", WHITE, "#138808")):
        d.rectangle((0, i * H / 3, W, (i + 1) * H / 3), fill=c)
    cx, cy = W / 2, H / 2
    r = H * 0.14
    navy = "#000080"
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=navy, width=int(SS * 1.2))
    for k in range(24):
        a = math.radians(15 * k)
        d.line([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))], fill=navy, width=max(1, SS // 2))
    rr = r * 0.2
    d.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=navy)


FLAGS = {"US": us, "GB": gb, "CA": ca, "AU": au, "DE": de, "FR": fr,
         "BR": br, "MX": mx, "PH": ph, "IN": in_}


def flag(code):
    im = Image.new("RGBA", (W, H), (255, 255, 255, 255))
    d = ImageDraw.Draw(im)
    extra = FLAGS[code](d)
    if extra:
        _, m, c = extra
        draw.fill_mask(im, m, c)
    # faint edge, rounded corners
    r = 5 * SS
    d.rounded_rectangle((0, 0, W - 1, H - 1), r, outline=(0, 0, 0, 60), width=SS)
    mask = draw.rrect_mask(W, H, (0, 0, W - 1, H - 1), r)
    out = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    draw.fill_mask_image(out, mask, im)
    return draw.down(out, (FLAG_W, FLAG_H))
