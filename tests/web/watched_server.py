"""The browser test's web server: the hosting server's answers (app/web/serve.py), and what a
console would show of the page for a browser whose driver hands over none (WebKitWebDriver):
every request it answered with an error, and, put first into the page it serves, a catcher of
what the page meets: errors thrown and not caught, rejections nobody handles, console.error,
scripts, styles or pictures that fail to load.
"""
import io
import os
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../app/web"))
import serve as web_server  # noqa: E402

# An error the page handles itself (packages.js takes a package that could not be fetched and
# offers to try again) prevents the event's default, and no console shows it: nor does this.
CATCHER = b"""<script>
  window.weddingErrors = [];
  addEventListener("error", e => setTimeout(() => {
    if (e.defaultPrevented) return;
    const t = e.target;
    weddingErrors.push(t && t !== window ? "failed to load " + (t.src || t.href || t.tagName)
                                         : e.message + " (" + e.filename + ":" + e.lineno + ")");
  }), true);
  addEventListener("unhandledrejection", e => weddingErrors.push("unhandled: " + e.reason));
  const consoleError = console.error.bind(console);
  console.error = (...a) => { weddingErrors.push(a.join(" ")); consoleError(...a); };
</script>
"""


class Watched(web_server.Handler):
    quiet = True
    catch = False  # put the catcher into the page
    failures = None  # [(status, path)] answered with an error, one list per server
    answered = None  # {path: requests answered with the file}, one per server

    def send_head(self):
        page = self.path.split("?")[0] in ("/", "/index.html")
        if not (self.catch and page):
            return super().send_head()
        path = os.path.join(self.directory, "index.html")
        mtime = os.stat(path).st_mtime
        unchanged = self.unchanged_since(mtime)
        with open(path, "rb") as f:
            html = b"" if unchanged else f.read().replace(b"<head>", b"<head>\n" + CATCHER, 1)
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Last-Modified", self.date_time_string(int(mtime)))
        if not unchanged:
            self.send_header("Content-Length", str(len(html)))
        self.end_headers()
        return io.BytesIO(html)

    def log_request(self, code="-", size="-"):
        if isinstance(code, int) and code >= 400:
            self.failures.append((int(code), self.path))
        elif code == 200:
            self.answered[self.path] = self.answered.get(self.path, 0) + 1
        super().log_request(code, size)


def serve(folder, catch):
    """A running server on a free port; its `failures` lists the requests answered with errors,
    `answered` counts the files sent by path."""
    handler = type("Watching", (Watched,), {"catch": catch, "failures": [], "answered": {}})
    server = web_server.server(folder, 0, handler=handler)
    server.failures, server.answered = handler.failures, handler.answered
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def caught(driver):
    """What the catcher in the page caught (a page without it says so)."""
    errors = driver.script("return window.weddingErrors || null;")
    return ["the page has no error catcher"] if errors is None else list(errors)
