#!/usr/bin/python3
"""Makes every sound of the game from nothing but code and writes them as OGG Vorbis into
resources/Sound/: the eleven effects (named like the effect list) and BGM1..BGM5.

    /usr/bin/python3 tools/sound/synth.py            # write all, then measure them
    /usr/bin/python3 tools/sound/synth.py --check    # fail if a file is not what it makes
    /usr/bin/python3 tools/sound/synth.py GetCoin    # write just the named sounds

Deterministic: fixed seeds and a fixed Ogg stream serial per file, and numpy held to the
same vector code on every processor (tools/art/pinned.py)."""
import argparse
import os
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.join(HERE, '..', 'art'))

import pinned  # noqa: F401,E402  (before numpy)
import numpy as np  # noqa: E402

import effects  # noqa: E402
import music  # noqa: E402
from dsp import normalise, read_ogg, write_ogg  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, '..', '..', 'resources', 'Sound'))

EFFECT_PEAK_DB = -1.0
MUSIC_PEAK_DB = -6.0
EFFECT_QUALITY = 4
MUSIC_QUALITY = 3


def serial_of(name):
    return zlib.crc32(name.encode()) & 0x7FFFFFFF


def make(name, out=OUT):
    path = os.path.join(out, name + '.ogg')
    if name in effects.EFFECTS:
        x = normalise(effects.render(name, serial_of(name)), EFFECT_PEAK_DB)
        write_ogg(path, x, effects.SR, EFFECT_QUALITY, serial_of(name))
    else:
        x = normalise(music.render(name), MUSIC_PEAK_DB)
        write_ogg(path, x, music.SR, MUSIC_QUALITY, serial_of(name))
    return path


def db(v):
    return 20 * np.log10(max(v, 1e-9))


def measure(name, folder=OUT):
    """Peak, RMS and length of the decoded file; for music also the loop seam: the jump
    from the last sample to the first against the track's ordinary sample steps."""
    path = os.path.join(folder, name + '.ogg')
    x, sr = read_ogg(path)
    line = '%-22s %6.1f KB %6.2f s %5d Hz  peak %6.1f dBFS  rms %6.1f dBFS' % (
        name, os.path.getsize(path) / 1024.0, len(x) / sr, sr, db(np.max(np.abs(x))),
        db(np.sqrt(np.mean(x ** 2))))
    ok = np.max(np.abs(x)) < 0.999
    if name.startswith('BGM'):
        steps = np.abs(np.diff(x))
        seam = abs(x[0] - x[-1])
        p99 = np.percentile(steps, 99)
        line += '  seam %.4f (median step %.4f, p99 %.4f)' % (seam, np.median(steps), p99)
        ok = ok and seam <= p99
    else:
        # an effect must start and end near silence, or it clicks on and off
        line += '  ends %.3f / %.3f' % (abs(x[0]), abs(x[-1]))
        ok = ok and abs(x[0]) < 0.05 and abs(x[-1]) < 0.05
    return line + ('' if ok else '  <-- CHECK'), ok


def stale(names, folder):
    """The names' files in folder that are not the bytes make() writes now (or missing)."""
    out = []
    with tempfile.TemporaryDirectory(prefix='tt-sound-') as tmp:
        for name in names:
            shipped = os.path.join(folder, name + '.ogg')
            with open(make(name, tmp), 'rb') as fresh:
                same = os.path.exists(shipped) and open(shipped, 'rb').read() == fresh.read()
            if not same:
                out.append(name + '.ogg')
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('names', nargs='*')
    ap.add_argument('--check', action='store_true',
                    help='write nothing: fail if a shipped sound is not what this makes')
    ap.add_argument('--shipped', default=OUT, metavar='DIR',
                    help='the sounds --check compares with (default resources/Sound)')
    args = ap.parse_args()
    every = list(effects.EFFECTS) + list(music.TRACKS)
    unknown = [n for n in args.names if n not in every]
    if unknown:
        raise SystemExit('no sound %s (there are: %s)' % (', '.join(unknown), ', '.join(every)))
    names = args.names or every
    folder = args.shipped if args.check else OUT
    differ = []
    if args.check:
        differ = stale(names, folder)
        if not args.names:
            differ += sorted(f for f in os.listdir(folder)
                             if f.endswith('.ogg') and f[:-4] not in every)
    else:
        os.makedirs(OUT, exist_ok=True)
        for name in names:
            make(name)
    all_ok = not differ
    total = 0
    for name in names:
        if not os.path.exists(os.path.join(folder, name + '.ogg')):
            continue
        line, ok = measure(name, folder)
        all_ok = all_ok and ok
        total += os.path.getsize(os.path.join(folder, name + '.ogg'))
        print(line)
    print('total %.1f KB' % (total / 1024.0))
    if differ:
        print('not what the generator makes (re-make: /usr/bin/python3 tools/sound/synth.py): '
              + ', '.join(differ))
    return 0 if all_ok else 1


if __name__ == '__main__':
    sys.exit(main())
