"""Sound synthesis with the standard library: tones, plucks, bells, filtered noise, envelopes, mixing, WAV output.

Signals are Python lists of floats in -1..1 at RATE samples per second. Recipes build sounds from these pieces and
write them with `save`, which also writes the JSON sidecar the pipeline reads (kind, loop, what it sounds like).
"""
import array
import json
import math
import os
import random
import subprocess
import wave

RATE = 44100
TAU = 2 * math.pi


def seconds(n):
    return int(round(n * RATE))


def silence(duration):
    return [0.0] * seconds(duration)


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def tone(freq, duration, partials=((1, 1.0),), decay=0.0, attack=0.005, release=0.05, vibrato=(0.0, 0.0),
         sweep=1.0):
    """Additive tone: partials are (frequency ratio, amplitude); decay is an exponential rate per second;
    sweep multiplies the frequency linearly from 1 to `sweep` over the duration."""
    n = seconds(duration)
    out = [0.0] * n
    vib_rate, vib_depth = vibrato
    for ratio, amp in partials:
        phase = 0.0
        for i in range(n):
            t = i / RATE
            f = freq * ratio * (1 + (sweep - 1) * t / duration) * (1 + vib_depth * math.sin(TAU * vib_rate * t))
            phase += TAU * f / RATE
            out[i] += amp * math.sin(phase)
    return envelope(out, attack, release, decay)


def envelope(signal, attack=0.005, release=0.05, decay=0.0):
    n = len(signal)
    a, r = max(1, seconds(attack)), max(1, seconds(release))
    out = signal[:]
    for i in range(n):
        g = math.exp(-decay * i / RATE) if decay else 1.0
        if i < a:
            g *= i / a
        if i > n - r:
            g *= max(0.0, (n - i) / r)
        out[i] *= g
    return out


def bell(freq, duration, brightness=1.0, decay=3.0):
    """Inharmonic bell / music-box tone."""
    partials = ((1, 1.0), (2.0, 0.35 * brightness), (2.76, 0.25 * brightness), (5.4, 0.12 * brightness),
                (8.93, 0.05 * brightness))
    return tone(freq, duration, partials, decay=decay, attack=0.002, release=0.08)


def pluck(freq, duration, damping=0.996, softness=2, seed=1):
    """Karplus-Strong plucked string (santoor / harp like); more softness smooths the pluck into a warmer tone."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / freq)))
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    for _ in range(softness):
        ring = [(ring[i - 1] + 2 * ring[i] + ring[(i + 1) % period]) / 4 for i in range(period)]
    n = seconds(duration)
    out = [0.0] * n
    idx = 0
    for i in range(n):
        cur = ring[idx]
        nxt_idx = idx + 1 if idx + 1 < period else 0
        ring[idx] = damping * 0.5 * (cur + ring[nxt_idx])
        out[i] = cur
        idx = nxt_idx
    return envelope(out, 0.001, 0.05)


def noise(duration, seed=7):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(seconds(duration))]


def biquad(signal, kind, freq, q=0.707):
    """RBJ cookbook low-pass, high-pass or band-pass filter."""
    w0 = TAU * freq / RATE
    alpha = math.sin(w0) / (2 * q)
    cos_w0 = math.cos(w0)
    if kind == "low":
        b0, b1, b2 = (1 - cos_w0) / 2, 1 - cos_w0, (1 - cos_w0) / 2
    elif kind == "high":
        b0, b1, b2 = (1 + cos_w0) / 2, -(1 + cos_w0), (1 + cos_w0) / 2
    else:
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cos_w0, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(signal)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(signal):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        out[i] = y
        x2, x1, y2, y1 = x1, x, y1, y
    return out


def gain(signal, g):
    return [s * g for s in signal]


def mix_into(target, signal, offset=0, g=1.0, wrap=False):
    """Adds a signal into target at a sample offset; with wrap the part past the end continues at the start
    (this is how a loop keeps its tails seamless)."""
    n = len(target)
    for i, s in enumerate(signal):
        j = offset + i
        if j >= n:
            if not wrap:
                break
            j %= n
        target[j] += s * g


def concat(*signals):
    out = []
    for s in signals:
        out.extend(s)
    return out


def loop_crossfade(signal, fade):
    """Makes a sound loop seamlessly: its last `fade` seconds are blended into its start and then cut off."""
    f = seconds(fade)
    body = signal[: len(signal) - f]
    for i in range(f):
        w = i / f
        body[i] = body[i] * math.sqrt(w) + signal[len(signal) - f + i] * math.sqrt(1 - w)
    return body


def normalise(signal, peak=0.9):
    top = max(1e-9, max(abs(s) for s in signal))
    return [s * peak / top for s in signal]


def write_wav(path, channels):
    """channels: one list (mono) or two lists (stereo) of floats."""
    if isinstance(channels[0], float):
        channels = [channels]
    n = min(len(c) for c in channels)
    data = array.array("h")
    for i in range(n):
        for c in channels:
            data.append(int(max(-1.0, min(1.0, c[i])) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def save(out_dir, name, channels, kind, shows, loop=False):
    """Writes <name>.wav and its sidecar; name is the game's file name without ".mp3"."""
    write_wav(os.path.join(out_dir, name + ".wav"), channels)
    with open(os.path.join(out_dir, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"kind": kind, "loop": loop, "shows": shows}, f)


def sox(*args):
    # -R: sox's dither and noise repeat, so a recipe makes the same file on every run.
    subprocess.run(["sox", "-R", *args], check=True, capture_output=True)


def read_wav(path):
    """Mono float list from a 16-bit WAV file."""
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        channels = w.getnchannels()
    data = array.array("h")
    data.frombytes(frames)
    return [data[i] / 32768.0 for i in range(0, len(data), channels)]


def sox_noise(duration, colour, *effects, seed=1):
    """Coloured noise shaped by sox effects (fast for long textures such as water and steam)."""
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "noise.wav")
        sox("-n", "-r", str(RATE), "-b", "16", "-c", "1", path, "synth", str(duration), colour,
            *effects)
        signal = read_wav(path)
    rng = random.Random(seed)
    shift = rng.randrange(len(signal) // 4 + 1)
    return signal[shift:] + signal[:shift]
