"""The tile faces of the themed skins, drawn from code in one sticker style.

A face is a list of parts painted in order on a supersampled canvas. A part
is a filled outline (a polygon in unit coordinates, x right, y down, the face
about -1..1) or a thick stroke. Parts marked `ol` are inked: the whole face
gets one thick dark outline round all of them, and each part a thin one of
its own, so overlapping parts stay apart. Every part is filled with a soft
top-to-bottom gradient of its colour and a light rim on its top left; details
(`spot`, `mark`) are painted flat with no ink. The picture is cut to what it
shows and scaled to fit the tile's symbol box.

Shape helpers return point lists: `circle`, `ellipse`, `rrect`, `star`,
`blob` (a smooth closed curve through control points, for organic shapes) and
`curve` (a smooth open one, for strokes). The themes are in themes.py.
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import draw
from draw import rgba, shade

SS = 4
CANVAS = 100 * SS           # square canvas, supersampled
UNIT = 43 * SS              # pixels per unit: the face spans about -1..1
INK = "#3A2630"             # one ink for every face
OUTER = 3.6 * SS            # the thick outline round the whole face
INNER = 1.6 * SS            # each inked part's own outline
RIM = (2.2 * SS, 2.6 * SS)  # the rim light: the part minus itself moved this far


# ---- shape helpers (unit coordinates) ----

def ellipse(cx, cy, rx, ry, rot=0.0, n=72):
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def arc(cx, cy, rx, ry, a0, a1, n=40):
    """Points along an elliptic arc, angles in degrees (0 right, 90 down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0),
                       (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += arc(cx, cy, r, r, a0, a0 + 90, 10)
    return pts


def star(cx, cy, ro, ri, n, rot=0.0):
    return [(cx + (ro if i % 2 == 0 else ri) * math.cos(math.radians(rot - 90 + 180 * i / n)),
             cy + (ro if i % 2 == 0 else ri) * math.sin(math.radians(rot - 90 + 180 * i / n)))
            for i in range(2 * n)]


def poly_n(cx, cy, r, n, rot=0.0):
    return [(cx + r * math.cos(math.radians(rot - 90 + 360 * i / n)),
             cy + r * math.sin(math.radians(rot - 90 + 360 * i / n))) for i in range(n)]


def _chaikin(pts, closed, rounds=4):
    for _ in range(rounds):
        out = []
        m = len(pts)
        last = m if closed else m - 1
        if not closed:
            out.append(pts[0])
        for i in range(last):
            p, q = pts[i], pts[(i + 1) % m]
            out.append((0.75 * p[0] + 0.25 * q[0], 0.75 * p[1] + 0.25 * q[1]))
            out.append((0.25 * p[0] + 0.75 * q[0], 0.25 * p[1] + 0.75 * q[1]))
        if not closed:
            out.append(pts[-1])
        pts = out
    return pts


def blob(*pts):
    """A smooth closed outline with the control points as its corners."""
    return _chaikin(list(pts), True)


def curve(*pts):
    return _chaikin(list(pts), False)


def move(pts, dx=0.0, dy=0.0, s=1.0, rot=0.0, flip=False):
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for x, y in pts:
        if flip:
            x = -x
        x, y = x * s, y * s
        out.append((x * ca - y * sa + dx, x * sa + y * ca + dy))
    return out


def mirror(pts):
    """The outline and its mirror image about x = 0, as one closed path
    (for symmetric outlines given as their right half, top to bottom)."""
    return list(pts) + [(-x, y) for x, y in reversed(pts)]


# ---- the painter ----

class Face:
    def __init__(self):
        self.parts = []   # (kind, pts, width, colour, inked, lit, clip)
        self.clip = None  # details drawn while set stay inside this outline

    def fill(self, pts, col, ol=True, lit=True):
        self.parts.append(("poly", pts, 0.0, col, ol, lit, None if ol else self.clip))
        return self

    def line(self, pts, w, col, ol=True, lit=False):
        self.parts.append(("line", pts, w, col, ol, lit, None if ol else self.clip))
        return self

    def spot(self, pts, col):
        """A flat detail inside the face: no ink, no light."""
        return self.fill(pts, col, ol=False, lit=False)

    def mark(self, pts, w, col=INK):
        """A flat stroke: a mouth, a vein, a seam."""
        return self.line(pts, w, col, ol=False)

    def dot(self, x, y, r, col=INK):
        return self.spot(circle(x, y, r), col)

    def eyes(self, x, y, sep, r=0.09, col=INK):
        for sx in (-1, 1):
            self.dot(x + sx * sep, y, r, col)
            self.dot(x + sx * sep - r * 0.35, y - r * 0.4, r * 0.38, "#FFFFFF")
        return self

    def cheeks(self, x, y, sep, r=0.08, col="#FF8FA3"):
        for sx in (-1, 1):
            self.spot(ellipse(x + sx * sep, y, r * 1.3, r * 0.8), rgba(col, 200))
        return self

    def smile(self, x, y, w, h=None, lw=0.05):
        h = w * 0.6 if h is None else h
        return self.mark(arc(x, y - h, w, h, 30, 150, 16), lw)


def _px(pts):
    c = CANVAS / 2
    return [(c + x * UNIT, c + y * UNIT) for x, y in pts]


def _mask(kind, pts, width, grow):
    m = Image.new("L", (CANVAS, CANVAS), 0)
    d = ImageDraw.Draw(m)
    p = _px(pts)
    if kind == "poly":
        d.polygon(p, fill=255)
        if grow > 0:
            d.line(p + [p[0]], fill=255, width=int(round(2 * grow)), joint="curve")
    else:
        w = width * UNIT + 2 * grow
        d.line(p, fill=255, width=int(round(w)), joint="curve")
        r = w / 2
        for x, y in (p[0], p[-1]):
            d.ellipse((x - r, y - r, x + r, y + r), fill=255)
    return np.asarray(m, dtype=np.float32) / 255.0


def _over(rgb, alpha, m, colour):
    """Paint colour (an (H, W, 3) field or one colour) through mask m."""
    m3 = m[..., None]
    rgb *= 1.0 - m3
    rgb += colour * m3
    alpha *= 1.0 - m
    alpha += m


_RAMP = np.linspace(0.0, 1.0, CANVAS, dtype=np.float32)[:, None, None]


def _gradient(col, m):
    rows = np.nonzero(m.max(axis=1) > 0)[0]
    top = np.array(shade(col, 0.2)[:3], np.float32)
    bottom = np.array(shade(col, -0.14)[:3], np.float32)
    if rows.size == 0:
        return top
    y0, y1 = rows[0], rows[-1] + 1
    t = np.clip((_RAMP * CANVAS - y0) / max(1, y1 - y0), 0, 1)
    return top + (bottom - top) * t


def render(face, box):
    """The face as an RGBA picture that fits a box x box square."""
    rgb = np.zeros((CANVAS, CANVAS, 3), np.float32)
    alpha = np.zeros((CANVAS, CANVAS), np.float32)
    ink = np.array(rgba(INK)[:3], np.float32)
    sil = np.zeros((CANVAS, CANVAS), np.float32)
    for kind, pts, w, col, ol, lit, _ in face.parts:
        if ol:
            sil = np.maximum(sil, _mask(kind, pts, w, OUTER))
    _over(rgb, alpha, sil, ink)
    white = np.array((255, 255, 255), np.float32)
    dx, dy = int(RIM[0]), int(RIM[1])
    for kind, pts, w, col, ol, lit, clip in face.parts:
        c = rgba(col)
        if ol:
            _over(rgb, alpha, _mask(kind, pts, w, INNER), ink)
        m = _mask(kind, pts, w, 0)
        if clip is not None:
            m = m * _mask("poly", clip, 0, 0)
        if c[3] < 255:
            _over(rgb, alpha, m * (c[3] / 255.0), np.array(c[:3], np.float32))
            continue
        _over(rgb, alpha, m, _gradient(c, m) if lit or ol else np.array(c[:3], np.float32))
        if lit:
            moved = np.zeros_like(m)
            moved[dy:, dx:] = m[:-dy, :-dx]
            rim = np.clip(m - moved, 0, 1)
            rim_im = Image.fromarray((rim * 255).astype(np.uint8)).filter(
                ImageFilter.GaussianBlur(SS * 0.9))
            rim = np.asarray(rim_im, np.float32) / 255.0 * m * 0.55
            _over(rgb, alpha, rim, white)
    out = np.dstack([np.clip(rgb, 0, 255), np.clip(alpha * 255, 0, 255)]).round().astype(np.uint8)
    im = Image.fromarray(out, "RGBA")
    bbox = im.getchannel("A").point(lambda v: 255 if v > 8 else 0).getbbox()
    im = im.crop(bbox)
    s = box / max(im.width, im.height)
    size = (max(1, round(im.width * s)), max(1, round(im.height * s)))
    return draw.down(im, size)
