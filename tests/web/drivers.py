"""WebDriver sessions with the browsers the browser test runs in, spoken with the standard
library: Chromium through ChromeDriver (a phone's screen and touch by its mobile emulation) and
WebKitGTK's MiniBrowser through WebKitWebDriver under Xvfb (it has no headless mode; its touch
actions arrive as mouse events, which the game takes as the finger), both W3C WebDriver; and
Firefox ESR headless over WebDriver BiDi, its own protocol (Debian has no geckodriver), through
python3-websocket. Firefox has WebGL headless only with webgl.force-enabled and
MOZ_WEBGL_FORCE_EGL=1.
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

try:
    import websocket  # python3-websocket, for Firefox's WebDriver BiDi
except ImportError:
    # A Python of its own (not Debian's) does not see Debian's packages; this one is plain Python.
    sys.path.append("/usr/lib/python3/dist-packages")
    try:
        import websocket
    except ImportError:
        websocket = None

PHONE = (390, 693)  # CSS pixels: a phone held upright, 640:1136 like the game's design frame
WEBKIT_BROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebDriver:
    """A W3C WebDriver session; a subclass starts its driver with its capabilities."""
    name = "?"
    console = True  # the driver hands over the page's console
    worker_uses_cache = True  # the service worker's fetches are served from the HTTP cache

    def start(self, command, caps, env=None, helpers=()):
        self.helpers = list(helpers)  # processes the session needs besides the driver
        self.port = free_port()
        self.process = subprocess.Popen(command + [f"--port={self.port}"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        for _ in range(100):
            try:
                self.request("GET", "/status")
                break
            except OSError:
                time.sleep(0.1)
        self.session = self.request("POST", "/session", caps)["sessionId"]

    def request(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(req, timeout=120) as answer:
            return json.loads(answer.read() or b"{}").get("value", {})

    def call(self, method, path, body=None):
        return self.request(method, f"/session/{self.session}{path}", body)

    def script(self, source, *args):
        return self.call("POST", "/execute/sync", {"script": source, "args": list(args)})

    def script_async(self, source, *args):
        return self.call("POST", "/execute/async", {"script": source, "args": list(args)})

    def go(self, url):
        self.call("POST", "/url", {"url": url})

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.call("GET", "/screenshot")))

    def console_errors(self):
        return []

    def offline(self, cut):
        pass  # no offline mode of its own: the test stops the web server either way

    def touch(self, actions):
        """Pointer actions of one finger; the finger stays where they leave it."""
        self.call("POST", "/actions", {"actions": [{
            "type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
            "actions": actions}]})

    def release(self):
        self.call("DELETE", "/actions")

    def pointer(self, actions):
        self.touch(actions)
        self.release()

    def quit(self):
        try:
            self.call("DELETE", "")
        finally:
            for process in [self.process] + self.helpers:
                process.terminate()
                process.wait(10)
            shutil.rmtree(self.profile, ignore_errors=True)


class Chromium(WebDriver):
    name = "chromium"

    def __init__(self):
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        chromedriver = shutil.which("chromedriver")
        if not chromium or not chromedriver:
            raise RuntimeError("chromium and chromedriver are needed (tools/install-deps.sh --web)")
        self.profile = tempfile.mkdtemp(prefix="wedding-chromium-")
        args = ["--headless=new", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
                "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={self.profile}"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to start as root with its sandbox
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:loggingPrefs": {"browser": "ALL"},
            "goog:chromeOptions": {
                "binary": chromium, "args": args,
                # A phone: its screen size, a sharp display and touch input.
                "mobileEmulation": {"deviceMetrics": {"width": PHONE[0], "height": PHONE[1],
                                                      "pixelRatio": 2.0, "touch": True}}}}}}
        self.start([chromedriver], caps)

    def console_errors(self):
        """The page's console errors since the last call (a failed request is one)."""
        lines = self.call("POST", "/se/log", {"type": "browser"}) or []
        return [line["message"] for line in lines if line.get("level") == "SEVERE"]

    def offline(self, cut):
        """The browser's own offline mode (the page and its service worker see no network)."""
        self.call("POST", "/chromium/network_conditions", {"network_conditions": {
            "offline": cut, "latency": 0, "download_throughput": -1, "upload_throughput": -1}})


class WebKit(WebDriver):
    name = "webkit"
    console = False  # WebKitWebDriver hands over no console
    # In its automation session the service worker's install fetches past the HTTP cache: the
    # first files come a second time (measured; whether Safari's would is not known here).
    worker_uses_cache = False

    def __init__(self):
        driver = shutil.which("WebKitWebDriver")
        if not driver or not shutil.which("Xvfb") or not os.path.exists(WEBKIT_BROWSER):
            raise RuntimeError("webkit2gtk-driver, libwebkit2gtk-4.1-0 and xvfb are needed "
                               "(tools/install-deps.sh --web)")
        self.profile = tempfile.mkdtemp(prefix="wedding-webkit-")
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x1400x24",
                                 "-nolisten", "tcp"], pass_fds=[write],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            display = answer.readline().strip()
        # A home of its own: the browser's storage and caches start empty and go with it.
        env = dict(os.environ, DISPLAY=f":{display}", HOME=self.profile,
                   XDG_CACHE_HOME=f"{self.profile}/cache", XDG_DATA_HOME=f"{self.profile}/data")
        caps = {"capabilities": {"alwaysMatch": {"webkitgtk:browserOptions": {
            "binary": WEBKIT_BROWSER, "args": ["--automation"]}}}}
        self.start([driver], caps, env, [xvfb])
        # Its windows are at least 447 CSS pixels wide: a phone's height for that width.
        self.call("POST", "/window/rect", {"width": 447, "height": round(447 * 1136 / 640)})


def from_remote(value):
    """A BiDi remote value as a Python value."""
    kind, inner = value.get("type"), value.get("value")
    if kind in ("array", "set"):
        return [from_remote(v) for v in inner]
    if kind == "object":
        return {k if isinstance(k, str) else from_remote(k): from_remote(v) for k, v in inner}
    if kind in ("undefined", "null"):
        return None
    return inner


def to_remote(value):
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [to_remote(v) for v in value]}
    return {"type": "null"}


class Firefox(WebDriver):
    name = "firefox"

    def __init__(self):
        firefox = shutil.which("firefox-esr") or shutil.which("firefox")
        if not firefox or websocket is None:
            raise RuntimeError("firefox-esr and python3-websocket are needed "
                               "(tools/install-deps.sh --web)")
        self.profile = tempfile.mkdtemp(prefix="wedding-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for pref in ('"webgl.force-enabled", true', '"browser.shell.checkDefaultBrowser", false',
                         '"datareporting.policy.dataSubmissionEnabled", false',
                         '"media.autoplay.default", 0', '"dom.serviceWorkers.testing.enabled", true'):
                prefs.write(f"user_pref({pref});\n")
        self.port = free_port()
        env = dict(os.environ, MOZ_WEBGL_FORCE_EGL="1", HOME=self.profile)
        self.process = subprocess.Popen(
            [firefox, "--headless", "--no-remote", "--profile", self.profile,
             f"--remote-debugging-port={self.port}", "about:blank"], env=env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.helpers = []
        self.ws = None
        for _ in range(200):
            try:
                self.ws = websocket.create_connection(f"ws://127.0.0.1:{self.port}/session",
                                                      timeout=120, suppress_origin=True)
                break
            except OSError:
                time.sleep(0.1)
        self.next_id, self.errors = 0, []
        self.send("session.new", {"capabilities": {}})
        self.send("session.subscribe", {"events": ["log.entryAdded"]})
        self.context = self.send("browsingContext.getTree", {})["contexts"][0]["context"]
        self.send("browsingContext.setViewport", {"context": self.context, "viewport": {
            "width": PHONE[0], "height": PHONE[1]}, "devicePixelRatio": 2})

    def send(self, method, params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("method") == "log.entryAdded":
                entry = message["params"]
                if entry.get("level") == "error":
                    self.errors.append(entry.get("text", ""))
            elif message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('message')}")
                return message["result"]

    def evaluate(self, function, args, wait):
        answer = self.send("script.callFunction", {
            "functionDeclaration": function, "arguments": [to_remote(a) for a in args],
            "target": {"context": self.context}, "awaitPromise": wait})
        if answer.get("type") == "exception":
            raise RuntimeError(answer["exceptionDetails"].get("text"))
        return from_remote(answer["result"])

    def script(self, source, *args):
        return self.evaluate("function() {" + source + "\n}", args, False)

    def script_async(self, source, *args):
        return self.evaluate("function() { const a = Array.from(arguments);"
                             " return new Promise(done => (function() {" + source +
                             "\n}).apply(null, a.concat([done]))); }", args, True)

    def go(self, url):
        self.send("browsingContext.navigate", {"context": self.context, "url": url,
                                               "wait": "complete"})

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def console_errors(self):
        errors, self.errors = self.errors, []
        return errors

    def touch(self, actions):
        self.send("input.performActions", {"context": self.context, "actions": [{
            "type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
            "actions": actions}]})

    def release(self):
        self.send("input.releaseActions", {"context": self.context})

    def quit(self):
        try:
            self.send("browser.close", {})
        except (RuntimeError, OSError, websocket.WebSocketException):
            pass
        finally:
            self.ws.close()
            self.process.terminate()
            self.process.wait(10)
            shutil.rmtree(self.profile, ignore_errors=True)


DRIVERS = {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}
