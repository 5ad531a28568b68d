"""Care sounds shared by the spa and the hand and leg cleaning: shower (looping), shampoo rub, towel."""
import random
import sys

from lib import synth as S


def shower():
    """Four seconds of water spray that loop: hissing pink noise with splashing droplets."""
    spray = S.sox_noise(5.0, "pinknoise", "highpass", "350", "lowpass", "8000", "equalizer", "2500", "1q", "4")
    rng = random.Random(21)
    for _ in range(140):
        at = rng.randrange(len(spray) - S.seconds(0.05))
        drop = S.tone(rng.uniform(900, 2600), 0.03, decay=120, attack=0.001, release=0.01,
                      sweep=rng.uniform(1.2, 1.8))
        S.mix_into(spray, drop, at, rng.uniform(0.04, 0.12))
    return S.loop_crossfade(S.gain(spray, 0.5), 1.0)


def shampoo_rub():
    """About 1.5 s of foamy rubbing: band noise pulsing back and forth, with tiny bubble pops."""
    duration = 1.5
    foam = S.sox_noise(duration, "pinknoise", "bandpass", "1800", "1.2q", seed=3)
    out = [0.0] * len(foam)
    for i, s in enumerate(foam):
        t = i / S.RATE
        stroke = abs(S.math.sin(S.math.pi * 3.2 * t)) ** 1.5
        out[i] = s * (0.25 + 0.75 * stroke)
    rng = random.Random(5)
    for _ in range(28):
        pop = S.tone(rng.uniform(700, 1900), 0.04, decay=90, attack=0.001, release=0.01, sweep=1.6)
        S.mix_into(out, pop, rng.randrange(len(out) - S.seconds(0.05)), rng.uniform(0.05, 0.15))
    return S.envelope(out, 0.03, 0.15)


def towel():
    """A soft cloth swish: breathy noise swelling and fading with a falling colour."""
    swish = S.sox_noise(0.8, "pinknoise", "bandpass", "1200", "0.6q", "lowpass", "5000", seed=8)
    out = [0.0] * len(swish)
    n = len(out)
    for i, s in enumerate(swish):
        x = i / n
        out[i] = s * (S.math.sin(S.math.pi * x) ** 2) * (1.0 - 0.4 * x)
    return out


if __name__ == "__main__":
    d = sys.argv[1]
    S.save(d, "Spa_shower", shower(), "effect", "water spray from a shower head, looping", loop=True)
    S.save(d, "Spa_shampoo rub", shampoo_rub(), "effect", "foam rubbed back and forth with little bubble pops")
    S.save(d, "towel", towel(), "effect", "a soft towel swish")
