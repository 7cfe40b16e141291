# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: CC-BY-4.0
# The game's tunes and sound effects as note scores; renders each one to a WAV in the folder given.
import math
import os
import sys

import numpy as np

from synth import SR, Song, seq, midi, write_wav, osc_pulse, osc_tri

# ---- voices ----
LEAD = dict(kind="pulse", duty=0.25, cap=24, a=0.004, d=0.12, s=0.6, r=0.06, vib=0.004, gate=0.92)
LEAD_SOFT = dict(kind="pulse", duty=0.5, cap=10, a=0.01, d=0.2, s=0.6, r=0.08, vib=0.004, gate=0.9)
STAB = dict(kind="pulse", duty=0.125, cap=16, a=0.002, d=0.05, s=0.25, r=0.04, gate=0.5)
BASS = dict(kind="tri", cap=15, a=0.003, d=0.2, s=0.8, r=0.03, gate=0.85)
PAD = dict(kind="pulse", duty=0.5, cap=6, a=0.08, d=0.5, s=0.55, r=0.25, gate=0.97)
BELL = dict(kind="bell", a=0.002, d=0.35, s=0.0, r=0.3, gate=1.0)
SOFT = dict(kind="soft", a=0.05, d=0.4, s=0.75, r=0.18, vib=0.005, gate=0.95)

CHORDS = {
    "C": "C4 E4 G4", "Am": "A3 C4 E4", "F": "F3 A3 C4", "G": "G3 B3 D4", "G7": "G3 B3 F4",
    "Dm": "D4 F4 A4", "Em": "E4 G4 B4", "D": "D4 F#4 A4", "D7": "D4 F#4 C5", "Bm": "B3 D4 F#4",
    "Bb": "Bb3 D4 F4", "Gm": "G3 Bb3 D4", "C/E": "E4 G4 C5", "E7": "E4 G#4 D5", "Csus": "C4 F4 G4",
}
ROOTS = {"C": "C3", "Am": "A2", "F": "F2", "G": "G2", "G7": "G2", "Dm": "D3", "Em": "E2", "D": "D3",
         "D7": "D3", "Bm": "B2", "Bb": "Bb2", "Gm": "G2", "C/E": "E2", "E7": "E2", "Csus": "C3"}


def chord_notes(name):
    return [midi(n) for n in CHORDS[name].split()]


def diatonic(notes, tonic, steps):
    """Move notes by scale steps inside a major key (e.g. -2 = a third below), for sweet parallel harmony."""
    scale = [0, 2, 4, 5, 7, 9, 11]
    out = []
    for b, d, ms in notes:
        moved = []
        for m in ms:
            rel = (m - tonic) % 12
            octave = (m - tonic) // 12
            deg = min(range(7), key=lambda i: abs(scale[i] - rel))  # chromatic notes snap to a neighbour
            deg += steps
            moved.append(tonic + 12 * (octave + deg // 7) + scale[deg % 7])
        out.append((b, d, moved))
    return out


def bar_chords(bars):
    """'C | Am | Dm G' -> list of (beat, length, chord) with 4/4 bars."""
    out = []
    for i, bar in enumerate(bars.split("|")):
        names = bar.split()
        ln = 4.0 / len(names)
        for j, nm in enumerate(names):
            out.append((i * 4 + j * ln, ln, nm))
    return out


def bouncy_bass(chords, start=0.0):
    """Root / octave / fifth / octave in eighths: the chiptune walking feel."""
    notes = []
    for b, ln, nm in chords:
        r = midi(ROOTS[nm])
        pat = [r, r + 12, r + 7, r + 12]
        for k in range(int(ln * 2)):
            notes.append((start + b + k * 0.5, 0.5, [pat[k % 4]]))
    return notes


def offbeat_stabs(chords, start=0.0):
    notes = []
    for b, ln, nm in chords:
        for k in range(int(ln)):
            notes.append((start + b + k + 0.5, 0.5, [m + 12 for m in chord_notes(nm)]))
    return notes


def held(chords, start=0.0, octave=0):
    return [(start + b, ln, [m + 12 * octave for m in chord_notes(nm)]) for b, ln, nm in chords]


def arpeggio(chords, start=0.0, step=0.5, octave=1):
    notes = []
    for b, ln, nm in chords:
        c = [m + 12 * octave for m in chord_notes(nm)]
        shape = [c[0], c[1], c[2], c[0] + 12, c[2], c[1]]
        for k in range(int(ln / step)):
            notes.append((start + b + k * step, step * 1.6, [shape[k % len(shape)]]))
    return notes


# ---------------------------------------------------------------- title
def title():
    # 12 beats of intro must last exactly 213884 frames: the game jumps there when it restarts the theme.
    song = Song(spb=213884 / 12.0)
    intro_lead, _ = seq("C5:1/2 E5:1/2 G5:1/2 C6:1/2 E6:1/2 C6:1/2 G5:1/2 E5:1/2 "
                        "F5:1/2 A5:1/2 C6:1/2 F6:1/2 G5:1/2 B5:1/2 D6:1/2 G6:1/2 "
                        "G6:1 r:1 G4:1/2 A4:1/2 B4:1/2 D5:1/2")
    intro_ch = bar_chords("C | F G | G")
    body_ch = bar_chords("C | Am | F | G | C | Am | Dm G | C | F | G | Em | Am | F | G | Dm | G7")
    mel, end = seq(
        "E5:1 G5:1 C6:3/2 G5:1/2  A5:1 G5:1/2 E5:1/2 C5:1 E5:1  F5:1 A5:1 C6:1 A5:1  G5:3/2 F5:1/2 E5:1 D5:1 "
        "E5:1 G5:1 C6:3/2 D6:1/2  E6:1 D6:1/2 C6:1/2 A5:2  F5:1 A5:1 B5:1 D6:1  C6:3 r:1 "
        "A5:3/2 G5:1/2 F5:1 A5:1  G5:3/2 F5:1/2 E5:1 D5:1  E5:1 G5:1 B5:1 G5:1  A5:2 C6:1 A5:1 "
        "F5:1 A5:1/2 C6:1/2 F6:1 E6:1  D6:3/2 C6:1/2 B5:1 G5:1  F5:1 E5:1 D5:1 F5:1  G5:1 B5:1 D6:1 F6:1", 12)
    assert end == 76, end
    song.part(LEAD, intro_lead, 0.30, pan=0.1, bus="echo")
    song.part(LEAD, mel, 0.32, pan=0.1, bus="echo")
    song.part(BELL, mel, 0.10, pan=-0.3, bus="echo", transpose=12)
    song.part(BASS, bouncy_bass(intro_ch[:3]) + [(8, 1, [midi("G2")]), (10, 0.5, [midi("G2")]),
                                               (10.5, 0.5, [midi("A2")]), (11, 0.5, [midi("B2")]),
                                               (11.5, 0.5, [midi("D3")])], 0.42)
    song.part(BASS, bouncy_bass(body_ch, 12), 0.42)
    song.part(STAB, offbeat_stabs(intro_ch[:3]) + offbeat_stabs(body_ch, 12), 0.11, pan=-0.35)
    song.part(PAD, held(body_ch, 12), 0.05, pan=0.3)
    song.drums("k.h.s.h.k.hks.h.|k.h.s.h.k.hks.h.|k.......s.s.tttt", 3, 0, 0.55)
    song.drums("k.h.s.h.k.hks.h.|k.h.s.h.k.hks.h.|k.h.s.h.k.hks.h.|k.h.s.hkk.hks.so", 16, 3, 0.55)
    total = int(round(76 * song.spb))
    return song.mix(total, loop=True, echo=(song.spb * 0.75 / SR, 0.35, 0.22))


# ---------------------------------------------------------------- stage
def stage():
    song = Song(bpm=150)
    ch = bar_chords("G | Em | C | D | G | Em | Am D | G | G | Em | C | D | G | Em | C D | G | "
                    "C | D | Bm | Em | C | D | Am | D7")
    a1 = ("D5:1/2 G5:1/2 B5:1/2 G5:1/2 D6:1 B5:1  C6:1/2 B5:1/2 A5:1/2 G5:1/2 E5:1 G5:1 "
          "E5:1/2 G5:1/2 C6:1/2 E6:1/2 D6:1 C6:1  B5:1/2 A5:1/2 F#5:1/2 A5:1/2 D5:2 "
          "D5:1/2 G5:1/2 B5:1/2 G5:1/2 D6:1 G6:1  F#6:1/2 E6:1/2 D6:1/2 B5:1/2 G5:1 E5:1 ")
    mel, end = seq(
        a1 + "A5:1/2 C6:1/2 B5:1/2 A5:1/2 F#5:1/2 A5:1/2 D6:1  B5:1 G5:1 G5:1 r:1 " +
        a1 + "E6:1/2 D6:1/2 C6:1/2 E6:1/2 D6:1/2 C6:1/2 A5:1  G5:2 r:2 "
        "E5:3/2 G5:1/2 C6:2  D6:3/2 C6:1/2 A5:2  B5:3/2 A5:1/2 F#5:1 D5:1  E5:1/2 F#5:1/2 G5:1/2 A5:1/2 B5:2 "
        "C6:3/2 B5:1/2 A5:1 G5:1  F#5:1 A5:1 D6:2  C6:1/2 B5:1/2 A5:1/2 G5:1/2 F#5:1 E5:1 "
        "D5:1/2 F#5:1/2 A5:1/2 C6:1/2 D6:1/2 C6:1/2 A5:1/2 F#5:1/2")
    assert end == 96, end
    song.part(LEAD, mel, 0.30, pan=0.1, bus="echo")
    # second time round the bell doubles the tune an octave up for a lift
    song.part(BELL, [n for n in mel if 32 <= n[0] < 64], 0.12, pan=-0.3, bus="echo", transpose=12)
    # the middle part gets a soft harmony a third below
    song.part(LEAD_SOFT, diatonic([n for n in mel if n[0] >= 64], midi("G4"), -2), 0.10, pan=-0.4)
    song.part(BASS, bouncy_bass(ch), 0.42)
    song.part(STAB, offbeat_stabs(ch), 0.10, pan=-0.35)
    song.part(PAD, held([c for c in ch if c[0] >= 64]), 0.05, pan=0.3)
    song.drums("k.h.s.h.k.hks.h.|k.h.s.h.k.hks.h.|k.h.s.h.k.hks.h.|k.h.s.h.k.hks.h.|"
               "k.h.s.h.k.hks.h.|k.h.s.h.k.hks.h.|k.h.s.h.k.hks.h.|k.h.s.h.k.s.ssto", 24, 0, 0.55)
    total = int(round(96 * song.spb))
    return song.mix(total, loop=True, echo=(song.spb * 0.75 / SR, 0.3, 0.2))


# ---------------------------------------------------------------- ending
def ending():
    song = Song(bpm=90)
    ch = bar_chords("F | C/E | Dm | Bb | F | C | Bb C | F | Bb | C | Am | Dm | Gm | C | Bb | Csus C")
    mel, end = seq(
        "A5:2 C6:1 A5:1  G5:3 E5:1  F5:2 A5:1 D6:1  C6:3 r:1  A5:3/2 G5:1/2 F5:1 A5:1  G5:2 E5:1 C5:1 "
        "D5:1 F5:1 E5:1 G5:1  F5:4  D6:2 C6:1 Bb5:1  C6:2 G5:2  A5:3/2 G5:1/2 E5:1 C5:1  D5:2 F5:1 A5:1 "
        "Bb5:2 A5:1 G5:1  A5:1 G5:1 E5:2  F5:1 G5:1 A5:1 D6:1  C6:2 G5:1 E5:1")
    assert end == 64, end
    song.part(SOFT, mel, 0.34, pan=0.1, bus="echo")
    song.part(BELL, arpeggio(ch, 0, 0.5, 1), 0.13, pan=-0.35, bus="echo")
    song.part(PAD, held(ch), 0.06, pan=0.3)
    bass = [(b, ln, [midi(ROOTS[nm])]) for b, ln, nm in ch]
    song.part(BASS, bass, 0.40)
    total = int(round(64 * song.spb))
    return song.mix(total, loop=True, echo=(song.spb * 0.5 / SR, 0.4, 0.25))


# ---------------------------------------------------------------- game over
def gameover():
    song = Song(bpm=100)
    ch = bar_chords("Am | F | G | Em | F | G | Am | E7")
    mel, end = seq("E5:1 A5:1 C6:1 B5:1  A5:2 F5:1 A5:1  G5:1 B5:1/2 A5:1/2 G5:1 D5:1  E5:3 r:1 "
                   "F5:1 A5:1 C6:1 D6:1  B5:3/2 A5:1/2 G5:1 B5:1  A5:2 E5:1 C5:1  D5:1 B4:1 G#4:2")
    assert end == 32, end
    song.part(BELL, mel, 0.40, pan=0.1, bus="echo")
    song.part(SOFT, mel, 0.10, pan=-0.2, transpose=-12)
    waltz = []
    for b, ln, nm in ch:
        waltz.append((b, 2, [midi(ROOTS[nm])]))
        waltz.append((b + 2, 2, [midi(ROOTS[nm]) + 7]))
    song.part(BASS, waltz, 0.40)
    pluck = [(b + k, 0.5, [m + 12 for m in chord_notes(nm)]) for b, ln, nm in ch for k in (1, 3)]
    song.part(STAB, pluck, 0.07, pan=-0.3)
    total = int(round(32 * song.spb))
    return song.mix(total, loop=True, echo=(song.spb * 0.5 / SR, 0.35, 0.25))


# ---------------------------------------------------------------- effects
def clear_jingle():
    song = Song(bpm=150)
    mel, end = seq("G5:1/3 G5:1/3 G5:1/3 C6:1 G5:1/2 C6:1/2 E6:3/2 D6:1/2 C6:1/2 D6:1/2 "
                   "E6:1/3 F6:1/3 F#6:1/3 G6:4")
    chords = [(0, 1, "C"), (1, 1, "C"), (2, 1, "F"), (3, 1.5, "C"), (4.5, 1, "G"), (5.5, 0.5, "G7"),
              (6, 4, "C")]
    song.part(LEAD, mel, 0.33, pan=0.1, bus="echo")
    song.part(LEAD, [(b, d, [m - 12 for m in ms]) for b, d, ms in mel], 0.12, pan=-0.2)
    song.part(PAD, [(b, ln, [m + 12 for m in chord_notes(nm)]) for b, ln, nm in chords], 0.10, pan=0.3)
    song.part(BASS, [(b, ln, [midi(ROOTS[nm])]) for b, ln, nm in chords], 0.45)
    song.part(BELL, seq("C6:1/4 E6:1/4 G6:1/4 C7:1/4 E7:1/4 G7:1/4 C8:1", 6.25)[0], 0.16, bus="echo")
    song.drums("ssss....k...k.s.|k...k.k.k.......", 2, 0, 0.45)
    song.drums("........o.......", 1, 1, 0.6)
    out = song.mix(int(5.0 * SR), loop=False, echo=(song.spb * 0.5 / SR, 0.3, 0.2))
    fade = np.clip((5.0 - np.arange(out.shape[1]) / SR) / 0.6, 0, 1)  # ring out before the ending tune begins
    return out * fade


def blip(freqs_durs, duty, vol=1.0):
    parts = []
    for f, d in freqs_durs:
        n = int(d * SR)
        t = np.arange(n) / SR
        ph = 2 * math.pi * f * t
        w = osc_pulse(ph, f, duty, 20) * np.minimum(1, t / 0.003)
        parts.append(w)
    return np.concatenate(parts) * vol


def decision():
    # two rising steps, bright but short
    a = blip([(987.77, 0.05)], 0.25)
    b = blip([(1318.5, 0.22)], 0.25)
    b *= np.exp(-np.arange(len(b)) / SR / 0.07)
    w = np.concatenate([a, b])
    w[-200:] *= np.linspace(1, 0, 200)
    return np.vstack([w, w])


def cancel():
    # a soft low "bonk": pitch drops, rounded square
    n = int(0.26 * SR)
    t = np.arange(n) / SR
    f = 220 * np.exp(-t * 3.5)
    ph = 2 * math.pi * np.cumsum(f) / SR
    w = np.zeros(n)
    for k in (1, 3, 5, 7):
        w += np.sin(k * ph) / k
    w = w * np.minimum(1, t / 0.004) * np.exp(-t / 0.09)
    w[-300:] *= np.linspace(1, 0, 300)
    return np.vstack([w, w])


def item_get():
    # a two-note sparkle; round sine bells so hearing it a hundred times does not tire
    n = int(0.2 * SR)
    out = np.zeros(n)
    for start, m in ((0.0, midi("E6")), (0.045, midi("B6"))):
        f = 440 * 2 ** ((m - 69) / 12)
        s = int(start * SR)
        t = np.arange(n - s) / SR
        ph = 2 * math.pi * f * t
        w = (np.sin(ph) + 0.3 * np.sin(2 * ph) * np.exp(-t * 30) + 0.12 * np.sin(3 * ph) * np.exp(-t * 50))
        out[s:] += w * np.minimum(1, t / 0.002) * np.exp(-t / 0.05)
    out[-400:] *= np.linspace(1, 0, 400)
    return np.vstack([out * 0.95, out])


def miss():
    # "wah-wah": two sliding, wobbling falls
    parts = []
    for f0, f1, d in ((660, 520, 0.28), (520, 196, 0.75)):
        n = int(d * SR)
        t = np.arange(n) / SR
        f = f0 * (f1 / f0) ** (t / d) * (1 + 0.025 * np.sin(2 * math.pi * 7 * t))
        ph = 2 * math.pi * np.cumsum(f) / SR
        w = 0.6 * osc_pulse(ph, f0, 0.5, 9) + 0.5 * osc_tri(ph, f0)
        e = np.minimum(1, t / 0.01) * np.minimum(1, (d - t) / 0.04)
        if d > 0.5:
            e *= np.exp(-t / 0.45)
        parts.append(w * e)
    w = np.concatenate(parts)
    return np.vstack([w, w])


if __name__ == "__main__":
    out = sys.argv[1]
    # music peaks a few dB under full scale (room for the MP3 encoder, and for the effects on top); effects go hotter since
    # the game plays them at 150/255
    jobs = [("title", title, -5.5), ("stage", stage, -5.5), ("ending", ending, -2.0), ("gameover", gameover, -3.0),
            ("clear", clear_jingle, -2.0), ("decision", decision, -2.0), ("cancel", cancel, -2.0),
            ("item_get", item_get, -1.5), ("miss", miss, -1.5)]
    only = set(sys.argv[2:])
    for name, fn, pk in jobs:
        if only and name not in only:
            continue
        x = fn()
        write_wav(os.path.join(out, name + ".wav"), x, peak_db=pk)
        print(f"{name}: {x.shape[1]} frames", flush=True)
