"""Face spa sounds: steamer (looping), powder puff, tweezer pluck, cucumber slice."""
import random
import sys

from lib import synth as S


def steamer():
    """Four seconds of steam that loop: airy hiss over a low bubbling rumble."""
    hiss = S.sox_noise(5.0, "whitenoise", "highpass", "2500", "lowpass", "11000", seed=2)
    rumble = S.sox_noise(5.0, "brownnoise", "lowpass", "220", seed=4)
    out = [h * 0.35 + r * 0.6 for h, r in zip(hiss, rumble)]
    rng = random.Random(31)
    for _ in range(40):
        blub = S.tone(rng.uniform(120, 260), 0.08, decay=30, attack=0.005, release=0.03, sweep=1.3)
        S.mix_into(out, blub, rng.randrange(len(out) - S.seconds(0.1)), rng.uniform(0.05, 0.12))
    return S.loop_crossfade(out, 1.0)


def powder():
    """A soft puff of powder: a short breath of low noise."""
    puff = S.sox_noise(0.5, "pinknoise", "lowpass", "2200", "highpass", "150", seed=6)
    return S.envelope(puff, 0.01, 0.1, decay=7)


def tweezer():
    """A tiny metallic tink and a quick pluck as a hair comes out."""
    out = S.silence(0.3)
    tink = S.bell(S.midi_hz(100), 0.25, brightness=1.2, decay=18)
    snap = S.envelope(S.biquad(S.noise(0.02, seed=9), "high", 3500), 0.0005, 0.012)
    S.mix_into(out, tink, 0, 0.45)
    S.mix_into(out, snap, S.seconds(0.06), 0.7)
    S.mix_into(out, S.tone(420, 0.06, decay=50, attack=0.001, release=0.02, sweep=0.6), S.seconds(0.06), 0.4)
    return out


def cucumber():
    """A cool, moist slice laid down: a soft low plop with a wet edge."""
    out = S.silence(0.35)
    plop = S.tone(300, 0.2, ((1, 1.0), (2, 0.2)), decay=18, attack=0.002, release=0.05, sweep=0.55)
    wet = S.envelope(S.biquad(S.noise(0.12, seed=14), "band", 2600, 1.0), 0.002, 0.06, decay=25)
    S.mix_into(out, plop, 0, 0.9)
    S.mix_into(out, wet, S.seconds(0.01), 0.35)
    return out


if __name__ == "__main__":
    d = sys.argv[1]
    S.save(d, "Spa_steamer", steamer(), "effect", "face steamer: airy hiss over a low bubbling, looping", loop=True)
    S.save(d, "Spa_powder", powder(), "effect", "a soft puff of powder")
    S.save(d, "Spa_twizzer", tweezer(), "effect", "tweezer: a tiny metallic tink and a pluck")
    S.save(d, "Spa_cucumber", cucumber(), "effect", "a cool cucumber slice laid down: soft wet plop")
