"""Drawing helpers shared by the art generators.

Everything with curves is drawn at SS times the final size and scaled
down with a Lanczos filter, which gives smooth edges from PIL's
aliased primitives. Files are written with fixed settings so a re-run
gives the same bytes.
"""

import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor

COMFORTAA_BOLD = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def font(size, path=COMFORTAA_BOLD):
    return ImageFont.truetype(path, size)


def rgba(c, a=255):
    """A colour as an RGBA tuple from '#rrggbb' or a 3/4-tuple."""
    if isinstance(c, str):
        c = c.lstrip("#")
        return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16), a)
    if len(c) == 3:
        return (c[0], c[1], c[2], a)
    return tuple(c)


def mix(c1, c2, t):
    a, b = rgba(c1), rgba(c2)
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


def shade(c, f):
    """Lighter (f > 0, towards white) or darker (f < 0, towards black)."""
    c = rgba(c)
    if f >= 0:
        return mix(c, (255, 255, 255, c[3]), f)
    return mix(c, (0, 0, 0, c[3]), -f)


def down(im, size):
    """Scale a supersampled RGBA picture down, premultiplied."""
    if im.mode == "RGBA":
        return im.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")
    return im.resize(size, Image.LANCZOS)


def canvas(w, h, fill=(0, 0, 0, 0)):
    return Image.new("RGBA", (w, h), fill)


def vgradient(w, h, top, bottom, mode="RGBA"):
    """Vertical gradient from top colour to bottom colour."""
    col = Image.new(mode, (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        c = mix(top, bottom, t)
        col.putpixel((0, y), c if mode == "RGBA" else c[:3])
    return col.resize((w, h), Image.NEAREST)


def rrect_mask(w, h, box, r):
    """An L mask holding a rounded rectangle."""
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle(box, r, fill=255)
    return m


def poly_mask(w, h, pts):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).polygon(pts, fill=255)
    return m


def fill_mask(im, mask, colour):
    """Paint a colour through a mask (the colour's own alpha scales it)."""
    c = rgba(colour)
    layer = Image.new("RGBA", im.size, c[:3] + (0,))
    a = mask if c[3] == 255 else mask.point(lambda v: v * c[3] // 255)
    layer.putalpha(a)
    im.alpha_composite(layer)


def fill_mask_image(im, mask, picture):
    """Paint a picture through a mask."""
    layer = picture.copy()
    layer.putalpha(ImageChops.multiply(picture.getchannel("A"), mask))
    im.alpha_composite(layer)


def ring_mask(mask, width):
    """The band of a mask's shape that lies within width pixels of its edge."""
    inner = mask.filter(ImageFilter.MinFilter(width * 2 + 1))
    return ImageChops.subtract(mask, inner)


def shadow(mask, blur, alpha, offset=(0, 0), colour=(0, 0, 0)):
    """A soft shadow layer, the size of the mask, moved by offset."""
    m = mask.point(lambda v: v * alpha // 255)
    if blur:
        m = m.filter(ImageFilter.GaussianBlur(blur))
    layer = Image.new("RGBA", mask.size, rgba(colour, 0))
    layer.putalpha(m)
    if offset == (0, 0):
        return layer
    moved = Image.new("RGBA", mask.size, (0, 0, 0, 0))
    moved.paste(layer, offset)
    return moved


def regular_polygon(cx, cy, r, n, rot=0.0):
    """Points of a regular polygon; rot in degrees, 0 puts a vertex on top."""
    pts = []
    for i in range(n):
        a = math.radians(rot - 90 + 360 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, r_in, n, rot=0.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot - 90 + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def text_centered(d, xy, text, fnt, fill, stroke=0, stroke_fill=None):
    """Text whose ink box is centred on xy."""
    box = d.textbbox((0, 0), text, font=fnt, stroke_width=stroke)
    x = xy[0] - (box[0] + box[2]) / 2
    y = xy[1] - (box[1] + box[3]) / 2
    d.text((x, y), text, font=fnt, fill=fill, stroke_width=stroke,
           stroke_fill=stroke_fill)


def save_png(im, path, palette=0):
    """Write a PNG with fixed settings. palette > 0 quantises to that many
    colours first (for large flat pictures such as backgrounds)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if palette:
        im = im.convert("RGB").quantize(colors=palette, method=Image.MEDIANCUT,
                                        dither=Image.Dither.NONE)
    im.save(path, format="PNG", optimize=True)
