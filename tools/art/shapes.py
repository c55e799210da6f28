"""Outlined, softly shaded shapes for icons, badges and previews.

A shape is an L mask at the supersampled size. `outlined` gives it a dark
outline (the mask grown by the outline width), a top-to-bottom gradient
fill and a glossy highlight on its upper part, the casual look of the
reward icons.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw
from draw import rgba, shade


def grow(mask, px):
    """The mask grown by px pixels (round-ish, by repeated 3x3 steps)."""
    m = mask
    step = 9
    while px > 0:
        k = min(px, step // 2)
        m = m.filter(ImageFilter.MaxFilter(2 * k + 1))
        px -= k
    return m


def shrink(mask, px):
    m = mask
    while px > 0:
        k = min(px, 4)
        m = m.filter(ImageFilter.MinFilter(2 * k + 1))
        px -= k
    return m


def outlined(im, mask, top, bottom, outline, width, gloss=0.45, shadow=True):
    """Paint mask on im: drop shadow, outline, gradient fill, highlight."""
    w, h = im.size
    ring = grow(mask, width)
    if shadow:
        sh = Image.new("L", (w, h), 0)
        sh.paste(ring, (0, width // 2 + 2))
        draw.fill_mask(im, sh.point(lambda v: v * 60 // 255), (0, 0, 0))
    draw.fill_mask(im, ring, outline)
    draw.fill_mask_image(im, mask, _gradient_in(mask, top, bottom))
    if gloss:
        box = mask.getbbox()
        if box:
            x0, y0, x1, y1 = box
            hi = Image.new("L", (w, h), 0)
            ImageDraw.Draw(hi).ellipse((x0 - (x1 - x0) * 0.1, y0 - (y1 - y0) * 0.35,
                                        x1 + (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.5), fill=255)
            hi = ImageChops.multiply(hi, shrink(mask, max(1, width // 2)))
            hi = hi.filter(ImageFilter.GaussianBlur(width * 0.6))
            draw.fill_mask(im, hi.point(lambda v: int(v * gloss)), (255, 255, 255))


def _gradient_in(mask, top, bottom):
    """A vertical gradient spanning the mask's own height."""
    w, h = mask.size
    box = mask.getbbox() or (0, 0, w, h)
    g = Image.new("RGBA", (w, h), rgba(top))
    band = draw.vgradient(w, max(1, box[3] - box[1]), top, bottom)
    g.paste(band, (0, box[1]))
    ImageDraw.Draw(g).rectangle((0, box[3], w, h), fill=rgba(bottom))
    return g


def mask_of(size, fn):
    """A new mask drawn by fn(ImageDraw)."""
    m = Image.new("L", size, 0)
    fn(ImageDraw.Draw(m))
    return m


def union(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def minus(a, b):
    return ImageChops.subtract(a, b)
