#!/usr/bin/python3
"""Makes the game's pictures under resources/Image/.

    /usr/bin/python3 tools/art/tiles.py            write everything
    /usr/bin/python3 tools/art/tiles.py --check    compare with the files
    /usr/bin/python3 tools/art/tiles.py --sheet D  also write contact sheets to D

Writes the tiles of the seven skins (Skins/{skin}/cube_{kind}.png, kinds
1..30), each skin's background (Skins/{skin}/bg.png), the covered look
(Skins/cover.png), the reward badges, the reward icons, the skin shop and
try-out pictures and the flags. Same fonts, same bytes: nothing here
depends on the time or on an unseeded random source.
"""

import argparse
import hashlib
import io
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pinned  # noqa: F401,E402  (before numpy: the same bytes on every processor)
from PIL import Image  # noqa: E402

import backgrounds  # noqa: E402
import cards  # noqa: E402
import apart  # noqa: E402
import faces  # noqa: E402
import flags  # noqa: E402
import gems  # noqa: E402
import icons  # noqa: E402
import previews  # noqa: E402
import themes  # noqa: E402
from skins import GEMS, KINDS, SKINS  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Image"))
BG_PALETTE = 256          # backgrounds are flat enough for one palette
BG_LIMIT = 400 * 1024


def symbol(skin, kind):
    box = cards.SYMBOL_BOX
    if skin.symbols is GEMS:
        return gems.gem(kind - 1, box)
    face = faces.Face()
    themes.THEMES[skin.name][kind - 1][1](face)
    return faces.render(face, box)


def build():
    """Every picture, as {path under Image/: (PIL image, palette colours)}."""
    out = {}
    cover = cards.cover()
    out["Skins/cover.png"] = (cover, 0)
    for skin in SKINS:
        base = cards.card(skin)
        syms = {k: symbol(skin, k) for k in KINDS}
        tiles = {k: cards.place_symbol(base, syms[k]) for k in KINDS}
        for k in KINDS:
            out["Skins/%d/cube_%d.png" % (skin.id, k)] = (tiles[k], 0)
        bg = backgrounds.background(skin)
        out["Skins/%d/bg.png" % skin.id] = (bg, BG_PALETTE)
        out["SkinItems/%d.png" % (skin.id + 1)] = (previews.skin_item(skin, bg, tiles), 0)
        out["TryOutSkin/%d.png" % (skin.id + 1)] = (previews.try_out(skin, bg, tiles, cover), 0)
        bad = apart.report(skin.name, [tiles[k] for k in KINDS])
        if bad:
            view, a, b, d = bad[0]
            raise SystemExit("skin %s: kinds %d and %d look alike in %s" % (skin.name, a, b, view))
    for name, fn in icons.REWARD_ICONS.items():
        out["RewardIcon/%s.png" % name] = (fn(), 0)
    # The coin and the cash note stand large on the bonus and level-passed panels (up to
    # 230 canvas units): a copy at twice the pixels keeps them sharp at 1080x1920.
    for name in icons.LARGE_ICONS:
        out["RewardIcon/%s@2x.png" % name] = (icons.REWARD_ICONS[name](2 * icons.ICON), 0)
    for name, fn in icons.BADGES.items():
        out["RewardIcon/%s.png" % name] = (fn(), 0)
    for code in flags.FLAGS:
        out["NationalFlag/%s.png" % code] = (flags.flag(code), 0)
    return out


def encode(im, palette):
    buf = io.BytesIO()
    if palette:
        im = im.convert("RGB").quantize(colors=palette, method=Image.MEDIANCUT,
                                        dither=Image.Dither.NONE)
    im.save(buf, format="PNG", optimize=True)
    return buf.getvalue()


def check_sizes(files):
    tile_sizes = {files[p][0].size for p in files if "/cube_" in p}
    assert tile_sizes == {(cards.TILE_W, cards.TILE_H)}, tile_sizes
    assert files["Skins/cover.png"][0].size == (cards.TILE_W, cards.TILE_H)
    for skin in SKINS:
        assert files["Skins/%d/bg.png" % skin.id][0].size == (backgrounds.BG_W, backgrounds.BG_H)


def contact_sheets(files, folder):
    """All thirty tiles of each skin on a slice of its background, with
    covered copies of the first row, and one sheet of icons and flags."""
    os.makedirs(folder, exist_ok=True)
    tw, th = cards.TILE_W, cards.TILE_H
    cover = files["Skins/cover.png"][0]
    for skin in SKINS:
        bg = files["Skins/%d/bg.png" % skin.id][0]
        w, h = 10 * (tw + 10) + 20, 4 * (th + 8) + 30
        sheet = bg.crop((0, 600, w, 600 + h)).convert("RGBA") if bg.width >= w else \
            bg.resize((w, h)).convert("RGBA")
        for k in KINDS:
            x = 15 + (k - 1) % 10 * (tw + 10)
            y = 12 + (k - 1) // 10 * (th + 8)
            sheet.alpha_composite(files["Skins/%d/cube_%d.png" % (skin.id, k)][0], (x, y))
        for k in range(1, 11):
            x = 15 + (k - 1) * (tw + 10)
            y = 12 + 3 * (th + 8)
            sheet.alpha_composite(files["Skins/%d/cube_%d.png" % (skin.id, k)][0], (x, y))
            sheet.alpha_composite(cover, (x, y))
        sheet.save(os.path.join(folder, "skin_%d.png" % skin.id))
    misc = Image.new("RGBA", (1300, 1000), (200, 200, 205, 255))
    x = 10
    for name in list(icons.REWARD_ICONS) + list(icons.BADGES):
        im = files["RewardIcon/%s.png" % name][0]
        misc.alpha_composite(im, (x, 10))
        x += im.width + 20
    for i, code in enumerate(flags.FLAGS):
        misc.alpha_composite(files["NationalFlag/%s.png" % code][0], (10 + i * 106, 160))
    # a tile of each skin with its reward badges on the top right corner
    for s in SKINS:
        tile = files["Skins/%d/cube_%d.png" % (s.id, 7)][0].copy()
        badge = files["RewardIcon/%s.png" % ("badge_coin" if s.id % 2 else "badge_cash")][0]
        x, y = 10 + s.id * 150, 260
        misc.alpha_composite(tile, (x, y))
        misc.alpha_composite(badge, (x + cards.TILE_W - badge.width + 10, y - 10))
    misc.save(os.path.join(folder, "misc.png"))
    tries = Image.new("RGBA", (3 * 610 + 10, 3 * 510 + 10), (200, 200, 205, 255))
    for i in range(7):
        tries.alpha_composite(files["TryOutSkin/%d.png" % (i + 1)][0],
                              (10 + i % 3 * 610, 10 + i // 3 * 510))
    tries.save(os.path.join(folder, "tryout.png"))
    items = Image.new("RGBA", (7 * 250 + 10, 320), (200, 200, 205, 255))
    for i in range(7):
        items.alpha_composite(files["SkinItems/%d.png" % (i + 1)][0], (10 + i * 250, 10))
    items.save(os.path.join(folder, "skinitems.png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    ap.add_argument("--check", action="store_true",
                    help="do not write; fail if a file differs from what would be written")
    ap.add_argument("--sheet", metavar="DIR", help="also write contact sheets to DIR")
    args = ap.parse_args()

    files = build()
    check_sizes(files)
    total = 0
    differ = []
    for rel in sorted(files):
        im, palette = files[rel]
        data = encode(im, palette)
        # a second encoding must give the same bytes
        assert encode(im, palette) == data, rel
        if rel.endswith("/bg.png") and len(data) > BG_LIMIT:
            raise SystemExit("%s is %d KB, over the limit" % (rel, len(data) // 1024))
        total += len(data)
        path = os.path.join(ROOT, rel)
        if args.check:
            old = open(path, "rb").read() if os.path.exists(path) else b""
            if old != data:
                differ.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if not os.path.exists(path) or open(path, "rb").read() != data:
            with open(path, "wb") as f:
                f.write(data)
    print("%d pictures, %.2f MB" % (len(files), total / 1e6))
    if args.sheet:
        contact_sheets(files, args.sheet)
    if differ:
        print("differ from the generator: " + ", ".join(differ))
        sys.exit(1)


if __name__ == "__main__":
    main()
