"""Symbols from the colour emoji font, cut to their visible pixels.

Noto Color Emoji is a bitmap font with one strike (109 px, glyphs about
136x128). We draw a glyph at that size, crop it to its opaque pixels and
scale it down with a Lanczos filter so small tiles stay crisp.
"""

from functools import lru_cache

from PIL import Image, ImageDraw, ImageFont

FONT_PATH = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
STRIKE = 109


@lru_cache(maxsize=1)
def _font():
    return ImageFont.truetype(FONT_PATH, STRIKE)


@lru_cache(maxsize=None)
def glyph(text):
    """The glyph (or emoji sequence) at the font's native size, cropped."""
    font = _font()
    im = Image.new("RGBA", (STRIKE * 4, STRIKE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((STRIKE // 2, STRIKE // 4), text, font=font,
                            embedded_color=True)
    box = im.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
    if box is None:
        raise ValueError("emoji %r draws nothing" % text)
    return im.crop(box)


def fit(text, w, h):
    """The glyph scaled to fit a w x h box, keeping its proportions."""
    g = glyph(text)
    s = min(w / g.width, h / g.height)
    size = (max(1, round(g.width * s)), max(1, round(g.height * s)))
    # Resize premultiplied so transparent edges do not pick up dark fringes.
    return g.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


def is_single_glyph(text):
    """False when the font has no emoji for the text (it falls back to
    separate glyphs or an empty box), judged by the drawn width."""
    g = glyph(text)
    return g.width <= 140 and g.height <= 140
