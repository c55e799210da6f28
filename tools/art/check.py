#!/usr/bin/python3
"""Fails when a shipped picture is not what its generator makes.

    /usr/bin/python3 tools/art/check.py [--jobs N] [--keep DIR] [--only SCRIPT...]

Runs every generator of this folder in a scratch copy of it, whose resources/Image/
starts empty (the fonts are the shipped ones), and compares what they make with
resources/Image/: a file that differs, a file made that is not shipped, and a shipped
file that no generator makes (but the hand-written ones below) each fail the check.
The sprite tables (README.md) count as made files. Nothing in the repository is written.
--keep DIR leaves the copy in DIR, to look at what was made. --only runs the scripts
named and compares the folders of resources/Image/ they write; --shipped DIR compares
with DIR instead of resources/Image/ (both for the check's own test).
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
IMAGES = os.path.join(ROOT, "resources", "Image")

# Scripts of this folder run as programs that make no shipped picture.
NOT_GENERATORS = {
    "check.py": "this check",
    "apart.py": "the check that a skin's tiles look apart",
    "uikit_preview.py": "writes a page of the kit to look at, where it is told",
}
# A generator that reads pictures another one makes runs after it.
AFTER = {
    "wheel.py": ["tiles.py"],  # the wheel's sectors show the reward icons
}
# Files under resources/Image/ that are written by hand.
HAND_WRITTEN = {
    "LICENSES.md": "where the pictures come from",
}


def generators():
    """Every script here that runs as a program, but the ones that make nothing shipped."""
    found = []
    for name in sorted(os.listdir(HERE)):
        if not name.endswith(".py") or name in NOT_GENERATORS:
            continue
        with open(os.path.join(HERE, name)) as fh:
            if '__name__ == "__main__"' in fh.read():
                found.append(name)
    return found


def files_under(folder):
    out = set()
    for base, _, names in os.walk(folder):
        for name in names:
            out.add(os.path.relpath(os.path.join(base, name), folder))
    return out


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def run_all(scratch, names, jobs):
    """Runs the generators, each as soon as the ones it reads from are done. Returns the
    names that failed, with their output."""
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    # Longest first: the big ones set the time of the whole run.
    names = sorted(names, key=lambda n: -os.path.getsize(os.path.join(HERE, n)))
    done, failed, running = set(), {}, {}

    def start(name):
        script = os.path.join(scratch, "tools", "art", name)
        t0 = time.monotonic()
        proc = subprocess.run([sys.executable, script], cwd=scratch, env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return name, proc.returncode, proc.stdout, time.monotonic() - t0

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        waiting = list(names)
        while waiting or running:
            for name in list(waiting):
                needs = [n for n in AFTER.get(name, []) if n in names]
                if any(n in failed for n in needs):
                    waiting.remove(name)
                    failed[name] = "not run: %s failed\n" % ", ".join(needs)
                elif all(n in done for n in needs):
                    waiting.remove(name)
                    running[pool.submit(start, name)] = name
            finished, _ = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in finished:
                del running[future]
                name, rc, output, seconds = future.result()
                print("  %-12s %5.1f s%s" % (name, seconds, "" if rc == 0 else "  (exit %d)" % rc))
                if rc == 0:
                    done.add(name)
                else:
                    failed[name] = output
    return failed


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                    help="generators run side by side (default: one a processor)")
    ap.add_argument("--keep", metavar="DIR", help="make the copy in DIR (new or empty) and leave it")
    ap.add_argument("--only", nargs="+", metavar="SCRIPT", help="run only these generators")
    ap.add_argument("--shipped", metavar="DIR", default=IMAGES, help="the pictures to compare with")
    args = ap.parse_args()

    names = generators()
    if args.only:
        unknown = [n for n in args.only if n not in names]
        if unknown:
            raise SystemExit("check: no generator %s (there are: %s)" % (", ".join(unknown), ", ".join(names)))
        names = args.only
    shipped_dir = os.path.abspath(args.shipped)
    t0 = time.monotonic()
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        if os.listdir(args.keep):
            raise SystemExit("check: %s is not empty" % args.keep)
        scratch = os.path.abspath(args.keep)
    else:
        tmp = tempfile.TemporaryDirectory(prefix="tt-art-")
        scratch = tmp.name
    shutil.copytree(HERE, os.path.join(scratch, "tools", "art"),
                    ignore=shutil.ignore_patterns("__pycache__", "*.pyc"))
    os.makedirs(os.path.join(scratch, "resources", "Image"))
    os.symlink(os.path.join(ROOT, "resources", "Fonts"), os.path.join(scratch, "resources", "Fonts"))

    print("art check: %d generators, %d at a time" % (len(names), args.jobs))
    failed = run_all(scratch, names, max(1, args.jobs))
    for name, output in sorted(failed.items()):
        print("== %s failed:\n%s" % (name, output.rstrip()))

    made = files_under(os.path.join(scratch, "resources", "Image"))
    shipped = files_under(shipped_dir) - set(HAND_WRITTEN)
    if args.only:
        folders = {rel.split(os.sep)[0] for rel in made}
        shipped = {rel for rel in shipped if rel.split(os.sep)[0] in folders}
    differ = sorted(rel for rel in made & shipped
                    if not same_bytes(os.path.join(scratch, "resources", "Image", rel), os.path.join(shipped_dir, rel)))
    not_shipped = sorted(made - shipped)
    not_made = sorted(shipped - made) if not failed else []
    for title, rels in (("differ from what their generator makes", differ),
                        ("are made but not shipped", not_shipped),
                        ("are shipped but no generator makes them", not_made)):
        if rels:
            print("%d files under resources/Image/ %s:" % (len(rels), title))
            for rel in rels:
                print("  " + rel)
    ok = not (failed or differ or not_shipped or not_made)
    print("art check: %d files compared in %.0f s: %s" % (
        len(made), time.monotonic() - t0,
        "every one is its generator's" if ok else "re-make them (tools/art/README.md) and commit them"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
