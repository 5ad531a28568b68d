#!/usr/bin/env python3
"""The face spa as it opens in the browser: level 3's face shows its dirt and pimples, as the
native build draws it (its reference picture), not the foam the face lies on. The store is
given levels 1 and 2 as started, the page reloaded, and level 3 chosen from the level screen;
then a stroke of the soap must change the face.

usage: spa_test.py WEB_DIR REFERENCE_PNG OUT_DIR [chromium|webkit|firefox]
"""
import json
import os
import sys
import time

from browser_test import Page, check
from drivers import DRIVERS
from picture_test import png_pixels
from watched_server import serve

# The face on the screen, as fractions of the width and of the height from the top.
FACE = (0.28, 0.72, 0.25, 0.55)
GRID = 8  # cells a side over the face

SEED = """
    let kept = {};
    try { kept = JSON.parse(FS.readFile('/data/store.json', {encoding: 'utf8'})); } catch (e) {}
    kept.UnlockLevel = 3;
    FS.writeFile('/data/store.json', JSON.stringify(kept));"""

CANVAS = """
    const c = document.getElementById('canvas');
    const t = document.createElement('canvas'); t.width = 128; t.height = 228;
    const g = t.getContext('2d'); g.drawImage(c, 0, 0, 128, 228);
    return Array.from(g.getImageData(0, 0, 128, 228).data);"""


def face_cells(width, height, n, pixels):
    """Mean gray of each cell of the face's grid, rows top to bottom."""
    x0, x1, y0, y1 = FACE
    cells = []
    for gy in range(GRID):
        for gx in range(GRID):
            left = int(width * (x0 + (x1 - x0) * gx / GRID))
            right = int(width * (x0 + (x1 - x0) * (gx + 1) / GRID))
            top = int(height * (y0 + (y1 - y0) * gy / GRID))
            bottom = int(height * (y0 + (y1 - y0) * (gy + 1) / GRID))
            s = count = 0
            for y in range(top, max(bottom, top + 1)):
                for x in range(left, max(right, left + 1)):
                    i = (y * width + x) * n
                    s += (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3
                    count += 1
            cells.append(s / count)
    return cells


def off_by(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) / len(a)


def open_level3(driver, page, url):
    driver.go(url)
    ok = check(page.wait_started(), "the page loads and the game starts")
    page.wait_game(2.0)
    driver.script(SEED)
    page.wait_game(1.5)  # the writable folder reaches the browser's storage
    time.sleep(1.0)
    driver.go(url)
    ok &= check(page.wait_started(), "the page loads again")
    ok &= check(page.stored("UnlockLevel") == 3, "levels 1 and 2 count as started")
    page.wait_game(3.0)
    page.tap(526, 660)  # play
    page.wait_content()
    page.wait_game(4.0)  # the first visit sweeps to level 1
    driver.script("window.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape'}));")
    page.wait_game(1.5)
    page.tap(526, 660)  # play: the level screen opens on the highest open level
    page.wait_content()
    page.wait_game(1.5)
    page.tap(320, 535)  # level 3
    ok &= check(page.wait_content(), "the spa's content comes")
    page.wait_game(3.0)
    return ok


def run(web_dir, reference, out_dir, browser):
    os.makedirs(out_dir, exist_ok=True)
    driver = DRIVERS[browser]()
    server = serve(web_dir, catch=False)
    page = Page(driver)
    ok = True
    try:
        url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        ok &= open_level3(driver, page, url)
        driver.screenshot(os.path.join(out_dir, "web-spa-setup.png"))
        shown = face_cells(128, 228, 4, driver.script(CANVAS))
        native = face_cells(*png_pixels(reference))
        off = off_by(shown, native)
        print(f"figures: the face is {off:.1f} gray levels a cell off the native picture")
        ok &= check(off < 12, "the face shows its dirt and pimples as the native build does")
        # The soap from its tray, then rubbed over the face.
        page.stroke([(148, 194), (300, 700), (220, 760), (420, 760), (220, 700), (420, 700),
                     (220, 640), (420, 640)], seconds=1.5)
        page.wait_game(1.0)
        driver.screenshot(os.path.join(out_dir, "web-spa-soaped.png"))
        soaped = face_cells(128, 228, 4, driver.script(CANVAS))
        change = off_by(shown, soaped)
        print(f"figures: the soap's stroke changed the face by {change:.1f} gray levels a cell")
        ok &= check(change > 3, "a stroke of the soap changes the face")
    finally:
        driver.quit()
        server.shutdown()
        print(f"spa test ({browser}) " + ("passed" if ok else "failed"))
    return ok


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5) or (len(sys.argv) == 5 and sys.argv[4] not in DRIVERS):
        print(__doc__)
        sys.exit(2)
    sys.exit(0 if run(*sys.argv[1:4], sys.argv[4] if len(sys.argv) == 5 else "chromium") else 1)
