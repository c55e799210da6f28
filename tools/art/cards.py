"""Tile cards: the face seen from the front, with a darker bottom edge.

Every skin shares one outline (a rounded rectangle TILE_W x TILE_H), so a
single covered overlay fits all of them; the skins differ in card colour,
outline, edge and the inner frame drawn on the face.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw
from draw import SS, rgba, shade

TILE_W, TILE_H = 120, 132
DEPTH = 12          # height of the bottom edge below the face
RADIUS = 20         # corner radius of the card
OUTLINE = 2         # outline width
FACE_H = TILE_H - DEPTH
SYMBOL_BOX = 84     # symbols fit in this square, centred on the face
COVER_RGBA = (18, 14, 36, 150)


def _box(inset, bottom_extra=0):
    """A face-relative box in supersampled pixels."""
    return (inset * SS, inset * SS,
            (TILE_W - inset) * SS - 1, (FACE_H - inset - bottom_extra) * SS - 1)


def silhouette(scale=SS):
    """L mask of the whole card (face and edge)."""
    w, h = TILE_W * scale, TILE_H * scale
    return draw.rrect_mask(w, h, (0, 0, w - 1, h - 1), RADIUS * scale)


def card(skin):
    """The card of a skin without a symbol, at tile size."""
    w, h = TILE_W * SS, TILE_H * SS
    im = draw.canvas(w, h)
    o = OUTLINE * SS
    r = RADIUS * SS
    sil = silhouette()
    draw.fill_mask(im, sil, skin.outline)
    # bottom edge: darker towards the bottom
    side = draw.rrect_mask(w, h, (o, o, w - 1 - o, h - 1 - o), r - o)
    draw.fill_mask_image(im, side, draw.vgradient(w, h, shade(skin.edge, 0.1),
                                                  shade(skin.edge, -0.18)))
    # face
    fb = (o, o, w - 1 - o, FACE_H * SS - 1)
    face = draw.rrect_mask(w, h, fb, r - o)
    draw.fill_mask_image(im, face, draw.vgradient(w, h, skin.face[0], skin.face[1]))
    # light rim along the top of the face, a thin shade along its bottom
    rim = Image.new("L", (w, h), 0)
    ImageDraw.Draw(rim).rounded_rectangle(fb, r - o, outline=255, width=int(1.5 * SS))
    top = Image.new("L", (w, h), 0)
    ImageDraw.Draw(top).rectangle((0, 0, w, FACE_H * SS * 0.45), fill=255)
    draw.fill_mask(im, ImageChops.multiply(rim, top).point(lambda v: v * 200 // 255),
                   (255, 255, 255))
    low = Image.new("L", (w, h), 0)
    ImageDraw.Draw(low).rectangle((0, FACE_H * SS * 0.7, w, h), fill=255)
    draw.fill_mask(im, ImageChops.multiply(rim, low).point(lambda v: v * 90 // 255),
                   shade(skin.edge, -0.2))
    FRAMES[skin.frame_style](im, skin)
    return draw.down(im, (TILE_W, TILE_H))


# ---- inner frames, one per skin, drawn on the supersampled face ----

def _line(im, shape_fn, colour, width):
    m = Image.new("L", im.size, 0)
    shape_fn(ImageDraw.Draw(m), width)
    draw.fill_mask(im, m, colour)


def frame_round(im, skin):
    # a soft inner panel: slightly deeper than the face, thin warm line
    b = _box(7)
    panel = draw.rrect_mask(*im.size, b, 14 * SS)
    draw.fill_mask(im, panel, rgba(skin.frame, 60))
    _line(im, lambda d, wd: d.rounded_rectangle(b, 14 * SS, outline=255, width=wd),
          rgba(skin.frame, 255), int(1.5 * SS))


def frame_double(im, skin):
    for inset, rad, wd in ((5, 15, 2.0), (9, 11, 1.0)):
        b = _box(inset)
        _line(im, lambda d, w_, b=b, rad=rad: d.rounded_rectangle(
            b, rad * SS, outline=255, width=w_), skin.frame, int(wd * SS))


def _rrect_path(b, r, step):
    """Points spaced about step apart along a rounded rectangle."""
    x0, y0, x1, y1 = b
    segs = []
    # straight sides and quarter arcs, clockwise from the top-left arc's end
    corners = ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0),
               (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180))
    pts = []
    n_arc = max(2, int(math.pi * r / 2 / step))
    for cx, cy, a0 in corners:
        for i in range(n_arc + 1):
            a = math.radians(a0 + 90 * i / n_arc)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    # resample the closed polyline evenly
    total = 0
    lens = []
    for i in range(len(pts)):
        p, q = pts[i], pts[(i + 1) % len(pts)]
        l = math.hypot(q[0] - p[0], q[1] - p[1])
        lens.append(l)
        total += l
    count = max(4, round(total / step))
    step = total / count
    out, acc, i, t = [], 0.0, 0, 0.0
    for k in range(count):
        target = k * step
        while acc + lens[i] < target:
            acc += lens[i]
            i += 1
        p, q = pts[i], pts[(i + 1) % len(pts)]
        f = (target - acc) / lens[i] if lens[i] else 0
        out.append((p[0] + (q[0] - p[0]) * f, p[1] + (q[1] - p[1]) * f))
    return out


def frame_dots(im, skin):
    # icing: a row of round sprinkles around the face
    b = _box(7)
    m = Image.new("L", im.size, 0)
    d = ImageDraw.Draw(m)
    rr = 1.9 * SS
    for x, y in _rrect_path(b, 13 * SS, 7.2 * SS):
        d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=255)
    draw.fill_mask(im, m, skin.frame)


def frame_porthole(im, skin):
    cx, cy = TILE_W * SS / 2, FACE_H * SS / 2
    r = 47 * SS
    m = Image.new("L", im.size, 0)
    d = ImageDraw.Draw(m)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
    draw.fill_mask(im, m, rgba(skin.frame, 45))
    _line(im, lambda d, wd: d.ellipse((cx - r, cy - r, cx + r, cy + r),
                                      outline=255, width=wd), skin.frame, int(3 * SS))
    # four rivets in the corners
    m = Image.new("L", im.size, 0)
    d = ImageDraw.Draw(m)
    for x, y in ((12, 12), (TILE_W - 12, 12), (12, FACE_H - 12), (TILE_W - 12, FACE_H - 12)):
        rr = 3 * SS
        d.ellipse((x * SS - rr, y * SS - rr, x * SS + rr, y * SS + rr), fill=255)
    draw.fill_mask(im, m, skin.frame)


def _chamfer(b, c):
    x0, y0, x1, y1 = b
    return [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c),
            (x1 - c, y1), (x0 + c, y1), (x0, y1 - c), (x0, y0 + c)]


def frame_chamfer(im, skin):
    b = _box(6)
    pts = _chamfer(b, 14 * SS)
    _line(im, lambda d, wd: d.line(pts + [pts[0]], fill=255, width=wd, joint="curve"),
          skin.frame, int(2 * SS))
    # little lights on the cut corners
    m = Image.new("L", im.size, 0)
    d = ImageDraw.Draw(m)
    for i in range(0, 8, 2):
        (ax, ay), (bx, by) = pts[i - 1], pts[i]
        x, y = (ax + bx) / 2, (ay + by) / 2
        rr = 2.2 * SS
        d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=255)
    draw.fill_mask(im, m, shade(skin.frame, -0.25))


def frame_scallop(im, skin):
    # lace: a scalloped band just inside the outline
    b = _box(10)
    m = Image.new("L", im.size, 0)
    d = ImageDraw.Draw(m)
    rr = 5.5 * SS
    for x, y in _rrect_path(b, 12 * SS, 10 * SS):
        d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=255)
    d.rounded_rectangle(b, 12 * SS, fill=255)
    draw.fill_mask(im, m, skin.frame)
    inner = draw.rrect_mask(*im.size, _box(13), 9 * SS)
    face = draw.vgradient(*im.size, skin.face[0], skin.face[1])
    draw.fill_mask_image(im, inner, face)


def frame_bevel(im, skin):
    # a plate with bevelled cut corners, lit from the top left
    outer = _box(5)
    inner = _box(11)
    po = _chamfer(outer, 16 * SS)
    pi = _chamfer(inner, 12 * SS)
    light = (-0.6, -0.8)
    gold = skin.frame
    for i in range(8):
        quad = [po[i], po[(i + 1) % 8], pi[(i + 1) % 8], pi[i]]
        ex, ey = po[(i + 1) % 8][0] - po[i][0], po[(i + 1) % 8][1] - po[i][1]
        l = math.hypot(ex, ey) or 1
        nx, ny = ey / l, -ex / l      # outward normal of a clockwise polygon
        lit = -(nx * light[0] + ny * light[1])
        c = shade(gold, 0.45 * lit) if lit > 0 else shade(gold, 0.35 * lit)
        draw.fill_mask(im, draw.poly_mask(*im.size, quad), c)
    draw.fill_mask(im, draw.poly_mask(*im.size, pi), shade(skin.face[0], 0))
    draw.fill_mask_image(im, draw.poly_mask(*im.size, pi),
                         draw.vgradient(*im.size, skin.face[0], skin.face[1]))


FRAMES = {
    "round": frame_round, "double": frame_double, "dots": frame_dots,
    "porthole": frame_porthole, "chamfer": frame_chamfer,
    "scallop": frame_scallop, "bevel": frame_bevel,
}


def place_symbol(card_im, sym):
    """Composite a symbol (RGBA, at most SYMBOL_BOX square) on the face,
    centred, with a soft shadow under it."""
    out = card_im.copy()
    x = (TILE_W - sym.width) // 2
    y = (FACE_H - sym.height) // 2
    a = sym.getchannel("A")
    sh = Image.new("L", out.size, 0)
    sh.paste(a, (x, y + 2))
    sh = sh.filter(ImageFilter.GaussianBlur(1.6)).point(lambda v: v * 70 // 255)
    layer = Image.new("RGBA", out.size, (40, 20, 10, 0))
    layer.putalpha(sh)
    # keep the shadow on the face only
    layer.putalpha(ImageChops.multiply(sh, card_im.getchannel("A")))
    out.alpha_composite(layer)
    out.alpha_composite(sym, (x, y))
    return out


def cover():
    """The covered look: the card's shape in a translucent dark tone."""
    m = draw.down(_solid(silhouette()), (TILE_W, TILE_H))
    return m


def _solid(mask):
    im = Image.new("RGBA", mask.size, COVER_RGBA[:3] + (0,))
    im.putalpha(mask.point(lambda v: v * COVER_RGBA[3] // 255))
    return im
