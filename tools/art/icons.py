"""Reward icons (Image/RewardIcon/) and the reward badges of reward tiles.

Coin, Paypal (the cash balance: a green dollar note, no company's mark),
Refresh, Prompt and Return, 128x128, bright with a dark outline and soft
shading; badge_coin and badge_cash, 48x48, sit on a tile's corner.
"""

import math

from PIL import Image, ImageDraw

import draw
import shapes
from draw import SS, rgba, shade

ICON = 128
BADGE = 48

GOLD = ("#FFE680", "#F4AE1A", "#8A5200")
GREEN = ("#8CE08A", "#2FA04A", "#17552A")


def _new(size):
    return Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))


def _circle(size, cx, cy, r):
    return shapes.mask_of(size, lambda d: d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=255))


def coin_face(im, cx, cy, r, ow, symbol="star", thick=0.0):
    """A gold coin of radius r centred on cx, cy, outline width ow; thick
    shows that much of its edge below the face."""
    size = im.size
    if thick:
        edge = _circle(size, cx, cy + thick, r)
        shapes.outlined(im, edge, shade(GOLD[1], -0.2), shade(GOLD[1], -0.35), GOLD[2], ow,
                        gloss=0.0)
    shapes.outlined(im, _circle(size, cx, cy, r), GOLD[0], GOLD[1], GOLD[2], ow, gloss=0.0)
    # inner disc, a step lower than the rim
    ri = r * 0.74
    inner = _circle(size, cx, cy, ri)
    ring = shapes.minus(shapes.grow(inner, max(2, ow // 2)), inner)
    draw.fill_mask(im, ring, shade(GOLD[1], -0.25))
    draw.fill_mask_image(im, inner, draw.vgradient(*size, shade(GOLD[1], 0.05), GOLD[0]))
    if symbol == "star":
        pts = draw.star(cx, cy + r * 0.03, ri * 0.72, ri * 0.3, 5)
        sh = [(x + ow * 0.35, y + ow * 0.35) for x, y in pts]
        d = ImageDraw.Draw(im)
        d.polygon(sh, fill=shade(GOLD[1], -0.3))
        d.polygon(pts, fill=rgba("#FFF4B8"))
    # gloss: a bright arc at the top left
    g = Image.new("L", size, 0)
    ImageDraw.Draw(g).arc((cx - r * 0.86, cy - r * 0.86, cx + r * 0.86, cy + r * 0.86),
                          200, 260, fill=255, width=max(2, int(r * 0.09)))
    draw.fill_mask(im, g.point(lambda v: v * 200 // 255), (255, 255, 255))


def coin(size=ICON):
    im = _new(size)
    S = size * SS
    coin_face(im, S / 2, S / 2 - S * 0.03, S * 0.42, int(S * 0.035), thick=S * 0.05)
    return draw.down(im, (size, size))


def _dollar(im, cx, cy, h, fill, stroke, stroke_w):
    f = draw.font(int(h), draw.DEJAVU_BOLD)
    d = ImageDraw.Draw(im)
    draw.text_centered(d, (cx, cy), "$", f, fill, stroke=stroke_w, stroke_fill=stroke)


def paypal(size=ICON):
    """The cash balance: two green dollar notes."""
    S = size * SS
    im = _new(size)

    def note(angle, dx, dy, light):
        layer = _new(size)
        w, h = S * 0.78, S * 0.46
        x0, y0 = (S - w) / 2, (S - h) / 2
        m = shapes.mask_of(layer.size, lambda d: d.rounded_rectangle(
            (x0, y0, x0 + w, y0 + h), S * 0.05, fill=255))
        top, bottom = (GREEN[0], GREEN[1]) if light else (shade(GREEN[0], -0.12), shade(GREEN[1], -0.12))
        shapes.outlined(layer, m, top, bottom, GREEN[2], int(S * 0.03), gloss=0.3, shadow=False)
        d = ImageDraw.Draw(layer)
        inset = S * 0.045
        d.rounded_rectangle((x0 + inset, y0 + inset, x0 + w - inset, y0 + h - inset), S * 0.03,
                            outline=rgba("#D8F5C8", 200), width=int(S * 0.012))
        if light:
            r = h * 0.34
            cx, cy = S / 2, S / 2
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgba("#E6FADB"),
                      outline=GREEN[2], width=int(S * 0.014))
            _dollar(layer, cx, cy, r * 1.7, GREEN[2], None, 0)
            for sx in (-1, 1):
                rr = h * 0.09
                px = cx + sx * w * 0.33
                d.ellipse((px - rr, cy - rr, px + rr, cy + rr), fill=rgba("#D8F5C8", 220))
        layer = layer.rotate(angle, resample=Image.BICUBIC, center=(S / 2, S / 2),
                             translate=(dx, dy))
        return layer

    back = note(14, S * 0.04, -S * 0.1, False)
    front = note(-6, -S * 0.02, S * 0.08, True)
    # one shadow under both
    both = Image.new("RGBA", im.size, (0, 0, 0, 0))
    both.alpha_composite(back)
    both.alpha_composite(front)
    sh = Image.new("L", im.size, 0)
    sh.paste(both.getchannel("A"), (0, int(S * 0.02)))
    draw.fill_mask(im, sh.point(lambda v: v * 60 // 255), (0, 0, 0))
    im.alpha_composite(both)
    return draw.down(im, (size, size))


def _arc_arrow(size, cx, cy, r, width, a0, a1, head):
    """Mask of a thick arc from angle a0 to a1 (degrees, clockwise on
    screen) with an arrow head at a1."""
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    d.arc((cx - r, cy - r, cx + r, cy + r), a0, a1, fill=255, width=int(width))
    # round the tail
    t = math.radians(a0)
    rm = r - width / 2
    tx, ty = cx + rm * math.cos(t), cy + rm * math.sin(t)
    d.ellipse((tx - width / 2, ty - width / 2, tx + width / 2, ty + width / 2), fill=255)
    # head: a triangle at the end, pointing along the clockwise tangent
    e = math.radians(a1)
    ex, ey = cx + rm * math.cos(e), cy + rm * math.sin(e)
    nx, ny = math.cos(e), math.sin(e)          # radial
    tx_, ty_ = -math.sin(e), math.cos(e)        # clockwise tangent
    hw = width * head
    tip = (ex + tx_ * hw * 1.05, ey + ty_ * hw * 1.05)
    p1 = (ex + nx * hw, ey + ny * hw)
    p2 = (ex - nx * hw, ey - ny * hw)
    d.polygon([tip, p1, p2], fill=255)
    return m


def refresh(size=ICON):
    S = size * SS
    im = _new(size)
    cx = cy = S / 2
    r, w = S * 0.36, S * 0.13
    m = shapes.union(_arc_arrow(im.size, cx, cy, r, w, 200, 330, 1.0),
                     _arc_arrow(im.size, cx, cy, r, w, 20, 150, 1.0))
    shapes.outlined(im, m, "#7FD3FF", "#1E88E5", "#0D3F73", int(S * 0.03), gloss=0.5)
    return draw.down(im, (size, size))


def prompt(size=ICON):
    """A light bulb with rays: the hint."""
    S = size * SS
    im = _new(size)
    cx, cy = S / 2, S * 0.42
    r = S * 0.25
    # rays
    ray = Image.new("L", im.size, 0)
    rd = ImageDraw.Draw(ray)
    for deg in (-90, -45, -135, 0, 180):
        a = math.radians(deg)
        r0, r1 = r * 1.3, r * 1.68
        rd.line([(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                 (cx + r1 * math.cos(a), cy + r1 * math.sin(a))], fill=255, width=int(S * 0.05))
        for rr, (px, py) in ((S * 0.025, (cx + r0 * math.cos(a), cy + r0 * math.sin(a))),
                             (S * 0.025, (cx + r1 * math.cos(a), cy + r1 * math.sin(a)))):
            rd.ellipse((px - rr, py - rr, px + rr, py + rr), fill=255)
    shapes.outlined(im, ray, "#FFE25C", "#FFB300", "#8A5200", int(S * 0.02), gloss=0, shadow=False)
    # glass: a circle with a tapering neck
    glass = shapes.union(
        _circle(im.size, cx, cy, r),
        shapes.mask_of(im.size, lambda d: d.polygon(
            [(cx - r * 0.78, cy + r * 0.62), (cx + r * 0.78, cy + r * 0.62),
             (cx + r * 0.5, cy + r * 1.3), (cx - r * 0.5, cy + r * 1.3)], fill=255)))
    shapes.outlined(im, glass, "#FFF6B0", "#FFC928", "#8A5200", int(S * 0.03), gloss=0.7)
    # filament
    d = ImageDraw.Draw(im)
    fw = int(S * 0.016)
    d.line([(cx - r * 0.3, cy + r * 1.2), (cx - r * 0.3, cy + r * 0.35), (cx - r * 0.12, cy + r * 0.1),
            (cx, cy + r * 0.35), (cx + r * 0.12, cy + r * 0.1), (cx + r * 0.3, cy + r * 0.35),
            (cx + r * 0.3, cy + r * 1.2)], fill=rgba("#E07B00"), width=fw, joint="curve")
    # screw base
    bx0, bx1 = cx - r * 0.52, cx + r * 0.52
    by0, by1 = cy + r * 1.28, cy + r * 1.95
    base = shapes.mask_of(im.size, lambda d: d.rounded_rectangle((bx0, by0, bx1, by1), r * 0.14, fill=255))
    shapes.outlined(im, base, "#D9E2EC", "#7D8DA0", "#2E3A48", int(S * 0.03), gloss=0.3, shadow=False)
    for k in (1, 2):
        y = by0 + (by1 - by0) * k / 3
        d.line([(bx0 + r * 0.05, y), (bx1 - r * 0.05, y)], fill=rgba("#4A5868"), width=int(S * 0.014))
    tip = shapes.mask_of(im.size, lambda d: d.pieslice((cx - r * 0.25, by1 - r * 0.2, cx + r * 0.25, by1 + r * 0.3),
                                                       0, 180, fill=255))
    shapes.outlined(im, tip, "#5B6878", "#3A4656", "#2E3A48", int(S * 0.02), gloss=0, shadow=False)
    return draw.down(im, (size, size))


def back_arrow(size=ICON):
    """Return: a curved arrow turning back to the left."""
    S = size * SS
    im = _new(size)
    m = Image.new("L", im.size, 0)
    d = ImageDraw.Draw(m)
    cx, cy = S * 0.56, S * 0.55
    r, w = S * 0.25, S * 0.15
    # the bend: a half ring on the right, open to the left
    d.arc((cx - r - w / 2, cy - r - w / 2, cx + r + w / 2, cy + r + w / 2), 270, 90,
          fill=255, width=int(w))
    # lower straight part going left, ending in a round tail
    y = cy + r
    d.rectangle((S * 0.3, y - w / 2, cx, y + w / 2), fill=255)
    d.ellipse((S * 0.3 - w / 2, y - w / 2, S * 0.3 + w / 2, y + w / 2), fill=255)
    # upper part going left into the head
    y = cy - r
    hx = S * 0.36
    d.rectangle((hx, y - w / 2, cx, y + w / 2), fill=255)
    hw = w * 1.15
    d.polygon([(S * 0.1, y), (hx + 2, y - hw), (hx + 2, y + hw)], fill=255)
    shapes.outlined(im, m, "#FFC07A", "#FF7A1A", "#7A2E00", int(S * 0.03), gloss=0.5)
    return draw.down(im, (size, size))


def badge_coin(size=BADGE):
    S = size * SS
    im = _new(size)
    d = ImageDraw.Draw(im)
    # white ring so the badge stands off the tile
    r = S * 0.47
    d.ellipse((S / 2 - r, S / 2 - r, S / 2 + r, S / 2 + r), fill=(255, 255, 255, 255))
    coin_face(im, S / 2, S / 2, S * 0.39, int(S * 0.04))
    return draw.down(im, (size, size))


def badge_cash(size=BADGE):
    S = size * SS
    im = _new(size)
    d = ImageDraw.Draw(im)
    r = S * 0.47
    d.ellipse((S / 2 - r, S / 2 - r, S / 2 + r, S / 2 + r), fill=(255, 255, 255, 255))
    m = _circle(im.size, S / 2, S / 2, S * 0.35)
    shapes.outlined(im, m, GREEN[0], GREEN[1], GREEN[2], int(S * 0.04), gloss=0.0, shadow=False)
    _dollar(im, S / 2, S / 2 + S * 0.01, S * 0.52, (255, 255, 255, 255), GREEN[2], int(S * 0.025))
    return draw.down(im, (size, size))


REWARD_ICONS = {
    "Coin": coin,
    "Paypal": paypal,
    "Refresh": refresh,
    "Prompt": prompt,
    "Return": back_arrow,
}

BADGES = {"badge_coin": badge_coin, "badge_cash": badge_cash}

# The icons also written at twice ICON (`<name>@2x`), for the panels that draw them larger.
LARGE_ICONS = ("Coin", "Paypal")
