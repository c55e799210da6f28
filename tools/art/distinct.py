"""A check that the thirty symbols of a skin differ at a glance.

Colour is thrown away (symbols are compared in grey, as a player who
cannot tell red from green might see them) and each symbol is reduced to
a small picture. Two symbols whose small grey pictures and outlines are
both close would be hard to tell apart; the check reports the closest
pairs of every skin and fails when any pair is closer than the limit.
"""

import itertools

from PIL import Image

GRID = 20          # symbols are compared at GRID x GRID
LIMIT = 0.085      # smallest allowed distance (0 same, 1 opposite)


def _features(sym, face):
    bg = Image.new("RGBA", sym.size, face)
    bg.alpha_composite(sym)
    # pad to a square so proportions count
    side = max(sym.size)
    sq = Image.new("RGBA", (side, side), face)
    sq.paste(bg, ((side - sym.width) // 2, (side - sym.height) // 2))
    grey = sq.convert("L").resize((GRID, GRID), Image.BOX)
    a = Image.new("L", (side, side), 0)
    a.paste(sym.getchannel("A"), ((side - sym.width) // 2, (side - sym.height) // 2))
    shape = a.resize((GRID, GRID), Image.BOX)
    return list(grey.getdata()), list(shape.getdata())


def distance(fa, fb):
    ga, sa = fa
    gb, sb = fb
    n = len(ga)
    dg = sum(abs(x - y) for x, y in zip(ga, gb)) / (255.0 * n)
    ds = sum(abs(x - y) for x, y in zip(sa, sb)) / (255.0 * n)
    return 0.5 * dg + 0.5 * ds


def closest_pairs(symbols, face, count=5):
    """The count closest pairs (distance, i, j) among the symbols."""
    feats = [_features(s, face) for s in symbols]
    pairs = [(distance(feats[i], feats[j]), i, j)
             for i, j in itertools.combinations(range(len(feats)), 2)]
    pairs.sort()
    return pairs[:count]
