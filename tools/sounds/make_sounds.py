#!/usr/bin/env python3
"""Synthesises every sound effect and music track of the game into assets/Sounds/.

Everything is made here from sine, triangle and noise voices with simple envelopes, so the
repository holds no recorded or third-party audio. Deterministic: the same script writes the same
files. Run: python3 tools/sounds/make_sounds.py [--check] [output folder]
"""

import array
import io
import math
import os
import random
import sys
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from generated_files import GeneratedFiles  # noqa: E402

RATE = 22050
TAU = 2.0 * math.pi


def note(name):
    """Frequency of a note name such as 'C5', 'F#4' or 'Bb3'."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


class Track:
    def __init__(self, seconds):
        self.data = [0.0] * int(seconds * RATE)

    def add(self, start, samples, gain=1.0):
        offset = int(start * RATE)
        data = self.data
        for i, value in enumerate(samples):
            j = offset + i
            if j >= len(data):
                break
            data[j] += value * gain

    def normalised(self, peak=0.85):
        top = max(1e-9, max(abs(v) for v in self.data))
        scale = peak / top if top > peak else 1.0
        return [v * scale for v in self.data]


def envelope(n, attack, release, sustain_level=1.0, decay=0.0):
    """Attack/decay/release envelope over n samples (times in seconds)."""
    a = max(1, int(attack * RATE))
    d = int(decay * RATE)
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            level = i / a
        elif i < a + d:
            level = 1.0 - (1.0 - sustain_level) * (i - a) / max(1, d)
        else:
            level = sustain_level
        left = n - i
        if left < r:
            level *= left / r
        out.append(level)
    return out


def tone(freq, seconds, shape="sine", attack=0.005, release=0.05, decay=0.0, sustain=1.0,
         glide_to=None, vibrato=0.0, partials=None):
    n = int(seconds * RATE)
    env = envelope(n, attack, release, sustain, decay)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq if glide_to is None else freq * (glide_to / freq) ** t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * 5.5 * i / RATE)
        phase += TAU * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2.0 / math.pi * math.asin(math.sin(phase))
        elif shape == "soft_square":
            v = math.tanh(3.0 * math.sin(phase)) * 0.7
        elif shape == "bell":
            v = (math.sin(phase) + 0.45 * math.sin(2.76 * phase) + 0.25 * math.sin(5.4 * phase)) / 1.7
        else:
            raise ValueError(shape)
        if partials:
            for mult, gain in partials:
                v += gain * math.sin(phase * mult)
        out.append(v * env[i])
    return out


def noise(seconds, attack=0.002, release=0.2, seed=1, lowpass=0.2, decay_rate=0.0):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out = []
    y = 0.0
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        y += lowpass * (x - y)
        level = env[i]
        if decay_rate:
            level *= math.exp(-decay_rate * i / RATE)
        out.append(y * level)
    return out


def arpeggio(track, start, names, step, length, shape="bell", gain=0.5, release=0.25):
    for k, name in enumerate(names):
        track.add(start + k * step, tone(note(name), length, shape, release=release, decay=0.1, sustain=0.6), gain)


def chord(track, start, names, length, shape="triangle", gain=0.3, attack=0.01, release=0.3):
    for name in names:
        track.add(start, tone(note(name), length, shape, attack=attack, release=release, decay=0.2, sustain=0.7), gain)


def effects():
    """name -> Track"""
    sounds = {}

    t = Track(0.12)
    t.add(0, tone(900, 0.1, "sine", attack=0.002, release=0.06, glide_to=480), 0.8)
    t.add(0, noise(0.03, release=0.02, seed=2, lowpass=0.5), 0.25)
    sounds["CubePress"] = t

    # A wrong cube: two short falling buzzes, low and soft, so it reads as "no" without scolding.
    t = Track(0.3)
    for k, (f, to) in enumerate(((330, 250), (250, 185))):
        t.add(k * 0.11, tone(f, 0.1, "soft_square", attack=0.003, release=0.04, glide_to=to), 0.45)
    t.add(0, noise(0.04, release=0.03, seed=21, lowpass=0.3), 0.15)
    sounds["WrongCube"] = t

    t = Track(1.0)
    for k, f in enumerate((1500, 1100)):
        t.add(k * 0.5, tone(f, 0.05, "sine", attack=0.001, release=0.04), 0.6)
        t.add(k * 0.5, noise(0.02, release=0.015, seed=3 + k, lowpass=0.6), 0.3)
    sounds["Clock01"] = t

    t = Track(1.5)
    t.add(0, noise(1.1, attack=0.6, release=0.4, seed=4, lowpass=0.05), 0.5)
    arpeggio(t, 0.3, ["C5", "E5", "G5", "C6", "E6", "G6"], 0.13, 0.35, gain=0.35)
    sounds["Combo0208"] = t

    t = Track(0.8)
    chord(t, 0, ["C5", "E5", "G5", "C6"], 0.7, "soft_square", gain=0.18, release=0.4)
    t.add(0, tone(note("C3"), 0.5, "triangle", release=0.3), 0.35)
    sounds["GameStart"] = t

    t = Track(0.9)
    arpeggio(t, 0, ["G5", "B5", "D6", "G6", "B6"], 0.08, 0.4, gain=0.35)
    sounds["BoosterAward"] = t

    for k, name in enumerate(["C6", "E6", "G6", "C7"]):
        t = Track(0.6)
        t.add(0, tone(note(name), 0.55, "bell", attack=0.002, release=0.4, decay=0.05, sustain=0.5), 0.6)
        sounds["Star0%d" % (k + 1)] = t

    t = Track(1.0)
    arpeggio(t, 0, ["C5", "E5", "G5"], 0.1, 0.3, gain=0.4)
    chord(t, 0.3, ["C5", "E5", "G5", "C6"], 0.65, "bell", gain=0.22, release=0.45)
    sounds["ReachedGoal"] = t

    t = Track(0.9)
    t.add(0, noise(0.85, attack=0.003, release=0.6, seed=5, lowpass=0.08, decay_rate=4.0), 1.0)
    t.add(0, tone(110, 0.6, "sine", attack=0.003, release=0.5, glide_to=45), 0.7)
    sounds["Bomb"] = t

    t = Track(0.8)
    t.add(0, tone(note("E5"), 0.35, "bell", release=0.25), 0.5)
    t.add(0.18, tone(note("A5"), 0.55, "bell", release=0.4), 0.5)
    sounds["LevelUnlock01"] = t

    t = Track(1.0)
    for k in range(10):
        t.add(k * 0.06, tone(note("C6") * (1.0 + 0.06 * k), 0.3, "sine", release=0.25), 0.2)
    t.add(0, noise(0.9, attack=0.2, release=0.6, seed=6, lowpass=0.3), 0.15)
    sounds["LevelUnlock02"] = t

    t = Track(1.3)
    arpeggio(t, 0, ["G4", "C5", "E5"], 0.09, 0.3, gain=0.35)
    chord(t, 0.27, ["C5", "E5", "G5", "C6", "E6"], 1.0, "triangle", gain=0.2, release=0.6)
    sounds["LevelUnlock04"] = t

    t = Track(2.0)
    melody = [("C5", 0.0, 0.18), ("E5", 0.18, 0.18), ("G5", 0.36, 0.18), ("C6", 0.54, 0.5),
              ("G5", 1.04, 0.16), ("C6", 1.2, 0.75)]
    for name, start, length in melody:
        t.add(start, tone(note(name), length, "soft_square", release=0.12, decay=0.05, sustain=0.7), 0.25)
    chord(t, 1.2, ["C4", "G4", "E5"], 0.75, "triangle", gain=0.2, release=0.5)
    sounds["LevelCompleted06"] = t

    t = Track(1.0)
    t.add(0, noise(0.6, attack=0.002, release=0.5, seed=7, lowpass=0.15, decay_rate=5.0), 0.7)
    for k, name in enumerate(["E6", "G6", "B6", "E7"]):
        t.add(0.05 + 0.07 * k, tone(note(name), 0.35, "bell", release=0.3), 0.3)
    sounds["ColorBomb"] = t

    t = Track(1.5)
    t.add(0, tone(note("C5"), 0.5, "sine", glide_to=note("C6"), release=0.05), 0.3)
    chord(t, 0.5, ["C6", "E6", "G6"], 0.9, "bell", gain=0.25, release=0.6)
    sounds["NewRecord02"] = t

    t = Track(1.5)
    for k, name in enumerate(["G4", "F#4", "F4"]):
        t.add(k * 0.3, tone(note(name), 0.3, "triangle", release=0.08, vibrato=0.004), 0.45)
    t.add(0.9, tone(note("E4"), 0.6, "triangle", release=0.4, vibrato=0.012), 0.45)
    sounds["LevelLose04"] = t

    t = Track(0.9)
    t.add(0, tone(note("C5"), 0.7, "sine", glide_to=note("C7"), attack=0.05, release=0.3), 0.35)
    t.add(0, noise(0.8, attack=0.3, release=0.4, seed=8, lowpass=0.25), 0.2)
    sounds["Bonus01"] = t

    t = Track(0.45)
    t.add(0, tone(note("E6"), 0.12, "bell", release=0.08), 0.45)
    t.add(0.12, tone(note("B6"), 0.3, "bell", release=0.25), 0.45)
    sounds["Buy01"] = t

    t = Track(0.7)
    for k in range(5):
        t.add(k * 0.07, tone(note("A6") * (1.0 + 0.05 * (k % 2)), 0.25, "bell", release=0.2), 0.3)
    sounds["Buy02"] = t

    t = Track(0.08)
    t.add(0, tone(700, 0.06, "sine", attack=0.001, release=0.04, glide_to=600), 0.6)
    sounds["Button"] = t

    t = Track(0.3)
    t.add(0, tone(note("B6"), 0.08, "bell", release=0.05), 0.4)
    t.add(0.06, tone(note("E7"), 0.22, "bell", release=0.18), 0.4)
    sounds["Coin03"] = t

    t = Track(0.4)
    t.add(0, tone(500, 0.08, "sine", attack=0.001, release=0.06, glide_to=1100), 0.5)
    t.add(0.08, tone(note("E7"), 0.28, "bell", release=0.22), 0.35)
    sounds["CoinsPopButton"] = t
    return sounds


def music(progression, bpm, bars, melody_notes, seed, bass_shape="triangle"):
    beat = 60.0 / bpm
    bar = 4 * beat
    t = Track(bars * bar + 0.5)
    rng = random.Random(seed)
    for b in range(bars):
        root, third, fifth = progression[b % len(progression)]
        start = b * bar
        # pad
        for name in (third, fifth):
            t.add(start, tone(note(name), bar, "sine", attack=0.3, release=0.4), 0.08)
        # bass on beats 1 and 3
        for k in (0, 2):
            t.add(start + k * beat, tone(note(root), beat * 1.5, bass_shape, release=0.2, decay=0.1, sustain=0.6), 0.22)
        # arpeggio in eighths
        pattern = [root, third, fifth, third]
        for k in range(8):
            name = pattern[k % 4]
            up = name[:-1] + str(int(name[-1]) + 1)
            t.add(start + k * beat / 2, tone(note(up), beat / 2, "triangle", release=0.1, decay=0.05, sustain=0.5), 0.07)
        # a light melody
        for k in range(4):
            if rng.random() < 0.7:
                name = rng.choice(melody_notes)
                t.add(start + k * beat, tone(note(name), beat * 0.9, "bell", release=0.3, decay=0.1, sustain=0.5), 0.12)
        # soft hat on off-beats
        for k in range(4):
            t.add(start + k * beat + beat / 2, noise(0.04, release=0.03, seed=seed + b * 4 + k, lowpass=0.9), 0.03)
    return t


def tracks():
    menu = music([("C3", "E4", "G4"), ("A2", "C4", "E4"), ("F2", "A3", "C4"), ("G2", "B3", "D4")],
                 bpm=96, bars=8, melody_notes=["E5", "G5", "A5", "C6", "D5"], seed=11)
    game = music([("D3", "F#4", "A4"), ("B2", "D4", "F#4"), ("G2", "B3", "D4"), ("A2", "C#4", "E4")],
                 bpm=120, bars=8, melody_notes=["F#5", "A5", "B5", "D6", "E5"], seed=23)
    return {"MenuMusic": menu, "GameMusic": game}


def wav_bytes(samples):
    pcm = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in samples))
    if sys.byteorder != "little":
        pcm.byteswap()
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())
    return buffer.getvalue()


def main():
    folders = [arg for arg in sys.argv[1:] if not arg.startswith("--")]
    check = "--check" in sys.argv[1:]
    folder = folders[0] if folders else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sounds")
    output = GeneratedFiles(check, "python3 tools/sounds/make_sounds.py")
    for name, track in sorted({**effects(), **tracks()}.items()):
        output.write_bytes(os.path.join(folder, name + ".wav"), wav_bytes(track.normalised()))
        if not check:
            print(name)
    output.finish()


if __name__ == "__main__":
    main()
