"""Background music: a light, happy wedding tune in G major at 100 beats a minute, 28 bars (67.2 s), looping.

Santoor-like plucked melody, harp arpeggios, a soft string pad, plucked bass and a gentle tabla-like groove. Every
note's tail that runs past the end is wrapped to the start, and the room reverb is taken from the second of two
copies, so the loop point has no seam.
"""
import sys

from lib import synth as S

BPM = 100
BEAT = 60 / BPM
BAR = 4 * BEAT

CHORDS = {"G": (55, 59, 62), "Em": (52, 55, 59), "C": (48, 52, 55), "D": (50, 54, 57), "Bm": (47, 50, 54),
          "Am": (45, 48, 52)}
# (chord, melody notes as (midi or None, beats)) per bar
INTRO = [("G", []), ("D", [])]
A = [("G", [(74, 1), (79, 1), (78, .5), (76, .5), (74, 1)]),
     ("Em", [(76, 1.5), (74, .5), (71, 1), (67, 1)]),
     ("C", [(72, 1), (76, 1), (79, 1), (76, 1)]),
     ("D", [(78, 2), (81, 1), (78, 1)]),
     ("G", [(79, 1), (74, 1), (71, .5), (74, .5), (79, 1)]),
     ("Em", [(76, 1), (79, .5), (78, .5), (76, 1), (71, 1)]),
     ("C", [(72, 1), (76, 1), (74, 1), (72, .5), (71, .5)]),
     ("D", [(69, 2), (74, 1), (None, 1)])]
B = [("C", [(76, .5), (79, .5), (81, 1), (79, 1), (76, 1)]),
     ("D", [(78, .5), (81, .5), (83, 1), (81, 1), (78, 1)]),
     ("Bm", [(74, 1), (78, 1), (83, 1), (81, 1)]),
     ("Em", [(79, 1.5), (78, .5), (76, 2)]),
     ("C", [(72, 1), (76, 1), (79, 1), (84, 1)]),
     ("D", [(83, 1), (81, 1), (78, 1), (74, 1)]),
     ("G", [(79, 2), (83, 1), (81, 1)]),
     ("G", [(79, 3), (None, 1)])]
OUTRO = [("C", [(76, 1), (74, 1), (72, 1), (71, 1)]), ("D", [(69, 1), (72, 1), (74, 1), (78, 1)])]
SONG = INTRO + A + B + [(c, m) for c, m in A] + OUTRO
DOUBLED_BARS = range(len(INTRO) + 16, len(INTRO) + 24)  # the last A: a music box an octave up joins the melody


class Notes:
    """Each instrument's note is synthesised once per pitch and reused."""

    def __init__(self):
        self.cache = {}

    def get(self, kind, note):
        key = (kind, note)
        if key not in self.cache:
            f = S.midi_hz(note)
            if kind == "santoor":
                sound = S.pluck(f, 1.6, damping=0.9975, softness=1, seed=note)
            elif kind == "harp":
                sound = S.pluck(f, 1.4, damping=0.998, softness=3, seed=note + 50)
            elif kind == "bass":
                sound = S.tone(f, 0.9, ((1, 1.0), (2, 0.3), (3, 0.08)), decay=3.5, attack=0.004, release=0.1)
            elif kind == "box":
                sound = S.bell(f, 1.2, brightness=0.6, decay=4.0)
            else:
                sound = S.tone(f, 2 * BAR + 0.6, ((1, 1.0), (2, 0.35), (3, 0.12), (1.003, 0.6), (0.997, 0.6)),
                               attack=0.6, release=0.7, vibrato=(4.5, 0.002))
            self.cache[key] = sound
        return self.cache[key]


def drum(kind):
    if kind == "dha":  # low bayan stroke with a falling pitch
        return S.tone(110, 0.35, ((1, 1.0), (2, 0.2)), decay=9, attack=0.002, release=0.05, sweep=0.7)
    if kind == "na":   # ringing dayan stroke
        return S.tone(620, 0.25, ((1, 1.0), (2.0, 0.3), (2.9, 0.15)), decay=16, attack=0.001, release=0.04)
    return S.envelope(S.biquad(S.noise(0.05, seed=3), "high", 6000), 0.001, 0.03, decay=50)  # shaker tick


GROOVE = [(0, "dha", 0.7), (1, "na", 0.35), (1.5, "tik", 0.25), (2, "na", 0.4), (2.5, "dha", 0.45),
          (3, "na", 0.35), (3.5, "tik", 0.25)]


def compose():
    n = S.seconds(len(SONG) * BAR)
    left, right = [0.0] * n, [0.0] * n
    notes = Notes()
    drums = {k: drum(k) for k in ("dha", "na", "tik")}

    def put(sound, at, g, pan):
        S.mix_into(left, sound, S.seconds(at), g * (1 - pan) ** 0.5, wrap=True)
        S.mix_into(right, sound, S.seconds(at), g * (1 + pan) ** 0.5, wrap=True)

    for bar, (chord, melody) in enumerate(SONG):
        start = bar * BAR
        root, third, fifth = CHORDS[chord]
        if bar % 2 == 0:
            for k, note in enumerate((root + 12, third + 12, fifth + 12)):
                put(notes.get("pad", note), start, 0.045, (-0.5, 0.0, 0.5)[k])
        for step, note in enumerate((root, fifth, root + 12, third + 12, fifth + 12, root + 24, fifth + 12, third + 12)):
            put(notes.get("harp", note), start + step * BEAT / 2, 0.10, 0.35)
        put(notes.get("bass", root - 12), start, 0.35, 0.0)
        put(notes.get("bass", root - 12 + 7), start + 2 * BEAT, 0.22, 0.0)
        if bar >= len(INTRO) or bar == 1:
            for beat, kind, g in GROOVE:
                put(drums[kind], start + beat * BEAT, g * 0.5, -0.2 if kind == "na" else 0.1)
        at = start
        for note, beats in melody:
            if note is not None:
                put(notes.get("santoor", note), at, 0.30, -0.15)
                if bar in DOUBLED_BARS:
                    put(notes.get("box", note + 12), at, 0.10, 0.3)
            at += beats * BEAT
    return left, right


if __name__ == "__main__":
    out_dir = sys.argv[1]
    left, right = compose()
    peak = max(max(abs(s) for s in left), max(abs(s) for s in right))
    left, right = [s * 0.8 / peak for s in left], [s * 0.8 / peak for s in right]
    dry = S.os.path.join(out_dir, "dry.wav")
    twice = S.os.path.join(out_dir, "twice.wav")
    S.write_wav(dry, [left, right])
    S.sox(dry, dry, twice, "reverb", "35", "50", "70", "100", "10", "gain", "-2")
    length = len(left) / S.RATE
    S.sox(twice, S.os.path.join(out_dir, "bgMusic.wav"), "trim", f"{length:.6f}", f"{length:.6f}")
    S.os.remove(dry)
    S.os.remove(twice)
    with open(S.os.path.join(out_dir, "bgMusic.json"), "w", encoding="utf-8") as f:
        S.json.dump({"kind": "music", "loop": True,
                     "shows": "happy wedding tune in G: santoor melody, harp, strings, bass and a light tabla "
                              "groove, 67 s loop"}, f)
