"""Skin pictures for the shop and the try-out offer.

Image/SkinItems/{id+1}: a framed card, 240x300, with the skin's name, its
background colours and three of its tiles. Image/TryOutSkin/{id+1}: a
600x500 preview, a small two-layer board of the skin's tiles (the lower
layer covered) on its background.
"""

from PIL import Image, ImageDraw

import cards
import draw
from draw import SS, rgba, shade

ITEM_W, ITEM_H = 240, 300
TRY_W, TRY_H = 600, 500


def _bg_crop(bg, w, h):
    """The middle of a background, scaled to cover w x h."""
    s = max(w / bg.width, h / bg.height) * 1.6
    big = bg.resize((round(bg.width * s), round(bg.height * s)), Image.LANCZOS)
    x0 = (big.width - w) // 2
    y0 = (big.height - h) // 2
    return big.crop((x0, y0, x0 + w, y0 + h)).convert("RGBA")


def _frame(w, h, skin, inner, radius, border):
    """inner (w x h RGBA) clipped to a rounded frame in the skin's colours."""
    S = SS
    big = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    outer = draw.rrect_mask(w * S, h * S, (0, 0, w * S - 1, h * S - 1), radius * S)
    draw.fill_mask(big, outer, skin.outline)
    b = border * S
    mid = draw.rrect_mask(w * S, h * S, (b * 0.45, b * 0.45, w * S - 1 - b * 0.45, h * S - 1 - b * 0.45),
                          radius * S - b * 0.45)
    draw.fill_mask_image(big, mid, draw.vgradient(w * S, h * S, shade(skin.edge, 0.35), skin.edge))
    frame = draw.down(big, (w, h))
    hole = draw.down(draw.rrect_mask(w * S, h * S, (b, b, w * S - 1 - b, h * S - 1 - b),
                                     radius * S - b).convert("RGBA"), (w, h)).getchannel("R")
    pic = inner.copy()
    pic.putalpha(hole)
    frame.alpha_composite(pic)
    return frame


def _label(im, text, cx, cy, size, skin):
    d = ImageDraw.Draw(im)
    draw.text_centered(d, (cx, cy), text, draw.font(size), (255, 255, 255, 255),
                       stroke=max(2, size // 8), stroke_fill=rgba(skin.outline))


def _scaled(tile, k):
    return tile.resize((round(tile.width * k), round(tile.height * k)), Image.LANCZOS)


def skin_item(skin, bg, tiles):
    """tiles: the skin's tile pictures by kind (1..30)."""
    w, h = ITEM_W, ITEM_H
    inner = _bg_crop(bg, w, h)
    # three tiles fanned out, the middle one in front
    k = 0.78
    picks = ((tiles[1], -12, -46, 18), (tiles[3], 12, 46, 18), (tiles[2], 0, 0, 0))
    for t, angle, dx, dy in picks:
        tt = _scaled(t, k).rotate(angle, resample=Image.BICUBIC, expand=True)
        sh = Image.new("RGBA", tt.size, (0, 0, 0, 0))
        sh.putalpha(tt.getchannel("A").point(lambda v: v * 70 // 255))
        x = w // 2 + dx - tt.width // 2
        y = 158 + dy - tt.height // 2
        inner.alpha_composite(sh, (x + 3, y + 5))
        inner.alpha_composite(tt, (x, y))
    _label(inner, skin.name, w / 2, 44, 28, skin)
    return _frame(w, h, skin, inner, 26, 8)


def try_out(skin, bg, tiles, cover):
    w, h = TRY_W, TRY_H
    inner = _bg_crop(bg, w, h)
    k = 0.85
    tw, th = round(cards.TILE_W * k), round(cards.TILE_H * k)
    step_x, step_y = tw + 4, round(cards.FACE_H * k) + 6
    cols, rows = 5, 3
    ox = (w - (cols * step_x - 4)) // 2
    oy = 112
    kinds = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)
    cov = _scaled(cover, k)
    # lower layer, covered
    for i in range(cols * rows):
        x, y = ox + (i % cols) * step_x, oy + (i // cols) * step_y
        inner.alpha_composite(_scaled(tiles[kinds[i]], k), (x, y))
        inner.alpha_composite(cov, (x, y))
    # upper layer, half a tile across and down, free
    kinds2 = (16, 17, 18, 19, 20, 21, 22, 23)
    for i in range((cols - 1) * (rows - 1)):
        x = ox + step_x // 2 + (i % (cols - 1)) * step_x
        y = oy + step_y // 2 + (i // (cols - 1)) * step_y
        t = _scaled(tiles[kinds2[i]], k)
        sh = Image.new("RGBA", t.size, (0, 0, 0, 0))
        sh.putalpha(t.getchannel("A").point(lambda v: v * 80 // 255))
        inner.alpha_composite(sh, (x + 2, y + 5))
        inner.alpha_composite(t, (x, y))
    _label(inner, skin.name, w / 2, 58, 46, skin)
    return _frame(w, h, skin, inner, 36, 10)
