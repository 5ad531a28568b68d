#!/usr/bin/env python3
"""What the build's compression and the page's server hand a browser: compress.sh writes twins
that unpack to the original and none for a file that does not shrink; serve.py sends the twin
the request accepts (brotli before gzip) with Content-Encoding, the original's type and a date
it answers 304 to when asked again, and the file itself to a request that accepts neither.

usage: serve_test.py
"""
import gzip
import os
import subprocess
import sys
import tempfile
import threading
import urllib.error
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
WEB = os.path.join(HERE, "../../app/web")
sys.path.insert(0, WEB)
import serve  # noqa: E402

from drivers import free_port  # noqa: E402


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    return condition


def fetch(port, name, accept):
    request = urllib.request.Request(f"http://127.0.0.1:{port}/{name}")
    if accept is not None:
        request.add_header("Accept-Encoding", accept)
    with urllib.request.urlopen(request) as answer:
        return answer.read(), answer.headers


def unbrotli(data):
    return subprocess.run(["brotli", "-d", "-c"], input=data, capture_output=True,
                          check=True).stdout


def revalidates(port):
    """A twin has a date; asked again with it, the answer is 304 with no body."""
    _, headers = fetch(port, "wedding.wasm", "br")
    date = headers.get("Last-Modified")
    request = urllib.request.Request(f"http://127.0.0.1:{port}/wedding.wasm")
    request.add_header("Accept-Encoding", "br")
    request.add_header("If-Modified-Since", date or "")
    try:
        with urllib.request.urlopen(request) as answer:
            status, body = answer.status, answer.read()
    except urllib.error.HTTPError as e:  # urllib takes a 304 for an error
        status, body = e.code, e.read()
    return check(date is not None and status == 304 and body == b"",
                 f"a twin asked again since its date: {status} ({date})")


def main():
    ok = True
    with tempfile.TemporaryDirectory() as folder:
        engine = b"(module) wasm-like text that shrinks well " * 2000
        with open(os.path.join(folder, "wedding.wasm"), "wb") as f:
            f.write(engine)
        with open(os.path.join(folder, "music.data"), "wb") as f:
            f.write(os.urandom(50000))  # as packed MP3 and WebP: nothing to gain
        subprocess.run([os.path.join(WEB, "compress.sh"), folder], check=True)
        names = sorted(os.listdir(folder))
        ok &= check(names == ["music.data", "wedding.wasm", "wedding.wasm.br", "wedding.wasm.gz"],
                    f"twins only where they save: {names}")
        with open(os.path.join(folder, "wedding.wasm.gz"), "rb") as f:
            ok &= check(gzip.decompress(f.read()) == engine, "the gzip twin unpacks to the file")
        with open(os.path.join(folder, "wedding.wasm.br"), "rb") as f:
            ok &= check(unbrotli(f.read()) == engine, "the brotli twin unpacks to the file")

        server = serve.server(folder, free_port(), quiet=True)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        port = server.server_address[1]
        cases = [  # (accepted encodings, the encoding sent)
            ("gzip, deflate, br", "br"),
            ("gzip, deflate", "gzip"),
            ("br;q=0, gzip;q=0.5", "gzip"),  # q=0: not acceptable
            ("identity", None),
            (None, None),
        ]
        for accept, sent in cases:
            body, headers = fetch(port, "wedding.wasm", accept)
            unpacked = {"br": unbrotli, "gzip": gzip.decompress, None: bytes}[sent](body)
            ok &= check(headers.get("Content-Encoding") == sent and unpacked == engine and
                        headers.get("Content-Type") == "application/wasm" and
                        int(headers.get("Content-Length")) == len(body),
                        f"Accept-Encoding {accept}: sent as {sent} "
                        f"({headers.get('Content-Encoding')}, {headers.get('Content-Type')})")
        ok &= revalidates(port)
        body, headers = fetch(port, "music.data", "br, gzip")
        ok &= check(headers.get("Content-Encoding") is None and len(body) == 50000,
                    "a file without twins is sent as it is")
        server.shutdown()
        server.server_close()
    print("serve test " + ("passed" if ok else "failed"))
    return ok


if __name__ == "__main__":
    sys.exit(0 if main() else 1)
