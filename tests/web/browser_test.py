#!/usr/bin/env python3
"""The web build in a real browser (Chromium by default, or WebKitGTK; see drivers.py): load the
page (at most 1.5 MB before the first frame), tap play, open level 1 (its packages come when it is
chosen), rub with the WebGL context lost and given back in the middle, no console errors (WebKit's
driver hands over no console: the test's server catches them in the page, watched_server.py)
and no request answered with an error; then
with the web server stopped (and the browser offline where it has such a mode) reload, find the
progress kept and play level 1 again from the service worker's cache. Screenshots go to OUT;
the figures (bytes before the first frame, its time) are printed.

usage: browser_test.py WEB_DIR OUT_DIR [chromium|webkit]
"""
import json
import os
import sys
import time

from drivers import DRIVERS
from watched_server import caught, serve


class Page:
    """The game's page: design coordinates (640x1136, y up) to the canvas on screen."""

    def __init__(self, driver):
        self.d = driver

    def wait_started(self, seconds=60):
        end = time.time() + seconds
        while time.time() < end:
            if self.d.script("return window.weddingStarted !== undefined;"):
                return True
            time.sleep(0.2)
        return False

    def frames(self):
        return self.d.script("return Module.weddingFrames || 0;")

    def wait_game(self, seconds, limit=120):
        """Lets `seconds` of the game's own time pass: a slow machine runs the game slower than
        the wall clock, so waiting on the wall would cut its animations short."""
        end = self.frames() + round(seconds * 60)
        deadline = time.time() + limit
        while self.frames() < end and time.time() < deadline:
            time.sleep(0.05)
        return self.frames() >= end

    def canvas_box(self):
        return self.d.script("const r = document.getElementById('canvas').getBoundingClientRect();"
                             "return [r.left, r.top, r.width, r.height];")

    def at(self, x, y):
        left, top, width, height = self.canvas_box()
        return round(left + x / 640 * width), round(top + (1136 - y) / 1136 * height)

    def tap(self, x, y):
        px, py = self.at(x, y)
        self.d.pointer([{"type": "pointerMove", "x": px, "y": py, "duration": 0},
                        {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": 60},
                        {"type": "pointerUp", "button": 0}])

    def stroke(self, points, seconds=0.6):
        steps = [{"type": "pointerMove", "x": self.at(*points[0])[0], "y": self.at(*points[0])[1],
                  "duration": 0}, {"type": "pointerDown", "button": 0}]
        step_ms = int(seconds * 1000 / max(1, len(points) - 1))
        for x, y in points[1:]:
            px, py = self.at(x, y)
            steps.append({"type": "pointerMove", "x": px, "y": py, "duration": step_ms})
        steps.append({"type": "pointerUp", "button": 0})
        self.d.pointer(steps)

    def canvas_stats(self):
        """Mean colour and spread of the canvas's pixels: a blank or black canvas has none."""
        return self.d.script("""
            const c = document.getElementById('canvas');
            const t = document.createElement('canvas'); t.width = 64; t.height = 114;
            const g = t.getContext('2d'); g.drawImage(c, 0, 0, 64, 114);
            const p = g.getImageData(0, 0, 64, 114).data; let s = 0, s2 = 0, n = 0;
            for (let i = 0; i < p.length; i += 4) { const v = (p[i] + p[i+1] + p[i+2]) / 3;
              s += v; s2 += v * v; ++n; }
            const m = s / n; return [m, Math.sqrt(Math.max(0, s2 / n - m * m))];""")

    def gray(self):
        """The canvas at 64x114, gray levels, rows top to bottom."""
        return self.d.script("""
            const c = document.getElementById('canvas');
            const t = document.createElement('canvas'); t.width = 64; t.height = 114;
            const g = t.getContext('2d'); g.drawImage(c, 0, 0, 64, 114);
            const p = g.getImageData(0, 0, 64, 114).data, rows = [];
            for (let y = 0; y < 114; ++y) { const row = [];
              for (let x = 0; x < 64; ++x) { const i = 4 * (y * 64 + x);
                row.push((p[i] + p[i+1] + p[i+2]) / 3); }
              rows.push(row); }
            return rows;""")

    def context(self, lose):
        self.d.script("""
            // A lost context hands out no extension: the one that took it gives it back.
            if (arguments[0]) {
              window.weddingLoseContext = document.getElementById('canvas')
                  .getContext('webgl').getExtension('WEBGL_lose_context');
              window.weddingLoseContext.loseContext();
            } else { window.weddingLoseContext.restoreContext(); }""", lose)

    def stored(self, key):
        return self.d.script("""
            try { const text = FS.readFile('/data/store.json', {encoding: 'utf8'});
                  return JSON.parse(text)[arguments[0]]; } catch (e) { return null; }""", key)

    def wait_content(self, limit=120):
        """Waits until no package the game asked for is still on its way (the bar is gone)."""
        end = time.time() + limit
        while time.time() < end:
            if self.d.script("return document.getElementById('loading').classList.contains('gone');"):
                return True
            time.sleep(0.1)
        return False

    def bytes_before_first_frame(self):
        """Bytes the browser fetched over the network until the game drew its first frame."""
        return self.d.script("""
            const start = window.weddingStarted;
            const nav = performance.getEntriesByType('navigation')[0];
            let bytes = nav ? nav.transferSize : 0;
            for (const r of performance.getEntriesByType('resource'))
              if (r.responseEnd <= start) bytes += r.transferSize;
            return bytes;""")

    def paint_and_engine_times(self):
        """The first contentful paint (None where not reported) and the engine's request."""
        return self.d.script("""
            const paint = performance.getEntriesByName('first-contentful-paint')[0];
            const r = performance.getEntriesByType('resource')
              .find(e => e.name.endsWith('/wedding.wasm'));
            return [paint ? paint.startTime : null, r ? r.startTime : 0];""")

    def engine_sizes(self):
        """wedding.wasm's bytes over the network and decoded (0 where the browser hides them)."""
        return self.d.script("""
            const r = performance.getEntriesByType('resource')
              .find(e => e.name.endsWith('/wedding.wasm'));
            return r ? [r.transferSize, r.decodedBodySize] : [0, 0];""")

    def has_package(self, name):
        return self.d.script("return Module.weddingContent.isReady(arguments[0]);", name)

    def kept_offline(self, names):
        """The packages among `names` the service worker's cache holds."""
        return self.d.script_async("""
            const names = arguments[0], done = arguments[arguments.length - 1];
            Promise.all(names.map(n => caches.match(n + '.data').then(r => r ? n : null)))
              .then(found => done(found.filter(Boolean)));""", names)

    def wait_offline_ready(self, limit=60):
        """Waits until the service worker controls the page (it then keeps what is fetched)."""
        end = time.time() + limit
        while time.time() < end:
            if self.d.script("return !!navigator.serviceWorker.controller;"):
                return True
            time.sleep(0.2)
        return False


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    return condition


# Bytes a phone fetches before the main screen answers a tap: 1.1 MB served compressed
# (engine, scripts, the start package), with some headroom.
FIRST_FRAME_BUDGET = 1_500_000
LEVEL1 = ["levels", "clean", "hands"]  # the packages level 1 plays from


def open_level1(page):
    page.tap(526, 660)  # play
    page.wait_content()
    page.wait_game(4.0)  # the level screen's first sweep ends on level 1
    page.tap(320, 535)  # level 1
    loaded = page.wait_content()
    page.wait_game(2.5)
    return loaded


def play_strokes(page, ys=(700, 620, 540)):
    for y in ys:
        page.stroke([(120, y), (320, y + 40), (520, y)])
    page.wait_game(1.0)


def band_change(before, after, y_low, y_high):
    """Mean gray change between two canvas pictures over the rows of design y_low..y_high."""
    top, bottom = round((1136 - y_high) / 1136 * 114), round((1136 - y_low) / 1136 * 114)
    cells = [abs(a - b) for y in range(top, bottom) for a, b in zip(before[y], after[y])]
    return sum(cells) / len(cells)


def context_loss_mid_erase(driver, page, out_dir):
    """The browser takes the WebGL context while a finger rubs the foam in (the rub erases the
    dirty look) and gives it back: the game waits meanwhile, then shows every picture again,
    with what was rubbed away kept."""
    page.stroke([(172, 218), (327, 607)])  # the soap onto the cream spot: it pours
    page.wait_game(2.0)
    before = page.gray()
    path = [(230, 540)] + [(x, y) for y in (560, 590, 620, 650) for x in (420, 230)]
    moves = [{"type": "pointerMove", "x": page.at(*path[0])[0], "y": page.at(*path[0])[1],
              "duration": 0}, {"type": "pointerDown", "button": 0}]
    moves += [{"type": "pointerMove", "x": page.at(x, y)[0], "y": page.at(x, y)[1],
               "duration": 120} for x, y in path[1:]]
    driver.touch(moves)  # the finger stays down
    page.wait_game(1.0)  # the rubbed picture is copied at the half-second
    rubbed = page.gray()
    driver.screenshot(os.path.join(out_dir, "web-context-rubbed.png"))
    page.context(True)
    frames = page.frames()
    time.sleep(0.5)
    ok = check(page.frames() == frames, "the game waits while the WebGL context is lost")
    page.context(False)
    page.wait_game(0.5)
    driver.release()  # the finger lifts
    page.wait_game(1.0)
    driver.screenshot(os.path.join(out_dir, "web-context-restored.png"))
    after = page.gray()
    rub = band_change(before, rubbed, 540, 660)
    kept = band_change(rubbed, after, 540, 660)
    other = band_change(before, after, 760, 940)
    print(f"figures: context loss: the rubbed rows changed {rub:.1f} by the rub and {kept:.1f} "
          f"by the loss, rows above {other:.1f} (mean gray levels)")
    ok &= check(other < 2.0, "every picture is back after the context came back")
    ok &= check(rub > 2.0 and kept < rub / 4, "the rubbing before the loss is kept")
    return ok


def print_decoding(driver):
    """The browser's decoding of the pictures so far: each span of it (the game waits through
    one) with its pictures, and the main thread's share (uploading them)."""
    stats = json.loads(driver.script("return JSON.stringify(Module.weddingPictures.stats);"))
    spans = ", ".join(f"{s['pictures']} in {s['ms']:.0f} ms" for s in stats["spans"])
    fonts = driver.script("return Module.weddingFonts.statusAtOpen.join(', ');")
    print(f"figures: pictures decoded by the browser: {stats['pictures']} ({stats['failed']} "
          f"refused), spans {spans}; decode time summed {stats['decodeMs']:.0f} ms, main thread "
          f"uploading them {stats['uploadMs']:.0f} ms; font faces made from bytes: {fonts} at once",
          flush=True)


def first_visit(driver, page, url, out_dir):
    ok = True
    driver.go(url)
    ok &= check(page.wait_started(), "the page loads and the game starts")
    first = driver.script("return window.weddingStarted;")
    fetched = page.bytes_before_first_frame()
    print(f"figures: {fetched / 1e6:.2f} MB fetched before the first frame, "
          f"first frame {first:.0f} ms after navigation")
    ok &= check(fetched <= FIRST_FRAME_BUDGET,
                f"the first frame comes after at most {FIRST_FRAME_BUDGET / 1e6:.1f} MB")
    painted, asked = page.paint_and_engine_times()
    if painted is not None:  # a browser that reports its paints
        ok &= check(painted <= asked, f"the loading screen paints ({painted:.0f} ms) before the "
                    f"engine is asked for ({asked:.0f} ms)")
    sent, decoded = page.engine_sizes()
    if sent and decoded:  # WebKit reports no sizes
        ok &= check(sent < decoded / 2, f"the engine comes compressed ({sent / 1e6:.2f} MB of "
                    f"{decoded / 1e6:.2f})")
    page.wait_game(3.0)  # the title's buttons slide in
    driver.screenshot(os.path.join(out_dir, "web-main.png"))
    mean, spread = page.canvas_stats()
    ok &= check(spread > 10, f"the main screen is drawn (mean {mean:.0f}, spread {spread:.0f})")
    ok &= check(page.stored("UnlockLevel") == 1, "a fresh install has level 1 open")
    ok &= check(not page.has_package("spa"), "an activity's package waits until it is chosen")
    # No sound before the first touch: the context comes with it, and the music asked for
    # before it (and before its package came) starts then.
    ok &= check(driver.script("return Module.weddingAudio.ctx === null;"),
                "the audio context waits for the first touch")
    page.tap(600, 450)  # the curtain beside the bride: nothing there answers a touch
    end = time.time() + 60
    while not driver.script("return !!(Module.weddingAudio && Module.weddingAudio.music);") \
            and time.time() < end:
        time.sleep(0.2)
    ok &= check(driver.script("return Module.weddingAudio.musicName;") == "bgMusic.mp3" and
                driver.script("return !!Module.weddingAudio.music;"),
                "the title's music plays once its package came")
    ok &= check(open_level1(page), "level 1's content comes behind the loading bar")
    ok &= check(page.stored("UnlockLevel") == 2, "choosing level 1 opens level 2")
    play_strokes(page)
    driver.screenshot(os.path.join(out_dir, "web-level1.png"))
    mean, spread = page.canvas_stats()
    ok &= check(spread > 10, f"level 1 is drawn (mean {mean:.0f}, spread {spread:.0f})")
    ok &= check(all(page.has_package(n) for n in LEVEL1), "level 1's packages are in")
    print_decoding(driver)
    end = time.time() + 60
    while not page.has_package("feet") and time.time() < end:
        time.sleep(0.2)
    ok &= check(page.has_package("feet"), "level 2's package comes in the background")
    ok &= context_loss_mid_erase(driver, page, out_dir)
    page.wait_game(1.0)  # the writable folder reaches the browser's storage
    return ok


def offline_visit(driver, page, url, out_dir):
    ok = check(page.wait_offline_ready(), "the service worker controls the page")
    end = time.time() + 60
    while set(page.kept_offline(LEVEL1)) != set(LEVEL1) and time.time() < end:
        time.sleep(0.2)
    ok &= check(set(page.kept_offline(LEVEL1)) == set(LEVEL1), "level 1's packages are kept")
    driver.offline(True)
    driver.go(url)
    ok &= check(page.wait_started(), "the page starts again without a network")
    ok &= check(page.stored("UnlockLevel") == 2, "the progress survives the reload")
    page.wait_game(3.0)
    driver.screenshot(os.path.join(out_dir, "web-offline-main.png"))
    ok &= check(open_level1(page), "level 1 opens again without a network")
    play_strokes(page, (660, 580))
    driver.screenshot(os.path.join(out_dir, "web-offline-level1.png"))
    mean, spread = page.canvas_stats()
    ok &= check(spread > 10, f"level 1 is drawn offline (mean {mean:.0f}, spread {spread:.0f})")
    return ok


def catcher_catches(driver, page, server):
    """The catcher standing in for the console sees a throw and a picture the server lacks."""
    driver.script("const img = document.body.appendChild(new Image());"
                  "img.onerror = () => img.remove(); img.src = 'no-such-picture.png';"
                  "setTimeout(() => { throw new Error('probe'); });")
    page.wait_game(0.5)
    errors = caught(driver)
    seen = (any("probe" in e for e in errors) and any("no-such-picture" in e for e in errors)
            and (404, "/no-such-picture.png") in server.failures)
    found = "" if seen else "".join(f"\n     {e}" for e in errors + server.failures)
    ok = check(seen, "the console's stand-in catches a throw and a missing picture" + found)
    driver.script("window.weddingErrors.length = 0;")
    server.failures.clear()
    return ok


def run(web_dir, out_dir, browser):
    os.makedirs(out_dir, exist_ok=True)
    if not os.path.isfile(os.path.join(web_dir, "index.html")):
        print(f"FAIL no web build in {web_dir}: run ./web.sh --build-only")
        return False
    try:
        driver = DRIVERS[browser]()
    except RuntimeError as e:
        print(f"FAIL {e}")
        return False
    server = serve(web_dir, catch=not driver.console)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    page = Page(driver)
    ok = True
    try:
        ok &= first_visit(driver, page, url, out_dir)
        errors = driver.console_errors() if driver.console else caught(driver)
        errors += [f"the server answered {code} to {path}" for code, path in server.failures]
        ok &= check(not errors, "no console errors" + "".join(f"\n     {e}" for e in errors))
        if not driver.console:
            ok &= catcher_catches(driver, page, server)
        if driver.worker_uses_cache:
            again = {path: n for path, n in server.answered.items() if n > 1}
            ok &= check(not again, "no file came over the network twice" +
                        "".join(f"\n     {path}: {n} times" for path, n in again.items()))
        server.shutdown()  # the network is cut: only the browser's cache can start the game
        server.server_close()
        ok &= offline_visit(driver, page, url, out_dir)
    finally:
        driver.quit()
        server.shutdown()
    print(f"browser test ({browser}) " + ("passed" if ok else "failed"))
    return ok


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] not in DRIVERS):
        print(__doc__)
        sys.exit(2)
    sys.exit(0 if run(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else "chromium")
             else 1)
