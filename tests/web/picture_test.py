#!/usr/bin/env python3
"""The browser build's pictures, decoded by the browser: the level screen's first card, uploaded
as the engine uploads it, reads back from its WebGL texture as the PNG it was made from has it
premultiplied (within a level, where the browser rounds otherwise). Then the card is
damaged: the browser refuses to decode it, the page says so, the engine names the picture and
shows it transparent, as the native build does, and the game goes on. The card is cut to a
third after its package came (its header still gives its size, so the scene builds with it),
then the level screen is opened.

usage: picture_test.py WEB_DIR CONTENT_DIR OUT_DIR [chromium|webkit|firefox]
"""
import base64
import json
import os
import struct
import sys
import time
import zlib

from browser_test import Page, check
from drivers import DRIVERS
from watched_server import serve

CARD = "LevelScreen/Level_1.png"

READ_BACK = """
    // As the engine uploads a picture: into a texture of the game's WebGL context, read back.
    const done = arguments[arguments.length - 1], pictures = Module.weddingPictures, gl = GLctx;
    const [name, width, height] = arguments, key = 0x7fff1234;
    pictures.start(key, FS.readFile('/assets/' + name), width * height * 4);
    const poll = () => {
      if (!pictures.finished(key)) return setTimeout(poll, 20);
      const kept = [gl.getParameter(gl.TEXTURE_BINDING_2D), gl.getParameter(gl.FRAMEBUFFER_BINDING)];
      const texture = gl.createTexture(), frame = gl.createFramebuffer();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      let text = '';
      if (pictures.upload(key, gl, texture, width, height)) {
        gl.bindFramebuffer(gl.FRAMEBUFFER, frame);
        gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
        const p = new Uint8Array(width * height * 4);
        gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, p);
        for (let i = 0; i < p.length; i += 32768)
          text += String.fromCharCode.apply(null, p.subarray(i, i + 32768));
      }
      gl.bindFramebuffer(gl.FRAMEBUFFER, kept[1]);
      gl.bindTexture(gl.TEXTURE_2D, kept[0]);
      gl.deleteFramebuffer(frame);
      gl.deleteTexture(texture);
      done(btoa(text));
    };
    poll();"""

DAMAGE = """
    window.weddingLogged = [];
    const log = console.log;
    console.log = (...words) => { window.weddingLogged.push(words.join(' ')); log(...words); };
    const path = '/assets/LevelScreen/Level_1.png', bytes = FS.readFile(path);
    FS.writeFile(path, bytes.slice(0, Math.floor(bytes.length / 3)));"""


def png_pixels(path):
    """An 8-bit RGB or RGBA PNG's width, height, channels and pixels, rows top to bottom."""
    data, at, idat = open(path, "rb").read(), 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    assert depth == 8 and colour in (2, 6), path
    n = 4 if colour == 6 else 3
    raw, stride, out = zlib.decompress(idat), width * n, bytearray()
    prev = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a, b, c = (line[i - n] if i >= n else 0), prev[i], (prev[i - n] if i >= n else 0)
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out += line
        prev = line
    return width, height, n, out


def png_rgba(path):
    """An 8-bit RGBA PNG's pixels, rows top to bottom (the content's pictures are all such)."""
    width, height, n, pixels = png_pixels(path)
    assert n == 4, path
    return width, height, pixels


def premultiplied(rgba):
    """As the engine premultiplies: rounded to nearest."""
    out = bytearray(rgba)
    for i in range(0, len(out), 4):
        a = out[i + 3]
        if a != 255:
            for k in range(3):
                out[i + k] = (out[i + k] * a + 127) // 255
    return out


def read_back_matches(driver, content_dir):
    width, height, rgba = png_rgba(os.path.join(content_dir, CARD))
    got = base64.b64decode(driver.script_async(READ_BACK, CARD, width, height))
    if len(got) != len(rgba):
        return check(False, f"the card reads back ({len(got)} bytes for {len(rgba)})")
    want = premultiplied(rgba)
    off = [abs(a - b) for a, b in zip(want, got) if a != b]
    print(f"figures: the card's texture: {len(off)} of {len(want)} bytes off the PNG's "
          f"premultiplied, by at most {max(off, default=0)}")
    return check(max(off, default=0) <= 1 and len(off) < len(want) // 50,
                 "the card's texture holds its PNG's pixels")


def run(web_dir, content_dir, out_dir, browser):
    os.makedirs(out_dir, exist_ok=True)
    driver = DRIVERS[browser]()
    server = serve(web_dir, catch=False)
    page = Page(driver)
    ok = True
    try:
        driver.go(f"http://127.0.0.1:{server.server_address[1]}/index.html")
        ok &= check(page.wait_started(), "the page loads and the game starts")
        page.wait_game(3.0)
        end = time.time() + 60
        while not page.has_package("levels") and time.time() < end:
            time.sleep(0.2)
        ok &= read_back_matches(driver, content_dir)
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
        print(f"picture test ({browser}) " + ("passed" if ok else "failed"))
    return ok


if __name__ == "__main__":
    if len(sys.argv) not in (4, 5) or (len(sys.argv) == 5 and sys.argv[4] not in DRIVERS):
        print(__doc__)
        sys.exit(2)
    sys.exit(0 if run(*sys.argv[1:4], sys.argv[4] if len(sys.argv) == 5 else "chromium") else 1)
