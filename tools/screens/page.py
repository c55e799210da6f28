"""Scales the screenshots of the screen scripts down and writes the page that shows them.

    page.py SHOTS_DIR OUT_DIR PAGE SCRIPT...

Each `screenshot NAME.png` line of a script is one screen; the comment lines right above it
are its caption. The screens are listed in the order of the scripts and of their lines.
Run by make.sh, which plays the scripts first.
"""
import io
import os
import sys

from PIL import Image

# Half the game's 540x960 screenshot: enough to read a panel's texts, small enough for git.
SIZE = (270, 480)


def Screens(script):
    """(file name, caption) for every screenshot line of a script."""
    caption = []
    with open(script, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("#"):
                caption.append(line[1:].strip())
                continue
            words = line.split()
            if len(words) == 2 and words[0] == "screenshot":
                if not caption:
                    sys.exit(f"{script}: {words[1]} has no caption comment above it")
                yield words[1], " ".join(caption)
            caption = []


def Shrink(source, target):
    """Writes a smaller copy of the screenshot; the file is rewritten only when its bytes change."""
    with Image.open(source) as image:
        small = image.convert("RGB").resize(SIZE, Image.LANCZOS)
    # A palette of 256 colours keeps the flat panels sharp at about a third of the bytes.
    small = small.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    data = io.BytesIO()
    small.save(data, "PNG", optimize=True)
    WriteIfChanged(target, data.getvalue())


def WriteIfChanged(target, data):
    """Writes data to target unless the file already holds those bytes, so a second run of
    the same build leaves git clean."""
    if os.path.exists(target):
        with open(target, "rb") as f:
            if f.read() == data:
                return
    with open(target, "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    shots, out, page = sys.argv[1:4]
    scripts = sys.argv[4:]
    os.makedirs(out, exist_ok=True)
    rows = []
    for script in scripts:
        for name, caption in Screens(script):
            source = os.path.join(shots, name)
            if not os.path.exists(source):
                sys.exit(f"{script}: {name} was not written")
            Shrink(source, os.path.join(out, name))
            rows.append((name, caption))
    names = {name for name, _ in rows}
    if len(names) != len(rows):
        sys.exit("two screenshot lines write the same file")
    for stale in sorted(set(os.listdir(out)) - names):
        if stale.endswith(".png"):
            os.remove(os.path.join(out, stale))
    link = os.path.relpath(out, os.path.dirname(page))
    lines = [
        "# Every screen on view",
        "",
        "Each screen as a player meets it, played by the QA scripts in `tools/screens/` on a",
        "fixed seed and date (`bash tools/screens/make.sh` re-makes this page and the pictures).",
        "",
    ]
    for name, caption in rows:
        lines += [f"![{name}]({link}/{name})", "", f"{caption}", ""]
    with open(page, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    print(f"{len(rows)} screens in {out}, {sum(os.path.getsize(os.path.join(out, n)) for n in names) // 1024} KB")


if __name__ == "__main__":
    main()
