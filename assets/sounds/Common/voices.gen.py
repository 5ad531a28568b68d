"""Praise voices: espeak-ng's female voice, sung a little higher and slower with a wide pitch range, then warmed
with sox (rumble and buzz filtered away, presence softened, a small room)."""
import os
import sys

from lib import synth

VOICE = "en-us+f4"
PRAISE = [
    # file name, words, speed (words/min), pitch (0-99)
    ("fantastic", "Fantastic!", 135, 68),
    ("good", "Good!", 120, 66),
    ("GOOD_JOB", "Good job!", 125, 68),
    ("owsome", "Awesome!", 125, 70),
    ("perfect2", "Perfect!", 130, 68),
    ("wow", "Wow!", 110, 74),
]


def speak(words, speed, pitch, path):
    ssml = f'<speak><prosody range="x-high">{words}</prosody></speak>'
    synth.subprocess.run(["espeak-ng", "-m", "-v", VOICE, "-s", str(speed), "-p", str(pitch), "-w", path, ssml],
                         check=True, capture_output=True)


if __name__ == "__main__":
    out_dir = sys.argv[1]
    for name, words, speed, pitch in PRAISE:
        raw = os.path.join(out_dir, name + ".raw.wav")
        speak(words, speed, pitch, raw)
        shaped = os.path.join(out_dir, name + ".wav")
        synth.sox(raw, "-r", str(synth.RATE), "-c", "1", shaped,
                  "highpass", "110", "lowpass", "6800", "equalizer", "3000", "1.2q", "-4",
                  "bass", "+3", "250", "pitch", "60", "reverb", "18", "40", "35", "100", "8",
                  "silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01", "-45d", "reverse",
                  "pad", "0.02", "0.15")
        os.remove(raw)
        with open(os.path.join(out_dir, name + ".json"), "w", encoding="utf-8") as f:
            synth.json.dump({"kind": "voice", "loop": False, "shows": f'a warm female voice saying "{words}"'}, f)
