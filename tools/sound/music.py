"""The five music loops. Each track is a little chord progression in sections (A, B) with
a generated melody, bass and soft percussion, rendered into a buffer exactly a whole
number of bars long: every note tail and the reverb wrap past the end into the start,
so the file loops without a seam."""
import numpy as np

from dsp import (additive, attack_release, band_fft, decay, fm_tone, hz, marimba, music_box,
                 noise, phase_of, place, pluck, reverb, samples, time_axis)

SR = 22050

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]

RHYTHMS = {
    4: [[1, 1, 1, 1], [1.5, .5, 1, 1], [2, 1, 1], [.5, .5, 1, 2], [1, .5, .5, 2],
        [1, 1, 2], [-1, 1, 1, 1], [-.5, .5, 1, 2], [3, 1], [2, 2]],
    3: [[1, 1, 1], [2, 1], [1.5, .5, 1], [3], [-1, 1, 1], [1, .5, .5, 1]],
}

TRACKS = {
    # bright and easy: electric piano, plucked melody, soft four-beat pulse
    'BGM1': dict(key=60, mode=MAJOR, bpm=100, bpb=4, form='AAB',
                 sections={'A': [0, 5, 3, 4], 'B': [3, 4, 2, 5]},
                 chords='epiano', melody='pluck', bass='round', drums='soft4', seed=11),
    # breezy: marimba arpeggios with a music-box tune and a light clap on two and four
    'BGM2': dict(key=55, mode=MAJOR, bpm=112, bpb=4, form='AABA',
                 sections={'A': [0, 3, 1, 4], 'B': [5, 3, 0, 4]},
                 chords='arp', melody='bell', bass='round', drums='light', seed=22),
    # rainy and calm: slow pads in A minor, sparse plucks, a lazy swung beat
    'BGM3': dict(key=57, mode=MINOR, bpm=76, bpb=4, form='AB',
                 sections={'A': [0, 5, 2, 6], 'B': [3, 0, 6, 4]},
                 chords='pad', melody='pluck', bass='round', drums='lofi', seed=33),
    # playful garden: music box over harp-like broken chords and pizzicato bass
    'BGM4': dict(key=65, mode=MAJOR, bpm=126, bpb=4, form='ABAB',
                 sections={'A': [0, 4, 5, 3], 'B': [1, 4, 0, 4]},
                 chords='harp', melody='musicbox', bass='pizz', drums='shaker', seed=44),
    # a lazy waltz in D dorian: flute-like tune, oom-pah-pah piano
    'BGM5': dict(key=62, mode=DORIAN, bpm=132, bpb=3, form='AAB',
                 sections={'A': [0, 3, 0, 6, 0, 3, 4, 4], 'B': [2, 3, 0, 6, 2, 3, 6, 6]},
                 chords='waltz', melody='flute', bass='waltz', drums='waltz', seed=55),
}


def degree_midi(key, mode, d):
    return key + mode[d % 7] + 12 * (d // 7)


def chord_degrees(root, seventh=True):
    return [root, root + 2, root + 4] + ([root + 6] if seventh else [])


# instruments -------------------------------------------------------------------------

def epiano(m, hold, vel=1.0):
    return fm_tone(hz(m), hold + 0.6, SR, ratio=1.0, index=1.1, index_tau=0.25,
                   amp_tau=0.9, attack=0.004, release=0.35) * vel


def pad(m, hold):
    n = samples(hold + 0.8, SR)
    t = time_axis(n, SR)
    out = np.zeros(n)
    for cents in (-5.0, 5.0):
        f = hz(m) * 2 ** (cents / 1200.0)
        ph = phase_of(f, n, SR)
        for k in range(1, 7):
            out += np.sin(k * ph + k * cents) / k ** 1.3
    env = np.clip(t / 0.35, 0, 1) * np.clip((hold + 0.8 - t) / 0.8, 0, 1)
    return out * env * 0.35


def flute(m, hold, vel=1.0):
    n = samples(hold + 0.15, SR)
    t = time_axis(n, SR)
    f = hz(m) * (1 + 0.006 * np.sin(2 * np.pi * 5.0 * t) * np.clip((t - 0.15) / 0.3, 0, 1))
    tone = additive(f, hold + 0.15, SR, [(1, 1.0, None), (2, 0.25, None), (3, 0.08, None)],
                    attack=0.05, release=0.14)
    breath = band_fft(noise(n, np.random.default_rng(int(m * 7 + hold * 100))), SR, 1500, 5000)
    breath *= attack_release(n, SR, 0.02, 0.1) * np.exp(-t / 0.08) * 0.05
    return (tone + breath) * vel


def bass_round(m, hold):
    return additive(hz(m), hold + 0.2, SR, [(1, 1.0, 0.8), (2, 0.25, 0.25), (3, 0.08, 0.1)],
                    attack=0.006, release=0.18)


def kick():
    n = samples(0.25, SR)
    t = time_axis(n, SR)
    return np.sin(phase_of(52 + 70 * np.exp(-t / 0.025), n, SR)) * decay(n, SR, 0.09) * attack_release(n, SR, 0.001, 0.05)


def noise_hit(rng, lo, hi, tau, dur=0.2):
    n = samples(dur, SR)
    return band_fft(noise(n, rng), SR, lo, hi) * decay(n, SR, tau) * attack_release(n, SR, 0.001, 0.03) * 0.3


MELODY = {
    'pluck': lambda m, h, v: pluck(hz(m), h + 0.5, SR, bright=0.55, tau=0.5) * v,
    'bell': lambda m, h, v: music_box(hz(m), h + 0.6, SR) * v * 0.8,
    'musicbox': lambda m, h, v: music_box(hz(m), h + 0.8, SR) * v,
    'flute': lambda m, h, v: flute(m, h, v) * 0.8,
}

# melody generation -------------------------------------------------------------------


def melody_bar(rng, chord_root, bpb, cur, last):
    """One bar of melody: chord tones on strong beats, steps in between, a long chord tone
    to close a section."""
    rhythm = [2, 2] if (last and bpb == 4) else ([2, 1] if last else RHYTHMS[bpb][rng.integers(len(RHYTHMS[bpb]))])
    tones = chord_degrees(chord_root, seventh=False)
    notes = []
    beat = 0.0
    for d in rhythm:
        if d < 0:
            beat += -d
            continue
        strong = abs(beat - round(beat)) < 1e-9 and int(round(beat)) % 2 == 0
        if strong or (last and beat >= bpb - 2):
            cands = [c + 7 * o for c in tones for o in range(0, 3) if 5 <= c + 7 * o <= 14]
            cands.sort(key=lambda c: abs(c - cur) + rng.uniform(0, 1.5))
            cur = cands[0]
        else:
            step = rng.choice([-2, -1, -1, 1, 1, 2, 0], p=[.1, .25, .2, .25, .15, .03, .02])
            cur = int(np.clip(cur + step, 5, 14))
        vel = (1.0 if strong else 0.8) * rng.uniform(0.92, 1.0)
        notes.append((beat, d, cur, vel))
        beat += d
    return notes, cur


def plan(track, rng):
    """Bars of (chord root, melody notes), following the track's form."""
    bpb = track['bpb']
    made = {}
    bars = []
    cur = 9
    for s_i, sec in enumerate(track['form']):
        chords = track['sections'][sec]
        if sec not in made:
            mel = []
            for b, root in enumerate(chords):
                notes, cur = melody_bar(rng, root, bpb, cur, b == len(chords) - 1)
                mel.append(notes)
            made[sec] = mel
        else:
            mel = list(made[sec])
            # the repeat answers the first time with a fresh last bar
            mel[-1], cur = melody_bar(rng, chords[-1], bpb, cur, True)
        bars += list(zip(chords, mel))
    return bars


# rendering ---------------------------------------------------------------------------


def render(name):
    track = TRACKS[name]
    rng = np.random.default_rng(track['seed'])
    key, mode, bpb = track['key'], track['mode'], track['bpb']
    beat = 60.0 / track['bpm']
    bars = plan(track, rng)
    length = samples(len(bars) * bpb * beat, SR)
    mix = {k: np.zeros(length) for k in ('chords', 'melody', 'bass', 'drums')}

    def at(bar, b):
        return samples((bar * bpb + b) * beat, SR)

    swing = beat / 6.0 if track['drums'] == 'lofi' else 0.0
    for i, (root, notes) in enumerate(bars):
        voicing = [degree_midi(key, mode, d) for d in chord_degrees(root)]
        while voicing[0] > key + 5:
            voicing = [m - 12 for m in voicing]
        style = track['chords']
        if style == 'epiano':
            for b, h in [(0, 1.5), (1.5, 1.0), (2.5, 1.5)]:
                for m in voicing:
                    place(mix['chords'], epiano(m, h * beat, 0.9 if b == 0 else 0.6), at(i, b), wrap=True)
        elif style == 'pad':
            for m in voicing:
                place(mix['chords'], pad(m, bpb * beat), at(i, 0), wrap=True)
            for b, m in enumerate([voicing[0] + 12, voicing[2], voicing[1] + 12, voicing[2]]):
                place(mix['chords'], pluck(hz(m), 1.0, SR, bright=0.3, tau=0.4) * 0.35, at(i, b), wrap=True)
        elif style == 'arp':
            seq = voicing + [voicing[2] + 12 - 12 * (voicing[2] + 12 > 84), voicing[3], voicing[1] + 12, voicing[2], voicing[1]]
            for k in range(bpb * 2):
                place(mix['chords'], marimba(hz(seq[k % len(seq)]), 0.6, SR) * (0.8 if k % 2 == 0 else 0.6),
                      at(i, k * 0.5), wrap=True)
        elif style == 'harp':
            up = voicing[:3] + [voicing[0] + 12]
            for k in range(bpb * 2):
                m = up[[0, 1, 2, 3, 2, 1, 2, 3][k]]
                place(mix['chords'], pluck(hz(m), 0.9, SR, bright=0.45, tau=0.35) * 0.7, at(i, k * 0.5), wrap=True)
        elif style == 'waltz':
            for b in (1, 2):
                for m in voicing[1:]:
                    place(mix['chords'], epiano(m, 0.5 * beat, 0.55), at(i, b), wrap=True)

        low = degree_midi(key, mode, root) - 24
        fifth = degree_midi(key, mode, root + 4) - 24
        bstyle = track['bass']
        if bstyle == 'round':
            for b, m in [(0, low), (bpb / 2.0 + (0.5 if bpb == 4 and i % 2 else 0), fifth if i % 2 else low)]:
                place(mix['bass'], bass_round(m, 1.4 * beat), at(i, b), wrap=True)
        elif bstyle == 'pizz':
            for b, m in enumerate([low, fifth, low + 12, fifth]):
                place(mix['bass'], pluck(hz(m), 0.7, SR, bright=0.35, tau=0.22) * 1.1, at(i, b), wrap=True)
        elif bstyle == 'waltz':
            place(mix['bass'], bass_round(low if i % 2 == 0 else fifth, 0.9 * beat), at(i, 0), wrap=True)

        for b, d, deg, vel in notes:
            m = degree_midi(key, mode, deg)
            place(mix['melody'], MELODY[track['melody']](m, d * beat, vel), at(i, b), wrap=True)

        dstyle = track['drums']
        for k in range(bpb * 2):
            b = k * 0.5
            late = swing if k % 2 else 0.0
            pos = at(i, b) + samples(late, SR)
            if dstyle in ('soft4', 'light', 'shaker', 'lofi'):
                place(mix['drums'], noise_hit(rng, 5000, 10000, 0.02) * (0.35 if k % 2 else 0.5), pos, wrap=True)
            if dstyle == 'soft4' and k in (0, 4):
                place(mix['drums'], kick() * 0.9, pos, wrap=True)
            if dstyle == 'soft4' and k in (2, 6):
                place(mix['drums'], noise_hit(rng, 800, 4000, 0.04) * 0.8, pos, wrap=True)
            if dstyle == 'light' and k in (2, 6):
                place(mix['drums'], noise_hit(rng, 900, 5000, 0.05) * 1.0, pos, wrap=True)
            if dstyle == 'light' and k == 0:
                place(mix['drums'], kick() * 0.7, pos, wrap=True)
            if dstyle == 'lofi' and k in (0, 3, 4):
                place(mix['drums'], kick() * (0.9 if k != 3 else 0.6), pos, wrap=True)
            if dstyle == 'lofi' and k in (2, 6):
                place(mix['drums'], noise_hit(rng, 600, 3500, 0.09) * 1.0, pos, wrap=True)
            if dstyle == 'shaker' and k in (0, 4):
                place(mix['drums'], kick() * 0.6, pos, wrap=True)
        if dstyle == 'waltz':
            place(mix['drums'], kick() * 0.7, at(i, 0), wrap=True)
            for b in (1, 2):
                place(mix['drums'], noise_hit(rng, 4000, 10000, 0.03) * 0.5, at(i, b), wrap=True)

    levels = {'chords': 0.22, 'melody': 0.38, 'bass': 0.34, 'drums': 0.22}
    out = sum(mix[k] * levels[k] for k in mix)
    out = reverb(out, SR, rng, t60=1.8, mix=0.25, circular=True)
    return out
