"""The thirty faces of each themed skin, drawn with faces.py.

Each theme is a tuple of (subject, painter) in tile-kind order: kind k shows
the k-th. A subject appears in one skin only, and within a skin every face
has an outline of its own, so tiles are told apart by shape as well as
colour. Coordinates are faces.py's: the face spans about -1..1, y down.
"""

import math

from faces import (INK, arc, blob, circle, curve, ellipse, mirror, move,
                   poly_n, rrect, star)

WHITE = "#FFFFFF"
LEAF = "#5DBB3F"
STEM = "#8A5A2B"


def leaf(f, x, y, s=0.3, rot=0.0, col=LEAF, vein=True):
    pts = move(blob((0, 0), (0.5, -0.45), (1.0, 0), (0.5, 0.45)), x, y, s, rot)
    f.fill(pts, col)
    if vein:
        f.mark(move([(0.12, 0), (0.8, 0)], x, y, s, rot), 0.035, "#2F7A2A")


def stem(f, *pts, w=0.11, col=STEM):
    f.line(curve(*pts), w, col)


def seeds(f, pts, r=0.045, col=INK):
    for x, y in pts:
        f.spot(ellipse(x, y, r * 0.7, r, 0), col)


def ring_of(n, cx, cy, r, a0=0.0):
    return [(cx + r * math.cos(math.radians(a0 + 360 * i / n)),
             cy + r * math.sin(math.radians(a0 + 360 * i / n))) for i in range(n)]


# ---------------------------------------------------------------- Fruit

def apple(f):
    f.fill(blob((0, -0.5), (0.55, -0.85), (1.0, -0.3), (0.85, 0.55), (0.35, 0.95), (0, 0.8),
                (-0.35, 0.95), (-0.85, 0.55), (-1.0, -0.3), (-0.55, -0.85)), "#E8413B")
    stem(f, (0, -0.45), (0.02, -0.75), (0.12, -0.98))
    leaf(f, 0.12, -0.78, 0.5, -30)


def pear(f):
    f.fill(blob((0, -0.85), (0.35, -0.75), (0.4, -0.2), (0.85, 0.35), (0.6, 0.95),
                (-0.6, 0.95), (-0.85, 0.35), (-0.4, -0.2), (-0.35, -0.75)), "#B9D84A")
    stem(f, (0, -0.72), (-0.05, -1.0))
    leaf(f, 0.0, -0.9, 0.42, -15)


def lemon(f):
    # A lemon, not an egg: a nub at each end, a leaf at the stalk and a pitted rind.
    f.fill(move(blob((-1.04, 0), (-0.86, -0.16), (-0.62, -0.56), (0, -0.7), (0.62, -0.56),
                     (0.86, -0.16), (1.04, 0), (0.86, 0.16), (0.62, 0.56), (0, 0.7),
                     (-0.62, 0.56), (-0.86, 0.16)), rot=-25), "#FFD93B")
    leaf(f, 0.9, -0.44, 0.46, -75)
    for x, y in ((-0.34, -0.1), (0.12, -0.3), (0.22, 0.18), (-0.1, 0.34), (0.5, -0.02)):
        f.dot(x, y, 0.035, "#E0A800")


def banana(f):
    outer = arc(0, -0.75, 1.0, 1.45, 20, 160)
    inner = arc(0, -1.05, 0.8, 1.3, 155, 25)
    f.fill(outer + inner, "#FFD23F")
    f.line([(0.9, -0.32), (1.02, -0.5)], 0.1, "#6B4A22")
    f.spot(circle(-0.93, -0.27, 0.05), "#6B4A22")


def watermelon(f):
    f.fill(arc(0, -0.35, 1.0, 1.0, 0, 180), "#3C9A3C")
    f.fill(arc(0, -0.35, 0.86, 0.86, 0, 180), "#F4F7D6", ol=False, lit=False)
    f.fill(arc(0, -0.35, 0.78, 0.78, 0, 180), "#F2475A", ol=False)
    seeds(f, [(-0.4, -0.05), (0, 0.1), (0.4, -0.05), (-0.2, 0.2), (0.2, 0.2), (0, -0.15)], 0.06)


def grapes(f):
    pts = [(-0.45, -0.35), (0, -0.4), (0.45, -0.35), (-0.25, 0.05), (0.25, 0.05),
           (-0.45 + 0.45, 0.45), (-0.4, 0.42), (0.4, 0.42), (0, 0.85)]
    stem(f, (0, -0.55), (0.05, -0.95))
    leaf(f, 0.05, -0.85, 0.5, -20)
    for x, y in sorted(pts, key=lambda p: p[1]):
        f.fill(circle(x, y, 0.3), "#8E4FC9")


def strawberry(f):
    f.fill(blob((0, -0.55), (0.8, -0.8), (0.85, 0.0), (0, 1.0), (-0.85, 0.0), (-0.8, -0.8)),
           "#EE3B46")
    seeds(f, [(-0.4, -0.25), (0, -0.3), (0.4, -0.25), (-0.2, 0.1), (0.2, 0.1), (0, 0.45),
              (-0.45, 0.15), (0.45, 0.15)], 0.05, "#FFE27A")
    f.fill(star(0, -0.62, 0.48, 0.2, 5, 180), "#4CAF3D")
    stem(f, (0, -0.7), (0.05, -0.98), w=0.09, col="#3F8F32")


def cherries(f):
    stem(f, (-0.45, 0.35), (-0.2, -0.3), (0.2, -0.85), w=0.08, col="#6E8B2B")
    stem(f, (0.5, 0.25), (0.35, -0.3), (0.2, -0.85), w=0.08, col="#6E8B2B")
    leaf(f, 0.2, -0.85, 0.5, 10)
    f.fill(circle(-0.45, 0.52, 0.42), "#D91E3A")
    f.fill(circle(0.5, 0.45, 0.42), "#D91E3A")


def orange_slice(f):
    f.fill(circle(0, 0, 1.0), "#FF9A1F")
    f.fill(circle(0, 0, 0.84), "#FFF0C8", ol=False, lit=False)
    for i in range(8):
        a0 = 360 * i / 8 + 5
        seg = [(0.1 * math.cos(math.radians(a0 + 22.5)), 0.1 * math.sin(math.radians(a0 + 22.5)))]
        seg += arc(0, 0, 0.74, 0.74, a0 + 3, a0 + 42, 8)
        f.fill(seg, "#FFB637", ol=False)


def pineapple(f):
    for rot, s in ((-35, 0.55), (35, 0.55), (0, 0.7)):
        f.fill(move([(0, 0), (0.22, -0.55), (0, -1.0), (-0.22, -0.55)], 0, -0.3, s * 1.1, rot),
               "#4CAF3D")
    body = ellipse(0, 0.3, 0.62, 0.7)
    f.fill(body, "#F5B52E")
    f.clip = body
    for k in (-2, -1, 0, 1, 2):
        f.mark([(-0.6 + k * 0.3, -0.2), (0.3 + k * 0.3, 0.85)], 0.035, "#B86E12")
        f.mark([(0.6 + k * 0.3, -0.2), (-0.3 + k * 0.3, 0.85)], 0.035, "#B86E12")
    f.clip = None


def peach(f):
    f.fill(blob((0, -0.7), (0.7, -0.85), (1.0, 0.0), (0.6, 0.9), (-0.6, 0.9), (-1.0, 0.0),
                (-0.7, -0.85)), "#FFA27F")
    f.mark(curve((0.0, -0.65), (0.3, -0.1), (0.1, 0.6)), 0.05, "#E0674A")
    leaf(f, 0.05, -0.72, 0.5, -40)


def plum(f):
    f.fill(ellipse(0, 0.1, 0.78, 0.9, 20), "#7A3590")
    f.mark(curve((-0.1, -0.72), (-0.35, 0.0), (-0.2, 0.8)), 0.04, "#4E1D60")
    stem(f, (0.1, -0.75), (0.2, -1.0), w=0.09)


def kiwi(f):
    f.fill(circle(0, 0, 1.0), "#8A6239")
    f.fill(circle(0, 0, 0.86), "#8CC63F", ol=False)
    f.spot(ellipse(0, 0, 0.3, 0.24), "#F4F7D6")
    seeds(f, ring_of(12, 0, 0, 0.45), 0.05)


def coconut(f):
    f.fill(arc(0, -0.25, 1.0, 1.15, 0, 180), "#7A4A2A")
    f.fill(ellipse(0, -0.25, 1.0, 0.4), "#7A4A2A")
    f.fill(ellipse(0, -0.25, 0.84, 0.3), "#FBF6EA", ol=False)
    for x in (-0.45, 0, 0.45):
        f.mark([(x, 0.3), (x + 0.1, 0.55)], 0.04, "#4E2C14")


def avocado(f):
    f.fill(blob((0, -1.0), (0.45, -0.85), (0.5, -0.2), (0.85, 0.6), (0, 1.0), (-0.85, 0.6),
                (-0.5, -0.2), (-0.45, -0.85)), "#2F6B2A")
    f.fill(blob((0, -0.82), (0.33, -0.7), (0.38, -0.1), (0.7, 0.55), (0, 0.85), (-0.7, 0.55),
                (-0.38, -0.1), (-0.33, -0.7)), "#D9EE8A", ol=False)
    f.fill(circle(0, 0.35, 0.34), "#8A5A2B")


def mango(f):
    f.fill(move(blob((-0.9, 0.0), (-0.5, -0.8), (0.4, -0.7), (0.9, 0.1), (0.5, 0.7),
                     (-0.3, 0.75)), rot=-20), "#FFB130")
    f.spot(move(ellipse(0.3, 0.2, 0.4, 0.3), rot=-20), "#FF7A3A80")
    leaf(f, -0.5, -0.65, 0.55, -150)


def pomegranate(f):
    f.fill(star(0, -0.7, 0.42, 0.18, 5), "#B31B33")
    body = circle(0, 0.15, 0.85)
    f.fill(body, "#C7263E")
    f.clip = body
    f.spot(ellipse(0.35, 0.45, 0.55, 0.5), "#FCE8D8")
    for x, y in ((0.15, 0.35), (0.4, 0.3), (0.3, 0.6), (0.55, 0.55), (0.1, 0.65)):
        f.dot(x, y, 0.09, "#E8304A")
    f.clip = None


def blueberries(f):
    for x, y in ((-0.42, -0.35), (0.45, -0.25), (0.0, 0.4)):
        f.fill(circle(x, y, 0.5), "#4A62D6")
        f.spot(star(x, y - 0.28, 0.14, 0.06, 5), "#27306F")


def raspberry(f):
    pts = [(x, y) for y, xs in ((-0.35, (-0.5, -0.17, 0.17, 0.5)), (0.05, (-0.55, -0.18, 0.18, 0.55)),
                                 (0.45, (-0.35, 0, 0.35)), (0.8, (0,)))
           for x in xs]
    for x, y in pts:
        f.fill(circle(x, y, 0.25), "#E8356E")
    f.fill(star(0, -0.6, 0.5, 0.18, 5, 180), "#4CAF3D")


def fig(f):
    f.fill(blob((0, -1.0), (0.3, -0.7), (0.85, 0.15), (0.55, 0.95), (-0.55, 0.95),
                (-0.85, 0.15), (-0.3, -0.7)), "#7B3F6E")
    f.fill(blob((0, -0.6), (0.6, 0.2), (0.4, 0.78), (-0.4, 0.78), (-0.6, 0.2)), "#F37D92",
           ol=False)
    seeds(f, [(-0.2, 0.1), (0.2, 0.2), (0, 0.45), (-0.25, 0.5), (0.25, 0.55), (0, 0.0)], 0.04,
          "#F9E0A0")


def lime(f):
    f.fill([(0, 0.7)] + arc(0, 0.7, 1.35, 1.35, 218, 322), "#4FA83A")
    f.fill([(0, 0.55)] + arc(0, 0.7, 1.18, 1.18, 221, 319), "#C9EC7A", ol=False)
    for a in (240, 270, 300):
        f.mark([(0, 0.55), (1.05 * math.cos(math.radians(a)), 0.7 + 1.05 * math.sin(math.radians(a)))],
               0.04, "#F4FBDD")


def dragon_fruit(f):
    for x, y, r in ((-0.75, -0.2, 200), (0.75, -0.2, -20), (-0.6, 0.5, 160), (0.6, 0.5, 20),
                    (0, -0.85, 270), (-0.35, -0.72, 235), (0.35, -0.72, 305)):
        f.fill(move([(0, -0.12), (0.5, 0), (0, 0.12)], x, y, 1.0, r), "#7CC242")
    f.fill(ellipse(0, 0.05, 0.75, 0.85), "#F0407F")
    for x, y in ((-0.3, -0.2), (0.3, 0.0), (-0.2, 0.45), (0.15, -0.5)):
        f.fill(move([(-0.15, 0.1), (0, -0.15), (0.15, 0.1)], x, y), "#9BD35A", ol=False)


def star_fruit(f):
    f.fill(blob(*star(0, 0.05, 1.05, 0.55, 5)), "#F6DA3B")
    f.mark([p for q in star(0, 0.05, 0.6, 0.0, 5) for p in (q, (0, 0.05))], 0.03, "#C9A21A")


def cantaloupe(f):
    outer = arc(0, -0.5, 1.05, 1.2, 10, 170) + arc(0, -0.62, 0.75, 0.75, 165, 15)
    f.fill(outer, "#B8D86A")
    f.fill(arc(0, -0.55, 0.95, 1.08, 14, 166) + arc(0, -0.62, 0.75, 0.75, 165, 15), "#FFC98A",
           ol=False)
    seeds(f, [(-0.3, 0.2), (0, 0.24), (0.3, 0.2)], 0.06, "#FBE3B0")


def physalis(f):
    f.fill(blob((0, -0.95), (0.35, -0.7), (0.95, 0.1), (0.4, 0.95), (-0.4, 0.95), (-0.95, 0.1),
                (-0.35, -0.7)), "#F0C27A")
    for x in (-0.45, 0, 0.45):
        f.mark(curve((0, -0.85), (x * 1.4, 0.0), (x * 0.6, 0.85)), 0.04, "#B8823A")
    f.fill(circle(0, 0.35, 0.33), "#FF8A1E")


def persimmon(f):
    f.fill(ellipse(0, 0.2, 0.98, 0.75), "#FF6F2C")
    f.fill(blob(*star(0, -0.5, 0.55, 0.22, 4, 45)), "#4F8F2C")
    stem(f, (0, -0.55), (0, -0.85), w=0.1)


def lychee(f):
    f.fill(blob(*star(0, 0.05, 0.95, 0.8, 14)), "#F06A8A")
    for x, y in ring_of(6, 0, 0.05, 0.55) + [(0, 0.05)]:
        f.spot(star(x, y, 0.12, 0.05, 4), "#B8324A")
    stem(f, (0, -0.85), (0.15, -1.05), w=0.08)


def papaya(f):
    f.fill(ellipse(0, 0, 0.6, 1.0, 25), "#6E9F32")
    f.fill(ellipse(0, 0, 0.5, 0.9, 25), "#FF8C42", ol=False)
    f.fill(ellipse(0, 0.05, 0.22, 0.5, 25), "#C0522A", ol=False)
    seeds(f, [(-0.05 + 0.21 * t, 0.05 - 0.45 * t) for t in (-0.8, -0.4, 0, 0.4, 0.8)], 0.08)


def blackberry(f):
    for y, xs in ((-0.4, (-0.28, 0.28)), (-0.05, (-0.42, 0, 0.42)), (0.3, (-0.28, 0.28)),
                  (0.65, (0,))):
        for x in xs:
            f.fill(circle(x, y, 0.27), "#3E2A5C")
    leaf(f, 0.0, -0.62, 0.45, -60)
    leaf(f, 0.0, -0.62, 0.45, -120, vein=False)


def durian(f):
    f.fill(star(0, 0.05, 1.0, 0.8, 16), "#A8B83A")
    f.fill(ellipse(0, 0.05, 0.72, 0.78), "#BFCB55", ol=False)
    for x, y in ((-0.3, -0.2), (0.3, -0.15), (0, 0.25), (-0.35, 0.45), (0.35, 0.45)):
        f.spot(star(x, y, 0.14, 0.06, 4), "#7E8A25")
    stem(f, (0, -0.75), (0.05, -1.05), w=0.12)


FRUIT = (
    ("apple", apple), ("pear", pear), ("lemon", lemon), ("banana", banana),
    ("watermelon", watermelon), ("grapes", grapes), ("strawberry", strawberry),
    ("cherries", cherries), ("orange slice", orange_slice), ("pineapple", pineapple),
    ("peach", peach), ("plum", plum), ("kiwi", kiwi), ("coconut", coconut),
    ("avocado", avocado), ("mango", mango), ("pomegranate", pomegranate),
    ("blueberries", blueberries), ("raspberry", raspberry), ("fig", fig), ("lime", lime),
    ("dragon fruit", dragon_fruit), ("star fruit", star_fruit), ("cantaloupe", cantaloupe),
    ("physalis", physalis), ("persimmon", persimmon), ("lychee", lychee), ("papaya", papaya),
    ("blackberry", blackberry), ("durian", durian),
)

THEMES = {"Fruit": FRUIT}


# ---------------------------------------------------------------- Animals

def _head(f, col, rx=0.8, ry=0.72, y=0.15):
    h = ellipse(0, y, rx, ry)
    f.fill(h, col)
    return h


def _ears(f, pts, col, inner=None, s=1.0):
    for sx in (-1, 1):
        f.fill(move(pts, flip=sx < 0), col)
        if inner:
            f.fill(move(pts, s=0.6, flip=sx < 0, dy=0.0), inner, ol=False, lit=False)


def _snout(f, y, rx, ry, col, nose=INK):
    f.fill(ellipse(0, y, rx, ry), col, ol=False)
    f.fill(ellipse(0, y - ry * 0.45, rx * 0.38, ry * 0.3), nose, ol=False, lit=False)


def dog(f):
    _head(f, "#D9A066")
    for sx in (-1, 1):
        f.fill(ellipse(sx * 0.78, 0.1, 0.26, 0.55, sx * -20), "#8A5A2B")
    f.eyes(0, 0.0, 0.3)
    _snout(f, 0.42, 0.32, 0.24, "#F5DDBE")
    f.fill(ellipse(0, 0.78, 0.14, 0.12), "#F06A80", ol=False)


def cat(f):
    _ears(f, [(0.25, -0.4), (0.7, -0.95), (0.8, -0.2)], "#F2A34A")
    _head(f, "#F2A34A")
    f.eyes(0, 0.05, 0.32)
    f.spot(poly_n(0, 0.3, 0.08, 3, 180), "#F06A80")
    for sx in (-1, 1):
        f.mark([(sx * 0.5, 0.35), (sx * 0.95, 0.28)], 0.03)
        f.mark([(sx * 0.5, 0.45), (sx * 0.95, 0.52)], 0.03)


def fox(f):
    _ears(f, [(0.2, -0.45), (0.75, -1.0), (0.85, -0.15)], "#F0772E")
    f.fill([(-0.95, -0.2), (0.95, -0.2), (0.5, 0.5), (0, 0.95), (-0.5, 0.5)], "#F0772E")
    f.spot([(-0.75, 0.0), (0, 0.15), (0.75, 0.0), (0, 0.92)], "#FFF3E4")
    f.eyes(0, 0.0, 0.3, 0.08)
    f.dot(0, 0.82, 0.1)


def panda(f):
    _ears(f, circle(0.62, -0.5, 0.26), "#2E2A33")
    _head(f, "#F7F7F7")
    for sx in (-1, 1):
        f.spot(ellipse(sx * 0.32, 0.08, 0.16, 0.22, sx * 30), "#2E2A33")
    f.eyes(0, 0.06, 0.3, 0.06, "#FFFFFF")
    f.fill(ellipse(0, 0.42, 0.12, 0.08), "#2E2A33", ol=False)


def lion(f):
    f.fill(blob(*star(0, 0.1, 1.02, 0.85, 12)), "#C4702A")
    _head(f, "#F7C04A", 0.62, 0.58, 0.15)
    f.eyes(0, 0.05, 0.24, 0.07)
    _snout(f, 0.42, 0.24, 0.16, "#FFE6A8")


def cow(f):
    for sx in (-1, 1):
        f.fill(move([(0.3, -0.45), (0.55, -0.95), (0.6, -0.35)], flip=sx < 0), "#F3E1B8")
        f.fill(ellipse(sx * 0.85, -0.15, 0.25, 0.13, sx * 20), "#FFFFFF")
    f.fill(rrect(-0.65, -0.5, 0.65, 0.55, 0.4), "#FFFFFF")
    f.spot(blob((-0.6, -0.45), (-0.1, -0.45), (-0.25, 0.05), (-0.6, 0.1)), "#3A3035")
    f.eyes(0, -0.05, 0.28, 0.07)
    f.fill(rrect(-0.55, 0.35, 0.55, 0.9, 0.25), "#F8B4C0")
    f.dot(-0.22, 0.62, 0.07)
    f.dot(0.22, 0.62, 0.07)


def pig(f):
    _ears(f, [(0.35, -0.45), (0.75, -0.75), (0.75, -0.2)], "#F59BB0")
    _head(f, "#F8B4C4", 0.85, 0.75)
    f.eyes(0, -0.05, 0.38, 0.07)
    f.fill(ellipse(0, 0.35, 0.34, 0.24), "#F27E9A")
    f.dot(-0.12, 0.35, 0.06, "#A33A58")
    f.dot(0.12, 0.35, 0.06, "#A33A58")


def frog(f):
    for sx in (-1, 1):
        f.fill(circle(sx * 0.45, -0.45, 0.3), "#6CC04A")
    f.fill(ellipse(0, 0.15, 0.95, 0.62), "#6CC04A")
    f.eyes(0, -0.45, 0.45, 0.13)
    f.smile(0, 0.35, 0.5, 0.25, 0.05)
    f.cheeks(0, 0.25, 0.62, 0.08)


def monkey(f):
    for sx in (-1, 1):
        f.fill(circle(sx * 0.82, 0.1, 0.25), "#8A5A3B")
    _head(f, "#8A5A3B", 0.72, 0.75)
    f.fill(blob((0, -0.2), (0.45, -0.35), (0.6, 0.3), (0, 0.85), (-0.6, 0.3), (-0.45, -0.35)),
           "#F2D2AA", ol=False)
    f.eyes(0, 0.05, 0.2, 0.07)
    f.smile(0, 0.55, 0.22, 0.1, 0.04)


def penguin(f):
    f.fill(ellipse(0, 0.05, 0.72, 0.95), "#2E3448")
    f.fill(blob((0, -0.45), (0.55, -0.5), (0.5, 0.6), (0, 0.9), (-0.5, 0.6), (-0.55, -0.5)),
           "#FFFFFF", ol=False)
    f.eyes(0, -0.3, 0.22, 0.07)
    f.fill(poly_n(0, -0.08, 0.14, 3, 180), "#FFA62B")


def chick(f):
    f.fill(star(0, -0.78, 0.2, 0.08, 3), "#FFC21F")
    f.fill(circle(0, 0.1, 0.85), "#FFE03A")
    f.eyes(0, -0.05, 0.3, 0.08)
    f.fill([(-0.16, 0.15), (0.16, 0.15), (0, 0.35)], "#FF8A1E")
    f.cheeks(0, 0.28, 0.5)


def owl(f):
    _ears(f, [(0.3, -0.55), (0.75, -0.95), (0.75, -0.35)], "#8C6A4A")
    f.fill(ellipse(0, 0.1, 0.8, 0.88), "#8C6A4A")
    for sx in (-1, 1):
        f.fill(circle(sx * 0.33, -0.12, 0.3), "#FFFFFF", ol=False)
        f.dot(sx * 0.33, -0.12, 0.13)
    f.fill([(-0.1, 0.12), (0.1, 0.12), (0, 0.35)], "#FFA62B", ol=False)
    f.spot(ellipse(0, 0.62, 0.45, 0.25), "#D9C2A0")


def bear(f):
    _ears(f, circle(0.6, -0.5, 0.24), "#9A6134", "#D6A06A")
    _head(f, "#9A6134")
    f.eyes(0, 0.02, 0.3, 0.07)
    _snout(f, 0.4, 0.3, 0.22, "#E2B98A")


def rabbit(f):
    for sx in (-1, 1):
        f.fill(ellipse(sx * 0.3, -0.55, 0.17, 0.48, sx * 8), "#F2F0EE")
        f.fill(ellipse(sx * 0.3, -0.55, 0.08, 0.34, sx * 8), "#F8B4C4", ol=False, lit=False)
    f.fill(ellipse(0, 0.35, 0.68, 0.58), "#F2F0EE")
    f.eyes(0, 0.28, 0.26, 0.07)
    f.fill(ellipse(0, 0.48, 0.08, 0.06), "#F06A80", ol=False)
    f.cheeks(0, 0.58, 0.42)


def mouse(f):
    _ears(f, circle(0.58, -0.4, 0.42), "#A9A9B8", "#F8B4C4")
    f.fill(blob((0, 1.0), (0.7, 0.5), (0.65, -0.2), (-0.65, -0.2), (-0.7, 0.5)), "#A9A9B8")
    f.eyes(0, 0.2, 0.24, 0.07)
    f.dot(0, 0.82, 0.08, "#F06A80")


def koala(f):
    _ears(f, circle(0.72, -0.35, 0.34), "#8E96A3", "#E8E8EE")
    _head(f, "#A8B0BC", 0.72, 0.66)
    f.eyes(0, 0.05, 0.32, 0.07)
    f.fill(ellipse(0, 0.3, 0.17, 0.24), "#3A3440", ol=False)


def tiger(f):
    _ears(f, circle(0.6, -0.45, 0.2), "#F59A2A")
    h = _head(f, "#F59A2A", 0.85, 0.7)
    f.clip = h
    for sx in (-1, 1):
        for y in (-0.05, 0.2):
            f.spot([(sx * 0.9, y - 0.06), (sx * 0.55, y), (sx * 0.9, y + 0.06)], INK)
    f.spot([(-0.12, -0.55), (0.12, -0.55), (0, -0.25)], INK)
    f.clip = None
    f.eyes(0, 0.02, 0.3, 0.07)
    _snout(f, 0.42, 0.3, 0.2, "#FFF1DC")


def elephant(f):
    for sx in (-1, 1):
        f.fill(ellipse(sx * 0.62, -0.05, 0.42, 0.55, sx * 10), "#9BA6BD")
    f.fill(ellipse(0, -0.1, 0.55, 0.55), "#AAB5CA")
    f.line(curve((0, 0.1), (0.0, 0.6), (0.25, 0.9)), 0.26, "#AAB5CA")
    f.eyes(0, -0.15, 0.25, 0.07)


def sheep(f):
    f.fill(blob(*star(0, 0.0, 1.0, 0.82, 10)), "#FBF8F0")
    f.fill(ellipse(0, 0.2, 0.45, 0.55), "#4A3E45")
    f.eyes(0, 0.1, 0.2, 0.06, "#FFFFFF")
    for sx in (-1, 1):
        f.fill(ellipse(sx * 0.6, 0.05, 0.22, 0.1, sx * 25), "#4A3E45")


def raccoon(f):
    _ears(f, [(0.25, -0.4), (0.65, -0.9), (0.8, -0.25)], "#8E8A94")
    _head(f, "#A8A4AE", 0.85, 0.68)
    f.spot(blob((-0.8, 0.05), (0, -0.15), (0.8, 0.05), (0.4, 0.3), (0, 0.12), (-0.4, 0.3)), "#2E2A33")
    f.eyes(0, 0.05, 0.35, 0.06, "#FFFFFF")
    f.fill(ellipse(0, 0.5, 0.3, 0.22), "#F2EEF5", ol=False)
    f.dot(0, 0.4, 0.07)


def hedgehog(f):
    f.fill(star(0.15, 0.0, 1.0, 0.68, 11, -15), "#7A5638")
    f.fill(blob((-0.95, 0.2), (-0.4, -0.35), (0.1, 0.1), (0.0, 0.7), (-0.5, 0.7)), "#F2D2AA")
    f.dot(-0.42, 0.1, 0.07)
    f.dot(-0.95, 0.22, 0.08)


def unicorn(f):
    f.fill([(-0.12, -0.4), (0.12, -0.4), (0, -1.05)], "#FFD23F")
    _ears(f, [(0.25, -0.3), (0.5, -0.75), (0.6, -0.2)], "#FBF4FF")
    f.fill(blob((-0.65, -0.3), (0.65, -0.3), (0.55, 0.5), (0.35, 0.95), (-0.35, 0.95), (-0.55, 0.5)),
           "#FBF4FF")
    f.fill(blob((-0.7, -0.4), (-0.2, -0.5), (-0.3, 0.0), (-0.85, 0.4)), "#C07AE8")
    f.eyes(0.05, 0.15, 0.25, 0.06)
    f.fill(ellipse(0, 0.72, 0.3, 0.18), "#F8C8D8", ol=False)


def tortoise(f):
    f.fill(ellipse(0.78, 0.1, 0.25, 0.2), "#8CBF5A")
    for x in (-0.5, 0.45):
        f.fill(ellipse(x, 0.45, 0.15, 0.2), "#8CBF5A")
    f.fill(arc(0, 0.35, 0.7, 0.85, 180, 360), "#4E8A3A")
    f.dot(0.85, 0.05, 0.05)
    for x in (-0.35, 0, 0.35):
        f.spot(poly_n(x, -0.05, 0.14, 6, 30), "#6FAE4A")


def snail(f):
    f.fill(blob((-0.95, 0.6), (0.9, 0.6), (0.95, 0.1), (0.7, 0.1), (0.55, 0.45), (-0.7, 0.45)),
           "#E8C88E")
    f.line(curve((0.72, 0.2), (0.8, -0.3)), 0.06, "#E8C88E")
    f.fill(circle(-0.1, -0.05, 0.62), "#C0703A")
    f.mark([(x, y) for x, y in [(-0.1 + 0.05 * t * math.cos(t), -0.05 + 0.05 * t * math.sin(t))
                                for t in [i * 0.25 for i in range(40)]]], 0.05, "#7A3F1E")
    f.dot(0.8, -0.35, 0.06)


def butterfly(f):
    for sx in (-1, 1):
        f.fill(move(blob((0.05, -0.1), (0.5, -0.9), (1.0, -0.5), (0.6, 0.05)), flip=sx < 0), "#4AA8F0")
        f.fill(move(blob((0.05, 0.05), (0.7, 0.15), (0.6, 0.75), (0.2, 0.55)), flip=sx < 0), "#F2C23A")
        f.dot(sx * 0.55, -0.45, 0.1, WHITE)
    f.fill(ellipse(0, 0.05, 0.1, 0.5), "#3A2630")
    f.mark(curve((0, -0.4), (-0.15, -0.7), (-0.3, -0.8)), 0.04)
    f.mark(curve((0, -0.4), (0.15, -0.7), (0.3, -0.8)), 0.04)


def ladybug(f):
    f.fill(circle(0, -0.62, 0.32), "#2E2A33")
    f.fill(circle(0, 0.15, 0.82), "#E8303A")
    f.mark([(0, -0.6), (0, 0.95)], 0.05)
    for x, y, r in ((-0.4, -0.1, 0.14), (0.4, -0.1, 0.14), (-0.45, 0.4, 0.12), (0.45, 0.4, 0.12),
                    (-0.15, 0.68, 0.1), (0.15, 0.68, 0.1)):
        f.dot(x, y, r)


def bat(f):
    wing = [(0.15, -0.2), (0.6, -0.55), (1.05, -0.45), (0.9, 0.1), (0.7, -0.05), (0.55, 0.2),
            (0.38, 0.05), (0.2, 0.3)]
    f.fill(wing + [(-x, y) for x, y in reversed(wing)], "#5A4A7A")
    _ears(f, [(0.05, -0.3), (0.2, -0.62), (0.3, -0.25)], "#5A4A7A")
    f.fill(ellipse(0, 0.0, 0.3, 0.35), "#6E5E92")
    f.eyes(0, -0.05, 0.12, 0.05, "#FFFFFF")


def snake(f):
    f.line(curve((-0.75, 0.75), (0.6, 0.8), (0.7, 0.3), (-0.6, 0.2), (-0.5, -0.35), (0.45, -0.4)),
           0.3, "#7BC043")
    f.fill(ellipse(0.5, -0.45, 0.3, 0.24), "#7BC043")
    f.dot(0.52, -0.53, 0.05)
    f.mark([(0.78, -0.42), (0.98, -0.42), (1.05, -0.5)], 0.03, "#E8303A")


def bee(f):
    for sx in (-1, 1):
        f.fill(ellipse(sx * 0.35, -0.55, 0.3, 0.22, sx * -30), "#DDEFFF")
    body = ellipse(0, 0.15, 0.85, 0.6)
    f.fill(body, "#FFC93B")
    f.clip = body
    for x in (-0.25, 0.25):
        f.spot(rrect(x - 0.1, -0.6, x + 0.1, 0.9, 0.02), INK)
    f.clip = None
    f.fill([(0.8, 0.1), (1.05, 0.15), (0.8, 0.25)], INK)
    f.dot(-0.55, 0.05, 0.07)


def giraffe(f):
    f.fill(rrect(-0.3, -0.1, 0.3, 1.0, 0.15), "#F2C25A")
    for sx in (-1, 1):
        f.line([(sx * 0.15, -0.55), (sx * 0.2, -0.95)], 0.08, "#B8782A")
    f.fill(ellipse(0, -0.45, 0.45, 0.36), "#F2C25A")
    f.spot(ellipse(0.15, 0.4, 0.1, 0.14), "#B8782A")
    f.spot(ellipse(-0.12, 0.72, 0.1, 0.12), "#B8782A")
    f.spot(ellipse(-0.1, 0.1, 0.09, 0.11), "#B8782A")
    f.eyes(0, -0.5, 0.2, 0.06)
    f.fill(ellipse(0, -0.22, 0.25, 0.12), "#E8A848", ol=False)


ANIMALS = (
    ("dog", dog), ("cat", cat), ("fox", fox), ("panda", panda), ("lion", lion), ("cow", cow),
    ("pig", pig), ("frog", frog), ("monkey", monkey), ("penguin", penguin), ("chick", chick),
    ("owl", owl), ("bear", bear), ("rabbit", rabbit), ("mouse", mouse), ("koala", koala),
    ("tiger", tiger), ("elephant", elephant), ("sheep", sheep), ("raccoon", raccoon),
    ("hedgehog", hedgehog), ("unicorn", unicorn), ("tortoise", tortoise), ("snail", snail),
    ("butterfly", butterfly), ("ladybug", ladybug), ("bat", bat), ("snake", snake), ("bee", bee),
    ("giraffe", giraffe),
)
THEMES["Animals"] = ANIMALS


# ---------------------------------------------------------------- Sweets

def donut(f):
    f.fill(circle(0, 0, 0.95), "#D9954A")
    f.fill(blob(*star(0, 0, 0.85, 0.72, 9)), "#F780B4", ol=False)
    for i, (x, y) in enumerate(ring_of(9, 0, 0, 0.58, 10)):
        f.mark(move([(-0.07, 0), (0.07, 0)], x, y, rot=i * 47), 0.05,
               ("#FFE14A", "#6FD3F2", WHITE)[i % 3])
    f.fill(circle(0, 0, 0.28), "#FFF6FA")


def cookie(f):
    ring = [(x, y) for x, y in poly_n(0, 0, 1.0, 22) if math.hypot(x - 0.75, y + 0.6) > 0.5]
    f.fill(blob(*ring), "#F2C27A")
    for x, y, r in ((-0.4, -0.35, 0.13), (0.35, -0.4, 0.11), (0.05, 0.05, 0.14), (-0.45, 0.35, 0.1),
                    (0.45, 0.3, 0.13), (0.0, 0.6, 0.09)):
        f.spot(blob(*poly_n(x, y, r, 5)), "#5A3420")


def cake_slice(f):
    f.fill([(-0.95, 0.7), (0.95, 0.7), (0.95, -0.15), (-0.95, 0.35)], "#FFE3A8")
    f.fill([(-0.95, 0.35), (0.95, -0.15), (0.95, -0.35), (-0.95, 0.15)], "#FFFFFF")
    f.spot([(-0.95, 0.5), (0.95, 0.2), (0.95, 0.32), (-0.95, 0.62)], "#F2637E")
    f.fill(circle(0.55, -0.55, 0.22), "#E8303A")


def cupcake(f):
    f.fill([(-0.6, 0.1), (0.6, 0.1), (0.42, 0.95), (-0.42, 0.95)], "#6FC3E8")
    for x in (-0.3, 0, 0.3):
        f.mark([(x * 1.3, 0.15), (x, 0.9)], 0.04, "#3F8FB8")
    f.fill(blob((-0.8, 0.15), (-0.7, -0.4), (0, -0.85), (0.7, -0.4), (0.8, 0.15)), "#FFB3CF")
    f.fill(circle(0, -0.85, 0.17), "#E8303A")


def pie(f):
    f.fill(arc(0, -0.1, 1.0, 0.95, 0, 180) + [(-1.0, -0.1)], "#E6A24A")
    f.fill(ellipse(0, -0.1, 1.0, 0.42), "#E6A24A")
    f.fill(ellipse(0, -0.12, 0.82, 0.3), "#B8324A", ol=False)
    for x in (-0.45, 0, 0.45):
        f.mark([(x - 0.2, -0.35), (x + 0.2, 0.1)], 0.09, "#F2C070")


def chocolate(f):
    f.fill(rrect(-0.65, -0.95, 0.65, 0.95, 0.1), "#7A4426")
    for x in (-0.3, 0.3):
        for y in (-0.6, -0.1):
            f.fill(rrect(x - 0.24, y - 0.2, x + 0.24, y + 0.2, 0.05), "#8F5431", ol=False)
    f.fill([(-0.65, 0.2), (0.65, 0.05), (0.65, 0.95), (-0.65, 0.95)], "#E83A4A")


def candy(f):
    for sx in (-1, 1):
        f.fill(move([(0.4, 0), (1.0, -0.45), (0.9, 0), (1.0, 0.45)], flip=sx < 0), "#FF7AA8")
    body = ellipse(0, 0, 0.5, 0.45)
    f.fill(body, "#FF7AA8")
    f.clip = body
    for x in (-0.3, 0.05, 0.4):
        f.mark([(x, -0.5), (x - 0.3, 0.5)], 0.1, WHITE)
    f.clip = None


def lollipop(f):
    f.line([(0, 0.1), (0, 1.0)], 0.13, "#FFFFFF")
    f.fill(circle(0, -0.3, 0.68), "#FF5A7A")
    f.mark([(-0.3 + 0.3 + 0.045 * t * math.cos(t), -0.3 + 0.045 * t * math.sin(t))
            for t in [i * 0.25 for i in range(56)]], 0.09, "#FFE0EA")


def flan(f):
    f.fill([(-0.85, 0.8), (0.85, 0.8), (0.55, -0.45), (-0.55, -0.45)], "#FFD56B")
    f.fill(ellipse(0, -0.45, 0.55, 0.2), "#A8541E")
    f.fill(ellipse(0, 0.82, 1.0, 0.18), "#FFFFFF")
    f.spot(blob((-0.55, -0.4), (0.55, -0.4), (0.5, -0.1), (0.2, -0.25), (-0.1, 0.0), (-0.5, -0.2)),
           "#A8541E")


def honey_pot(f):
    f.fill(blob((-0.8, -0.2), (0.8, -0.2), (0.95, 0.5), (0.5, 0.95), (-0.5, 0.95), (-0.95, 0.5)),
           "#F2A62A")
    f.fill(rrect(-0.6, -0.55, 0.6, -0.2, 0.1), "#D98B1A")
    f.fill(blob((-0.65, -0.25), (0.65, -0.25), (0.5, 0.1), (0.2, 0.0), (0, 0.25), (-0.3, 0.05)),
           "#FFD23F", ol=False)
    f.line([(0.35, -0.45), (0.8, -0.95)], 0.08, "#C98A4A")


def ice_cream(f):
    f.fill([(-0.5, -0.1), (0.5, -0.1), (0, 1.0)], "#E6A55A")
    f.clip = [(-0.5, -0.1), (0.5, -0.1), (0, 1.0)]
    for k in (-1, 0, 1):
        f.mark([(-0.6 + k * 0.35, -0.1), (0.2 + k * 0.35, 1.0)], 0.03, "#A86A2A")
        f.mark([(0.6 + k * 0.35, -0.1), (-0.2 + k * 0.35, 1.0)], 0.03, "#A86A2A")
    f.clip = None
    f.fill(circle(0, -0.4, 0.5), "#FFF0C8")
    f.fill(circle(0, -0.78, 0.32), "#F780B4")


def sundae(f):
    f.fill([(-0.15, 0.5), (0.15, 0.5), (0.2, 0.85), (-0.2, 0.85)], "#DDF2FF")
    f.fill(rrect(-0.5, 0.78, 0.5, 0.95, 0.08), "#DDF2FF")
    f.fill(arc(0, 0, 0.9, 0.55, 0, 180), "#DDF2FF")
    f.fill(ellipse(0, -0.05, 0.9, 0.22), "#DDF2FF")
    for x in (-0.42, 0.42):
        f.fill(circle(x, -0.2, 0.3), "#FFE7B8" if x < 0 else "#C08A6A")
    f.fill(circle(0, -0.4, 0.36), "#F780B4")
    f.fill(circle(0.05, -0.85, 0.13), "#E8303A")


def dango(f):
    f.line([(-0.8, 0.85), (0.75, -0.85)], 0.08, "#D9B07A")
    for t, c in ((0.25, "#7CC26A"), (0.5, "#FFFFFF"), (0.75, "#F7A8C8")):
        f.fill(circle(-0.8 + 1.5 * t, 0.85 - 1.7 * t, 0.33), c)


def candy_cane(f):
    pts = [(0.45, 0.95)] + [(0.45, -0.35)] + arc(0.05, -0.35, 0.4, 0.45, 0, -180, 20)[1:] + \
        [(-0.35, -0.1)]
    pts = curve(*pts)
    f.line(pts, 0.32, "#FFFFFF")
    for i in range(0, len(pts) - 6, 9):
        f.mark(pts[i:i + 5], 0.3, "#E8303A")


def waffle(f):
    body = rrect(-0.9, -0.9, 0.9, 0.9, 0.2)
    f.fill(body, "#F2B24A")
    for v in (-0.45, 0, 0.45):
        f.mark([(v, -0.85), (v, 0.85)], 0.1, "#C98428")
        f.mark([(-0.85, v), (0.85, v)], 0.1, "#C98428")
    f.fill(rrect(-0.3, -0.45, 0.2, -0.2, 0.05), "#FFF3B8")


def pancakes(f):
    for y in (0.65, 0.35, 0.05):
        f.fill(ellipse(0, y, 0.95, 0.22), "#E8A54A")
    f.fill(blob((-0.7, 0.0), (0.7, 0.0), (0.6, 0.35), (0.3, 0.2), (0, 0.45), (-0.4, 0.2)),
           "#A8541E", ol=False)
    f.fill(rrect(-0.2, -0.25, 0.2, 0.0, 0.05), "#FFF3B8")


def popcorn(f):
    for x, y in ((-0.4, -0.45), (0.05, -0.65), (0.45, -0.4), (-0.15, -0.25), (0.25, -0.2)):
        f.fill(blob(*poly_n(x, y, 0.3, 6)), "#FFF6D8")
    f.fill([(-0.7, -0.2), (0.7, -0.2), (0.5, 0.95), (-0.5, 0.95)], "#FFFFFF")
    f.clip = [(-0.7, -0.2), (0.7, -0.2), (0.5, 0.95), (-0.5, 0.95)]
    for x in (-0.35, 0.35):
        f.spot([(x - 0.13, -0.2), (x + 0.13, -0.2), (x * 0.75 + 0.1, 0.95), (x * 0.75 - 0.1, 0.95)],
               "#E8303A")
    f.clip = None


def croissant(f):
    for x, s, r in ((-0.75, 0.5, -30), (0.75, 0.5, 30), (-0.4, 0.65, -12), (0.4, 0.65, 12),
                    (0, 0.8, 0)):
        f.fill(move(ellipse(0, 0, 0.4, 0.6), x, 0.1 - abs(x) * 0.2, s, r), "#E8A040")


def pretzel(f):
    p = curve((0, 0.25), (-0.5, -0.6), (-1.0, -0.2), (-0.5, 0.6), (0.3, 0.55), (0.6, -0.5),
              (0.0, -0.75), (-0.6, -0.5), (-0.3, 0.55), (0.5, 0.6), (1.0, -0.2), (0.5, -0.6),
              (0, 0.25))
    f.line(p, 0.26, "#B8682A")
    for x, y in ((-0.6, -0.2), (0.6, -0.2), (0, -0.55), (-0.35, 0.35), (0.35, 0.35)):
        f.spot(rrect(x - 0.05, y - 0.03, x + 0.05, y + 0.03, 0.02), WHITE)


def bubble_tea(f):
    f.line([(0.1, -0.4), (0.35, -1.0)], 0.14, "#F26A8A")
    cup = [(-0.6, -0.45), (0.6, -0.45), (0.45, 0.95), (-0.45, 0.95)]
    f.fill(cup, "#F2DDB8")
    f.fill(ellipse(0, -0.48, 0.68, 0.16), "#DDF2FF")
    for x, y in ((-0.25, 0.7), (0.05, 0.75), (0.3, 0.65), (-0.1, 0.5), (0.2, 0.42)):
        f.dot(x, y, 0.1, "#4A2E22")


def macaron(f):
    f.fill(ellipse(0, 0.45, 0.9, 0.32), "#8ED8C0")
    f.fill(rrect(-0.8, -0.05, 0.8, 0.2, 0.12), "#FFF6E8")
    f.fill(ellipse(0, -0.3, 0.9, 0.38), "#8ED8C0")


def gummy_bear(f):
    c = "#FF7A4A"
    for sx in (-1, 1):
        f.fill(circle(sx * 0.32, -0.72, 0.16), c)
        f.fill(ellipse(sx * 0.5, 0.2, 0.22, 0.16, sx * 30), c)
        f.fill(ellipse(sx * 0.35, 0.78, 0.2, 0.18), c)
    f.fill(ellipse(0, 0.35, 0.48, 0.55), c)
    f.fill(ellipse(0, -0.45, 0.42, 0.36), c)
    f.eyes(0, -0.5, 0.16, 0.05)


def jelly(f):
    f.fill(blob((-0.85, 0.75), (-0.6, -0.6), (-0.3, -0.7), (0.3, -0.7), (0.6, -0.6), (0.85, 0.75)),
           "#7AD05A")
    f.fill(ellipse(0, 0.8, 1.0, 0.15), "#FFFFFF")
    for x in (-0.35, 0.35):
        f.mark([(x, -0.55), (x * 1.3, 0.65)], 0.05, "#4EA83A")


def marshmallow(f):
    f.fill(rrect(-0.45, -0.45, 0.85, 0.8, 0.3), "#FFD0E0")
    f.fill(ellipse(0.2, -0.45, 0.65, 0.2), "#FFE8F0")
    f.fill(rrect(-0.95, -0.8, 0.05, 0.35, 0.28), "#FFFFFF")
    f.fill(ellipse(-0.45, -0.8, 0.5, 0.16), "#FFFFFF")


def ice_pop(f):
    r = 30
    f.line(move([(0, 0.45), (0, 1.05)], rot=r), 0.2, "#E0B07A")
    body = move(rrect(-0.55, -0.95, 0.55, 0.6, 0.5), rot=r)
    f.fill(body, "#5AC8F2")
    f.clip = body
    f.spot(move(rrect(-0.7, -1.0, 0.7, -0.45, 0.0), rot=r), "#FF7AA8")
    f.spot(move(rrect(-0.7, -0.45, 0.7, 0.05, 0.0), rot=r), "#FFE14A")
    f.clip = None


def churro(f):
    p = [(-0.8, 0.8), (0.8, -0.8)]
    f.line(p, 0.42, "#D9954A")
    for k in range(1, 8):
        t = k / 8
        f.mark([(-0.8 + 1.6 * t - 0.12, 0.8 - 1.6 * t - 0.12), (-0.8 + 1.6 * t + 0.12, 0.8 - 1.6 * t + 0.12)],
               0.05, "#A8642A")
    f.fill(move(rrect(-0.4, -0.45, 0.4, 0.45, 0.1), -0.62, 0.62, rot=45), "#F2DDB8")


def cotton_candy(f):
    f.line([(0, 0.2), (0, 1.0)], 0.12, "#F2DDB8")
    f.fill(blob((-0.7, 0.15), (-0.85, -0.5), (-0.3, -0.95), (0.4, -0.9), (0.85, -0.45),
                (0.65, 0.2), (0, 0.45)), "#C8A8F2")
    f.spot(blob((-0.55, -0.2), (-0.5, -0.6), (-0.1, -0.75), (-0.2, -0.3)), "#F7B8DC")


def gingerbread(f):
    c = "#C8763A"
    f.line([(-0.75, -0.05), (0.75, -0.05)], 0.3, c)
    f.line([(-0.28, 0.4), (-0.5, 0.92)], 0.3, c)
    f.line([(0.28, 0.4), (0.5, 0.92)], 0.3, c)
    f.fill(ellipse(0, 0.2, 0.42, 0.45), c)
    f.fill(circle(0, -0.55, 0.35), c)
    f.eyes(0, -0.6, 0.13, 0.05)
    f.smile(0, -0.42, 0.14, 0.07, 0.035)
    for y in (0.05, 0.3):
        f.dot(0, y, 0.06, WHITE)
    for x in (-0.7, 0.7):
        f.mark([(x, -0.14), (x, 0.04)], 0.04, WHITE)


def birthday_cake(f):
    f.fill(rrect(-0.9, 0.0, 0.9, 0.9, 0.15), "#F7A8C8")
    f.fill(blob((-0.9, 0.0), (0.9, 0.0), (0.9, 0.25), (0.5, 0.3), (0.2, 0.18), (-0.2, 0.32),
                (-0.6, 0.2), (-0.9, 0.3)), WHITE, ol=False)
    for x in (-0.45, 0, 0.45):
        f.fill(rrect(x - 0.07, -0.55, x + 0.07, 0.0, 0.03), "#6FC3E8")
        f.fill(blob((x, -0.95), (x + 0.12, -0.7), (x, -0.6), (x - 0.12, -0.7)), "#FFB83A")


def bonbon(f):
    f.fill(blob(*star(0, 0.1, 0.98, 0.88, 12)), "#E8D2A8")
    f.fill(circle(0, 0.05, 0.68), "#5A3420")
    f.mark(curve((-0.45, -0.05), (-0.15, -0.3), (0.15, 0.1), (0.45, -0.15)), 0.07, "#C89468")


SWEETS = (
    ("donut", donut), ("cookie", cookie), ("cake slice", cake_slice), ("cupcake", cupcake),
    ("pie", pie), ("chocolate bar", chocolate), ("wrapped candy", candy), ("lollipop", lollipop),
    ("flan", flan), ("honey pot", honey_pot), ("ice cream cone", ice_cream), ("sundae", sundae),
    ("dango", dango), ("candy cane", candy_cane), ("waffle", waffle), ("pancakes", pancakes),
    ("popcorn", popcorn), ("croissant", croissant), ("pretzel", pretzel),
    ("bubble tea", bubble_tea), ("macaron", macaron), ("gummy bear", gummy_bear),
    ("jelly", jelly), ("marshmallow", marshmallow), ("ice pop", ice_pop),
    ("churro", churro), ("cotton candy", cotton_candy),
    ("gingerbread man", gingerbread), ("birthday cake", birthday_cake), ("bonbon", bonbon),
)
THEMES["Sweets"] = SWEETS


# ---------------------------------------------------------------- Sea Life

def _fish(f, body, col, tail, tcol=None):
    f.fill(tail, tcol or col)
    f.fill(body, col)


def fish(f):
    _fish(f, ellipse(-0.15, 0, 0.75, 0.5), "#4A9BF0", [(0.45, 0), (1.0, -0.5), (1.0, 0.5)])
    f.eyes(-0.55, -0.1, 0.0, 0.1)
    f.mark(arc(-0.1, 0, 0.3, 0.35, -60, 60), 0.04, "#2A6AB8")


def clownfish(f):
    body = ellipse(-0.1, 0, 0.8, 0.48)
    _fish(f, body, "#FF8A1E", [(0.5, 0), (1.0, -0.45), (0.9, 0), (1.0, 0.45)])
    f.clip = body
    for x in (-0.5, 0.2):
        f.spot(rrect(x - 0.1, -0.6, x + 0.1, 0.6, 0.05), WHITE)
    f.clip = None
    f.eyes(-0.7, -0.1, 0.0, 0.08)


def pufferfish(f):
    f.fill(star(0, 0, 1.0, 0.8, 18), "#F2C23A")
    f.fill(circle(0, 0, 0.78), "#F7D65A", ol=False)
    f.eyes(0, -0.15, 0.3, 0.1)
    f.fill(ellipse(0, 0.35, 0.12, 0.1), "#F06A80", ol=False)


def whale(f):
    f.fill(blob((-1.0, 0.1), (-0.8, -0.55), (0.3, -0.55), (0.75, 0.0), (0.95, -0.5), (1.05, 0.0),
                (0.7, 0.45), (-0.6, 0.65)), "#3A6FD0")
    f.spot(blob((-0.9, 0.3), (0.2, 0.35), (-0.5, 0.6)), "#BFD8F7")
    f.eyes(-0.55, -0.05, 0.0, 0.07)
    f.line(curve((-0.3, -0.65), (-0.35, -0.95), (-0.55, -1.0)), 0.06, "#8ACDF2")
    f.line(curve((-0.3, -0.65), (-0.2, -0.95), (0.0, -1.0)), 0.06, "#8ACDF2")


def dolphin(f):
    f.fill(blob((-1.0, 0.3), (-0.6, -0.35), (0.0, -0.6), (0.6, -0.3), (0.85, 0.3), (1.0, 0.75),
                (0.6, 0.55), (0.35, 0.0), (-0.4, 0.15)), "#7FA8C8")
    f.fill([(0.0, -0.55), (-0.15, -0.95), (0.3, -0.5)], "#7FA8C8")
    f.dot(-0.45, -0.15, 0.06)


def octopus(f):
    for x in (-0.75, -0.45, -0.15, 0.15, 0.45, 0.75):
        f.line(curve((x * 0.6, 0.1), (x, 0.6), (x * 1.15, 0.95)), 0.18, "#E8607A")
    f.fill(blob((-0.7, 0.35), (-0.75, -0.5), (0, -0.95), (0.75, -0.5), (0.7, 0.35)), "#F0708A")
    f.eyes(0, -0.1, 0.28, 0.09)


def squid(f):
    for x in (-0.3, -0.1, 0.1, 0.3):
        f.line(curve((x, 0.3), (x * 1.6, 0.75), (x * 1.2, 1.0)), 0.11, "#F2A0B0")
    f.fill([(0, -1.0), (0.55, -0.45), (0.42, 0.4), (-0.42, 0.4), (-0.55, -0.45)], "#F2A0B0")
    f.eyes(0, 0.1, 0.2, 0.07)


def crab(f):
    for sx in (-1, 1):
        for y in (0.2, 0.45):
            f.line([(sx * 0.5, y), (sx * 0.95, y + 0.25)], 0.09, "#E8483A")
        f.line([(sx * 0.4, -0.1), (sx * 0.65, -0.5)], 0.1, "#E8483A")
        f.fill(move([(0, 0), (0.2, -0.35), (0.05, -0.2), (-0.2, -0.35)], sx * 0.68, -0.5, 1.0,
                    0) + [(sx * 0.5, -0.4)], "#E8483A")
    f.fill(ellipse(0, 0.2, 0.65, 0.42), "#E8483A")
    f.eyes(0, 0.08, 0.22, 0.08)


def lobster(f):
    f.fill([(0, 0.6), (0.3, 1.0), (-0.3, 1.0)], "#C8302A")
    f.fill(ellipse(0, 0.1, 0.32, 0.6), "#D8382E")
    for sx in (-1, 1):
        f.line(curve((sx * 0.25, -0.2), (sx * 0.55, -0.35), (sx * 0.55, -0.6)), 0.1, "#D8382E")
        f.fill(ellipse(sx * 0.55, -0.75, 0.22, 0.3, sx * 15), "#D8382E")
        f.mark([(sx * 0.55, -0.95), (sx * 0.55, -0.7)], 0.05, "#FFF6F0")
    f.eyes(0, -0.25, 0.12, 0.05)
    for y in (0.25, 0.45):
        f.mark([(-0.28, y), (0.28, y)], 0.03, "#8A1E1A")


def shrimp(f):
    p = [(0.5 * math.cos(math.radians(a)), 0.5 * math.sin(math.radians(a))) for a in range(-70, 200, 10)]
    f.line(curve(*p), 0.42, "#FF9A7A")
    f.fill([(-0.45, 0.2), (-0.9, 0.5), (-0.6, 0.0)], "#FF9A7A")
    f.dot(0.3, -0.35, 0.06)
    f.mark(curve((0.35, -0.5), (0.7, -0.9), (1.0, -0.8)), 0.03)


def starfish(f):
    f.fill(blob(*star(0, 0.05, 1.05, 0.45, 5)), "#FF8A5A")
    for x, y in ring_of(5, 0, 0.05, 0.35, -90) + [(0, 0.05)]:
        f.dot(x, y, 0.06, "#FFD2B8")


def seahorse(f):
    f.line(curve((0.05, -0.3), (0.35, 0.3), (0.1, 0.8), (-0.25, 0.75), (-0.2, 0.5)), 0.24, "#F2B23A")
    f.fill(blob((-0.3, -0.25), (-0.2, -0.75), (0.3, -0.85), (0.85, -0.6), (0.75, -0.45),
                (0.25, -0.45), (0.35, 0.1), (-0.1, 0.2)), "#F2B23A")
    f.fill([(-0.35, -0.2), (-0.6, -0.05), (-0.4, 0.15)], "#E89A2A")
    f.dot(0.05, -0.6, 0.07)


def jellyfish(f):
    for x in (-0.45, -0.15, 0.15, 0.45):
        f.line(curve((x, 0.0), (x + 0.15, 0.45), (x - 0.1, 0.95)), 0.08, "#D8A8F2")
    f.fill(arc(0, 0.1, 0.85, 0.95, 180, 360) + arc(0, 0.1, 0.85, 0.15, 0, 180), "#C08AF0")
    f.eyes(0, -0.3, 0.25, 0.07)


def scallop(f):
    f.fill([(-0.3, 0.65), (0.3, 0.65), (0.4, 0.95), (-0.4, 0.95)], "#F2B8A0")
    f.fill([(0, 0.8)] + arc(0, 0.8, 1.0, 1.5, 200, 340), "#F7C8B0")
    for a in (220, 245, 270, 295, 320):
        f.mark([(0, 0.75), (0.95 * math.cos(math.radians(a)), 0.8 + 1.4 * math.sin(math.radians(a)))],
               0.04, "#D8866A")


def conch(f):
    f.fill(blob((-0.2, -1.0), (0.35, -0.55), (0.85, 0.3), (0.3, 0.95), (-0.6, 0.55), (-0.45, -0.2)),
           "#F2E0C8")
    f.fill(blob((-0.1, 0.0), (0.55, 0.35), (0.3, 0.8), (-0.3, 0.55)), "#F7A8A0", ol=False)
    for y in (-0.6, -0.3):
        f.mark([(-0.25 - (y + 0.6) * 0.5, y), (0.15 + (y + 0.6), y + 0.12)], 0.04, "#B8946A")


def urchin(f):
    for i in range(16):
        a = math.radians(360 * i / 16)
        f.line([(0.4 * math.cos(a), 0.2 + 0.4 * math.sin(a)),
                (0.98 * math.cos(a), 0.2 + 0.8 * math.sin(a))], 0.07, "#5A3A8A")
    f.fill(ellipse(0, 0.2, 0.6, 0.5), "#6E4A9E")


def coral(f):
    c = "#FF6A7A"
    for pts in (((0, 1.0), (0, 0.3), (-0.15, -0.3), (-0.1, -0.9)),
                ((0, 0.35), (0.45, -0.1), (0.6, -0.7)),
                ((0.3, 0.05), (0.15, -0.45)), ((-0.1, -0.05), (-0.55, -0.35), (-0.75, -0.8)),
                ((0.5, -0.2), (0.9, -0.45))):
        f.line(curve(*pts), 0.2, c)


def kelp(f):
    for x, h, c in ((-0.45, -0.5, "#3FA05A"), (0.0, -1.0, "#5DBB3F"), (0.45, -0.65, "#3FA05A")):
        f.fill(blob((x - 0.05, 1.0), (x - 0.3, 0.5), (x + 0.1, 0.0), (x - 0.25, h * 0.6),
                    (x, h), (x + 0.1, h * 0.6), (x + 0.2, 0.0), (x - 0.1, 0.5), (x + 0.12, 1.0)), c)


def sea_turtle(f):
    for sx in (-1, 1):
        f.fill(move(ellipse(0, 0, 0.38, 0.15, -35), sx * 0.55, -0.35, flip=sx < 0), "#7ACB9A")
        f.fill(move(ellipse(0, 0, 0.25, 0.12, 40), sx * 0.45, 0.55, flip=sx < 0), "#7ACB9A")
    f.fill(ellipse(0, -0.72, 0.2, 0.22), "#7ACB9A")
    f.fill(ellipse(0, 0.1, 0.5, 0.65), "#2E9E8A")
    f.spot(poly_n(0, 0.1, 0.22, 6), "#5AC0A0")


def shark(f):
    f.fill(blob((-1.0, 0.15), (-0.5, -0.3), (0.5, -0.2), (0.8, -0.1), (1.05, -0.6), (1.0, 0.55),
                (0.75, 0.2), (0.0, 0.45), (-0.6, 0.4)), "#7E93A8")
    f.fill([(-0.2, -0.25), (0.05, -0.85), (0.2, -0.22)], "#7E93A8")
    f.spot(blob((-0.95, 0.2), (0.2, 0.3), (-0.2, 0.42)), "#E8EEF4")
    f.dot(-0.6, 0.0, 0.06)
    f.mark([(-0.9, 0.22), (-0.6, 0.26)], 0.03)


def stingray(f):
    f.line(curve((0, 0.3), (0.1, 0.7), (-0.1, 1.0)), 0.06, "#8A6E9E")
    f.fill(blob((0, -0.75), (1.0, 0.05), (0.35, 0.2), (0, 0.55), (-0.35, 0.2), (-1.0, 0.05)),
           "#A888C0")
    f.eyes(0, -0.25, 0.15, 0.05)


def seal(f):
    f.fill(blob((-0.55, 0.9), (-0.6, 0.0), (-0.4, -0.6), (0.0, -0.75), (0.45, -0.5), (0.5, 0.2),
                (0.95, 0.9)), "#9AA8B8")
    f.eyes(0.0, -0.4, 0.18, 0.07)
    f.dot(0, -0.22, 0.07)
    for sx in (-1, 1):
        f.mark([(sx * 0.1, -0.18), (sx * 0.4, -0.22)], 0.025)


def oyster(f):
    f.fill(arc(0, 0.2, 0.95, 0.75, 0, 180), "#A8A0B8")
    f.fill(arc(0, 0.1, 0.95, 0.9, 180, 360) + [(0.95, 0.1)], "#BFB8CC")
    f.fill(ellipse(0, 0.2, 0.8, 0.3), "#F2E8F2", ol=False)
    f.fill(circle(0, 0.15, 0.25), "#FFFFFF")


def narwhal(f):
    f.line([(-0.6, -0.15), (-1.0, -0.9)], 0.08, "#F2E8C8")
    f.fill(blob((-0.9, 0.0), (-0.5, -0.4), (0.3, -0.3), (0.7, 0.0), (1.0, -0.4), (1.0, 0.5),
                (0.7, 0.3), (-0.4, 0.5)), "#8AA8E0")
    f.eyes(-0.5, -0.05, 0.0, 0.06)


def anglerfish(f):
    f.line(curve((-0.1, -0.55), (0.1, -1.0), (0.5, -0.85)), 0.06, "#5A4A6A")
    f.fill(circle(0.55, -0.75, 0.14), "#FFE14A")
    f.fill(blob((-0.9, 0.0), (-0.3, -0.6), (0.5, -0.3), (0.95, -0.5), (0.9, 0.4), (0.5, 0.2),
                (-0.3, 0.6)), "#5A4A6A")
    f.spot([(-0.85, 0.05), (-0.3, 0.0), (-0.85, 0.3)], WHITE)
    f.dot(-0.3, -0.25, 0.08, "#FFE14A")


def swordfish(f):
    f.line([(-0.5, 0.0), (-1.05, 0.0)], 0.07, "#5A7AB8")
    f.fill([(0.5, 0.0), (1.0, -0.45), (0.85, 0.0), (1.0, 0.45)], "#3A5A98")
    f.fill([(-0.2, -0.2), (0.1, -0.7), (0.25, -0.15)], "#3A5A98")
    f.fill(ellipse(0, 0, 0.6, 0.25), "#5A7AB8")
    f.dot(-0.38, -0.04, 0.05)


def eel(f):
    f.line(curve((-0.8, -0.55), (-0.2, -0.85), (0.4, -0.3), (-0.3, 0.25), (0.3, 0.8), (0.9, 0.6)),
           0.24, "#9ABA4A")
    f.dot(-0.78, -0.6, 0.05)


def orca(f):
    f.fill(blob((-1.0, 0.1), (-0.6, -0.4), (0.4, -0.35), (0.8, 0.0), (1.0, -0.4), (1.0, 0.45),
                (0.75, 0.25), (0.0, 0.5), (-0.7, 0.45)), "#2E2A38")
    f.fill([(-0.1, -0.35), (0.0, -0.95), (0.25, -0.3)], "#2E2A38")
    f.spot(ellipse(-0.55, -0.12, 0.16, 0.08), WHITE)
    f.spot(blob((-0.95, 0.2), (0.1, 0.3), (-0.3, 0.45)), WHITE)


def sand_dollar(f):
    f.fill(circle(0, 0, 0.9), "#E8D8B8")
    for x, y in ring_of(5, 0, 0, 0.4, -90):
        f.spot(move(ellipse(0, 0, 0.08, 0.25), x, y, rot=math.degrees(math.atan2(y, x)) + 90),
               "#B8A07A")


def nautilus(f):
    f.fill(blob((-0.95, 0.3), (-0.7, -0.6), (0.2, -0.9), (0.95, -0.3), (0.8, 0.6), (0.1, 0.9),
                (-0.6, 0.8)), "#F2E0C8")
    body = blob((-0.95, 0.3), (-0.7, -0.6), (0.2, -0.9), (0.95, -0.3), (0.8, 0.6), (0.1, 0.9),
                (-0.6, 0.8))
    f.clip = body
    for a in (-60, -20, 20, 60, 100):
        f.mark(curve((0.1, 0.05), (0.9 * math.cos(math.radians(a)), 0.9 * math.sin(math.radians(a)))),
               0.12, "#D8784A")
    f.clip = None
    f.fill(circle(0.05, 0.05, 0.25), "#FFF6E8")


SEA = (
    ("fish", fish), ("clownfish", clownfish), ("pufferfish", pufferfish), ("whale", whale),
    ("dolphin", dolphin), ("octopus", octopus), ("squid", squid), ("crab", crab),
    ("lobster", lobster), ("shrimp", shrimp), ("starfish", starfish), ("seahorse", seahorse),
    ("jellyfish", jellyfish), ("scallop shell", scallop), ("conch", conch), ("sea urchin", urchin),
    ("coral", coral), ("kelp", kelp), ("sea turtle", sea_turtle), ("shark", shark),
    ("stingray", stingray), ("seal", seal), ("oyster", oyster), ("narwhal", narwhal),
    ("anglerfish", anglerfish), ("swordfish", swordfish), ("eel", eel), ("orca", orca),
    ("sand dollar", sand_dollar), ("nautilus", nautilus),
)
THEMES["Sea Life"] = SEA


# ---------------------------------------------------------------- Space

def rocket(f):
    f.fill(blob((-0.1, 0.75), (0, 0.55), (0.1, 0.75), (0, 1.05)), "#FF9A1E")
    for sx in (-1, 1):
        f.fill(move([(0.2, 0.1), (0.55, 0.45), (0.55, 0.8), (0.22, 0.6)], flip=sx < 0), "#E8303A")
    f.fill(blob((0, -1.0), (0.35, -0.5), (0.3, 0.65), (-0.3, 0.65), (-0.35, -0.5)), "#F2F2F7")
    f.fill(circle(0, -0.2, 0.17), "#5AB8F2")


def ufo(f):
    f.fill(ellipse(0, -0.2, 0.45, 0.45), "#9FE3F2")
    f.fill(ellipse(0, 0.1, 1.0, 0.33), "#A8B0C8")
    for x in (-0.55, 0, 0.55):
        f.dot(x, 0.15, 0.08, "#FFE14A")
    f.fill([(-0.3, 0.35), (0.3, 0.35), (0.55, 0.95), (-0.55, 0.95)], "#FFF3A088", ol=False)


def satellite(f):
    for sx in (-1, 1):
        f.fill(move(rrect(0.35, -0.25, 1.0, 0.25, 0.04), flip=sx < 0), "#3A6FD0")
        f.mark([(sx * 0.56, -0.22), (sx * 0.56, 0.22)], 0.03, "#9FC8F2")
        f.mark([(sx * 0.78, -0.22), (sx * 0.78, 0.22)], 0.03, "#9FC8F2")
    f.fill(rrect(-0.32, -0.4, 0.32, 0.4, 0.08), "#F2C23A")
    f.line([(0, -0.4), (0, -0.8)], 0.05, "#A8B0C8")
    f.fill(circle(0, -0.85, 0.09), "#E8303A")


def saturn(f):
    f.fill(ellipse(0, 0, 1.05, 0.3, -18), "#E8C07A")
    f.fill(circle(0, 0, 0.6), "#F2A65A")
    f.mark(arc(0, 0, 0.95, 0.24, 8, 172, 30) if False else
           move(arc(0, 0, 1.0, 0.27, 5, 175), rot=-18), 0.1, "#E8C07A")


def earth(f):
    body = circle(0, 0, 0.95)
    f.fill(body, "#3A8FE0")
    f.clip = body
    f.spot(blob((-0.8, -0.5), (-0.2, -0.75), (0.0, -0.2), (-0.4, 0.3), (-0.85, 0.1)), "#5DBB3F")
    f.spot(blob((0.3, 0.0), (0.85, -0.1), (0.75, 0.6), (0.35, 0.75)), "#5DBB3F")
    f.spot(rrect(-1.0, 0.5, 1.0, 1.0, 0.0), WHITE)
    f.clip = None


def moon(f):
    pts = arc(0, 0, 0.95, 0.95, 60, 300) + arc(0.45, -0.15, 0.7, 0.7, 235, 95)
    f.fill(pts, "#F7E27A")
    f.dot(-0.5, 0.1, 0.1, "#E0C24A")
    f.dot(-0.25, 0.55, 0.07, "#E0C24A")


def sun(f):
    f.fill(star(0, 0, 1.0, 0.72, 12), "#FFB21E")
    f.fill(circle(0, 0, 0.62), "#FFD93B")
    f.eyes(0, -0.1, 0.22, 0.06)
    f.smile(0, 0.25, 0.2, 0.1, 0.04)


def bright_star(f):
    f.fill(blob(*star(0, 0.08, 1.05, 0.48, 5)), "#FFE14A")
    f.eyes(0, 0.05, 0.18, 0.06)


def comet(f):
    f.fill(blob((0.35, -0.6), (-1.0, 0.95), (-0.1, 0.1), (0.7, -0.15)), "#8ACDF2")
    f.fill(circle(0.45, -0.45, 0.38), "#F2F7FF")


def helmet(f):
    f.fill(rrect(-0.6, 0.55, 0.6, 0.95, 0.12), "#C8D0E0")
    f.fill(circle(0, -0.05, 0.82), "#F2F2F7")
    f.fill(ellipse(0, -0.05, 0.58, 0.45), "#3A4A7A")
    f.spot(ellipse(-0.2, -0.2, 0.2, 0.1, -25), "#9FC8F2")


def alien(f):
    for sx in (-1, 1):
        f.line([(sx * 0.2, -0.6), (sx * 0.45, -0.95)], 0.06, "#7BD04A")
        f.fill(circle(sx * 0.45, -0.95, 0.1), "#7BD04A")
    f.fill(blob((0, 0.95), (0.85, -0.1), (0.6, -0.75), (-0.6, -0.75), (-0.85, -0.1)), "#8CDC5A")
    for sx in (-1, 1):
        f.spot(ellipse(sx * 0.33, -0.1, 0.22, 0.13, sx * 30), INK)
    f.smile(0, 0.45, 0.15, 0.07, 0.04)


def telescope(f):
    f.line([(0, 0.2), (-0.5, 0.95)], 0.08, "#8A5A3B")
    f.line([(0, 0.2), (0.5, 0.95)], 0.08, "#8A5A3B")
    f.fill(move(rrect(-0.9, -0.22, 0.7, 0.22, 0.08), 0, -0.1, rot=-30), "#5A6FD0")
    f.fill(move(rrect(0.6, -0.28, 0.95, 0.28, 0.06), 0, -0.1, rot=-30), "#F2C23A")


def asteroid(f):
    rock = move(blob((-1.0, -0.1), (-0.6, -0.55), (0.3, -0.5), (1.0, -0.2), (0.8, 0.4),
                     (0.0, 0.55), (-0.8, 0.4)), rot=-30)
    f.fill(rock, "#8A7A6A")
    for x, y, r in ((-0.35, 0.05, 0.15), (0.3, -0.15, 0.2), (0.1, 0.25, 0.1)):
        f.spot(circle(x, y, r), "#6A5A4E")


def black_hole(f):
    f.fill(ellipse(0, 0, 1.05, 0.42, 15), "#B87AF0")
    f.fill(ellipse(0, 0, 0.8, 0.3, 15), "#F2A0E0", ol=False)
    f.fill(circle(0, 0, 0.45), "#1E1A2E")


def rover(f):
    f.fill(rrect(-0.85, -0.1, 0.85, 0.35, 0.1), "#F2F2F7")
    f.line([(0.4, -0.1), (0.5, -0.6)], 0.06, "#A8B0C8")
    f.fill(rrect(0.2, -0.8, 0.8, -0.55, 0.05), "#3A6FD0")
    for x in (-0.6, 0, 0.6):
        f.fill(circle(x, 0.6, 0.28), "#4A4A5A")
        f.dot(x, 0.6, 0.09, "#A8B0C8")


def radar_dish(f):
    f.fill([(-0.15, 0.3), (0.15, 0.3), (0.45, 0.95), (-0.45, 0.95)], "#A8B0C8")
    f.fill(move(arc(0, 0, 0.85, 0.85, 0, 180), 0, -0.2, rot=-35), "#F2F2F7")
    f.line([(0, -0.05), (0.45, -0.7)], 0.05, "#A8B0C8")
    f.fill(circle(0.5, -0.75, 0.1), "#E8303A")


def constellation(f):
    pts = [(-0.9, 0.6), (-0.45, 0.2), (0.0, 0.35), (0.35, -0.2), (0.85, -0.4), (0.6, -0.85)]
    f.mark(pts, 0.04, "#8A9AE0")
    for i, (x, y) in enumerate(pts):
        f.fill(star(x, y, 0.2 if i % 2 else 0.26, 0.09, 4), "#FFE14A")


def robot(f):
    f.line([(0, -0.6), (0, -0.9)], 0.06, "#A8B0C8")
    f.fill(circle(0, -0.95, 0.1), "#E8303A")
    f.fill(rrect(-0.9, -0.1, 0.9, 0.25, 0.1), "#8A9AB8")
    f.fill(rrect(-0.7, -0.65, 0.7, 0.75, 0.25), "#C8D0E0")
    f.fill(rrect(-0.5, -0.4, 0.5, 0.05, 0.12), "#3A4A7A", ol=False)
    for sx in (-1, 1):
        f.dot(sx * 0.22, -0.18, 0.09, "#5AF0F2")
    f.fill(rrect(-0.35, 0.3, 0.35, 0.5, 0.05), "#8A9AB8", ol=False)


def capsule(f):
    f.fill([(-0.5, -0.55), (0.5, -0.55), (0.85, 0.55), (-0.85, 0.55)], "#C8D0E0")
    f.fill(ellipse(0, 0.6, 0.85, 0.25), "#E8783A")
    f.fill(rrect(-0.25, -0.8, 0.25, -0.5, 0.05), "#A8B0C8")
    f.fill(circle(0, 0.0, 0.22), "#5AB8F2")


def mars(f):
    f.mark(arc(0.1, 0.1, 1.0, 0.4, 180, 330), 0.04, "#F2A07A")
    f.fill(circle(-0.1, 0.15, 0.68), "#F28A4A")
    for x, y, r in ((-0.35, -0.05, 0.14), (0.15, 0.3, 0.17), (-0.3, 0.5, 0.08)):
        f.spot(circle(x, y, r), "#C8603A")
    f.fill(circle(0.72, -0.6, 0.22), "#E8E8F0")


def jupiter(f):
    body = circle(0, 0, 0.95)
    f.fill(body, "#F2D2A8")
    f.clip = body
    for y, h, c in ((-0.55, 0.12, "#C8884A"), (-0.15, 0.16, "#D89A5A"), (0.3, 0.12, "#C8884A"),
                    (0.65, 0.1, "#D89A5A")):
        f.spot(rrect(-1.0, y - h, 1.0, y + h, 0.0), c)
    f.spot(ellipse(0.35, 0.3, 0.2, 0.12), "#B8402A")
    f.clip = None


def moon_flag(f):
    f.fill(arc(0, 1.0, 1.0, 0.5, 180, 360), "#C8C8D0")
    f.line([(-0.3, 0.6), (-0.3, -0.95)], 0.07, "#A8B0C8")
    f.fill(rrect(-0.3, -0.95, 0.65, -0.35, 0.04), "#E8303A")
    f.spot(rrect(-0.3, -0.75, 0.65, -0.6, 0.0), WHITE)


def ray_gun(f):
    f.fill(rrect(-0.6, 0.0, -0.2, 0.85, 0.12), "#8A5AC8")
    f.fill(ellipse(-0.2, -0.1, 0.6, 0.32), "#5AD0B8")
    f.fill(rrect(0.3, -0.2, 0.8, 0.0, 0.05), "#A8B0C8")
    for x in (-0.45, -0.2, 0.05):
        f.mark([(x, -0.38), (x, 0.18)], 0.05, "#3A9A88")
    f.fill(star(0.95, -0.1, 0.2, 0.08, 4), "#FFE14A")


def shuttle(f):
    f.fill([(-0.2, 0.1), (-0.75, 0.75), (-0.2, 0.75)], "#8A9AB8")
    f.fill([(0.2, 0.1), (0.75, 0.75), (0.2, 0.75)], "#8A9AB8")
    f.fill(blob((0, -1.0), (0.25, -0.5), (0.25, 0.85), (-0.25, 0.85), (-0.25, -0.5)), "#F7F7FA")
    f.fill(blob((-0.1, 0.85), (0.1, 0.85), (0, 1.05)), "#FF9A1E", ol=False)
    f.spot(ellipse(0, -0.45, 0.12, 0.1), INK)


def lander(f):
    for sx in (-1, 1):
        f.line([(sx * 0.35, 0.2), (sx * 0.8, 0.85)], 0.07, "#A8B0C8")
        f.fill(rrect(sx * 0.8 - 0.15, 0.82, sx * 0.8 + 0.15, 0.95, 0.04), "#A8B0C8")
    f.fill(rrect(-0.6, -0.05, 0.6, 0.4, 0.06), "#F2C23A")
    f.fill(poly_n(0, -0.45, 0.45, 6, 30), "#C8D0E0")
    f.fill(circle(0, -0.45, 0.15), "#3A4A7A")


def station(f):
    f.mark([(-0.9, 0), (0.9, 0)], 0.08, "#A8B0C8")
    for sx in (-1, 1):
        for sy in (-1, 1):
            f.fill(rrect(sx * 0.85 - 0.18, sy * 0.5 - 0.35, sx * 0.85 + 0.18, sy * 0.5 + 0.35, 0.03),
                   "#3A6FD0")
    f.line([(-0.85, -0.1), (-0.85, 0.1)], 0.1, "#A8B0C8")
    f.line([(0.85, -0.1), (0.85, 0.1)], 0.1, "#A8B0C8")
    f.fill(rrect(-0.45, -0.2, 0.45, 0.2, 0.15), "#F2F2F7")
    f.fill(circle(0, 0, 0.3), "#E8E8F0")


def sparkle(f):
    f.fill(star(0, 0, 1.05, 0.2, 4), "#8AF0FF")
    f.fill(star(0.6, -0.6, 0.32, 0.08, 4), "#FFFFFF")


def eclipse(f):
    f.fill(star(0, 0, 1.0, 0.78, 16, 11), "#FFB21E")
    f.fill(circle(0, 0, 0.7), "#2A2F66")
    f.spot(arc(0, 0, 0.7, 0.7, 200, 250), "#FFF3B8")


def galaxy(f):
    f.fill(ellipse(0, 0, 1.0, 0.7, -20), "#5A3AA8")
    pts = [(0.05 * t * math.cos(t), 0.035 * t * math.sin(t)) for t in [i * 0.3 for i in range(60)]]
    f.mark(move(pts, rot=-20), 0.12, "#F2A0E0")
    f.dot(0, 0, 0.15, "#FFFFFF")


def solar_panel(f):
    f.line([(0, 0.3), (0, 0.95)], 0.1, "#A8B0C8")
    f.fill([(-0.95, -0.4), (0.75, -0.75), (0.95, 0.15), (-0.75, 0.5)], "#2E5AC8")
    for t in (0.33, 0.66):
        f.mark([(-0.95 + 0.2 * t * 3 / 2, -0.4 + 0.9 * t), (0.75 + 0.2 * t, -0.75 + 0.9 * t)], 0.04,
               "#8AB8F2")
        f.mark([(-0.95 + 1.7 * t, -0.4 - 0.35 * t), (-0.75 + 1.7 * t, 0.5 - 0.35 * t)], 0.04,
               "#8AB8F2")


SPACE = (
    ("rocket", rocket), ("ufo", ufo), ("satellite", satellite), ("ringed planet", saturn),
    ("earth", earth), ("crescent moon", moon), ("sun", sun), ("star", bright_star),
    ("comet", comet), ("helmet", helmet), ("alien", alien), ("telescope", telescope),
    ("asteroid", asteroid), ("black hole", black_hole), ("rover", rover),
    ("radar dish", radar_dish), ("constellation", constellation), ("robot", robot),
    ("capsule", capsule), ("red planet", mars), ("gas giant", jupiter), ("moon flag", moon_flag),
    ("ray gun", ray_gun), ("shuttle", shuttle), ("lander", lander), ("space station", station),
    ("sparkle", sparkle), ("eclipse", eclipse), ("galaxy", galaxy), ("solar panel", solar_panel),
)
THEMES["Space"] = SPACE


# ---------------------------------------------------------------- Flowers

def _petals(f, n, cx, cy, r, pw, ph, col, rot=0.0):
    for i in range(n):
        a = rot + 360 * i / n
        x, y = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
        f.fill(ellipse(x, y, ph, pw, a), col)


def _stalk(f, y0=0.2, y1=1.0, x=0.0, leaf_at=None):
    f.line([(x, y0), (x, y1)], 0.1, "#4FA83A")
    if leaf_at:
        leaf(f, x, leaf_at, 0.45, -35, vein=False)


def blossom(f):
    for i in range(5):
        a = -90 + 72 * i
        x, y = 0.5 * math.cos(math.radians(a)), 0.5 * math.sin(math.radians(a))
        f.fill(move(blob((0, 0.2), (0.45, -0.25), (0.15, -0.5), (0, -0.35), (-0.15, -0.5),
                         (-0.45, -0.25)), x, y, 1.1, a + 90), "#FFB8D0")
    f.fill(circle(0, 0, 0.22), "#F7708A")


def hibiscus(f):
    _petals(f, 5, 0, 0, 0.5, 0.42, 0.5, "#F0404A", -90)
    f.line([(0, 0), (0.55, -0.55)], 0.07, "#FFE14A")
    f.dot(0.55, -0.55, 0.1, "#FFB21E")


def sunflower(f):
    _petals(f, 14, 0, 0, 0.68, 0.12, 0.3, "#FFC81E")
    f.fill(circle(0, 0, 0.48), "#7A4A22")
    for x, y in ring_of(6, 0, 0, 0.25) + [(0, 0)]:
        f.dot(x, y, 0.05, "#4A2A12")


def tulip(f):
    _stalk(f, 0.2, 1.0, leaf_at=0.75)
    f.fill(blob((-0.55, -0.75), (-0.2, -0.45), (0, -0.8), (0.2, -0.45), (0.55, -0.75),
                (0.55, 0.0), (0, 0.3), (-0.55, 0.0)), "#F0507A")


def rose(f):
    _stalk(f, 0.3, 1.0, leaf_at=0.65)
    f.fill(blob((-0.7, -0.4), (-0.2, -0.85), (0.3, -0.9), (0.75, -0.4), (0.55, 0.25), (0, 0.42),
                (-0.55, 0.25)), "#D8203A")
    f.mark(curve((-0.3, -0.3), (0, -0.55), (0.3, -0.35), (0.15, 0.0), (-0.2, -0.1), (0, -0.3)), 0.05,
           "#8A1020")
    f.mark(curve((-0.55, -0.05), (-0.2, 0.2), (0.5, 0.0)), 0.04, "#8A1020")


def lotus(f):
    for a, s in ((-50, 0.85), (50, 0.85), (-25, 0.95), (25, 0.95), (0, 1.0)):
        f.fill(move(blob((0, 0.3), (0.3, -0.2), (0, -0.75), (-0.3, -0.2)), 0, 0.3, s, a), "#F7A8D0")
    f.fill(ellipse(0, 0.65, 0.95, 0.18), "#4FA83A")


def lavender(f):
    for x, h in ((-0.35, -0.6), (0.0, -0.95), (0.35, -0.65)):
        f.line([(x * 0.3, 1.0), (x, h + 0.5)], 0.07, "#4FA83A")
        for k in range(5):
            y = h + k * 0.16
            f.fill(ellipse(x + (0.06 if k % 2 else -0.06), y, 0.1, 0.11), "#9A6AD8")


def sprout(f):
    f.fill(arc(0, 0.95, 0.75, 0.4, 180, 360), "#8A5A3B")
    f.line(curve((0, 0.6), (0, 0.1), (0, -0.1)), 0.1, "#4FA83A")
    leaf(f, 0, -0.1, 0.75, -40)
    leaf(f, 0, -0.05, 0.6, -150)


def clover(f):
    f.line(curve((0, 0.1), (0.15, 0.6), (0.35, 0.95)), 0.1, "#3F8F32")
    for a in (0, 90, 180, 270):
        f.fill(move(blob((0, 0), (0.45, -0.25), (0.35, -0.6), (0, -0.35), (-0.35, -0.6),
                         (-0.45, -0.25)), 0, -0.05, 1.0, a + 45), "#5DBB3F")


def maple_leaf(f):
    pts = [(0, -1.0), (0.18, -0.55), (0.45, -0.65), (0.38, -0.2), (0.9, -0.35), (0.75, 0.05),
           (0.95, 0.15), (0.45, 0.45), (0.5, 0.65), (0.05, 0.55), (0.05, 0.98), (-0.05, 0.98),
           (-0.05, 0.55), (-0.5, 0.65), (-0.45, 0.45), (-0.95, 0.15), (-0.75, 0.05), (-0.9, -0.35),
           (-0.38, -0.2), (-0.45, -0.65), (-0.18, -0.55)]
    f.fill(pts, "#E8502A")
    f.mark([(0, -0.6), (0, 0.6)], 0.04, "#A8301A")


def cactus(f):
    f.fill([(-0.55, 0.55), (0.55, 0.55), (0.45, 1.0), (-0.45, 1.0)], "#D8703A")
    f.line(curve((-0.25, 0.1), (-0.6, 0.05), (-0.6, -0.35)), 0.22, "#4FB04A")
    f.line(curve((0.25, -0.1), (0.6, -0.15), (0.6, -0.55)), 0.22, "#4FB04A")
    f.fill(rrect(-0.27, -0.95, 0.27, 0.6, 0.27), "#5DBB3F")
    f.fill(circle(0, -0.95, 0.12), "#F780B4")


def palm(f):
    f.line(curve((0.15, 1.0), (0.2, 0.3), (0, -0.35)), 0.18, "#A8743A")
    for a in (-160, -120, -60, -20, 20, 200):
        f.fill(move(blob((0, 0), (0.4, -0.15), (0.85, 0.05), (0.4, 0.08)), 0, -0.4, 1.0, a),
               "#4FB04A")
    f.fill(circle(-0.1, -0.3, 0.1), "#7A4A22")
    f.fill(circle(0.1, -0.28, 0.1), "#7A4A22")


def pine(f):
    f.fill(rrect(-0.12, 0.6, 0.12, 1.0, 0.03), "#8A5A3B")
    for y, w in ((0.7, 0.8), (0.2, 0.62), (-0.3, 0.45)):
        f.fill([(0, y - 0.7), (w, y), (-w, y)], "#2E8A4A")


def oak(f):
    f.fill([(-0.15, 0.2), (0.15, 0.2), (0.2, 1.0), (-0.2, 1.0)], "#8A5A3B")
    f.fill(blob((-0.9, 0.1), (-0.85, -0.6), (-0.3, -1.0), (0.45, -0.95), (0.95, -0.45), (0.8, 0.2),
                (0.2, 0.4), (-0.4, 0.4)), "#5DBB3F")
    for x, y in ((-0.4, -0.3), (0.3, -0.5), (0.4, 0.05)):
        f.dot(x, y, 0.09, "#E8303A")


def potted_plant(f):
    for a in (-140, -100, -60, -30, -160):
        leaf(f, 0, 0.05, 0.85, a, "#4FB04A", vein=False)
    f.fill([(-0.55, 0.05), (0.55, 0.05), (0.4, 0.95), (-0.4, 0.95)], "#E8783A")
    f.fill(rrect(-0.62, 0.0, 0.62, 0.2, 0.05), "#D8682A")


def bamboo(f):
    for x, y0 in ((-0.35, -0.95), (0.3, -0.7)):
        f.fill(rrect(x - 0.15, y0, x + 0.15, 1.0, 0.05), "#8CCB4A")
        for y in (y0 + 0.45, y0 + 1.0):
            f.mark([(x - 0.15, y), (x + 0.15, y)], 0.05, "#4E8A2A")
    leaf(f, -0.2, -0.4, 0.6, -20, "#5DBB3F")
    leaf(f, 0.45, 0.1, 0.55, -10, "#5DBB3F")


def wheat(f):
    f.line(curve((0, 1.0), (0, 0.3), (0.0, -0.3)), 0.07, "#C8963A")
    for k in range(5):
        y = -0.85 + k * 0.25
        for sx in (-1, 1):
            f.fill(ellipse(sx * 0.16, y + 0.1, 0.11, 0.2, sx * 30), "#F2C25A")
    f.fill(ellipse(0, -0.95, 0.1, 0.18), "#F2C25A")


def daisy(f):
    _petals(f, 12, 0, 0, 0.55, 0.14, 0.38, "#FFFFFF")
    f.fill(circle(0, 0, 0.3), "#FFC81E")


def calla(f):
    _stalk(f, 0.1, 1.0)
    f.fill(blob((-0.45, 0.25), (-0.55, -0.5), (0.1, -1.0), (0.7, -0.9), (0.3, -0.5), (0.3, 0.25)),
           "#FBF8F2")
    f.line([(-0.05, 0.0), (0.05, -0.45)], 0.12, "#FFC81E")


def poppy(f):
    _stalk(f, 0.4, 1.0)
    f.fill(blob((-0.9, -0.1), (-0.6, -0.85), (0, -0.6), (0.6, -0.85), (0.9, -0.1), (0.5, 0.5),
                (-0.5, 0.5)), "#F03A2A")
    f.fill(circle(0, -0.1, 0.22), "#2E2A33")


def daffodil(f):
    _petals(f, 6, 0, 0, 0.52, 0.3, 0.42, "#FFE14A", -90)
    f.fill(star(0, 0, 0.4, 0.32, 8), "#FF9A1E")
    f.fill(circle(0, 0, 0.2), "#E8781A", ol=False)


def bluebell(f):
    f.line(curve((-0.6, 1.0), (-0.3, -0.4), (0.2, -0.9), (0.7, -0.7)), 0.07, "#4FA83A")
    for x, y in ((-0.2, -0.3), (0.3, -0.45), (0.72, -0.35)):
        f.fill(blob((x - 0.2, y), (x - 0.15, y + 0.45), (x - 0.25, y + 0.55), (x + 0.25, y + 0.55),
                    (x + 0.15, y + 0.45), (x + 0.2, y)), "#5A7AF0")


def dandelion(f):
    f.line([(0, 0.2), (0, 1.0)], 0.08, "#6FAE4A")
    for i in range(20):
        a = math.radians(360 * i / 20)
        f.line([(0, -0.3), (0.65 * math.cos(a), -0.3 + 0.65 * math.sin(a))], 0.03, "#FBF8F2")
        f.fill(circle(0.7 * math.cos(a), -0.3 + 0.7 * math.sin(a), 0.07), "#FBF8F2")
    f.fill(circle(0, -0.3, 0.12), "#C8C0A8")


def morning_glory(f):
    f.fill(blob(*poly_n(0, 0, 1.0, 5)), "#6A7AF0")
    f.fill(star(0, 0, 0.7, 0.2, 5), "#9AA8F8", ol=False)
    f.fill(circle(0, 0, 0.25), "#FFFFFF", ol=False)


def fern(f):
    f.line(curve((-0.2, 1.0), (0.1, 0.2), (0.0, -0.5), (-0.35, -0.85)), 0.07, "#3F8F32")
    pts = curve((-0.2, 1.0), (0.1, 0.2), (0.0, -0.5), (-0.35, -0.85))
    for k in range(3, len(pts) - 6, 7):
        x, y = pts[k]
        s = 0.25 + 0.35 * k / len(pts) * 0 + 0.3 * (1 - k / len(pts))
        leaf(f, x, y, s, 10, "#5DBB3F", vein=False)
        leaf(f, x, y, s, 170, "#5DBB3F", vein=False)


def succulent(f):
    for r, c in ((0.75, "#7AB89A"), (0.5, "#8ECBA8"), (0.25, "#A8DCBE")):
        for i in range(7):
            a = -90 + 360 * i / 7 + r * 40
            f.fill(move(blob((0, 0), (0.25, -0.35), (0, -1.0), (-0.25, -0.35)), 0, 0.15, r * 1.15, a + 90), c)


def pinecone(f):
    f.fill(ellipse(0, 0.1, 0.6, 0.9), "#A8743A")
    f.clip = ellipse(0, 0.1, 0.6, 0.9)
    for y in (-0.5, -0.15, 0.2, 0.55):
        for x in (-0.45, 0, 0.45):
            f.spot(arc(x + (0.22 if y in (-0.15, 0.55) else 0), y, 0.25, 0.2, 0, 180, 10), "#7A4A22")
    f.clip = None
    leaf(f, 0.0, -0.75, 0.4, -60, vein=False)


def holly(f):
    for a in (-150, -30):
        pts = move([(0, 0), (0.2, -0.22), (0.4, -0.1), (0.55, -0.3), (0.75, -0.12), (1.0, 0.0),
                    (0.75, 0.12), (0.55, 0.3), (0.4, 0.1), (0.2, 0.22)], 0, 0.1, 1.0, a)
        f.fill(pts, "#2E8A4A")
    for x, y in ((-0.2, 0.25), (0.2, 0.25), (0, 0.55)):
        f.fill(circle(x, y, 0.22), "#E8303A")


def forget_me_not(f):
    for x, y, s in ((-0.45, -0.35, 0.5), (0.45, -0.3, 0.45), (0.0, 0.42, 0.55)):
        for i in range(5):
            a = -90 + 72 * i
            f.fill(circle(x + s * 0.5 * math.cos(math.radians(a)),
                          y + s * 0.5 * math.sin(math.radians(a)), s * 0.36), "#7AB8F2")
        f.fill(circle(x, y, s * 0.22), "#FFE14A", ol=False)


def carnation(f):
    _stalk(f, 0.3, 1.0, leaf_at=0.7)
    f.fill([(-0.2, 0.05), (0.2, 0.05), (0.1, 0.4), (-0.1, 0.4)], "#4FA83A")
    f.fill(star(0, -0.45, 0.72, 0.58, 11) [:12] + [(0.55, 0.05), (-0.55, 0.05)], "#F26A9A")


FLOWERS = (
    ("cherry blossom", blossom), ("hibiscus", hibiscus), ("sunflower", sunflower), ("tulip", tulip),
    ("rose", rose), ("lotus", lotus), ("lavender", lavender), ("sprout", sprout),
    ("four-leaf clover", clover), ("maple leaf", maple_leaf), ("cactus", cactus), ("palm", palm),
    ("pine tree", pine), ("oak tree", oak), ("potted plant", potted_plant), ("bamboo", bamboo),
    ("wheat", wheat), ("daisy", daisy), ("calla lily", calla), ("poppy", poppy),
    ("daffodil", daffodil), ("bluebell", bluebell), ("dandelion", dandelion),
    ("morning glory", morning_glory), ("fern", fern), ("succulent", succulent),
    ("pinecone", pinecone), ("holly", holly), ("forget-me-not", forget_me_not),
    ("carnation", carnation),
)
THEMES["Flowers"] = FLOWERS


for _name, _theme in THEMES.items():
    assert len(_theme) == 30 and len({s for s, _ in _theme}) == 30, _name
_all = [s for _theme in THEMES.values() for s, _ in _theme]
assert len(_all) == len(set(_all)), "a subject is in two skins"
