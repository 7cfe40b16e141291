# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Tiny deterministic chiptune synthesiser: turns the note scores in scores.py into 16-bit stereo WAVs.
import math
import wave

import numpy as np

SR = 44100
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C5', 'F#4', 'Bb3' -> MIDI number (C4 = 60)."""
    n = NOTE_NAMES[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        n += 1 if name[i] == "#" else -1
        i += 1
    return n + 12 * (int(name[i:]) + 1)


def freq(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def seq(text, start=0.0):
    """'E5:1 G5:1/2 r:1 C4+E4+G4:2' -> list of (beat, length, [midi...]); returns (notes, end beat)."""
    out = []
    t = start
    for tok in text.split():
        name, _, d = tok.partition(":")
        if "/" in d:
            a, b = d.split("/")
            dur = float(a) / float(b)
        else:
            dur = float(d) if d else 1.0
        if name != "r":
            out.append((t, dur, [midi(p) for p in name.split("+")]))
        t += dur
    return out, t


# ---- oscillators: additive so nothing aliases and squares stay round to the ear ----

def phase_of(f, n, vib=0.0, vib_delay=0.15, vib_rate=5.5):
    t = np.arange(n) / SR
    if vib > 0:
        depth = vib * np.clip((t - vib_delay) / 0.2, 0, 1)
        inst = f * (1.0 + depth * np.sin(2 * math.pi * vib_rate * t))
        return 2 * math.pi * np.cumsum(inst) / SR
    return 2 * math.pi * f * t


def osc_pulse(ph, f, duty, cap):
    kmax = max(1, min(cap, int(0.45 * SR / f)))
    out = np.zeros_like(ph)
    for k in range(1, kmax + 1):
        a = (2.0 / (k * math.pi)) * math.sin(math.pi * k * duty)
        if abs(a) > 1e-6:
            out += a * np.cos(k * ph - math.pi * k * duty)
    return out


def osc_tri(ph, f, cap=15):
    kmax = max(1, min(cap, int(0.45 * SR / f)))
    out = np.zeros_like(ph)
    for k in range(1, kmax + 1, 2):
        out += ((-1) ** ((k - 1) // 2)) * np.sin(k * ph) / (k * k)
    return out * (8 / math.pi ** 2)


def env_adsr(n_on, n_total, a, d, s, r):
    """Attack/decay/sustain while held, then release after note-off."""
    t = np.arange(n_total) / SR
    e = np.where(t < a, t / max(a, 1e-6), s + (1 - s) * np.exp(-(t - a) / max(d, 1e-6)))
    t_off = n_on / SR
    level_off = e[min(n_on, n_total - 1)] if n_on < n_total else e[-1]
    rel = level_off * np.exp(-(t - t_off) / max(r, 1e-6))
    e = np.where(t < t_off, e, rel)
    return e


# ---- instruments: each returns a mono note of n samples ----

def make_note(inst, m, dur_s, vel):
    f = freq(m)
    kind = inst["kind"]
    rel = inst.get("r", 0.08)
    n_on = int(dur_s * inst.get("gate", 0.9) * SR)
    n = n_on + int(rel * 6 * SR)
    ph = phase_of(f, n, inst.get("vib", 0.0))
    if kind == "pulse":
        w = osc_pulse(ph, f, inst.get("duty", 0.5), inst.get("cap", 30))
    elif kind == "tri":
        w = osc_tri(ph, f, inst.get("cap", 15))
    elif kind == "bell":
        # music-box: sine with a short bright 3rd-harmonic click that dies fast
        t = np.arange(n) / SR
        w = np.sin(ph) + 0.35 * np.sin(2 * ph) * np.exp(-t * 6) + 0.2 * np.sin(3 * ph) * np.exp(-t * 18)
    elif kind == "soft":
        # warm flute-ish voice for gentle tunes
        w = np.sin(ph) + 0.25 * np.sin(2 * ph) + 0.08 * np.sin(3 * ph)
    else:
        raise ValueError(kind)
    e = env_adsr(n_on, n, inst.get("a", 0.005), inst.get("d", 0.1), inst.get("s", 0.7), rel)
    if "decay" in inst:  # plucked voices keep fading even while held
        e = e * np.exp(-np.arange(n) / SR / inst["decay"])
    return w * e * vel


# ---- drums, from a fixed-seed noise table so every render is identical ----

_NOISE = np.random.default_rng(20261214).uniform(-1, 1, SR * 2)


def drum(kind):
    if kind == "k":
        n = int(0.22 * SR)
        t = np.arange(n) / SR
        f = 50 + 110 * np.exp(-t * 30)
        ph = 2 * math.pi * np.cumsum(f) / SR
        return np.sin(ph) * np.exp(-t * 14) * 1.0
    if kind == "s":
        n = int(0.18 * SR)
        t = np.arange(n) / SR
        nz = _NOISE[:n] - np.concatenate(([0], _NOISE[: n - 1])) * 0.6
        tone = np.sin(2 * math.pi * 190 * t) * np.exp(-t * 35)
        return (0.45 * nz * np.exp(-t * 22) + 0.5 * tone) * 0.8
    if kind in "ho":
        n = int((0.05 if kind == "h" else 0.2) * SR)
        t = np.arange(n) / SR
        nz = _NOISE[SR: SR + n]
        hp = nz - np.concatenate(([0], nz[:-1]))  # crude high-pass for a thin tick
        return hp * np.exp(-t * (70 if kind == "h" else 14)) * 0.22
    if kind == "t":  # small tom for fills
        n = int(0.2 * SR)
        t = np.arange(n) / SR
        f = 110 + 80 * np.exp(-t * 20)
        return np.sin(2 * math.pi * np.cumsum(f) / SR) * np.exp(-t * 12) * 0.7
    raise ValueError(kind)


class Song:
    """Collects notes on a beat grid and mixes them into a stereo buffer."""

    def __init__(self, bpm=None, spb=None, beats=0.0):
        self.spb = spb if spb is not None else SR * 60.0 / bpm  # samples per beat (may be fractional)
        self.beats = beats
        self.tracks = []  # (bus, pan, list of (pos, mono))

    def pos(self, beat):
        return int(round(beat * self.spb))

    def part(self, inst, notes, vol=1.0, pan=0.0, bus="dry", offset=0.0, transpose=0):
        items = []
        for (b, d, ms) in notes:
            for m in ms:
                items.append((self.pos(b + offset), make_note(inst, m + transpose, d * self.spb / SR, vol)))
        self.tracks.append((bus, pan, items))

    def drums(self, pattern, bars, start_bar=0, vol=1.0, beats_per_bar=4):
        """pattern: string of 16th steps per bar, e.g. 'k...s...k.k.s...'; '|' separates bars of a cycle."""
        cyc = pattern.split("|")
        items = []
        step = beats_per_bar / len(cyc[0])
        for bar in range(bars):
            p = cyc[bar % len(cyc)]
            for i, c in enumerate(p):
                if c != ".":
                    beat = (start_bar + bar) * beats_per_bar + i * step
                    items.append((self.pos(beat), drum(c) * vol))
        self.tracks.append(("drums", 0.0, items))

    def mix(self, total, loop=True, echo=(0.0, 0.0, 0.0), tail_s=4.0):
        """Mix to stereo of `total` samples. Looping songs fold their tails back onto the start,
        so the last bar rings into the first exactly as it would when the player loops."""
        n = total + int(tail_s * SR)
        buses = {}
        for bus, pan, items in self.tracks:
            L = buses.setdefault(bus, np.zeros((2, n)))
            gl = math.cos((pan + 1) * math.pi / 4) * math.sqrt(2)
            gr = math.sin((pan + 1) * math.pi / 4) * math.sqrt(2)
            for p, w in items:
                if p >= n:
                    continue
                w = w[: n - p]
                L[0, p: p + len(w)] += w * gl
                L[1, p: p + len(w)] += w * gr
        out = np.zeros((2, n))
        for bus, buf in buses.items():
            if bus == "echo" and echo[0] > 0:
                buf = apply_echo(buf, *echo)
            out += buf
        if loop:
            folded = out[:, :total].copy()
            rest = out[:, total:]
            i = 0
            while i < rest.shape[1]:
                chunk = rest[:, i: i + total]
                folded[:, : chunk.shape[1]] += chunk
                i += total
            return folded
        return out[:, :total]


def apply_echo(buf, delay_s, fb, wet):
    """Ping-pong echo: a little space around the lead without muddying it."""
    d = int(delay_s * SR)
    out = buf.copy()
    tap = buf.copy()
    g = wet
    side = 0
    while g > 0.01:
        shifted = np.zeros_like(tap)
        shifted[:, d:] = tap[:, :-d]
        tap = shifted
        mono = tap.mean(axis=0)
        out[side] += mono * g
        out[1 - side] += mono * g * 0.3
        side = 1 - side
        g *= fb
    return out


def write_wav(path, stereo, peak_db=-1.5, channels=2, gain=None):
    """Normalise to a fixed peak (or apply a fixed gain) and write 16-bit PCM."""
    x = stereo if channels == 2 else stereo.mean(axis=0, keepdims=True)
    pk = np.max(np.abs(x))
    g = gain if gain is not None else (10 ** (peak_db / 20) / pk if pk > 0 else 1.0)
    y = np.clip(np.round(x * g * 32767), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as f:
        f.setnchannels(channels)
        f.setsampwidth(2)
        f.setframerate(SR)
        f.writeframes(y.T.tobytes())
    return g
