"""Interface sounds: button taps, sparkles, tool-done chime, celebration, camera shutter and the clock's tick."""
import random
import sys

from lib import synth as S


def tap_button():
    """A soft rising 'bloop', like a bubble popping under the finger."""
    body = S.tone(520, 0.14, ((1, 1.0), (2, 0.25)), decay=22, attack=0.002, release=0.03, sweep=1.9)
    click = S.envelope(S.biquad(S.noise(0.012, seed=3), "high", 3000), 0.0005, 0.008)
    S.mix_into(body, click, 0, 0.3)
    return body


def other_button():
    """A round wooden 'tok' of two marimba tones."""
    low = S.tone(660, 0.22, ((1, 1.0), (4.0, 0.18), (9.9, 0.05)), decay=26, attack=0.001, release=0.04)
    high = S.tone(990, 0.18, ((1, 1.0), (4.0, 0.15)), decay=30, attack=0.001, release=0.04)
    out = S.silence(0.32)
    S.mix_into(out, low, 0, 0.8)
    S.mix_into(out, high, S.seconds(0.06), 0.6)
    return out


def sparkle(variant):
    """A quick run of bell tones up a pentatonic scale, each variant its own key, length and shape."""
    rng = random.Random(100 + variant)
    scale = [0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24]
    root = 79 + [0, 2, 4, 5, -3, 7, -1, 3][variant - 1]
    count = 5 + variant % 4
    step = 0.045 + 0.01 * (variant % 3)
    direction = 1 if variant % 2 else -1
    notes = scale[:count] if direction > 0 else list(reversed(scale[2:count + 2]))
    out = S.silence(step * count + 0.9)
    for i, degree in enumerate(notes):
        tone = S.bell(S.midi_hz(root + degree), 0.8, brightness=0.8 + 0.4 * rng.random(), decay=5.5)
        S.mix_into(out, tone, S.seconds(i * step + rng.uniform(0, 0.008)), 0.55 - 0.02 * i)
    shimmer = S.envelope(S.biquad(S.noise(0.6, seed=variant), "high", 7000), 0.05, 0.4, decay=4)
    S.mix_into(out, shimmer, 0, 0.08)
    return out


def tool_done():
    """Two bright bells a fifth apart with a shimmering tail: one step finished."""
    out = S.silence(1.3)
    for i, (note, g) in enumerate(((84, 0.6), (91, 0.55), (96, 0.3))):
        S.mix_into(out, S.bell(S.midi_hz(note), 1.1, brightness=1.1, decay=3.5), S.seconds(0.09 * i), g)
    S.mix_into(out, S.envelope(S.biquad(S.noise(0.9, seed=5), "high", 6000), 0.1, 0.5, decay=3), 0, 0.07)
    return out


def celebration():
    """Whole activity done: a rising harp sweep into a bright major chord with sparkles."""
    out = S.silence(2.4)
    sweep = [67, 71, 74, 79, 83, 86, 91]
    for i, note in enumerate(sweep):
        S.mix_into(out, S.pluck(S.midi_hz(note), 1.2, damping=0.997, seed=i), S.seconds(0.055 * i), 0.5)
    chord_at = S.seconds(0.42)
    for note, g in ((79, 0.4), (83, 0.35), (86, 0.35), (91, 0.3), (95, 0.2)):
        S.mix_into(out, S.bell(S.midi_hz(note), 1.9, brightness=0.9, decay=2.0), chord_at, g)
    rng = random.Random(9)
    for k in range(10):
        S.mix_into(out, S.bell(S.midi_hz(96 + rng.choice([0, 2, 4, 7, 9, 12])), 0.4, decay=9),
                   chord_at + S.seconds(0.08 * k + rng.uniform(0, 0.04)), 0.12)
    return out


def camera():
    """Shutter: a sharp click, the mirror's flutter and a second click."""
    out = S.silence(0.36)
    first = S.envelope(S.biquad(S.noise(0.03, seed=11), "band", 2500, 1.2), 0.0005, 0.02, decay=60)
    flutter = S.envelope(S.biquad(S.noise(0.09, seed=12), "band", 1400, 0.9), 0.005, 0.04, decay=20)
    second = S.envelope(S.biquad(S.noise(0.04, seed=13), "band", 3200, 1.4), 0.0005, 0.03, decay=55)
    thump = S.tone(180, 0.05, decay=60, attack=0.0005, release=0.02)
    S.mix_into(out, first, 0, 1.0)
    S.mix_into(out, thump, 0, 0.6)
    S.mix_into(out, flutter, S.seconds(0.025), 0.35)
    S.mix_into(out, second, S.seconds(0.13), 0.9)
    return out


def clock_tick():
    """Two seconds of tick ... tock, looping: woodblock clicks one second apart, tock a little lower."""
    out = S.silence(2.0)
    for start, pitch in ((0.0, 2100), (1.0, 1650)):
        click = S.tone(pitch, 0.05, ((1, 1.0), (2.4, 0.3)), decay=90, attack=0.0005, release=0.01)
        snap = S.envelope(S.biquad(S.noise(0.01, seed=int(pitch)), "high", 4000), 0.0003, 0.006)
        S.mix_into(out, click, S.seconds(start + 0.01), 0.8)
        S.mix_into(out, snap, S.seconds(start + 0.01), 0.3)
    return out


if __name__ == "__main__":
    d = sys.argv[1]
    S.save(d, "Tap Button New", tap_button(), "effect", "a soft rising bloop, the tap of a button")
    S.save(d, "Other button", other_button(), "effect", "a round wooden two-tone tok for menu buttons")
    for v in range(1, 9):
        S.save(d, f"CommonSparcle{v}", sparkle(v), "effect", f"magic sparkle: a quick run of bell tones (variant {v})")
    S.save(d, "ToolDone", tool_done(), "effect", "two bright bells and a shimmer: a step is done")
    S.save(d, "Particle2", celebration(), "effect", "harp sweep into a bright chord with sparkles: activity done")
    S.save(d, "camera", camera(), "effect", "camera shutter: click, flutter, click")
    S.save(d, "ClockTick", clock_tick(), "effect", "tick ... tock of a clock, one second apart, looping", loop=True)
