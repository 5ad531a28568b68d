"""Praise voices: Festival's HTS voice "cmu_us_slt_arctic_hts" (festvox-us-slt-hts, a warm female US English voice),
spoken a little slower than her default so a child catches every consonant. Nothing that blurs the words is added:
no pitch shift, no reverb; only the rumble below 90 Hz is filtered away and the silence around the word trimmed."""
import os
import sys

from lib import synth

VOICE = "(voice_cmu_us_slt_arctic_hts)"
PRAISE = [
    # file name, words, duration stretch (1 = her own pace)
    ("fantastic", "Fantastic!", 1.1),
    ("good", "Good!", 1.15),
    ("GOOD_JOB", "Good job!", 1.1),
    ("owsome", "Awesome!", 1.1),
    ("perfect2", "Perfect!", 1.1),
    ("wow", "Wow!", 1.15),
]


def speak(words, stretch, path):
    text = path + ".txt"
    with open(text, "w", encoding="utf-8") as f:
        f.write(words + "\n")
    synth.subprocess.run(["text2wave", "-eval", VOICE, "-eval", f"(Parameter.set 'Duration_Stretch {stretch})",
                          "-o", path, text], check=True, capture_output=True)
    os.remove(text)


if __name__ == "__main__":
    out_dir = sys.argv[1]
    for name, words, stretch in PRAISE:
        raw = os.path.join(out_dir, name + ".raw.wav")
        speak(words, stretch, raw)
        shaped = os.path.join(out_dir, name + ".wav")
        synth.sox(raw, "-r", str(synth.RATE), "-c", "1", shaped, "highpass", "90",
                  "silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01", "-45d", "reverse",
                  "pad", "0.02", "0.15")
        os.remove(raw)
        with open(os.path.join(out_dir, name + ".json"), "w", encoding="utf-8") as f:
            synth.json.dump({"kind": "voice", "loop": False, "shows": f'a warm female voice saying "{words}"'}, f)
