"""Per-output stamps: the hash of everything an output was made from, plus facts measured when it was made.

A second build with unchanged sources finds every stamp equal and makes nothing.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import threading


def digest(*parts):
    """Hash of byte strings and/or plain strings, in order."""
    h = hashlib.sha256()
    for part in parts:
        if isinstance(part, str):
            part = part.encode("utf-8")
        h.update(len(part).to_bytes(8, "little"))
        h.update(part)
    return h.hexdigest()


def file_digest(*paths):
    parts = []
    for path in paths:
        with open(path, "rb") as f:
            parts.append(f.read())
    return digest(*parts)


def tree_digest(root, suffixes=None):
    """Hash of every file below root (names and contents), in sorted order."""
    parts = []
    if os.path.isdir(root):
        for dirpath, dirnames, filenames in os.walk(root):
            dirnames[:] = sorted(d for d in dirnames if d != "__pycache__")
            for name in sorted(filenames):
                if suffixes and not name.endswith(suffixes):
                    continue
                path = os.path.join(dirpath, name)
                parts.append(os.path.relpath(path, root))
                with open(path, "rb") as f:
                    parts.append(f.read())
    return digest(*parts)


def run_stamped_script(stamps, key, hash_value, script, out_dir, env, what):
    """Runs `python3 script out_dir` into a fresh out_dir unless the stamp under key says it is current.

    Returns (out_dir, True when it ran). A failing script raises, naming `what` it is.
    """
    if stamps.is_current(key, hash_value, out_dir):
        return out_dir, False
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    result = subprocess.run([sys.executable, os.path.abspath(script), out_dir], cwd=os.path.dirname(script),
                            env=env, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{what} failed:\n{result.stderr}")
    stamps.record(key, hash_value)
    return out_dir, True


class StampStore:
    """Thread-safe map from output key to {"hash": ..., "meta": {...}}, kept in one JSON file."""

    def __init__(self, path):
        self.path = path
        self._lock = threading.Lock()
        try:
            with open(path, "r", encoding="utf-8") as f:
                self._data = json.load(f)
        except (OSError, ValueError):
            self._data = {}

    def is_current(self, key, hash_value, output_path):
        with self._lock:
            entry = self._data.get(key)
        return entry is not None and entry.get("hash") == hash_value and os.path.exists(output_path)

    def meta(self, key):
        with self._lock:
            return dict(self._data.get(key, {}).get("meta", {}))

    def record(self, key, hash_value, meta=None):
        with self._lock:
            self._data[key] = {"hash": hash_value, "meta": meta or {}}

    def keys(self):
        with self._lock:
            return list(self._data.keys())

    def forget(self, key):
        with self._lock:
            self._data.pop(key, None)

    def save(self):
        with self._lock:
            text = json.dumps(self._data, indent=1, sort_keys=True)
        tmp = self.path + ".tmp"
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, self.path)
