"""Loudness of a sound file as the game's mixing needs it: the loudest 100 ms (for one-shot effects and voices)
and the average level (for loops and music), both RMS in dBFS. sox decodes any format to 16-bit samples."""
import array
import itertools
import math
import subprocess

WINDOW = 0.1
HOP = 0.01


def samples(path):
    """Mono 16-bit samples (channels averaged) at 44.1 kHz, decoded by sox (-R: its dither repeats)."""
    raw = subprocess.run(["sox", "-R", path, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", "44100", "-"],
                         check=True, capture_output=True).stdout
    data = array.array("h")
    data.frombytes(raw[: len(raw) // 2 * 2])
    return data


def _db(mean_square):
    return 10 * math.log10(mean_square) if mean_square > 0 else -120.0


def loudness(path):
    """Returns {"loudest_db", "average_db", "peak_db", "seconds"}."""
    data = samples(path)
    rate = 44100
    prefix = [0]
    prefix.extend(itertools.accumulate(s * s for s in data))
    window, hop = min(int(WINDOW * rate), max(1, len(data))), int(HOP * rate)
    loudest = max(prefix[start + window] - prefix[start] for start in range(0, len(data) - window + 1, hop))
    scale = 32768.0 ** 2
    peak = max((abs(s) for s in data), default=0)
    return {
        "loudest_db": round(_db(loudest / window / scale), 2),
        "average_db": round(_db(prefix[-1] / max(1, len(data)) / scale), 2),
        "peak_db": round(20 * math.log10(peak / 32768.0) if peak else -120.0, 2),
        "seconds": round(len(data) / rate, 3),
    }
