#!/usr/bin/env python3
"""Draws the UI kit of tiletray: panel bodies, buttons, toggles, sliders,
badges, counters, icons, the logo and the menu background.

Everything is drawn from code at SS times the final size and box-filtered
down, so the output is anti-aliased and byte-for-byte the same on every run.
It writes resources/Image/UI/*.png and resources/Image/UI/README.md (the
sprite table with the exact 9-slice borders the panel templates use).

    /usr/bin/python3 tools/art/uikit.py
"""
import math
import os
import sys

import pinned  # noqa: F401  (before numpy: the same bytes on every processor)
import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "resources", "Image", "UI")
FONT_BOLD = os.path.join(ROOT, "resources", "Fonts", "UI-Bold.otf")

SS = 4  # supersampling factor

# ---------------------------------------------------------------- palette
INK = (92, 44, 20)          # the thick outline round everything
INK_SOFT = (128, 70, 36)

GREEN = ((150, 232, 74), (66, 182, 44), (36, 122, 32))     # top, bottom, lip
BLUE = ((110, 204, 255), (42, 136, 236), (24, 84, 172))
ORANGE = ((255, 206, 76), (252, 140, 30), (198, 84, 14))
GREY = ((214, 212, 210), (166, 164, 168), (112, 110, 118))
RED = ((255, 118, 96), (230, 52, 52), (158, 22, 32))
GOLD = ((255, 228, 96), (246, 164, 26), (184, 100, 12))
PURPLE = ((214, 140, 255), (150, 78, 226), (96, 44, 160))
TEAL = ((110, 226, 214), (30, 170, 170), (16, 110, 118))
CREAM = ((255, 252, 240), (255, 232, 196), (214, 168, 112))
SLATE = ((150, 168, 196), (96, 112, 146), (60, 70, 100))
PINK = ((255, 150, 190), (236, 82, 140), (170, 40, 96))

WHITE = (255, 255, 255)

SPRITES = []  # (file, w, h, border or None, use)


# ---------------------------------------------------------------- canvas
def rgba(c, a=1.0):
    if len(c) == 4:
        return np.array(c, np.float32) / 255.0
    return np.array([c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, a], np.float32)


class Canvas:
    """A premultiplied RGBA float image at SS times the sprite size.
    Coordinates given to the drawing helpers are in final sprite pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        self.px = np.zeros((self.H, self.W, 4), np.float32)

    # masks -------------------------------------------------------------
    def _img(self):
        return Image.new("L", (self.W, self.H), 0)

    @staticmethod
    def _arr(img):
        return np.asarray(img, np.float32) / 255.0

    def draw(self, fn):
        """fn(draw, s) draws in white on an L image; s scales sprite px."""
        img = self._img()
        fn(ImageDraw.Draw(img), SS)
        return self._arr(img)

    def rrect(self, x0, y0, x1, y1, r):
        r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        return self.draw(lambda d, s: d.rounded_rectangle(
            [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], radius=r * s, fill=255))

    def ellipse(self, x0, y0, x1, y1):
        return self.draw(lambda d, s: d.ellipse([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=255))

    def circle(self, cx, cy, r):
        return self.ellipse(cx - r, cy - r, cx + r, cy + r)

    def poly(self, pts):
        return self.draw(lambda d, s: d.polygon([(x * s, y * s) for x, y in pts], fill=255))

    def rpoly(self, pts, r):
        """A polygon with its corners rounded by r (erode by r, grow by r)."""
        return dilate(erode(self.poly(pts), r), r)

    def line(self, pts, width, round_caps=True):
        def fn(d, s):
            sp = [(x * s, y * s) for x, y in pts]
            d.line(sp, fill=255, width=int(width * s), joint="curve")
            if round_caps:
                for x, y in (sp[0], sp[-1]):
                    rr = width * s / 2
                    d.ellipse([x - rr, y - rr, x + rr, y + rr], fill=255)
        return self.draw(fn)

    def arc(self, cx, cy, r, a0, a1, width):
        """A thick arc with round caps; angles in degrees, 0 = east, clockwise."""
        def fn(d, s):
            d.arc([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], a0, a1, fill=255, width=int(width * s))
            for a in (a0, a1):
                rad = math.radians(a)
                mx, my = cx + (r - width / 2) * math.cos(rad), cy + (r - width / 2) * math.sin(rad)
                rr = width / 2
                d.ellipse([(mx - rr) * s, (my - rr) * s, (mx + rr) * s, (my + rr) * s], fill=255)
        return self.draw(fn)

    def text(self, txt, size, cx, cy, stroke=0, font=FONT_BOLD):
        ft = ImageFont.truetype(font, int(size * SS))
        return self.draw(lambda d, s: d.text((cx * s, cy * s), txt, font=ft, fill=255, anchor="mm",
                                             stroke_width=int(stroke * s), stroke_fill=255))

    def band(self, y0, y1):
        """Rows y0..y1 (sprite px) as a mask."""
        m = np.zeros((self.H, self.W), np.float32)
        m[max(0, int(y0 * SS)):max(0, int(y1 * SS)), :] = 1
        return m

    # fills -------------------------------------------------------------
    def vgrad(self, y0, y1, top, bottom):
        t = (np.arange(self.H, dtype=np.float32) / SS - y0) / max(1e-6, (y1 - y0))
        t = np.clip(t, 0, 1)[:, None]
        a, b = rgba(top), rgba(bottom)
        col = a[None, :] * (1 - t) + b[None, :] * t
        return np.broadcast_to(col[:, None, :], (self.H, self.W, 4))

    def radial(self, cx, cy, r, inner, outer):
        ys, xs = np.mgrid[0:self.H, 0:self.W].astype(np.float32) / SS
        t = np.clip(np.hypot(xs - cx, ys - cy) / r, 0, 1)[..., None]
        return rgba(inner)[None, None, :] * (1 - t) + rgba(outer)[None, None, :] * t

    def paint(self, mask, fill, alpha=1.0):
        """Source-over a fill (a colour tuple or an HxWx4 straight-alpha array)."""
        if isinstance(fill, tuple):
            f = rgba(fill)[None, None, :]
        else:
            f = fill
        a = (f[..., 3] * mask * alpha)[..., None]
        src = np.concatenate([f[..., :3] * a, a], axis=-1)
        self.px = src + self.px * (1 - a)

    # output ------------------------------------------------------------
    def image(self, scale=1):
        """The sprite; scale 2 gives it at twice the pixels, from the same drawing (the
        `@2x` copy a large window draws where the sprite is drawn larger than its pixels)."""
        f = SS // scale
        p = self.px.reshape(self.h * scale, f, self.w * scale, f, 4).mean(axis=(1, 3))
        a = p[..., 3:4]
        rgb = np.where(a > 1e-6, p[..., :3] / np.maximum(a, 1e-6), 0)
        out = np.concatenate([rgb, a], axis=-1)
        return Image.fromarray(np.clip(out * 255 + 0.5, 0, 255).astype(np.uint8), "RGBA")

    def save(self, name, border, use):
        save_image(self.image(), name, border, use)

    def save_large(self, name, use):
        """Also saves the sprite at twice its pixels as `<name>@2x`."""
        save_image(self.image(2), name + "@2x", None, use + " At twice the pixels, for large windows.")


def save_image(img, name, border, use):
    if border is not None:
        l, t, r, b = border
        if img.width - l - r < 2 or img.height - t - b < 2:
            raise SystemExit("uikit: %s: 9-slice border %s leaves no centre to stretch" % (name, border))
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".png")
    img.save(path, optimize=True)
    SPRITES.append((name + ".png", img.width, img.height, border, use))


# ---------------------------------------------------------------- mask maths
def _grow(m, cross):
    out = m.copy()
    np.maximum(out[1:, :], m[:-1, :], out=out[1:, :])
    np.maximum(out[:-1, :], m[1:, :], out=out[:-1, :])
    np.maximum(out[:, 1:], m[:, :-1], out=out[:, 1:])
    np.maximum(out[:, :-1], m[:, 1:], out=out[:, :-1])
    if not cross:
        o2 = out.copy()
        np.maximum(o2[1:, 1:], m[:-1, :-1], out=o2[1:, 1:])
        np.maximum(o2[:-1, :-1], m[1:, 1:], out=o2[:-1, :-1])
        np.maximum(o2[1:, :-1], m[:-1, 1:], out=o2[1:, :-1])
        np.maximum(o2[:-1, 1:], m[1:, :-1], out=o2[:-1, 1:])
        out = o2
    return out


def dilate(m, r):
    """Grows a mask by r sprite px with a near-round (octagonal) brush."""
    n = int(round(r * SS))
    # a diamond step every ~2.4 steps gives an octagon close to a disc
    for i in range(n):
        m = _grow(m, cross=(i % 5) in (1, 3))
    return m


def erode(m, r):
    return 1.0 - dilate(1.0 - m, r)


def shift(m, dx, dy):
    """Moves a mask by (dx, dy) sprite px."""
    dx, dy = int(round(dx * SS)), int(round(dy * SS))
    out = np.zeros_like(m)
    H, W = m.shape
    ys0, ys1 = max(0, dy), min(H, H + dy)
    xs0, xs1 = max(0, dx), min(W, W + dx)
    out[ys0:ys1, xs0:xs1] = m[ys0 - dy:ys1 - dy, xs0 - dx:xs1 - dx]
    return out


def union(*ms):
    out = ms[0]
    for m in ms[1:]:
        out = np.maximum(out, m)
    return out


def minus(a, b):
    return np.clip(a - b, 0, 1)


def bbox(m):
    ys = np.where(m.max(axis=1) > 0.5)[0]
    xs = np.where(m.max(axis=0) > 0.5)[0]
    if len(ys) == 0:
        return 0, 0, 0, 0
    return xs[0] / SS, ys[0] / SS, (xs[-1] + 1) / SS, (ys[-1] + 1) / SS


def blur(c, m, r):
    from PIL import ImageFilter
    img = Image.fromarray(np.clip(m * 255, 0, 255).astype(np.uint8), "L")
    return Canvas._arr(img.filter(ImageFilter.GaussianBlur(r * SS)))


# ---------------------------------------------------------------- house style
def gloss(c, m, inset=4, frac=0.46, alpha=0.42):
    """The glossy highlight: the top part of the shape, inset, fading out."""
    x0, y0, x1, y1 = bbox(m)
    inner = erode(m, inset)
    h = y1 - y0
    top, bot = y0 + inset, y0 + h * frac
    t = (np.arange(c.H, dtype=np.float32) / SS - top) / max(1e-6, bot - top)
    fade = np.clip(1.15 - t, 0, 1) ** 0.8
    fade[t > 1] = 0
    c.paint(inner * fade[:, None], WHITE, alpha)


def drop_shadow(c, m, dy=5, r=4, alpha=0.28):
    c.paint(blur(c, shift(m, 0, dy), r), (40, 16, 4), alpha)


def sticker(c, parts, ow=5, lip=4, shadow=True, outline=INK, do_gloss=True):
    """Draws shapes in the house style: a soft shadow, one thick outline round
    their union (extended downwards by the lip), then each part with its fill
    and its glossy top. parts: (mask, fill) or (mask, fill, gloss?)."""
    u = union(*[p[0] for p in parts])
    o = dilate(u, ow)
    if lip:
        o = union(o, shift(o, 0, lip))
    if shadow:
        drop_shadow(c, o, dy=3, r=3, alpha=0.22)
    c.paint(o, outline)
    for p in parts:
        c.paint(p[0], p[1])
    if do_gloss:
        for p in parts:
            if len(p) < 3 or p[2]:
                gloss(c, p[0], inset=max(2, ow * 0.6))


def lipped(c, face, col, lip, ow, outline=INK, shadow=True, gl=True, inset=None):
    """A raised face: the full shape in the lip colour, the face on top of it
    minus the lip, a gradient top to bottom, an outline and a gloss."""
    top, bottom, lipc = col
    x0, y0, x1, y1 = bbox(face)
    o = dilate(face, ow)
    if shadow:
        drop_shadow(c, o, dy=4, r=4, alpha=0.25)
    c.paint(o, outline)
    c.paint(face, lipc)
    upper = minus(face, shift(minus(np.ones_like(face), face), 0, -lip))
    upper = face * shift(face, 0, -lip)  # the face raised by the lip
    c.paint(upper, c.vgrad(y0, y1 - lip, top, bottom))
    # a thin light rim along the top edge of the face
    rim = minus(upper, shift(upper, 0, 2.5))
    c.paint(rim * c.band(y0, y0 + (y1 - y0) * 0.5), WHITE, 0.35)
    if gl:
        gloss(c, upper, inset=inset if inset is not None else max(4, ow), frac=0.5, alpha=0.40)
    return upper


def rays(c, cx, cy, r, n, col, alpha, cut=0.35, falloff=1.4, core=0.55, core_alpha=0.9):
    """n soft sun rays fading out from (cx, cy) over r, with a bright core of core * r:
    the glow behind a reward. cut thins the rays, falloff hastens their fade."""
    ys, xs = np.mgrid[0:c.H, 0:c.W].astype(np.float32) / SS
    ang = np.arctan2(ys - cy, xs - cx)
    dist = np.hypot(xs - cx, ys - cy)
    wedge = np.clip((np.cos(ang * n) - cut) * 3.0, 0, 1)
    fade = np.clip(1.0 - dist / r, 0, 1) ** falloff
    c.paint(wedge * fade, col, alpha)
    c.paint(np.clip(1.0 - dist / (r * core), 0, 1) ** 2, col, alpha * core_alpha)


def sparkle(c, x, y, r, glow=(255, 255, 230), col=(255, 255, 245), waist=0.45):
    """A four-pointed twinkle of size r in a soft glow; waist is how slim its points are."""
    sp = c.poly(star_pts(x, y, r * 1.9, r * waist, n=4, rot=0))
    c.paint(blur(c, sp, 1.5), glow, 0.7)
    c.paint(sp, col)


# ---------------------------------------------------------------- panels
def make_panel():
    w = h = 360
    c = Canvas(w, h)
    ow, frame, lip = 8, 20, 10
    outer = c.rrect(ow + 2, ow + 2, w - ow - 2, h - ow - 2 - lip, 64)
    o = dilate(outer, ow)
    o = union(o, shift(o, 0, lip))
    drop_shadow(c, o, dy=4, r=3, alpha=0.25)
    c.paint(o, INK)
    # frame: warm orange, darker lip below
    c.paint(shift(outer, 0, lip) * 1.0, (196, 104, 36))
    c.paint(outer, c.vgrad(0, h - lip, (255, 212, 112), (246, 156, 62)))
    rim = minus(outer, shift(outer, 0, 3))
    c.paint(rim, WHITE, 0.45)
    # body: cream, set into the frame with a thin dark line
    body = erode(outer, frame)
    c.paint(dilate(body, 3), (176, 92, 34))
    c.paint(body, c.vgrad(frame, h - frame - lip, (255, 250, 236), (255, 236, 204)))
    # soft inner shadow at the top of the body
    sh = minus(body, shift(body, 0, 6))
    c.paint(blur(c, sh, 2) * body, (200, 120, 50), 0.35)
    c.save("panel", (100, 100, 100, 110),
           "Large panel body (the \"BG\" of a panel). Orange frame, cream body; 9-slice.")


def make_panel_header():
    w, h = 640, 150
    c = Canvas(w, h)
    ow, lip = 7, 10
    # ribbon tails behind the band, at both ends, lower down
    tl = c.poly([(10, 52), (108, 52), (108, 128), (10, 128), (42, 90)])
    tr = c.poly([(w - 10, 52), (w - 108, 52), (w - 108, 128), (w - 10, 128), (w - 42, 90)])
    tails = dilate(erode(union(tl, tr), 3), 3)
    # the folds where the band meets the tails
    fold_l = c.poly([(84, 104), (108, 104), (108, 128)])
    fold_r = c.poly([(w - 84, 104), (w - 108, 104), (w - 108, 128)])
    band = c.rrect(64, 14, w - 64, 114, 30)
    o = dilate(union(tails, band), ow)
    o = union(o, shift(o, 0, 4))
    drop_shadow(c, o, dy=4, r=3, alpha=0.25)
    c.paint(o, INK)
    c.paint(tails, c.vgrad(52, 128, (214, 56, 56), (168, 30, 40)))
    c.paint(union(fold_l, fold_r) * tails, (112, 18, 28))
    # band with lip
    c.paint(band, (170, 30, 40))
    upper = band * shift(band, 0, -lip)
    c.paint(upper, c.vgrad(14, 104, (255, 120, 96), (232, 58, 58)))
    rim = minus(upper, shift(upper, 0, 2.5))
    c.paint(rim * c.band(0, 60), WHITE, 0.45)
    gloss(c, upper, inset=7, frac=0.5, alpha=0.35)
    c.save("panel_header", (120, 60, 120, 60),
           "Title ribbon across the top of a panel; the title text sits centred on the band (rows 14-104). 9-slice.")


def make_panel_inner():
    w = h = 160
    c = Canvas(w, h)
    m = c.rrect(4, 4, w - 4, h - 4, 30)
    c.paint(dilate(m, 3), (226, 176, 118))
    c.paint(m, (250, 230, 196))
    # recessed: darker at the top edge, light at the bottom edge
    top = minus(m, shift(m, 0, 7))
    c.paint(blur(c, top, 2.5) * m, (196, 130, 70), 0.55)
    bot = minus(m, shift(m, 0, -3))
    c.paint(bot, WHITE, 0.7)
    c.save("panel_inner", (44, 44, 44, 44),
           "Lighter inset area inside a panel body, for lists, amounts and content. 9-slice.")


def make_row():
    w, h = 420, 130
    c = Canvas(w, h)
    ow, lip = 4, 6
    face = c.rrect(8, 6, w - 8, h - 10, 28)
    o = dilate(face, ow)
    drop_shadow(c, o, dy=3, r=2.5, alpha=0.22)
    c.paint(o, (196, 134, 76))
    c.paint(face, (236, 200, 150))
    upper = face * shift(face, 0, -lip)
    c.paint(upper, c.vgrad(6, h - 16, (255, 253, 246), (255, 242, 222)))
    c.save("row", (44, 40, 44, 48),
           "Background of one list row (daily tasks, withdrawal records, sign-in days). 9-slice.")


# ---------------------------------------------------------------- buttons
def make_button(name, col, use):
    w, h = 400, 140
    c = Canvas(w, h)
    face = c.rrect(10, 8, w - 10, h - 10, 46)
    lipped(c, face, col, lip=13, ow=6, inset=8)
    c.save(name, (62, 58, 62, 62), use)


def make_btn_close():
    s = 104
    c = Canvas(s, s)
    face = c.circle(52, 49, 42)
    lipped(c, face, RED, lip=8, ow=6, inset=6)
    x = union(c.line([(36, 32), (68, 64)], 13), c.line([(68, 32), (36, 64)], 13))
    c.paint(blur(c, shift(x, 0, 2.5), 1.2), (110, 10, 20), 0.55)
    c.paint(x, WHITE)
    c.save("btn_close", None, "Round red close button with a white X (\"BG/BtnClose\").")


# ---------------------------------------------------------------- toggles
def toggle_track(c, on):
    w, h = c.w, c.h
    ow = 5
    track = c.rrect(7, 7, w - 7, h - 9, 40)
    o = dilate(track, ow)
    drop_shadow(c, o, dy=3, r=2.5, alpha=0.22)
    c.paint(o, INK)
    if on:
        c.paint(track, c.vgrad(7, h - 9, (46, 150, 34), (120, 216, 70)))
    else:
        c.paint(track, c.vgrad(7, h - 9, (128, 124, 128), (190, 186, 186)))
    sh = minus(track, shift(track, 0, 6))
    c.paint(blur(c, sh, 2) * track, (20, 20, 20), 0.35)
    bot = minus(track, shift(track, 0, -2.5))
    c.paint(bot, WHITE, 0.35)


def toggle_knob(c, cx):
    h = c.h
    knob = c.circle(cx, h / 2 - 2, 30)
    lipped(c, knob, CREAM, lip=6, ow=5, inset=5, shadow=True)


def make_toggles():
    for on in (True, False):
        c = Canvas(180, 90)
        toggle_track(c, on)
        toggle_knob(c, 135 if on else 45)
        c.save("toggle_on" if on else "toggle_off", None,
               "Whole switch, %s: %s track, knob at the %s." % (
                   "on" if on else "off", "green" if on else "grey", "right" if on else "left"))
    for on in (True, False):
        c = Canvas(180, 90)
        toggle_track(c, on)
        c.save("toggle_bg_on" if on else "toggle_bg_off", None,
               "Switch track alone (%s), for an animated knob." % ("on" if on else "off"))
    c = Canvas(90, 90)
    toggle_knob(c, 45)
    c.save("toggle_knob", None,
           "Switch knob alone, same height as the track: centre it at x=45 (off) or x=135 (on) of the track.")


# ---------------------------------------------------------------- slider
def make_slider():
    w, h = 240, 48
    c = Canvas(w, h)
    ow = 5
    track = c.rrect(ow + 1, ow + 1, w - ow - 1, h - ow - 1, 20)
    o = dilate(track, ow)
    c.paint(blur(c, shift(o, 0, 2), 1.5), WHITE, 0.5)
    c.paint(o, INK)
    c.paint(track, (110, 58, 28))
    sh = minus(track, shift(track, 0, 6))
    c.paint(blur(c, sh, 2) * track, (30, 10, 0), 0.6)
    c.save("slider_track", (26, 20, 26, 20),
           "Slider and progress-bar track (dark, recessed). 9-slice.")

    c = Canvas(w, h)
    fill = c.rrect(ow + 2, ow + 2, w - ow - 2, h - ow - 2, 18)
    c.paint(fill, (210, 110, 10))
    upper = fill * shift(fill, 0, -4)
    c.paint(upper, c.vgrad(ow + 2, h - ow - 6, (255, 236, 110), (255, 168, 30)))
    gloss(c, upper, inset=3, frac=0.5, alpha=0.5)
    c.save("slider_fill", (26, 20, 26, 20),
           "Slider / loading-bar fill, golden. Same footprint as the track: give it the track's rectangle "
           "(narrowed from the right for progress); its 7 px transparent margin keeps it inside the track's outline. 9-slice.")

    c = Canvas(64, 64)
    knob = c.circle(32, 30, 24)
    lipped(c, knob, CREAM, lip=5, ow=5, inset=4)
    c.paint(c.circle(32, 27, 7), (236, 170, 70))
    c.save("slider_knob", None, "Slider knob, centred on the end of the fill.")


# ---------------------------------------------------------------- small widgets
def make_input_field():
    w, h = 320, 96
    c = Canvas(w, h)
    m = c.rrect(6, 6, w - 6, h - 6, 24)
    c.paint(dilate(m, 4), (184, 120, 62))
    c.paint(m, WHITE)
    top = minus(m, shift(m, 0, 6))
    c.paint(blur(c, top, 2) * m, (160, 110, 60), 0.45)
    c.save("input_field", (32, 32, 32, 32), "Text field (e-mail, account). 9-slice.")


def make_badges():
    c = Canvas(40, 40)
    d = c.circle(20, 20, 17)
    c.paint(blur(c, shift(dilate(d, 3), 0, 1.5), 1.2), (60, 0, 0), 0.35)
    c.paint(dilate(d, 3), WHITE)
    c.paint(d, c.vgrad(3, 37, (255, 108, 92), (220, 30, 40)))
    gloss(c, d, inset=3, frac=0.5, alpha=0.45)
    c.save("badge_red", None, "Red notification dot with a white ring, on a button's corner.")

    c = Canvas(64, 44)
    d = c.rrect(4, 3, 60, 41, 19)
    c.paint(blur(c, shift(dilate(d, 3), 0, 1.5), 1.2), (60, 0, 0), 0.35)
    c.paint(dilate(d, 3), WHITE)
    c.paint(d, c.vgrad(3, 41, (255, 108, 92), (220, 30, 40)))
    gloss(c, d, inset=3, frac=0.5, alpha=0.45)
    c.save("badge_count", (24, 20, 24, 20), "Red pill behind a white count (\"3\", \"12\"). 9-slice, stretches in width.")


def make_counter():
    w, h = 280, 76
    c = Canvas(w, h)
    m = c.rrect(4, 6, w - 4, h - 6, 32)
    c.paint(dilate(m, 3), (255, 236, 200), 0.9)
    c.paint(m, c.vgrad(6, h - 6, (74, 36, 18, 230), (110, 56, 26, 230)))
    top = minus(m, shift(m, 0, 5))
    c.paint(blur(c, top, 1.5) * m, (0, 0, 0), 0.45)
    c.save("counter_bg", (38, 34, 38, 34),
           "Balance pill of the HUD; the coin or cash icon overlaps its left end, icon_plus its right end. 9-slice.")


def coin(c, cx, cy, r, col, face_col):
    top, bottom, lipc = col
    body = c.circle(cx, cy - 2, r)
    edge = c.circle(cx, cy + 2, r)
    o = dilate(union(body, edge), 4)
    drop_shadow(c, o, dy=2, r=2, alpha=0.25)
    c.paint(o, INK)
    c.paint(edge, lipc)
    c.paint(body, c.vgrad(cy - r, cy + r, top, bottom))
    inner = c.circle(cx, cy - 2, r * 0.72)
    c.paint(minus(dilate(inner, 2), inner), bottom)
    c.paint(inner, c.vgrad(cy - r, cy + r, face_col[0], face_col[1]))
    return body, inner


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        rr = ro if i % 2 == 0 else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def make_coin_icons():
    c = Canvas(80, 80)
    body, inner = coin(c, 40, 40, 33, GOLD, ((255, 200, 50), (255, 232, 110)))
    st = c.rpoly(star_pts(40, 39, 21, 9.5), 1.5)
    c.paint(dilate(shift(st, 0, 1), 2), (176, 96, 8))
    c.paint(st, c.vgrad(20, 56, (255, 254, 226), (255, 226, 100)))
    gloss(c, body, inset=3, frac=0.42, alpha=0.35)
    c.save("icon_coin", None, "Gold coin, the coin balance and coin rewards.")
    c.save_large("icon_coin", "Gold coin of the HUD's coin pill, drawn 96 units wide.")

    c = Canvas(80, 80)
    body, inner = coin(c, 40, 40, 33, ((150, 236, 110), (52, 170, 66), (24, 110, 44)),
                       ((52, 168, 70), (96, 210, 96)))
    d = c.text("$", 42, 40, 37)
    c.paint(dilate(d, 2.5), (20, 96, 40))
    c.paint(d, WHITE)
    gloss(c, body, inset=3, frac=0.45, alpha=0.4)
    c.save("icon_cash", None, "Green dollar coin, the cash balance and cash rewards (generic, no brand).")
    c.save_large("icon_cash", "Green dollar coin of the HUD's cash pill, drawn 96 units wide.")

    c = Canvas(60, 60)
    face = c.rrect(8, 6, 52, 50, 13)
    lipped(c, face, GREEN, lip=5, ow=4, inset=3)
    p = union(c.line([(30, 17), (30, 39)], 8), c.line([(19, 28), (41, 28)], 8))
    c.paint(shift(p, 0, 1.5), (30, 110, 30), 0.7)
    c.paint(p, WHITE)
    c.save("icon_plus", None, "Small green plus button at the right end of a balance counter.")


def make_tips_and_plain():
    w, h = 240, 88
    c = Canvas(w, h)
    m = c.rrect(2, 2, w - 2, h - 2, 42)
    c.paint(m, (24, 14, 8, 190))
    c.paint(minus(m, erode(m, 1.5)), WHITE, 0.25)
    c.save("tips_bg", (44, 40, 44, 40), "Dark translucent pill behind a floating tip message (UITips \"tipBg\"). 9-slice.")

    save_image(Image.new("RGBA", (8, 8), (255, 255, 255, 255)), "dim", None,
               "8x8 white; tinted black with alpha and stretched full-screen as the dimmer behind panels.")
    save_image(Image.new("RGBA", (4, 4), (255, 255, 255, 255)), "white", None,
               "4x4 white; any flat tinted rectangle.")


# ---------------------------------------------------------------- icons
ICON = 120


def icon_canvas():
    return Canvas(ICON, ICON)


def g(c, col, y0=10, y1=110):
    return c.vgrad(y0, y1, col[0], col[1])


def icon_sound():
    c = icon_canvas()
    body = c.rpoly([(14, 44), (36, 44), (62, 20), (62, 96), (36, 74), (14, 74)], 4)
    w1 = c.arc(62, 58, 22, -50, 50, 9)
    w2 = c.arc(62, 58, 40, -52, 52, 9)
    sticker(c, [(body, g(c, BLUE, 20, 96)), (w1, g(c, BLUE, 30, 90), False), (w2, g(c, BLUE, 20, 96), False)])
    c.save("icon_sound", None, "Sound effects (speaker), settings panel.")


def icon_music():
    c = icon_canvas()
    h1 = c.ellipse(12, 70, 48, 100)
    h2 = c.ellipse(62, 60, 98, 90)
    s1 = c.rrect(38, 28, 48, 86, 3)
    s2 = c.rrect(88, 18, 98, 76, 3)
    beam = c.poly([(38, 28), (98, 14), (98, 36), (38, 50)])
    note = union(h1, h2, s1, s2, beam)
    sticker(c, [(note, g(c, PURPLE, 14, 100))])
    c.save("icon_music", None, "Music (two notes), settings panel.")


def icon_effects():
    c = icon_canvas()
    big = c.rpoly(star_pts(50, 64, 44, 13, n=4, rot=-90), 3)
    small = c.rpoly(star_pts(92, 26, 22, 7, n=4, rot=-90), 2)
    tiny = c.rpoly(star_pts(96, 92, 14, 5, n=4, rot=-90), 1.5)
    sticker(c, [(big, g(c, GOLD, 20, 108)), (small, g(c, PINK, 4, 48)), (tiny, g(c, BLUE, 78, 106))])
    c.save("icon_effects", None, "Celebration effects (three twinkles), settings panel.")


def gear(c, cx, cy, ro, ri, teeth, hole):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        rr = ro if (i % 4) in (0, 1) else ri
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    m = c.rpoly(pts, 3)
    return minus(m, c.circle(cx, cy, hole))


def icon_settings():
    c = icon_canvas()
    m = gear(c, 60, 58, 48, 36, 8, 15)
    sticker(c, [(m, g(c, SLATE, 10, 106))])
    c.save("icon_settings", None, "Settings (gear).")


def icon_user():
    c = icon_canvas()
    head = c.circle(60, 38, 24)
    body = minus(c.ellipse(18, 66, 102, 150), c.band(106, 200))
    body = body * c.rrect(0, 0, 120, 106, 0)
    sticker(c, [(body, g(c, TEAL, 66, 106)), (head, g(c, ((255, 224, 190), (246, 180, 130)), 14, 62))])
    c.save("icon_user", None, "Player / user id.")


def icon_play():
    c = icon_canvas()
    m = c.rpoly([(30, 14), (104, 58), (30, 102)], 10)
    sticker(c, [(m, g(c, GREEN, 14, 102))])
    c.save("icon_play", None, "Play / continue (triangle).")


def icon_pause():
    c = icon_canvas()
    a = c.rrect(24, 16, 50, 100, 9)
    b = c.rrect(70, 16, 96, 100, 9)
    sticker(c, [(a, g(c, ORANGE, 16, 100)), (b, g(c, ORANGE, 16, 100))])
    c.save("icon_pause", None, "Pause (two bars).")


def icon_home():
    c = icon_canvas()
    roof = c.rpoly([(60, 10), (112, 56), (8, 56)], 5)
    chim = c.rrect(80, 18, 94, 44, 2)
    walls = c.rrect(22, 46, 98, 104, 6)
    door = c.rrect(49, 68, 71, 104, 4)
    sticker(c, [(union(chim, walls), g(c, CREAM, 40, 104)), (roof, g(c, RED, 10, 56))])
    c.paint(door, c.vgrad(68, 104, (196, 118, 56), (150, 80, 34)))
    c.save("icon_home", None, "Home / back to the title screen.")


def icon_restart():
    c = icon_canvas()
    cx, cy, r, wdt, a0 = 58, 66, 42, 18, -30
    a = c.arc(cx, cy, r, a0, 235, wdt)
    # arrow head on the open end of the arc, pointing on round it
    rad = math.radians(a0)
    mid = r - wdt / 2
    ex, ey = cx + mid * math.cos(rad), cy + mid * math.sin(rad)
    tx, ty = math.sin(rad), -math.cos(rad)      # along the arc, away from it
    nx, ny = math.cos(rad), math.sin(rad)       # outwards
    head = c.rpoly([(ex + tx * 30, ey + ty * 30), (ex + nx * 27 - tx * 2, ey + ny * 27 - ty * 2),
                    (ex - nx * 27 - tx * 2, ey - ny * 27 - ty * 2)], 3)
    sticker(c, [(union(a, head), g(c, BLUE, 14, 104))])
    c.save("icon_restart", None, "Restart / retry (round arrow).")


def icon_ad():
    c = icon_canvas()
    body = c.rrect(8, 28, 84, 96, 14)
    lens = c.rpoly([(80, 56), (112, 34), (112, 90), (80, 68)], 4)
    sticker(c, [(body, g(c, PINK, 28, 96)), (lens, g(c, PINK, 34, 90))])
    tri = c.rpoly([(36, 44), (64, 62), (36, 80)], 3)
    c.paint(shift(tri, 0, 2), (150, 30, 80), 0.6)
    c.paint(tri, WHITE)
    c.save("icon_ad", None, "Watch an ad (video camera with a play mark), on rewarded-ad buttons.")


def icon_gift():
    c = icon_canvas()
    box = c.rrect(16, 54, 104, 108, 8)
    lid = c.rrect(8, 36, 112, 60, 8)
    bow_l = c.rpoly([(60, 36), (26, 14), (22, 36)], 5)
    bow_r = c.rpoly([(60, 36), (94, 14), (98, 36)], 5)
    sticker(c, [(union(bow_l, bow_r), g(c, GOLD, 10, 38)), (box, g(c, RED, 54, 108)),
                (lid, g(c, RED, 36, 60))])
    rib = union(c.rrect(50, 36, 70, 108, 0))
    c.paint(rib * union(box, lid), c.vgrad(36, 108, GOLD[0], GOLD[1]))
    c.paint(minus(dilate(lid, 0), shift(lid, 0, -2)) * c.band(56, 64), INK, 0.5)
    c.paint(c.rrect(52, 28, 68, 42, 5), GOLD[1])
    c.save("icon_gift", None, "Gift (sign-in, online rewards).")


def icon_wheel():
    c = icon_canvas()
    cx, cy, r = 60, 62, 46
    disc = c.circle(cx, cy, r)
    sticker(c, [(disc, (255, 255, 255))], do_gloss=False)
    cols = [(255, 92, 80), (255, 196, 60), (86, 196, 90), (70, 160, 240), (180, 110, 230), (255, 140, 60),
            (86, 196, 90), (70, 160, 240)]
    for i, col in enumerate(cols):
        a0 = -90 + i * 45
        seg = c.draw(lambda d, s, a0=a0: d.pieslice([(cx - r + 5) * s, (cy - r + 5) * s, (cx + r - 5) * s,
                                                      (cy + r - 5) * s], a0, a0 + 45, fill=255))
        c.paint(seg, col)
    gloss(c, disc, inset=6, frac=0.5, alpha=0.35)
    hub = c.circle(cx, cy, 10)
    c.paint(dilate(hub, 3), INK)
    c.paint(hub, GOLD[0])
    pin = c.rpoly([(48, 2), (72, 2), (60, 26)], 3)
    c.paint(dilate(pin, 4), INK)
    c.paint(pin, c.vgrad(2, 26, RED[0], RED[1]))
    c.save("icon_wheel", None, "Lucky wheel.")


def icon_calendar():
    c = icon_canvas()
    page = c.rrect(12, 22, 108, 108, 12)
    head = page * c.band(0, 48)
    sticker(c, [(page, g(c, CREAM, 22, 108), False)])
    c.paint(head, c.vgrad(22, 48, RED[0], RED[1]))
    gloss(c, head, inset=3, frac=0.8, alpha=0.35)
    c.paint(c.band(48, 51) * page, INK, 0.8)
    for x in (38, 82):
        ring = c.rrect(x - 5, 10, x + 5, 36, 5)
        c.paint(dilate(ring, 3), INK)
        c.paint(ring, (230, 230, 236))
    for row in range(3):
        for col in range(4):
            x, y = 26 + col * 19, 58 + row * 15
            c.paint(c.rrect(x, y, x + 12, y + 10, 3), (226, 180, 130) if (row, col) != (1, 2) else RED[1])
    c.save("icon_calendar", None, "Calendar (daily sign-in).")


def icon_task():
    c = icon_canvas()
    board = c.rrect(16, 16, 104, 112, 12)
    paper = c.rrect(26, 28, 94, 104, 6)
    clip = c.rrect(40, 6, 80, 30, 8)
    sticker(c, [(board, g(c, ((226, 150, 80), (178, 100, 44)), 16, 112), False)])
    c.paint(paper, WHITE)
    c.paint(dilate(clip, 4), INK)
    c.paint(clip, c.vgrad(6, 30, SLATE[0], SLATE[1]))
    for i, y in enumerate((46, 66, 86)):
        chk = c.line([(33, y), (38, y + 5), (46, y - 5)], 4.5)
        c.paint(chk, GREEN[1] if i < 2 else (210, 200, 190))
        c.paint(c.rrect(54, y - 3, 86, y + 3, 3), (200, 170, 140))
    gloss(c, board, inset=4, frac=0.3, alpha=0.3)
    c.save("icon_task", None, "Daily tasks (clipboard with ticks).")


def icon_shop():
    c = icon_canvas()
    bag = c.rpoly([(20, 40), (100, 40), (108, 108), (12, 108)], 8)
    handle = c.arc(60, 44, 24, 180, 360, 8)
    sticker(c, [(handle, g(c, ORANGE, 14, 44), False), (bag, g(c, ORANGE, 40, 108))])
    for x in (40, 80):
        h = c.circle(x, 54, 4)
        c.paint(h, INK)
    st = c.rpoly(star_pts(60, 78, 17, 7.5), 1.5)
    c.paint(st, (255, 250, 210))
    c.save("icon_shop", None, "Shop / skins (shopping bag).")


def icon_offers():
    c = icon_canvas()
    tag = c.rpoly([(54, 10), (108, 10), (108, 64), (56, 114), (6, 62)], 8)
    sticker(c, [(tag, g(c, ((190, 240, 90), (80, 190, 50)), 10, 114))])
    hole = c.circle(90, 28, 7)
    c.paint(dilate(hole, 3), INK)
    c.paint(hole, WHITE)
    pct = c.text("%", 44, 56, 64)
    c.paint(dilate(pct, 3), (30, 110, 30))
    c.paint(pct, WHITE)
    c.save("icon_offers", None, "Offers (price tag with a per-cent mark).")


def icon_lock():
    c = icon_canvas()
    shackle = c.arc(60, 50, 30, 180, 360, 13)
    shackle = union(shackle, c.rrect(30, 48, 43, 62, 0), c.rrect(77, 48, 90, 62, 0))
    body = c.rrect(18, 52, 102, 110, 14)
    sticker(c, [(shackle, g(c, GREY, 20, 60), False), (body, g(c, GOLD, 52, 110))])
    key = union(c.circle(60, 74, 8), c.rrect(56, 74, 64, 96, 3))
    c.paint(key, (120, 66, 14))
    c.save("icon_lock", None, "Locked (padlock), on skins and options not yet reachable.")


def icon_check():
    c = icon_canvas()
    m = c.line([(20, 62), (46, 88), (100, 30)], 22)
    sticker(c, [(m, g(c, GREEN, 30, 98))])
    c.save("icon_check", None, "Done / selected (tick).")


# ---------------------------------------------------------------- logo
def make_logo():
    w, h = 820, 320
    c = Canvas(w, h)
    # three little tiles behind the title, the game's own motif
    tiles = [(92, 70, -14, (255, 118, 96)), (700, 64, 12, (86, 196, 90)), (742, 250, -8, (70, 160, 240))]
    for tx, ty, rot, col in tiles:
        t = Canvas(120, 120)
        face = t.rrect(14, 12, 106, 100, 18)
        lipped(t, face, CREAM, lip=10, ow=5, inset=5)
        sym = t.rpoly(star_pts(60, 52, 26, 11), 2)
        t.paint(dilate(sym, 2.5), INK)
        t.paint(sym, col)
        img = t.image().rotate(rot, resample=Image.BICUBIC, expand=False)
        big = img.resize((120 * SS, 120 * SS), Image.BICUBIC)
        a = np.asarray(big, np.float32) / 255.0
        x0, y0 = (tx - 60) * SS, (ty - 60) * SS
        sub = np.zeros((c.H, c.W, 4), np.float32)
        ys0, xs0 = max(0, y0), max(0, x0)
        ys1, xs1 = min(c.H, y0 + 120 * SS), min(c.W, x0 + 120 * SS)
        sub[ys0:ys1, xs0:xs1] = a[ys0 - y0:ys1 - y0, xs0 - x0:xs1 - x0]
        c.paint(np.ones((c.H, c.W), np.float32), sub)

    # the letters, each with a little bounce and tilt
    ft = ImageFont.truetype(FONT_BOLD, 138 * SS)
    word = "Tile Tray"
    track = 3
    widths = [ft.getlength(ch) / SS + (18 if ch == " " else 0) for ch in word]
    total = sum(widths) + track * (len(word) - 1)
    x = (w - total) / 2
    fill_mask = np.zeros((c.H, c.W), np.float32)
    per = []
    for i, ch in enumerate(word):
        if ch != " ":
            cx = x + widths[i] / 2
            dy = -8 if i % 2 == 0 else 6
            rot = (-5, 4, -3, 5, 0, -4, 3, -5, 4)[i]
            m = Canvas(w, h)
            img = m._img()
            ImageDraw.Draw(img).text((cx * SS, (h / 2 + 10 + dy) * SS), ch, font=ft, fill=255, anchor="mm")
            img = img.rotate(rot, resample=Image.BICUBIC, center=(cx * SS, (h / 2 + dy) * SS))
            per.append(Canvas._arr(img))
        x += widths[i] + track
    fill_mask = union(*per)
    o = dilate(fill_mask, 12)
    o2 = union(o, shift(o, 0, 14))
    white_ring = dilate(o2, 6)
    c.paint(blur(c, shift(white_ring, 0, 6), 6), (60, 20, 0), 0.35)
    c.paint(white_ring, WHITE)
    c.paint(o2, INK)
    # lip: the letters' own extrusion
    ext = union(*[shift(fill_mask, 0, k) for k in (3, 6, 9)])
    c.paint(ext, (196, 84, 14))
    c.paint(fill_mask, c.vgrad(60, 250, (255, 246, 120), (255, 150, 30)))
    gloss(c, fill_mask, inset=5, frac=0.5, alpha=0.5)
    c.save("logo", None, "Title picture \"Tile Tray\" for the loading and title screens.")


# ---------------------------------------------------------------- background
def make_bg_menu():
    w, h = 1080, 1920
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    t = ys / h
    top = np.array([255, 196, 92], np.float32)
    mid = np.array([255, 150, 86], np.float32)
    bot = np.array([238, 96, 104], np.float32)
    col = np.where(t[..., None] < 0.55,
                   top * (1 - t[..., None] / 0.55) + mid * (t[..., None] / 0.55),
                   mid * (1 - (t[..., None] - 0.55) / 0.45) + bot * ((t[..., None] - 0.55) / 0.45))
    # sun rays from behind the logo
    cx, cy = w / 2, 620
    ang = np.arctan2(ys - cy, xs - cx)
    rays = (np.sin(ang * 12) > 0.15).astype(np.float32)
    dist = np.hypot(xs - cx, ys - cy)
    ray_a = rays * np.clip(1.0 - dist / 1500, 0, 1) * 0.16
    col = col * (1 - ray_a[..., None]) + 255 * ray_a[..., None]
    glow = np.clip(1.0 - dist / 620, 0, 1) ** 2 * 0.45
    col = col * (1 - glow[..., None]) + np.array([255, 244, 200]) * glow[..., None]
    # a faint grid of rounded tiles
    tile = 180
    lx, ly = (xs + 45) % tile, (ys + 30) % tile
    inside = (np.minimum(np.minimum(lx, tile - lx), np.minimum(ly, tile - ly)))
    edge = ((inside > 14) & (inside < 22)).astype(np.float32) * 0.07
    col = col * (1 - edge[..., None]) + 255 * edge[..., None]
    img = Image.fromarray(np.clip(col + 0.5, 0, 255).astype(np.uint8), "RGB")
    from PIL import ImageFilter
    img = img.filter(ImageFilter.GaussianBlur(1.2))
    img = img.quantize(colors=192, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    save_image(img, "bg_menu", None,
               "1080x1920 warm background of the loading and title screens (palette PNG); the logo sits at about y=620.")


# ---------------------------------------------------------------- readme
def sprite_table():
    """The lines of the sprite table of every sprite saved so far."""
    lines = ["| file | size (px) | 9-slice border (l, t, r, b) | use |", "| --- | --- | --- | --- |"]
    for f, w, h, b, use in SPRITES:
        bs = "none" if b is None else "%d, %d, %d, %d" % b
        lines.append("| %s | %dx%d | %s | %s |" % (f, w, h, bs, use))
    return lines


def start_folder(out):
    """Sends the sprites saved from now on to another folder, with a sprite table of their own:
    the kit's helpers serve the scripts that draw the other screens' pictures."""
    global OUT, SPRITES
    OUT = out
    SPRITES = []


def write_folder_readme(script, title, load):
    """Writes the README.md of a folder begun with start_folder: its title, the script that
    draws it (tools/art/<script>), load (how the game loads the sprites) and the sprite table."""
    lines = [title, "",
             "Drawn by `tools/art/%s` (re-make: `/usr/bin/python3 tools/art/%s`); do not edit by hand." % (script, script),
             load, ""] + sprite_table()
    with open(os.path.join(OUT, "README.md"), "w") as fh:
        fh.write("\n".join(lines) + "\n")
    print("%s: %d sprites in %s" % (os.path.splitext(script)[0], len(SPRITES), os.path.relpath(OUT, ROOT)))


def write_readme():
    lines = [
        "# UI kit sprites",
        "",
        "Drawn by `tools/art/uikit.py` (re-make: `/usr/bin/python3 tools/art/uikit.py`); do not edit by hand.",
        "Designed for the 1080x1920 portrait canvas: natural size is the size on that canvas.",
        "Load them as `Image/UI/<name>` (no file ending).",
        "",
        "9-slice borders are left, top, right, bottom in pixels: the corners keep their size, the edges",
        "stretch along their length, the centre stretches both ways. A 9-sliced sprite should not be drawn",
        "smaller than left+right by top+bottom. \"none\" means: draw it whole, scaled.",
        "",
    ] + sprite_table() + [
        "",
        "Text goes on top in the UI font (`Fonts/UI-Bold.otf`): white with a dark outline on buttons,",
        "the header ribbon and counters; dark brown (#5C2C14) on the cream panel body, rows and fields.",
        "",
    ]
    with open(os.path.join(OUT, "README.md"), "w") as fh:
        fh.write("\n".join(lines))


def main():
    make_panel()
    make_panel_header()
    make_panel_inner()
    make_row()
    make_button("btn_green", GREEN, "Main action button (OK, Collect, Claim). 9-slice; label area rows 8-117.")
    make_button("btn_blue", BLUE, "Secondary action button. 9-slice.")
    make_button("btn_orange", ORANGE, "Reward / ad button (with icon_ad). 9-slice.")
    make_button("btn_grey", GREY, "Disabled button (any colour). 9-slice.")
    make_btn_close()
    make_toggles()
    make_slider()
    make_input_field()
    make_badges()
    make_counter()
    make_coin_icons()
    make_tips_and_plain()
    for fn in (icon_sound, icon_music, icon_effects, icon_settings, icon_user, icon_play, icon_pause, icon_home,
               icon_restart, icon_ad, icon_gift, icon_wheel, icon_calendar, icon_task, icon_shop,
               icon_offers, icon_lock, icon_check):
        fn()
    make_logo()
    make_bg_menu()
    write_readme()
    total = sum(os.path.getsize(os.path.join(OUT, s[0])) for s in SPRITES)
    print("uikit: %d sprites, %d KB, in %s" % (len(SPRITES), total // 1024, os.path.relpath(OUT, ROOT)))


if __name__ == "__main__":
    sys.exit(main())
