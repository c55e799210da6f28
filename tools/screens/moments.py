"""Keeps the moment screenshots and writes their page, a table of each moment before and after.

    moments.py SHOTS_DIR OUT_DIR SET SCRIPT...

SHOTS_DIR holds one folder a size (540x960, 1080x1920) of the shots the scripts wrote; SET is
`after` (this tree) or `before` (a build of the commit before the effects work). Each
`screenshot NAME.png` line of a script is one moment; the comment lines right above it name
it (`# moment: ...`) and say what the work changed (`# changed: ...`). The pictures go to
OUT_DIR/SET/SIZE/NAME.png as palette PNGs made by pngquant (and optipng where it is installed);
a file is rewritten only when its bytes change, so a second run of the same build leaves git
clean. Run by moments.sh, which plays the scripts first.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

sys.dont_write_bytecode = True  # keep the source folder clean
from page import WriteIfChanged  # noqa: E402

SIZES = ("540x960", "1080x1920")
SETS = ("before", "after")


def Moments(script):
    """(file name, moment, what changed) for every screenshot line of a script."""
    moment, changed = [], []
    target = None
    with open(script, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("#"):
                text = line[1:].strip()
                if text.startswith("moment:"):
                    target = moment
                    text = text[len("moment:"):].strip()
                elif text.startswith("changed:"):
                    target = changed
                    text = text[len("changed:"):].strip()
                if target is not None:
                    target.append(text)
                continue
            words = line.split()
            if len(words) == 2 and words[0] == "screenshot":
                if not moment or not changed:
                    sys.exit(f"{script}: {words[1]} needs '# moment:' and '# changed:' lines above it")
                yield words[1], " ".join(moment), " ".join(changed)
            moment, changed, target = [], [], None


def Squeeze(source, target):
    """A palette copy of the screenshot made by pngquant at a quality that keeps every colour a
    player sees (a plain median cut greys small areas such as a tile's grapes), then optipng."""
    if not shutil.which("pngquant"):
        sys.exit("moments.py: pngquant is needed (apt-get install pngquant)")
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "shot.png")
        with Image.open(source) as image:
            image.convert("RGB").save(path, "PNG")
        subprocess.run(["pngquant", "--quality", "90-100", "--speed", "1", "--nofs", "--strip",
                        "--force", "--output", path, path], check=True)
        if shutil.which("optipng"):
            subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", path], check=True)
        with open(path, "rb") as f:
            WriteIfChanged(target, f.read())


def Cell(out, which, name):
    """The 540x960 picture as a thumbnail, and a link to each size."""
    small, large = (os.path.join(which, size, name) for size in SIZES)
    if not os.path.exists(os.path.join(out, small)):
        return "(not shot)"
    cell = f'<img src="{small}" width="135" alt="{which}">'
    links = [f'<a href="{path}">{size}</a>' for size, path in zip(SIZES, (small, large)) if os.path.exists(os.path.join(out, path))]
    return cell + "<br>" + " ".join(links)


def main():
    if len(sys.argv) < 5 or sys.argv[3] not in SETS:
        sys.exit(__doc__)
    shots, out, which = sys.argv[1:4]
    scripts = sys.argv[4:]
    rows = [row for script in scripts for row in Moments(script)]
    names = [name for name, _, _ in rows]
    if len(set(names)) != len(names):
        sys.exit("two screenshot lines write the same file")
    for size in SIZES:
        folder = os.path.join(out, which, size)
        os.makedirs(folder, exist_ok=True)
        for name in names:
            source = os.path.join(shots, size, name)
            if not os.path.exists(source):
                sys.exit(f"{name} was not written at {size}")
            Squeeze(source, os.path.join(folder, name))
        for stale in sorted(set(os.listdir(folder)) - set(names)):
            if stale.endswith(".png"):
                os.remove(os.path.join(folder, stale))
    commit_file = os.path.join(out, "before", "COMMIT")
    commit = open(commit_file, encoding="utf-8").read().strip() if os.path.exists(commit_file) else "(not made yet)"
    lines = [
        "# Moments, before and after",
        "",
        "Each moment the game celebrates or a state it shows, as it looked before the effects and",
        f"visible-state work (`before/`, the game at commit `{commit}`, shot once) and as this tree",
        "shows it (`after/`), at 540x960 and at 1080x1920 (the thumbnail is the 540x960 picture; the",
        "links under it open each size whole). The scripts are `tools/screens/moments/*.tts`, played",
        "headless on seed 7 and a fixed date; `bash tools/screens/moments.sh [BUILD_DIR]` re-makes",
        "`after/` and this page from a build. `before/` was made by the same scripts on a build of",
        "that commit:",
        "`bash tools/screens/moments.sh OLD_BUILD_DIR before`. No test compares these pictures.",
        "",
        "| moment | before | after | what changed |",
        "| --- | --- | --- | --- |",
    ]
    for name, moment, changed in rows:
        lines.append(f"| {moment} (`{name}`) | {Cell(out, 'before', name)} | {Cell(out, 'after', name)} | {changed} |")
    lines.append("")
    with open(os.path.join(out, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    total = sum(os.path.getsize(os.path.join(out, which, s, n)) for s in SIZES for n in names)
    print(f"{len(rows)} moments x {len(SIZES)} sizes in {os.path.join(out, which)}, {total // 1024} KB")


if __name__ == "__main__":
    main()
