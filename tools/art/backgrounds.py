"""Portrait backgrounds, 1080x1920, one per skin.

They are kept soft and low in contrast (a gradient and a faint pattern in
the skin's theme) so the tiles read clearly on top. Patterns are drawn at
twice the size and scaled down for smooth edges; the randomness is seeded
per skin so every run gives the same picture.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

import draw
import emoji
from draw import rgba, shade, mix

BG_W, BG_H = 1080, 1920
K = 2  # pattern supersampling


def _base(skin):
    return draw.vgradient(BG_W, BG_H, skin.bg[0], skin.bg[1]).convert("RGB")


def _layer():
    return Image.new("RGBA", (BG_W * K, BG_H * K), (0, 0, 0, 0))


def _apply(base, layer, blur=0):
    small = draw.down(layer, (BG_W, BG_H))
    if blur:
        small = small.filter(ImageFilter.GaussianBlur(blur))
    out = base.convert("RGBA")
    out.alpha_composite(small)
    return out.convert("RGB")


def _stamp(layer, text, cx, cy, size, colour, angle):
    """A flat-coloured emoji silhouette."""
    g = emoji.fit(text, size, size)
    sil = Image.new("RGBA", g.size, rgba(colour, 0))
    sil.putalpha(g.getchannel("A").point(lambda v: v * rgba(colour)[3] // 255))
    sil = sil.rotate(angle, resample=Image.BICUBIC, expand=True)
    layer.alpha_composite(sil, (int(cx - sil.width / 2), int(cy - sil.height / 2)))


def _staggered(rng, dx, dy, jitter):
    """Grid points in staggered rows, each moved a little."""
    pts = []
    row = 0
    y = -dy / 2
    while y < BG_H * K + dy:
        x = -dx / 2 + (dx / 2 if row % 2 else 0)
        while x < BG_W * K + dx:
            pts.append((x + rng.uniform(-jitter, jitter), y + rng.uniform(-jitter, jitter)))
            x += dx
        y += dy
        row += 1
    return pts


def fruit(skin):
    rng = random.Random(100)
    base = _base(skin)
    lay = _layer()
    d = ImageDraw.Draw(lay)
    # soft diagonal bands
    band = 150 * K
    for i in range(-20, 40):
        x = i * band * 2
        d.polygon([(x, 0), (x + band, 0), (x + band - BG_H * K * 0.5, BG_H * K),
                   (x - BG_H * K * 0.5, BG_H * K)], fill=(255, 255, 255, 22))
    pick = ("🍎", "🍋", "🍒", "🍓", "🍐", "🍇", "🍌", "🍉")
    for n, (x, y) in enumerate(_staggered(rng, 270 * K, 250 * K, 30 * K)):
        _stamp(lay, pick[n % len(pick)], x, y, 110 * K, (255, 255, 255, 46),
               rng.uniform(-25, 25))
    return _apply(base, lay)


def animals(skin):
    rng = random.Random(101)
    base = _base(skin)
    lay = _layer()
    d = ImageDraw.Draw(lay)
    W, H = BG_W * K, BG_H * K
    # clouds near the top
    for cx, cy, s in ((200, 220, 1.0), (820, 380, 0.8), (520, 120, 0.6)):
        cx, cy = cx * K, cy * K
        for ox, oy, r in ((-90, 10, 70), (0, -20, 95), (95, 10, 70), (0, 30, 80)):
            r = r * s * K
            x, y = cx + ox * s * K, cy + oy * s * K
            d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, 90))
    # rolling hills in the lower half
    for top, colour in ((0.60, shade(skin.bg[1], 0.18)), (0.72, shade(skin.bg[1], 0.06)),
                        (0.84, shade(skin.bg[1], -0.06))):
        pts = [(0, H)]
        phase = rng.uniform(0, math.pi * 2)
        for i in range(0, 65):
            x = W * i / 64
            y = H * top + 60 * K * math.sin(phase + x / W * math.pi * 2.2)
            pts.append((x, y))
        pts.append((W, H))
        d.polygon(pts, fill=rgba(colour, 120))
    # paw prints
    for x, y in _staggered(rng, 300 * K, 290 * K, 50 * K):
        a = math.radians(rng.uniform(-30, 30))
        col = (255, 255, 255, 40)
        r = 26 * K
        d.ellipse((x - r, y - r * 0.85, x + r, y + r * 0.85), fill=col)
        for k in range(4):
            t = a + math.radians(-54 + 36 * k)
            tx, ty = x + 40 * K * math.sin(t), y - 40 * K * math.cos(t)
            rr = 10 * K
            d.ellipse((tx - rr, ty - rr, tx + rr, ty + rr), fill=col)
    return _apply(base, lay)


def sweets(skin):
    rng = random.Random(102)
    base = _base(skin)
    lay = _layer()
    d = ImageDraw.Draw(lay)
    W, H = BG_W * K, BG_H * K
    for x, y in _staggered(rng, 120 * K, 104 * K, 0):
        r = 16 * K
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, 52))
    # sprinkles
    cols = ("#FF8FB8", "#8FD3FF", "#FFE07A", "#B6F0A0", "#C9A6FF")
    for x, y in _staggered(rng, 150 * K, 130 * K, 40 * K):
        x += 60 * K
        a = rng.uniform(0, math.pi)
        l = 16 * K
        d.line([(x - l * math.cos(a), y - l * math.sin(a)), (x + l * math.cos(a), y + l * math.sin(a))],
               fill=rgba(rng.choice(cols), 110), width=8 * K)
    # icing dripping from the top
    pts = [(0, 0)]
    x = 0
    while x <= W:
        drop = rng.uniform(60, 150) * K
        w = rng.uniform(80, 140) * K
        for i in range(13):
            t = i / 12
            pts.append((x + w * t, 40 * K + drop * (math.sin(math.pi * t) ** 3)))
        x += w
    pts.append((W, 0))
    d.polygon(pts, fill=(255, 255, 255, 120))
    return _apply(base, lay)


def sea(skin):
    rng = random.Random(103)
    base = _base(skin)
    lay = _layer()
    d = ImageDraw.Draw(lay)
    W, H = BG_W * K, BG_H * K
    # light rays from the surface
    for i in range(6):
        x = rng.uniform(0, W)
        w = rng.uniform(60, 140) * K
        d.polygon([(x - w / 2, 0), (x + w / 2, 0), (x + w * 2.5 - 300 * K, H * 0.8),
                   (x - w * 0.5 - 300 * K, H * 0.8)], fill=(255, 255, 255, 20))
    # gentle wave lines
    for j in range(12):
        y0 = (120 + j * 160) * K
        pts = []
        ph = rng.uniform(0, 6.28)
        for i in range(121):
            x = W * i / 120
            pts.append((x, y0 + 18 * K * math.sin(ph + x / W * math.pi * 6)))
        d.line(pts, fill=(255, 255, 255, 34), width=6 * K, joint="curve")
    # bubbles
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(8, 30) * K
        d.ellipse((x - r, y - r, x + r, y + r), outline=(255, 255, 255, 70), width=3 * K)
        rr = r * 0.28
        d.ellipse((x - r * 0.4 - rr, y - r * 0.4 - rr, x - r * 0.4 + rr, y - r * 0.4 + rr),
                  fill=(255, 255, 255, 80))
    # sand ripples at the bottom
    pts = [(0, H)]
    for i in range(65):
        x = W * i / 64
        pts.append((x, H * 0.93 + 26 * K * math.sin(x / W * math.pi * 5)))
    pts.append((W, H))
    d.polygon(pts, fill=rgba("#F2E2B0", 80))
    return _apply(base, lay)


def space(skin):
    rng = random.Random(104)
    base = _base(skin)
    # nebula glow first, blurred
    neb = Image.new("RGBA", (BG_W, BG_H), (0, 0, 0, 0))
    nd = ImageDraw.Draw(neb)
    for cx, cy, rx, ry, c in ((250, 500, 420, 260, "#7A5CFF"), (850, 1250, 460, 300, "#D05CC8"),
                              (400, 1650, 380, 220, "#4C8CFF")):
        nd.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=rgba(c, 40))
    neb = neb.filter(ImageFilter.GaussianBlur(120))
    out = base.convert("RGBA")
    out.alpha_composite(neb)
    base = out.convert("RGB")
    lay = _layer()
    d = ImageDraw.Draw(lay)
    W, H = BG_W * K, BG_H * K
    # planets
    for cx, cy, r, c, ring in ((860, 300, 120, "#8E7CFF", True), (170, 1480, 80, "#5FC8E8", False)):
        cx, cy, r = cx * K, cy * K, r * K
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgba(c, 70))
        d.ellipse((cx - r * 0.7, cy - r * 0.8, cx + r * 0.3, cy), fill=(255, 255, 255, 22))
        if ring:
            d.ellipse((cx - r * 1.8, cy - r * 0.45, cx + r * 1.8, cy + r * 0.45),
                      outline=rgba(c, 90), width=10 * K)
    for _ in range(320):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.choice((1.2, 1.6, 2.2, 3.0)) * K
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, rng.randint(70, 190)))
    for _ in range(18):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(10, 18) * K
        d.polygon(draw.star(x, y, r, r * 0.2, 4), fill=(255, 255, 255, 150))
    return _apply(base, lay)


def flowers(skin):
    rng = random.Random(105)
    base = _base(skin)
    lay = _layer()
    d = ImageDraw.Draw(lay)
    for x, y in _staggered(rng, 300 * K, 280 * K, 60 * K):
        r = rng.uniform(55, 85) * K
        rot = rng.uniform(0, 72)
        col = (255, 255, 255, 64)
        for k in range(5):
            a = math.radians(rot + 72 * k)
            px, py = x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a)
            pr = r * 0.45
            d.ellipse((px - pr, py - pr, px + pr, py + pr), fill=col)
        cr = r * 0.22
        d.ellipse((x - cr, y - cr, x + cr, y + cr), fill=rgba("#FFE9A8", 110))
    for x, y in _staggered(rng, 300 * K, 280 * K, 60 * K):
        x += 150 * K
        y += 140 * K
        r = 7 * K
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, 80))
        # a small leaf
        a = rng.uniform(0, math.pi)
        lx, ly = x + 30 * K * math.cos(a), y + 30 * K * math.sin(a)
        d.ellipse((lx - 18 * K, ly - 8 * K, lx + 18 * K, ly + 8 * K), fill=rgba("#9FD8A8", 70))
    return _apply(base, lay)


def gems(skin):
    rng = random.Random(106)
    base = _base(skin)
    glow = Image.new("RGBA", (BG_W, BG_H), (0, 0, 0, 0))
    ImageDraw.Draw(glow).ellipse((40, 460, 1040, 1460), fill=rgba("#9A5CC8", 60))
    glow = glow.filter(ImageFilter.GaussianBlur(160))
    out = base.convert("RGBA")
    out.alpha_composite(glow)
    base = out.convert("RGB")
    lay = _layer()
    d = ImageDraw.Draw(lay)
    W, H = BG_W * K, BG_H * K
    # diamond lattice
    step = 180 * K
    col = (255, 255, 255, 20)
    for i in range(-20, 30):
        x = i * step
        d.line([(x, 0), (x + H * 0.6, H)], fill=col, width=3 * K)
        d.line([(x, 0), (x - H * 0.6, H)], fill=col, width=3 * K)
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(8, 22) * K
        d.polygon(draw.star(x, y, r, r * 0.22, 4), fill=(255, 240, 200, rng.randint(60, 130)))
    return _apply(base, lay)


MAKERS = (fruit, animals, sweets, sea, space, flowers, gems)


def background(skin):
    return MAKERS[skin.id](skin)
