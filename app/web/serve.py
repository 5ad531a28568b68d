#!/usr/bin/env python3
"""Serves the browser build as its hosting server should: each file's precompressed twin (NAME.br,
NAME.gz, written by compress.sh) when the browser accepts that encoding, with Content-Encoding
and the original's type, so a phone fetches the engine at a third of its size.

usage: serve.py WEB_DIR PORT
"""
import email.utils
import functools
import http.server
import os
import sys

ENCODINGS = [("br", ".br"), ("gzip", ".gz")]  # the smaller first


class Handler(http.server.SimpleHTTPRequestHandler):
    quiet = False

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = set()
        for item in self.headers.get("Accept-Encoding", "").split(","):
            name, _, weight = item.partition(";")
            if weight.replace(" ", "") not in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
                accepted.add(name.strip())
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.send_encoded(path, path + suffix, encoding)
        return super().send_head()

    # A twin carries its date like any file, so the browser's cache keeps it and asks again
    # with If-Modified-Since (the service worker's install fetches the first files once more
    # right after the page did: without a date they would come over the network twice).
    def send_encoded(self, path, twin, encoding):
        f = open(twin, "rb")
        stat = os.fstat(f.fileno())
        unchanged = self.unchanged_since(stat.st_mtime)
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.send_header("Vary", "Accept-Encoding")
        if unchanged:
            f.close()
            self.end_headers()
            return None
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        return f

    def unchanged_since(self, mtime):
        since = self.headers.get("If-Modified-Since")
        if not since or self.headers.get("If-None-Match"):
            return False
        try:
            return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, IndexError, OverflowError):
            return False

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)


def server(folder, port, quiet=False, handler=None):
    """The server of `folder` on `port` (0: any free one); `handler` a Handler of one's own."""
    handler = handler or type("Served", (Handler,), {"quiet": quiet})
    return http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                           functools.partial(handler, directory=folder))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    server(sys.argv[1], int(sys.argv[2]), quiet=os.environ.get("QUIET") == "1").serve_forever()
