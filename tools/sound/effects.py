"""The eleven sound effects, one function each, named like the game's effect list."""
import numpy as np

from dsp import (additive, attack_release, band_fft, decay, fm_tone, hz, noise, place,
                 pluck, reverb, samples, svf_bandpass, time_axis, trim_silence, phase_of)

SR = 44100


def _buf(dur):
    return np.zeros(samples(dur, SR))


def universal_button(rng):
    """Soft pop: a sine that drops in pitch, with a tiny low-passed click on top."""
    n = samples(0.12, SR)
    t = time_axis(n, SR)
    f = 420.0 + 380.0 * np.exp(-t / 0.012)
    body = np.sin(phase_of(f, n, SR)) * decay(n, SR, 0.028)
    body += 0.25 * np.sin(2 * phase_of(f, n, SR)) * decay(n, SR, 0.012)
    click = band_fft(noise(n, rng), SR, 500, 3000) * decay(n, SR, 0.003) * attack_release(n, SR, 0.0004, 0.01) * 0.15
    return (body + click) * attack_release(n, SR, 0.0008, 0.02)


def click_cube(rng):
    """A wooden tile tock: two short high modes over a rounder body."""
    n = samples(0.16, SR)
    modes = additive(620.0, 0.16, SR, [(1.0, 0.8, 0.035), (2.9, 0.45, 0.012), (4.7, 0.25, 0.007)],
                     attack=0.0005)
    tick = band_fft(noise(n, rng), SR, 1500, 6000) * decay(n, SR, 0.002) * attack_release(n, SR, 0.0004, 0.01) * 0.3
    return modes[:n] + tick


def eliminate(rng):
    """Bright rising three-note chime (FM bells C6 E6 G6) with a soft shimmer."""
    out = _buf(1.2)
    for i, m in enumerate([84, 88, 91]):
        bell = fm_tone(hz(m), 0.9, SR, ratio=2.0, index=2.2, index_tau=0.08, amp_tau=0.28)
        bell[:samples(0.5, SR)] += 0.3 * fm_tone(hz(m + 12), 0.5, SR, ratio=3.5, index=1.0,
                                                  index_tau=0.05, amp_tau=0.12)
        place(out, bell * (0.8 + 0.1 * i), samples(0.075 * i, SR))
    return reverb(out, SR, rng, t60=0.9, mix=0.18)


def create_cubes(rng):
    """Tiles laid out: an airy whoosh rising under a cascade of little plucked drops."""
    dur = 1.15
    n = samples(dur, SR)
    t = time_axis(n, SR)
    centre = 350.0 * (3200.0 / 350.0) ** np.clip(t / 0.9, 0, 1)
    whoosh = svf_bandpass(noise(n, rng) * 0.5, SR, centre, q=1.8)
    swell = np.sin(np.pi * np.clip(t / 1.05, 0, 1)) ** 2
    whoosh *= swell / (np.max(np.abs(whoosh)) + 1e-9) * 0.35
    out = whoosh
    scale = [72, 74, 76, 79, 81, 84, 86, 88, 91, 93]
    for i, m in enumerate(scale):
        start = 0.06 + i * 0.075 + rng.uniform(-0.008, 0.008)
        drop = pluck(hz(m), 0.35, SR, bright=0.5, tau=0.12) * (0.45 + 0.03 * i)
        place(out, drop, samples(start, SR))
    return reverb(out, SR, rng, t60=0.8, mix=0.2)


def _brass(freq, dur):
    n = samples(dur, SR)
    t = time_axis(n, SR)
    bright = 0.35 + 0.45 * np.exp(-t / 0.15)
    ph = phase_of(freq * (1 + 0.003 * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.3, 0, 1)), n, SR)
    out = np.zeros(n)
    for k in range(1, 12):
        out += np.sin(k * ph) * (bright ** (k - 1)) / k
    return out * attack_release(n, SR, 0.015, 0.12) * (0.6 + 0.4 * np.exp(-t / 0.4))


def level_up(rng):
    """Cheerful fanfare: a quick G-C-E-G pickup, then a held C major chord with sparkles."""
    out = _buf(2.0)
    for i, m in enumerate([67, 72, 76, 79]):
        place(out, _brass(hz(m), 0.16) * 0.55, samples(i * 0.095, SR))
    chord_at = samples(0.40, SR)
    for m in [72, 76, 79, 84]:
        place(out, _brass(hz(m), 1.1) * 0.32, chord_at)
    for i, m in enumerate([96, 100, 103, 108, 103]):
        place(out, fm_tone(hz(m), 0.4, SR, ratio=3.5, index=0.8, amp_tau=0.12) * 0.18,
              chord_at + samples(0.06 * i, SR))
    kick = np.sin(phase_of(60 + 90 * np.exp(-time_axis(samples(0.3, SR), SR) / 0.03),
                           samples(0.3, SR), SR)) * decay(samples(0.3, SR), SR, 0.12) * 0.5
    place(out, kick, chord_at)
    return reverb(out, SR, rng, t60=1.3, mix=0.22)


def _tick(freq, rng):
    n = samples(0.03, SR)
    body = np.sin(phase_of(freq, n, SR)) * decay(n, SR, 0.006)
    snap = band_fft(noise(n, rng), SR, 2500, 9000) * decay(n, SR, 0.0015) * 0.6
    return (body + snap) * attack_release(n, SR, 0.0003, 0.004)


def rotary(rng):
    """The wheel's ratchet: ticks that start quick and slow down as the wheel spins out."""
    out = _buf(2.0)
    t = 0.0
    i = 0
    while t < 1.85:
        place(out, _tick(2600.0 if i % 2 else 2200.0, rng) * (0.9 - 0.25 * t / 1.85), samples(t, SR))
        t += 0.045 + 0.10 * (t / 1.85) ** 1.5
        i += 1
    return out


def collect_coin_star(rng):
    """A star sparkle: random high pentatonic pings over a soft rising glint."""
    out = _buf(0.9)
    penta = [91, 93, 96, 98, 100, 103, 105, 108]
    for i in range(9):
        m = penta[rng.integers(len(penta))]
        at = 0.02 + i * 0.045 + rng.uniform(0, 0.02)
        place(out, fm_tone(hz(m), 0.35, SR, ratio=3.0, index=1.2, index_tau=0.03, amp_tau=0.09)
              * (0.5 - 0.03 * i), samples(at, SR))
    n = samples(0.5, SR)
    glint = np.sin(phase_of(np.linspace(1500, 3200, n), n, SR)) * np.sin(np.linspace(0, np.pi, n)) ** 2 * 0.12
    place(out, glint, 0)
    return reverb(out, SR, rng, t60=0.7, mix=0.25)


def _voice(f0, n, formants):
    """A soft 'aw' vowel: harmonics weighted by formant bumps at each moment's pitch."""
    ph = phase_of(f0, n, SR)
    out = np.zeros(n)
    for k in range(1, 24):
        fk = k * f0
        w = sum(a / (1.0 + ((fk - fc) / bw) ** 2) for fc, bw, a in formants)
        w = w * (fk < SR * 0.45) / k ** 0.5
        out += np.sin(k * ph) * w
    return out


def faild(rng):
    """A gentle descending 'aww': a short upper note, then a long sigh sliding down."""
    formants = [(620.0, 110.0, 1.0), (950.0, 140.0, 0.55), (2500.0, 300.0, 0.08)]
    out = _buf(1.6)
    n1 = samples(0.32, SR)
    t1 = time_axis(n1, SR)
    f1 = hz(67) * (1 + 0.01 * np.sin(2 * np.pi * 5 * t1))
    place(out, _voice(f1, n1, formants) * attack_release(n1, SR, 0.03, 0.08), 0)
    n2 = samples(1.15, SR)
    t2 = time_axis(n2, SR)
    glide = hz(66) * (hz(60) / hz(66)) ** np.clip(t2 / 0.9, 0, 1) ** 1.3
    vib = 1 + 0.012 * np.sin(2 * np.pi * 5.2 * t2) * np.clip(t2 / 0.4, 0, 1)
    sigh = _voice(glide * vib, n2, formants) * attack_release(n2, SR, 0.04, 0.35) * np.exp(-t2 / 1.1)
    place(out, sigh * 0.95, samples(0.3, SR))
    return reverb(out, SR, rng, t60=1.0, mix=0.18)


def get_coin(rng):
    """Coin pick-up: two quick bright notes, the second ringing, with a sparkle."""
    out = _buf(0.8)
    sq = [(1, 1.0, None), (3, 0.33, 0.2), (5, 0.18, 0.1), (7, 0.1, 0.06)]
    place(out, additive(hz(83), 0.075, SR, sq, attack=0.001, release=0.008) * 0.5, 0)
    ring = additive(hz(88), 0.6, SR, sq, attack=0.001, release=0.05) * decay(samples(0.6, SR), SR, 0.16)
    place(out, ring * 0.5, samples(0.07, SR))
    place(out, fm_tone(hz(100), 0.4, SR, ratio=3.5, index=1.0, amp_tau=0.1) * 0.25, samples(0.08, SR))
    return reverb(out, SR, rng, t60=0.6, mix=0.15)


def get_paypal(rng):
    """Cash register: a mechanical ka-chunk, then a bright inharmonic 'ching'."""
    out = _buf(1.3)
    n = samples(0.05, SR)
    ka = band_fft(noise(n, rng), SR, 1200, 6000) * decay(n, SR, 0.01) * attack_release(n, SR, 0.0008, 0.01) * 0.7
    place(out, ka, 0)
    place(out, _tick(1800.0, rng) * 0.6, samples(0.035, SR))
    place(out, _tick(1400.0, rng) * 0.5, samples(0.06, SR))
    at = samples(0.09, SR)
    for m, a in [(96, 0.5), (100, 0.4), (103, 0.25)]:
        place(out, fm_tone(hz(m), 1.0, SR, ratio=1.41, index=2.5, index_tau=0.06, amp_tau=0.35) * a, at)
    for i, m in enumerate([103, 108, 105]):
        place(out, fm_tone(hz(m), 0.3, SR, ratio=3.0, index=0.8, amp_tau=0.07) * 0.15,
              at + samples(0.08 + 0.05 * i, SR))
    return reverb(out, SR, rng, t60=0.8, mix=0.18)


def get_paypal_star(rng):
    """Cash star: a quick ascending sparkle arpeggio landing on a bright chime."""
    out = _buf(1.2)
    for i, m in enumerate([84, 88, 91, 96, 100, 103]):
        place(out, fm_tone(hz(m), 0.3, SR, ratio=3.0, index=1.0, amp_tau=0.08) * 0.35, samples(0.045 * i, SR))
    at = samples(0.3, SR)
    for m in [96, 100, 103]:
        place(out, fm_tone(hz(m), 0.8, SR, ratio=2.0, index=1.8, index_tau=0.07, amp_tau=0.3) * 0.35, at)
    return reverb(out, SR, rng, t60=0.9, mix=0.22)


EFFECTS = {
    'CreateCubesSound': create_cubes,
    'LevelUpSound': level_up,
    'EliminateSound': eliminate,
    'UniversalButtonSound': universal_button,
    'RotarySound': rotary,
    'ClickCubeSound': click_cube,
    'CollectCoinStar': collect_coin_star,
    'FaildSound': faild,
    'GetCoin': get_coin,
    'GetPaypal': get_paypal,
    'GetPaypalStar': get_paypal_star,
}


def render(name, seed):
    rng = np.random.default_rng(seed)
    return trim_silence(EFFECTS[name](rng), SR)
