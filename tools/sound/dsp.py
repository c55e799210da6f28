"""Building blocks of the sound generator: oscillators, envelopes, filters, reverb and the
OGG writer. Everything is numpy on float64 mono buffers; randomness always comes from a
seeded generator passed in, so every run writes the same files."""
import os
import subprocess
import tempfile
import wave

import numpy as np

TAU = 2.0 * np.pi


def hz(midi):
    return 440.0 * 2.0 ** ((np.asarray(midi, dtype=float) - 69.0) / 12.0)


def samples(dur, sr):
    return int(round(dur * sr))


def time_axis(n, sr):
    return np.arange(n) / sr


def attack_release(n, sr, attack=0.002, release=0.01):
    """A click-free gate: raised-cosine ramps at both ends."""
    env = np.ones(n)
    a = min(n, max(1, samples(attack, sr)))
    r = min(n - a, max(1, samples(release, sr)))
    env[:a] = 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    if r > 0:
        env[n - r:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, r))
    return env


def decay(n, sr, tau):
    return np.exp(-time_axis(n, sr) / tau)


def phase_of(freq, n, sr):
    """Running phase for a constant or per-sample frequency (glides stay continuous)."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    return TAU * np.cumsum(f) / sr


def fm_tone(freq, dur, sr, ratio=1.0, index=1.0, index_tau=0.2, amp_tau=0.5,
            attack=0.002, release=0.02):
    """Two-operator FM: ratio 1 gives an electric-piano colour, non-integer ratios bells."""
    n = samples(dur, sr)
    ph = phase_of(freq, n, sr)
    mod = index * decay(n, sr, index_tau) * np.sin(ratio * ph)
    return np.sin(ph + mod) * decay(n, sr, amp_tau) * attack_release(n, sr, attack, release)


def additive(freq, dur, sr, partials, attack=0.002, release=0.02):
    """Sum of partials (multiple of freq, amplitude, decay time in s or None for held)."""
    n = samples(dur, sr)
    ph = phase_of(freq, n, sr)
    out = np.zeros(n)
    nyquist = sr / 2.0
    for mult, amp, tau in partials:
        if np.max(np.asarray(freq) * mult) >= nyquist * 0.95:
            continue
        p = np.sin(mult * ph) * amp
        if tau is not None:
            p *= decay(n, sr, tau)
        out += p
    return out * attack_release(n, sr, attack, release)


def pluck(freq, dur, sr, bright=0.6, tau=0.4, attack=0.001):
    """A plucked string: higher harmonics die faster than the fundamental."""
    parts = [(k, (bright ** (k - 1)) / k, tau / (k ** 0.8)) for k in range(1, 14)]
    return additive(freq, dur, sr, parts, attack=attack, release=0.03)


def marimba(freq, dur, sr):
    parts = [(1.0, 1.0, 0.35), (3.93, 0.25, 0.06), (9.8, 0.08, 0.02)]
    return additive(freq, dur, sr, parts, attack=0.001, release=0.03)


def music_box(freq, dur, sr):
    parts = [(1.0, 1.0, 0.7), (2.0, 0.3, 0.25), (5.4, 0.18, 0.08), (8.9, 0.06, 0.03)]
    return additive(freq, dur, sr, parts, attack=0.0015, release=0.04)


def noise(n, rng):
    return rng.standard_normal(n)


def band_fft(x, sr, lo, hi, soft=0.25):
    """Band-limit a whole buffer in the frequency domain with soft (log) edges."""
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1.0 / sr)
    f = np.maximum(f, 1e-3)
    lo_edge = 1.0 / (1.0 + (lo / f) ** (2.0 / soft)) if lo > 0 else 1.0
    hi_edge = 1.0 / (1.0 + (f / hi) ** (2.0 / soft)) if hi < sr / 2 else 1.0
    return np.fft.irfft(spectrum * lo_edge * hi_edge, len(x))


def svf_bandpass(x, sr, centre, q=2.0):
    """State-variable band-pass with a per-sample centre frequency (for sweeps)."""
    centre = np.broadcast_to(np.asarray(centre, dtype=float), x.shape)
    fcoef = 2.0 * np.sin(np.pi * np.minimum(centre, sr / 6.0) / sr)
    damp = 1.0 / q
    low = band = 0.0
    out = np.empty_like(x)
    for i in range(len(x)):
        low += fcoef[i] * band
        high = x[i] - low - damp * band
        band += fcoef[i] * high
        out[i] = band
    return out


def place(buf, sig, start, wrap=False):
    """Mix sig into buf at sample start; with wrap the part past the end re-enters at the
    beginning, so a loop carries its own tails across the seam."""
    start = int(start)
    n = len(buf)
    if not wrap:
        end = min(n, start + len(sig))
        if end > start:
            buf[start:end] += sig[:end - start]
        return
    pos = start % n
    done = 0
    while done < len(sig):
        take = min(n - pos, len(sig) - done)
        buf[pos:pos + take] += sig[done:done + take]
        done += take
        pos = 0


def reverb_ir(sr, t60, rng, predelay=0.012, bright=5000.0):
    n = samples(t60, sr)
    ir = noise(n, rng) * np.exp(-6.91 * time_axis(n, sr) / t60)
    ir = band_fft(ir, sr, 150.0, bright)
    ir /= np.sqrt(np.sum(ir ** 2))
    return np.concatenate([np.zeros(samples(predelay, sr)), ir])


def reverb(x, sr, rng, t60=1.2, mix=0.2, circular=False):
    """Convolution with a decaying-noise room. Circular convolution keeps a loop's tail
    inside the loop: the end's reverb rings on over the start."""
    ir = reverb_ir(sr, t60, rng)
    if circular:
        if len(ir) > len(x):
            ir = ir[:len(x)]
        wet = np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(ir, len(x)), len(x))
    else:
        x = np.concatenate([x, np.zeros(len(ir))])
        m = len(x)
        wet = np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(ir, m), m)
    return (1.0 - mix) * x + mix * wet * 2.0


def trim_silence(x, sr, floor_db=-50.0, tail=0.01, longest=2.0):
    """Cut the inaudible end of an effect (and anything past the longest an effect may
    last) and close it with a fade that is long enough not to click."""
    level = 10 ** (floor_db / 20.0) * np.max(np.abs(x))
    loud = np.nonzero(np.abs(x) > level)[0]
    end = min(len(x), samples(longest, sr), (loud[-1] if len(loud) else 0) + samples(tail, sr))
    x = x[:end].copy()
    f = min(len(x), samples(0.02, sr), len(x) // 4)
    x[len(x) - f:] *= np.linspace(1.0, 0.0, f) ** 2
    return x


def normalise(x, peak_dbfs):
    peak = np.max(np.abs(x))
    return x if peak == 0 else x * (10 ** (peak_dbfs / 20.0) / peak)


def soft_clip(x, drive=1.0):
    return np.tanh(x * drive) / np.tanh(drive)


def to_pcm16(x):
    return np.clip(np.round(x * 32767.0), -32768, 32767).astype('<i2')


def write_ogg(path, x, sr, quality, serial):
    """Encode through oggenc; a fixed stream serial keeps the file identical run to run."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'in.wav')
        with wave.open(wav, 'wb') as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(sr)
            w.writeframes(to_pcm16(x).tobytes())
        subprocess.run(['oggenc', '-Q', '-q', str(quality), '-s', str(serial),
                        '-o', path, wav], check=True)


def read_ogg(path):
    """Decode with oggdec (the measuring side): returns (float samples, rate)."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'out.wav')
        subprocess.run(['oggdec', '-Q', '-o', wav, path], check=True)
        with wave.open(wav, 'rb') as w:
            sr = w.getframerate()
            ch = w.getnchannels()
            data = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2').astype(float) / 32768.0
    if ch > 1:
        data = data.reshape(-1, ch).mean(axis=1)
    return data, sr
