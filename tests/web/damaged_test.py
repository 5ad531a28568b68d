#!/usr/bin/env python3
"""A damaged picture in the browser build: the browser refuses to decode it, the page says so,
the engine names the picture and shows it transparent, as the native build does, and the game
goes on. The level screen's first card is cut to a third after its package came (its header
still gives its size, so the scene builds with it), then the level screen is opened.

usage: damaged_test.py WEB_DIR OUT_DIR [chromium|webkit|firefox]
"""
import json
import os
import sys
import time

from browser_test import Page, check, serve
from drivers import DRIVERS

DAMAGE = """
    window.weddingLogged = [];
    const log = console.log;
    console.log = (...words) => { window.weddingLogged.push(words.join(' ')); log(...words); };
    const path = '/assets/LevelScreen/Level_1.png', bytes = FS.readFile(path);
    FS.writeFile(path, bytes.slice(0, Math.floor(bytes.length / 3)));"""


def run(web_dir, out_dir, browser):
    os.makedirs(out_dir, exist_ok=True)
    driver = DRIVERS[browser]()
    server = serve(web_dir)
    page = Page(driver)
    ok = True
    try:
        driver.go(f"http://127.0.0.1:{server.server_address[1]}/index.html")
        ok &= check(page.wait_started(), "the page loads and the game starts")
        page.wait_game(3.0)
        end = time.time() + 60
        while not page.has_package("levels") and time.time() < end:
            time.sleep(0.2)
        driver.script(DAMAGE)
        page.tap(526, 660)  # play
        page.wait_content()
        ok &= check(page.wait_game(3.0), "the game goes on past the damaged picture")
        driver.screenshot(os.path.join(out_dir, "web-damaged-levels.png"))
        mean, spread = page.canvas_stats()
        ok &= check(spread > 10, f"the level screen is drawn (mean {mean:.0f}, spread {spread:.0f})")
        logged = json.loads(driver.script("return JSON.stringify(window.weddingLogged);"))
        if browser == "webkit":
            # WebKit hands back a bitmap of the header's size with what it could not decode
            # transparent: the same picture, but the page cannot tell.
            return ok
        ok &= check(any(line.startswith("picture unreadable by the browser") for line in logged),
                    "the page says the browser could not decode it")
        ok &= check("engine: picture unreadable: Level_1.png" in logged,
                    "the engine names the picture")
    finally:
        driver.quit()
        server.shutdown()
        print(f"damaged picture test ({browser}) " + ("passed" if ok else "failed"))
    return ok


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] not in DRIVERS):
        print(__doc__)
        sys.exit(2)
    sys.exit(0 if run(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else "chromium")
             else 1)
