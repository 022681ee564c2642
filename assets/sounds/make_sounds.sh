#!/usr/bin/env bash
# Orvane - sound effect generator.
#
# Synthesises every sound effect of the game from scratch (additive
# synthesis, filtered noise, a small Schroeder reverb) and writes them as
# 16-bit mono 22050 Hz PCM WAV files with a plain 44-byte header next to
# this script:
#
#   spin.wav     reel ratchet, restarted every 100 ms while the reels turn
#   coin.wav     coin dropped in the slot
#   uhoh.wav     lost spin
#   tada.wav     won spin
#   jackpot.wav  jackpot / new record
#
# Only python3 and its standard library are needed. The output is fully
# deterministic (fixed noise seeds, no dither): running the script twice
# gives byte-identical files.
#
# Usage: assets/sounds/make_sounds.sh [output-dir]
set -euo pipefail

script_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out_dir="${1:-$script_dir}"
mkdir -p "$out_dir"

python3 - "$out_dir" <<'PY'
import math
import os
import struct
import sys

RATE = 22050
NYQ_LIMIT = 10000.0          # keep partials safely below Nyquist
PEAK_DB = -3.0
TWO_PI = 2.0 * math.pi

out_dir = sys.argv[1]


# ---------------------------------------------------------------- helpers

class Rng:
    """Small deterministic LCG so the noise is identical on every run."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, lo, hi):
        return lo + (hi - lo) * self.next()

    def noise(self):
        return 2.0 * self.next() - 1.0


def buf(seconds):
    return [0.0] * int(round(seconds * RATE))


def note(name):
    """Frequency of a note such as 'C5', 'F#4', 'Bb3' (A4 = 440 Hz)."""
    steps = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}
    semi = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        semi += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semi + 12 * (octave - 4)) / 12.0)


def biquad(x, kind, freq, q):
    """RBJ cookbook biquad ('lp', 'hp' or 'bp'), returns a new list."""
    w0 = TWO_PI * freq / RATE
    cw, sw = math.cos(w0), math.sin(w0)
    alpha = sw / (2.0 * q)
    if kind == 'lp':
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == 'hp':
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    else:  # band pass, 0 dB peak gain
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, o
        y[i] = o
    return y


def reverb(x, wet, room=0.80, damp=0.25):
    """Compact Schroeder reverb: four damped combs and two all-passes."""
    n = len(x)
    acc = [0.0] * n
    for d in (557, 593, 641, 677):
        line = [0.0] * d
        pos = 0
        lp = 0.0
        for i in range(n):
            out = line[pos]
            lp = out * (1.0 - damp) + lp * damp
            line[pos] = x[i] + lp * room
            pos = (pos + 1) % d
            acc[i] += out
    for d in (113, 277):
        line = [0.0] * d
        pos = 0
        for i in range(n):
            bo = line[pos]
            v = acc[i]
            line[pos] = v + bo * 0.5
            acc[i] = bo - v * 0.5
            pos = (pos + 1) % d
    return [x[i] + wet * 0.25 * acc[i] for i in range(n)]


def envelope(t, attack, decay, sustain, length, release):
    """Attack / exponential decay toward sustain level / release tail."""
    if t < 0.0:
        return 0.0
    if t < attack:
        e = t / attack
    else:
        e = sustain + (1.0 - sustain) * math.exp(-(t - attack) / decay)
    if t > length:
        r = (t - length) / release
        if r >= 1.0:
            return 0.0
        e *= (1.0 - r) ** 2
    return e


# ---------------------------------------------------------------- voices
#
# Two instruments are shared by all effects so they sound like one family:
#   bell()  - a struck metal bar (coins, sparkles, ratchet ping)
#   brass() - a soft horn whose brightness follows its loudness

BAR_PARTIALS = ((1.0, 1.0, 1.0), (2.756, 0.45, 0.55), (5.404, 0.22, 0.32),
                (8.933, 0.10, 0.20))   # (ratio, gain, decay factor)


def bell(out, t0, freq, amp, decay, detune=1.6):
    """Struck bar: inharmonic partials, higher ones fade faster, a small
    detuned twin on each partial gives a gentle shimmer."""
    start = int(t0 * RATE)
    if start >= len(out):
        return
    for ratio, gain, dfac in BAR_PARTIALS:
        f = freq * ratio
        if f + detune > NYQ_LIMIT:
            continue
        tau = decay * dfac
        length = min(len(out) - start, int(tau * 7.0 * RATE) + 1)
        w1 = TWO_PI * f / RATE
        w2 = TWO_PI * (f + detune * ratio) / RATE
        k = math.exp(-1.0 / (tau * RATE))
        g = amp * gain
        att = max(1, int(0.0015 * RATE))
        for i in range(length):
            a = g * (i / att if i < att else 1.0)
            out[start + i] += a * (0.62 * math.sin(w1 * i) + 0.38 * math.sin(w2 * i))
            g *= k


def brass(out, t0, dur, freq, amp, attack=0.03, decay=0.25, sustain=0.6,
          release=0.12, bright=0.55, vibrato=0.0, glide=0.0, glide_time=0.3):
    """Horn-like additive tone. Harmonic k has amplitude b^(k-1)/k with b
    following the envelope, so the tone opens up as it swells, like a real
    brass note. Harmonics are generated with the Chebyshev recurrence."""
    start = int(t0 * RATE)
    total = min(len(out) - start, int((dur + release) * RATE))
    phase = 0.0
    for i in range(total):
        t = i / RATE
        e = envelope(t, attack, decay, sustain, dur, release)
        if e <= 0.0 and t > dur:
            break
        f = freq
        if glide:
            f *= 2.0 ** (glide * min(1.0, t / glide_time) / 12.0)
        if vibrato and t > 0.08:
            f *= 1.0 + vibrato * math.sin(TWO_PI * 5.3 * t) * min(1.0, (t - 0.08) / 0.15)
        phase += TWO_PI * f / RATE
        b = 0.18 + bright * e
        s1 = math.sin(phase)
        c2 = 2.0 * math.cos(phase)
        nh = int(NYQ_LIMIT / f)
        sk_1, sk = 0.0, s1          # sin((k-1)p), sin(kp)
        a = 1.0
        acc = 0.0
        for k in range(1, min(nh, 16) + 1):
            acc += a / k * sk
            sk_1, sk = sk, c2 * sk - sk_1
            a *= b
        out[start + i] += amp * e * acc


def noise_burst(out, t0, rng, amp, tau, kind, freq, q, length=None):
    """Filtered noise with an exponential decay (clicks, coin rattle)."""
    start = int(t0 * RATE)
    n = int((length if length else tau * 6.0) * RATE)
    n = min(n, len(out) - start)
    raw = [rng.noise() for _ in range(n)]
    filt = biquad(raw, kind, freq, q)
    k = math.exp(-1.0 / (tau * RATE))
    g = amp
    for i in range(n):
        out[start + i] += g * filt[i]
        g *= k


# ---------------------------------------------------------------- output

def finish(x, fade_in, fade_out):
    """Normalise to the target peak, apply raised-cosine fades."""
    peak = max(abs(v) for v in x) or 1.0
    gain = 10.0 ** (PEAK_DB / 20.0) / peak
    x = [v * gain for v in x]
    n = len(x)
    fi = max(1, int(fade_in * RATE))
    fo = max(1, int(fade_out * RATE))
    for i in range(min(fi, n)):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(min(fo, n)):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return x


def write_wav(name, x):
    """Canonical RIFF/WAVE: 44-byte header, 16-bit signed PCM, mono."""
    pcm = bytearray()
    for v in x:
        s = int(round(v * 32767.0))
        pcm += struct.pack('<h', max(-32768, min(32767, s)))
    header = b'RIFF' + struct.pack('<I', 36 + len(pcm)) + b'WAVE'
    header += b'fmt ' + struct.pack('<IHHIIHH', 16, 1, 1, RATE, RATE * 2, 2, 16)
    header += b'data' + struct.pack('<I', len(pcm))
    path = os.path.join(out_dir, name)
    with open(path, 'wb') as fh:
        fh.write(header)
        fh.write(pcm)
    print('%-12s %5.3f s  %6d bytes' % (name, len(x) / RATE, len(header) + len(pcm)))


# ---------------------------------------------------------------- effects

def make_spin():
    """100 ms of reel mechanics: two ratchet clicks (a woody thunk, a short
    band-passed tick and a faint metallic ping) over a low whirr. Restarted
    every 100 ms it becomes a steady 20 clicks/s ratchet."""
    rng = Rng(0x5B1)
    x = buf(0.100)
    # low whirr of the spinning drum
    whirr = biquad([rng.noise() for _ in range(len(x))], 'lp', 520.0, 0.9)
    whirr = biquad(whirr, 'hp', 90.0, 0.7)
    for i in range(len(x)):
        t = i / RATE
        x[i] += 0.55 * whirr[i] * (0.8 + 0.2 * math.sin(TWO_PI * 30.0 * t))
    for t0, level, tick in ((0.003, 1.0, 2300.0), (0.053, 0.7, 2050.0)):
        s = int(t0 * RATE)
        for i in range(int(0.045 * RATE)):
            t = i / RATE
            a = min(1.0, t / 0.0008) * math.exp(-t / 0.012)
            x[s + i] += level * 0.45 * a * math.sin(TWO_PI * 170.0 * t)
        noise_burst(x, t0, rng, level * 1.6, 0.0035, 'bp', tick, 3.0)
        bell(x, t0, 1240.0 if level == 1.0 else 1180.0, level * 0.08, 0.007)
    return finish(x, 0.002, 0.004)


def make_coin():
    """Coin dropped in the slot: a bright strike, a quick bounce and a
    small rattle, all on the shared bell bar."""
    rng = Rng(0xC01)
    x = buf(0.34)
    noise_burst(x, 0.0, rng, 0.55, 0.004, 'hp', 4500.0, 0.8)
    bell(x, 0.000, 1568.0, 0.75, 0.16, detune=4.0)     # first strike
    bell(x, 0.000, 3136.0 * 1.006, 0.25, 0.08)          # bright overtone
    noise_burst(x, 0.055, rng, 0.25, 0.003, 'hp', 5000.0, 0.8)
    bell(x, 0.055, 2093.0, 0.45, 0.12, detune=3.0)     # bounce: "ing"
    noise_burst(x, 0.105, rng, 0.10, 0.003, 'hp', 5000.0, 0.8)
    bell(x, 0.105, 2093.0, 0.15, 0.06, detune=3.0)      # settle
    x = reverb(x, 0.35)
    return finish(x, 0.001, 0.05)


def make_uhoh():
    """Lost spin: a soft, slightly sagging two-note horn "uh-oh"."""
    x = buf(0.80)
    brass(x, 0.00, 0.20, note('E4'), 0.55, attack=0.04, decay=0.12,
          sustain=0.7, release=0.07, bright=0.40)
    brass(x, 0.27, 0.36, note('C#4'), 0.60, attack=0.05, decay=0.30,
          sustain=0.55, release=0.15, bright=0.38, vibrato=0.010,
          glide=-0.9, glide_time=0.45)
    x = biquad(x, 'lp', 3200.0, 0.7)
    x = reverb(x, 0.45)
    return finish(x, 0.003, 0.08)


def make_tada():
    """Won spin: a quick rising arpeggio and a bright major chord."""
    x = buf(1.00)
    arp = ('G4', 'C5', 'E5', 'G5')
    for i, n in enumerate(arp):
        t0 = 0.003 + i * 0.075
        brass(x, t0, 0.07, note(n), 0.32, attack=0.008, decay=0.06,
              sustain=0.45, release=0.06, bright=0.60)
        bell(x, t0, note(n) * 2.0, 0.16, 0.18)
    t_chord = 0.31
    for n, a in (('C4', 0.22), ('G4', 0.22), ('C5', 0.26), ('E5', 0.24),
                 ('G5', 0.22), ('C6', 0.16)):
        brass(x, t_chord, 0.45, note(n), a, attack=0.012, decay=0.20,
              sustain=0.55, release=0.20, bright=0.62, vibrato=0.004)
    for i, n in enumerate(('C6', 'E6', 'G6', 'C7')):
        bell(x, t_chord + i * 0.012, note(n), 0.22 - 0.03 * i, 0.30)
    x = reverb(x, 0.40)
    return finish(x, 0.002, 0.12)


def make_jackpot():
    """Jackpot / new record: three bars of rising arpeggios, a cascade of
    coins and a triumphant final chord with bells."""
    rng = Rng(0x7AC4)
    x = buf(2.60)
    step = 0.06
    runs = (('C4', 'E4', 'G4', 'C5'), ('F4', 'A4', 'C5', 'F5'),
            ('G4', 'B4', 'D5', 'G5'), ('C5', 'E5', 'G5', 'C6'))
    t = 0.003
    for r, run in enumerate(runs):
        for n in run:
            amp = 0.24 + 0.03 * r
            brass(x, t, 0.05, note(n), amp, attack=0.006, decay=0.05,
                  sustain=0.4, release=0.05, bright=0.60)
            bell(x, t, note(n) * 2.0, 0.10 + 0.02 * r, 0.15)
            t += step
    # last run climbs on to the top note
    brass(x, t, 0.05, note('E6'), 0.30, attack=0.006, decay=0.05,
          sustain=0.4, release=0.05, bright=0.60)
    bell(x, t, note('E6'), 0.16, 0.15)
    t_chord = t + step + 0.02
    for n, a in (('C3', 0.20), ('C4', 0.22), ('G4', 0.22), ('C5', 0.24),
                 ('E5', 0.24), ('G5', 0.22), ('C6', 0.18)):
        brass(x, t_chord, 1.05, note(n), a, attack=0.015, decay=0.35,
              sustain=0.6, release=0.45, bright=0.65, vibrato=0.005)
    for i, n in enumerate(('C6', 'E6', 'G6', 'C7')):
        bell(x, t_chord + i * 0.02, note(n), 0.24 - 0.03 * i, 0.55)
    # cascade of coins pouring out: pentatonic bell pings, thinning out
    scale = [note(n) for n in ('C6', 'D6', 'E6', 'G6', 'A6', 'C7', 'D7', 'E7')]
    tc = 0.55
    while tc < 2.25:
        density = 1.0 - (tc - 0.55) / 1.9
        f = scale[int(rng.next() * len(scale))] * rng.uniform(0.995, 1.005)
        bell(x, tc, f, rng.uniform(0.05, 0.11) * (0.4 + 0.6 * density), 0.10,
             detune=rng.uniform(2.0, 5.0))
        noise_burst(x, tc, rng, 0.05 * density, 0.002, 'hp', 5000.0, 0.8)
        tc += rng.uniform(0.025, 0.07) / (0.5 + density)
    x = reverb(x, 0.45)
    return finish(x, 0.002, 0.35)


write_wav('spin.wav', make_spin())
write_wav('coin.wav', make_coin())
write_wav('uhoh.wav', make_uhoh())
write_wav('tada.wav', make_tada())
write_wav('jackpot.wav', make_jackpot())
PY
