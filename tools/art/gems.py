"""Faceted gems for the gem skin, drawn with PIL.

A cut is an outline (a polygon around the origin in unit coordinates,
x right, y down). The outline is faceted in two rings around a flat table
and each facet is lit from the top left, which reads as a cut stone at
tile size. Every cut has its own outline so no two tiles share a shape.
"""

import math

from PIL import Image, ImageChops, ImageDraw

import draw
from draw import SS, rgba, shade

LIGHT = (-0.55, -0.83)

HUES = (
    "#E0245E",  # ruby
    "#2F6FE0",  # sapphire
    "#1FAE6B",  # emerald
    "#9B4DDB",  # amethyst
    "#F2931F",  # topaz
    "#2EC4D6",  # aquamarine
    "#F06BB4",  # rose quartz
    "#EFC41C",  # citrine
    "#8CCB2B",  # peridot
    "#7C8FB0",  # diamond (steel blue so it reads on an ivory card)
)


def _poly_round(n, rx, ry, cy=0.0, rot=0.0):
    return [(rx * math.cos(math.radians(rot - 90 + 360 * i / n)),
             cy + ry * math.sin(math.radians(rot - 90 + 360 * i / n))) for i in range(n)]


def _star(n, ro, ri, rot=0.0):
    return [((ro if i % 2 == 0 else ri) * math.cos(math.radians(rot - 90 + 180 * i / n)),
             (ro if i % 2 == 0 else ri) * math.sin(math.radians(rot - 90 + 180 * i / n)))
            for i in range(2 * n)]


def _polar(fn, n):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        r = fn(t)
        pts.append((r * math.sin(t), -r * math.cos(t)))
    return pts


def _rotate(pts, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(x * ca - y * sa, x * sa + y * ca) for x, y in pts]


def _pear():
    cx, cy, r = 0.0, 0.33, 0.62
    tip = (0.0, -0.98)
    d = cy - tip[1]
    off = math.acos(r / d)  # angle from the up direction to the tangent point
    pts = [tip]
    # arc from the right tangent point round the bottom to the left one
    a0 = -math.pi / 2 + off
    a1 = 3 * math.pi / 2 - off
    n = 12
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def _heart():
    pts = []
    n = 28
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((x / 17.0, (y + 2.5) / 16.0))
    return pts


def _marquise():
    pts = []
    n = 8
    for i in range(n + 1):
        t = -1 + 2 * i / n
        pts.append((t * 1.28, -0.5 * math.cos(math.pi * t / 2)))
    for i in range(1, n):
        t = 1 - 2 * i / n
        pts.append((t * 1.28, 0.5 * math.cos(math.pi * t / 2)))
    return _rotate(pts, -45)


def _shield():
    pts = [(-0.82, -0.92), (0.0, -0.78), (0.82, -0.92), (0.82, -0.05)]
    n = 8
    for i in range(1, n):
        t = i / n
        # quadratic from (0.82,-0.05) through control (0.72,0.7) to (0,0.98)
        x = (1 - t) ** 2 * 0.82 + 2 * (1 - t) * t * 0.72 + t * t * 0.0
        y = (1 - t) ** 2 * -0.05 + 2 * (1 - t) * t * 0.7 + t * t * 0.98
        pts.append((x, y))
    pts.append((0.0, 0.98))
    for i in range(n - 1, 0, -1):
        t = i / n
        x = (1 - t) ** 2 * 0.82 + 2 * (1 - t) * t * 0.72
        y = (1 - t) ** 2 * -0.05 + 2 * (1 - t) * t * 0.7 + t * t * 0.98
        pts.append((-x, y))
    pts.append((-0.82, -0.05))
    return pts


def _dome():
    pts = [(-0.98, 0.55)]
    n = 10
    for i in range(n + 1):
        a = math.pi + math.pi * i / n
        pts.append((0.98 * math.cos(a), 0.55 + 1.3 * math.sin(a)))
    pts.append((0.98, 0.55))
    return pts


CUTS = {
    "round": _poly_round(16, 0.96, 0.96),
    "oval": _poly_round(16, 0.66, 0.97),
    "princess": [(-0.8, -0.8), (0.8, -0.8), (0.8, 0.8), (-0.8, 0.8)],
    "lozenge": [(0.0, -0.68), (0.99, 0.0), (0.0, 0.68), (-0.99, 0.0)],
    "trillion": [(0.0, -0.95), (0.98, 0.74), (-0.98, 0.74)],
    "triangle_down": [(-0.98, -0.74), (0.98, -0.74), (0.0, 0.95)],
    "pentagon": _poly_round(5, 0.98, 0.98, cy=0.06),
    "hexagon": _poly_round(6, 0.98, 0.98, rot=30),
    "emerald": [(-0.38, -0.97), (0.38, -0.97), (0.62, -0.72), (0.62, 0.72),
                (0.38, 0.97), (-0.38, 0.97), (-0.62, 0.72), (-0.62, -0.72)],
    "baguette": [(-0.99, -0.46), (0.99, -0.46), (0.99, 0.46), (-0.99, 0.46)],
    "marquise": _marquise(),
    "pear": _pear(),
    "heart": _heart(),
    "star5": [(x, y + 0.08) for x, y in _star(5, 1.0, 0.46)],
    "star4": _star(4, 1.0, 0.3),
    "star6": _star(6, 1.0, 0.56),
    "cross": [(-0.3, -0.98), (0.3, -0.98), (0.3, -0.3), (0.98, -0.3), (0.98, 0.3),
              (0.3, 0.3), (0.3, 0.98), (-0.3, 0.98), (-0.3, 0.3), (-0.98, 0.3),
              (-0.98, -0.3), (-0.3, -0.3)],
    "kite": [(0.0, -0.98), (0.64, -0.34), (0.0, 0.98), (-0.64, -0.34)],
    "diamond": [(-0.52, -0.72), (0.52, -0.72), (0.99, -0.22), (0.0, 0.9), (-0.99, -0.22)],
    "crescent": _poly_round(16, 0.96, 0.96),
    "shield": _shield(),
    "dome": _dome(),
    "parallelogram": [(-0.5, -0.6), (0.99, -0.6), (0.5, 0.6), (-0.99, 0.6)],
    "clover": _polar(lambda t: 0.66 + 0.32 * abs(math.cos(1.5 * t)) ** 0.8, 24),
    "flower": _polar(lambda t: 0.56 + 0.42 * abs(math.cos(2.5 * t)) ** 0.55, 30),
    "ring": None,
    "hourglass": [(-0.74, -0.97), (0.74, -0.97), (0.14, 0.0), (0.74, 0.97),
                  (-0.74, 0.97), (-0.14, 0.0)],
    "twin": None,
    "shard": [(-0.46, -0.48), (0.0, -0.99), (0.46, -0.48), (0.46, 0.97), (-0.46, 0.97)],
    "cluster": None,
}


def _centroid(pts):
    a = cx = cy = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % len(pts)]
        c = x0 * y1 - x1 * y0
        a += c
        cx += (x0 + x1) * c
        cy += (y0 + y1) * c
    if abs(a) < 1e-9:
        return (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))
    return (cx / (3 * a), cy / (3 * a))


def _lit(base, lit):
    return shade(base, 0.55 * lit) if lit > 0 else shade(base, 0.5 * lit)


def _facet_stone(im, pts, base, mask_out=None, table=0.5):
    """Draw a faceted stone with girdle pts (already in pixel coordinates)."""
    size = im.size
    c = _centroid(pts)
    mid = [(c[0] + 0.76 * (x - c[0]), c[1] + 0.76 * (y - c[1])) for x, y in pts]
    tab = [(c[0] + table * (x - c[0]), c[1] + table * (y - c[1])) for x, y in pts]
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    n = len(pts)
    lx, ly = LIGHT
    for i in range(n):
        j = (i + 1) % n
        ex, ey = pts[j][0] - pts[i][0], pts[j][1] - pts[i][1]
        l = math.hypot(ex, ey) or 1.0
        nx, ny = ey / l, -ex / l
        mx, my = (pts[i][0] + pts[j][0]) / 2 - c[0], (pts[i][1] + pts[j][1]) / 2 - c[1]
        if nx * mx + ny * my < 0:
            nx, ny = -nx, -ny
        lit = -(nx * lx + ny * ly)   # facing away from the light is dark
        lit = -lit
        d.polygon([pts[i], pts[j], mid[j], mid[i]], fill=_lit(base, lit))
        d.polygon([mid[i], mid[j], tab[i]], fill=_lit(base, 0.55 * lit + 0.18))
        d.polygon([mid[j], tab[j], tab[i]], fill=_lit(base, 0.55 * lit - 0.05))
    # the table, lighter towards the light
    d.polygon(tab, fill=_lit(base, 0.32))
    # facet lines
    line = rgba((255, 255, 255), 70)
    lw = max(1, SS // 2)
    for i in range(n):
        j = (i + 1) % n
        d.line([pts[i], mid[i], tab[i]], fill=line, width=lw)
        d.line([mid[i], tab[j]], fill=line, width=lw)
    d.line(mid + [mid[0]], fill=line, width=lw)
    d.line(tab + [tab[0]], fill=rgba((255, 255, 255), 110), width=lw)
    # outline
    d.line(pts + [pts[0]], fill=shade(base, -0.5), width=int(1.6 * SS), joint="curve")
    if mask_out is not None:
        a = layer.getchannel("A")
        layer.putalpha(ImageChops.subtract(a, mask_out))
    im.alpha_composite(layer)
    return c, tab


def _sparkle(im, x, y, r):
    d = ImageDraw.Draw(im)
    pts = draw.star(x, y, r, r * 0.22, 4)
    d.polygon(pts, fill=(255, 255, 255, 235))
    rr = r * 0.25
    d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=(255, 255, 255, 255))


def _to_px(pts, cx, cy, s):
    return [(cx + x * s, cy + y * s) for x, y in pts]


def render(cut, hue, size):
    """A gem of the given cut, size x size pixels, transparent around."""
    S = size * SS
    im = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    cx = cy = S / 2
    s = S * 0.5
    base = rgba(hue)
    if cut == "ring":
        _ring(im, cx, cy, s, base)
    elif cut == "twin":
        for ox, oy, r in ((0.42, 0.12, 0.56), (-0.4, -0.1, 0.56)):
            pts = _to_px(_poly_round(12, r, r), cx + ox * s, cy + oy * s, s)
            _facet_stone(im, pts, base)
        _sparkle(im, cx - 0.6 * s, cy - 0.38 * s, 0.22 * s)
        return draw.down(im, (size, size))
    elif cut == "cluster":
        shard = CUTS["shard"]
        for ang, ox, oy, k in ((-28, -0.5, 0.28, 0.62), (28, 0.5, 0.28, 0.62), (0, 0, 0, 1.0)):
            pts = _to_px(_rotate([(x * k, y * k) for x, y in shard], ang), cx + ox * s,
                         cy + oy * s, s)
            _facet_stone(im, pts, base, table=0.35)
        _sparkle(im, cx - 0.08 * s, cy - 0.55 * s, 0.2 * s)
        return draw.down(im, (size, size))
    elif cut == "crescent":
        pts = _to_px(CUTS["round"], cx, cy, s)
        bite = Image.new("L", (S, S), 0)
        bx, by, br = cx + 0.42 * s, cy - 0.28 * s, 0.78 * s
        ImageDraw.Draw(bite).ellipse((bx - br, by - br, bx + br, by + br), fill=255)
        _facet_stone(im, pts, base, mask_out=bite)
        # outline along the bite
        edge = Image.new("L", (S, S), 0)
        ImageDraw.Draw(edge).ellipse((bx - br, by - br, bx + br, by + br), outline=255,
                                     width=int(1.6 * SS))
        full = Image.new("L", (S, S), 0)
        ImageDraw.Draw(full).polygon(pts, fill=255)
        draw.fill_mask(im, ImageChops.multiply(edge, full), shade(base, -0.5))
        _sparkle(im, cx - 0.62 * s, cy + 0.05 * s, 0.22 * s)
        return draw.down(im, (size, size))
    else:
        pts = _to_px(CUTS[cut], cx, cy, s)
        c, tab = _facet_stone(im, pts, base, table=0.42 if cut == "shard" else 0.5)
        # sparkle near the table's lit corner
        best = min(tab, key=lambda p: (p[0] - c[0]) * -LIGHT[0] + (p[1] - c[1]) * -LIGHT[1])
        sx, sy = (best[0] * 0.6 + c[0] * 0.4, best[1] * 0.6 + c[1] * 0.4)
        _sparkle(im, sx, sy, 0.2 * s)
    return draw.down(im, (size, size))


def _ring(im, cx, cy, s, base):
    n = 20
    ro, rm, ri = 0.96 * s, 0.74 * s, 0.5 * s
    d = ImageDraw.Draw(im)
    lx, ly = LIGHT
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = 2 * math.pi * (i + 1) / n
        am = (a0 + a1) / 2
        nx, ny = math.cos(am), math.sin(am)
        lit = nx * lx + ny * ly
        P = lambda r, a: (cx + r * math.cos(a), cy + r * math.sin(a))
        d.polygon([P(ro, a0), P(ro, a1), P(rm, a1), P(rm, a0)], fill=_lit(base, -lit))
        d.polygon([P(rm, a0), P(rm, a1), P(ri, a1), P(ri, a0)], fill=_lit(base, 0.6 * lit + 0.1))
        lw = max(1, SS // 2)
        d.line([P(ro, a0), P(rm, a0), P(ri, a0)], fill=(255, 255, 255, 70), width=lw)
    w = int(1.6 * SS)
    d.ellipse((cx - ro, cy - ro, cx + ro, cy + ro), outline=shade(base, -0.5), width=w)
    d.ellipse((cx - ri, cy - ri, cx + ri, cy + ri), outline=shade(base, -0.5), width=w)
    _sparkle(im, cx - 0.62 * s, cy - 0.55 * s, 0.2 * s)


def gem(index, size):
    """The gem of kind index + 1 (cut and hue)."""
    from skins import GEMS
    return render(GEMS[index], HUES[HUE_OF[index]], size)


# The hue of each cut, chosen (by a search over the ten hues) so that no two cuts of the
# skin come out alike in grey or to a deuteranope's eye (apart.py): a star and a rhombus
# of one hue and size read as one blob at a phone's tile size.
HUE_OF = (7, 7, 6, 0, 8, 5, 8, 1, 1, 7, 0, 0, 3, 9, 2, 0, 8, 1, 1, 2, 0, 3, 6, 9, 2, 5, 8, 1, 5, 0)
