"""Hand and leg cleaning: the mask spread with a brush."""
import random
import sys

from lib import synth as S


def mask():
    """A creamy brush stroke: thick, low band noise swelling over the stroke, with soft squelches."""
    stroke = S.sox_noise(0.9, "pinknoise", "bandpass", "700", "0.9q", "lowpass", "3000", seed=12)
    n = len(stroke)
    out = [s * (S.math.sin(S.math.pi * i / n) ** 1.5) for i, s in enumerate(stroke)]
    rng = random.Random(17)
    for _ in range(6):
        squelch = S.tone(rng.uniform(180, 320), 0.09, decay=28, attack=0.004, release=0.03, sweep=1.5)
        S.mix_into(out, squelch, rng.randrange(S.seconds(0.1), n - S.seconds(0.2)), 0.18)
    return out


if __name__ == "__main__":
    S.save(sys.argv[1], "Mask", mask(), "effect", "mask cream spread with a brush: a soft creamy stroke")
