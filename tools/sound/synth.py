#!/usr/bin/python3
"""Makes every sound of the game from nothing but code and writes them as OGG Vorbis into
resources/Sound/: the eleven effects (named like the effect list) and BGM1..BGM5.

    /usr/bin/python3 tools/sound/synth.py            # write all, then measure them
    /usr/bin/python3 tools/sound/synth.py --check    # only measure what is there
    /usr/bin/python3 tools/sound/synth.py GetCoin    # write just the named sounds

Deterministic: fixed seeds and a fixed Ogg stream serial per file."""
import argparse
import os
import sys
import zlib

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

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


def make(name):
    path = os.path.join(OUT, name + '.ogg')
    if name in effects.EFFECTS:
        x = normalise(effects.render(name, serial_of(name)), EFFECT_PEAK_DB)
        write_ogg(path, x, effects.SR, EFFECT_QUALITY, serial_of(name))
    else:
        x = normalise(music.render(name), MUSIC_PEAK_DB)
        write_ogg(path, x, music.SR, MUSIC_QUALITY, serial_of(name))
    return path


def db(v):
    return 20 * np.log10(max(v, 1e-9))


def measure(name):
    """Peak, RMS and length of the decoded file; for music also the loop seam: the jump
    from the last sample to the first against the track's ordinary sample steps."""
    path = os.path.join(OUT, name + '.ogg')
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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('names', nargs='*')
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    names = args.names or list(effects.EFFECTS) + list(music.TRACKS)
    os.makedirs(OUT, exist_ok=True)
    if not args.check:
        for name in names:
            make(name)
    all_ok = True
    total = 0
    for name in names:
        line, ok = measure(name)
        all_ok = all_ok and ok
        total += os.path.getsize(os.path.join(OUT, name + '.ogg'))
        print(line)
    print('total %.1f KB' % (total / 1024.0))
    return 0 if all_ok else 1


if __name__ == '__main__':
    sys.exit(main())
