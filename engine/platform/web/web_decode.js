// The browser decodes the game's pictures and draws its glyphs (graphics/picture_decode_web.cpp,
// graphics/font_web.cpp). Bundled into wedding.js ahead of the runtime (--pre-js).
//
// Pictures: the engine hands over a picture's bytes when a scene reads it; createImageBitmap
// decodes them (off the main thread where the browser can) while the game waits, and the
// pixels are read through a 2D canvas when the picture is first drawn, after which the bitmap
// goes. Decoded pictures waiting to be drawn stay within AHEAD bytes; past that they wait their
// turn, and one drawn before its turn is decoded next.
Module.weddingPictures = (() => {
  const AHEAD = 64 << 20;
  const entries = new Map();  // key: {wanted, blob, pixelBytes, state, bitmap}
  const queue = [];
  // What the page measures: each span of decoding (pictures, wall time, the game waiting), the
  // decode time summed over pictures, and the main thread's time reading pixels out.
  const stats = { pictures: 0, failed: 0, decodeMs: 0, takeMs: 0, spans: [] };
  let held = 0, decoding = 0, span = null, canvas = null, context = null, gl;

  function settle(key, entry, bitmap, started) {
    --decoding;
    entry.blob = null;
    stats.decodeMs += performance.now() - started;
    ++span.pictures;
    if (entries.get(key) !== entry) {  // nobody wants it any more
      if (bitmap) bitmap.close();
      held -= entry.pixelBytes;
    } else if (bitmap) {
      entry.bitmap = bitmap;
      entry.state = "done";
      ++stats.pictures;
    } else {
      entry.state = "failed";
      held -= entry.pixelBytes;
      ++stats.failed;
    }
    pump();
    if (decoding === 0) {
      span.ms = performance.now() - span.start;
      if (stats.spans.push(span) > 100) stats.spans.shift();
    }
  }

  function begin(key, entry) {
    entry.state = "decoding";
    if (decoding++ === 0) span = { start: performance.now(), pictures: 0 };
    held += entry.pixelBytes;
    const started = performance.now();
    createImageBitmap(entry.blob, { premultiplyAlpha: "none", colorSpaceConversion: "none" }).then(
      bitmap => settle(key, entry, bitmap, started),
      error => {
        console.log("picture unreadable by the browser: " + error);
        settle(key, entry, null, started);
      });
  }

  function pump() {
    while (queue.length && (held === 0 || held + entries.get(queue[0]).pixelBytes <= AHEAD)) {
      const key = queue.shift();
      begin(key, entries.get(key));
    }
  }

  function forget(key, entry) {
    if (--entry.wanted > 0) return;
    entries.delete(key);
    if (entry.state === "queued") queue.splice(queue.indexOf(key), 1);
    if (entry.state === "done") {
      entry.bitmap.close();
      held -= entry.pixelBytes;
      pump();
    }
  }

  // The bitmap's straight-alpha pixels as the file has them: read back through a WebGL texture
  // of a canvas of its own (a 2D canvas keeps its pixels premultiplied, and its round trip puts
  // a semi-transparent pixel's colour a level off now and then); through a 2D canvas where that
  // is not exact.
  function viaWebGl(bitmap, width, height) {
    if (gl === undefined) {
      // WebKit gives an OffscreenCanvas no WebGL: a canvas outside the page then.
      const attributes = { alpha: true, premultipliedAlpha: false, antialias: false };
      gl = (typeof OffscreenCanvas !== "undefined" &&
            new OffscreenCanvas(1, 1).getContext("webgl", attributes)) ||
           document.createElement("canvas").getContext("webgl", attributes);
      if (gl) {
        gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
        gl.bindFramebuffer(gl.FRAMEBUFFER, gl.createFramebuffer());
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
        gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
      }
    }
    if (!gl || gl.isContextLost()) return null;
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D,
                            gl.getParameter(gl.TEXTURE_BINDING_2D), 0);
    if (gl.checkFramebufferStatus(gl.FRAMEBUFFER) !== gl.FRAMEBUFFER_COMPLETE) return null;
    const pixels = new Uint8Array(width * height * 4);
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    return gl.getError() === gl.NO_ERROR ? pixels : null;
  }

  function via2d(bitmap, width, height) {
    if (!canvas) {
      canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(width, height)
                                                      : document.createElement("canvas");
    }
    if (canvas.width !== width || canvas.height !== height || !context) {
      canvas.width = width;
      canvas.height = height;
      context = canvas.getContext("2d", { willReadFrequently: true });
    }
    context.globalCompositeOperation = "copy";
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, width, height).data;
  }

  // Whether the WebGL read gives a picture's pixels exactly here (WebKit premultiplies what it
  // decodes, whatever it is asked, and the read would be further off than the 2D canvas's): a
  // picture of four known pixels says, once, before the game's first picture has decoded.
  const PROBE = "iVBORw0KGgoAAAANSUhEUgAAAAQAAAABCAYAAAD5PA/NAAAAGUlEQVR42mP438DIzH4i2Ujevr7xF2vKCQAz" +
                "+QZxeHUrLgAAAABJRU5ErkJggg==";
  const PROBE_PIXELS = [255, 128, 1, 3, 7, 200, 99, 50, 31, 63, 127, 129, 250, 5, 100, 200];
  stats.exactRead = false;
  createImageBitmap(new Blob([Uint8Array.from(atob(PROBE), c => c.charCodeAt(0))]),
                    { premultiplyAlpha: "none", colorSpaceConversion: "none" }).then(bitmap => {
    const pixels = viaWebGl(bitmap, 4, 1);
    stats.exactRead = !!pixels && PROBE_PIXELS.every((v, i) => pixels[i] === v);
    bitmap.close();
  }, () => {});

  function pixelsOf(bitmap, width, height) {
    return (stats.exactRead && viaWebGl(bitmap, width, height)) || via2d(bitmap, width, height);
  }

  return {
    stats,
    start(key, bytes, pixelBytes) {
      const known = entries.get(key);
      if (known) { ++known.wanted; return; }
      entries.set(key, { wanted: 1, blob: new Blob([bytes]), pixelBytes, state: "queued" });
      queue.push(key);
      pump();
    },
    finished(key) {
      const entry = entries.get(key);
      if (!entry) return true;
      if (entry.state === "queued") {  // drawn before its turn: next
        queue.splice(queue.indexOf(key), 1);
        begin(key, entry);
      }
      return entry.state === "done" || entry.state === "failed";
    },
    release(key) {
      const entry = entries.get(key);
      if (entry) forget(key, entry);
    },
    busy() { return decoding > 0; },
    // The RGBA (straight alpha) of a decoded picture, or null.
    take(key, width, height) {
      const entry = entries.get(key);
      if (!entry) return null;
      let pixels = null;
      if (entry.state === "done" && entry.bitmap.width === width &&
          entry.bitmap.height === height) {
        const started = performance.now();
        pixels = pixelsOf(entry.bitmap, width, height);
        stats.takeMs += performance.now() - started;
      }
      forget(key, entry);
      return pixels;
    },
  };
})();

// Fonts: a FontFace from the font file's bytes, loaded when the package that carries it
// arrives (before any label measures with it); glyphs are drawn white on a clear canvas and
// their alpha is the coverage.
Module.weddingFonts = (() => {
  const faces = [];  // {bytes, family, face}
  let canvas = null, context = null, lastCover = null;
  const statusAtOpen = [];

  function same(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function faceOf(bytes) {
    for (let i = 0; i < faces.length; ++i) if (same(faces[i].bytes, bytes)) return i;
    const copy = bytes.slice();
    const family = "wedding-font-" + faces.length;
    let face;
    try {
      face = new FontFace(family, copy.buffer);
    } catch (e) {
      console.log("font refused by the browser: " + e);
      return -1;
    }
    statusAtOpen.push(face.status);  // "loaded" where the browser reads the bytes at once
    (self.fonts || document.fonts).add(face);
    faces.push({ bytes: copy, family, face, loading: face.load().catch(e => {
      console.log("font refused by the browser: " + e);
    }) });
    return faces.length - 1;
  }

  function use(index, size) {
    if (!canvas) {
      canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(8, 8)
                                                      : document.createElement("canvas");
    }
    if (!context) context = canvas.getContext("2d", { willReadFrequently: true });
    context.font = size + "px \"" + faces[index].family + "\"";
    context.fontKerning = "normal";
    return context;
  }

  function walk(path, found) {
    for (const name of FS.readdir(path)) {
      if (name === "." || name === "..") continue;
      const child = path + "/" + name;
      if (FS.isDir(FS.stat(child).mode)) walk(child, found);
      else if (/\.(ttf|otf)$/i.test(name)) found.push(child);
    }
  }

  return {
    // Loads every font the file system holds that is not loaded yet; resolves when they are.
    preload(root) {
      const found = [];
      try { walk(root, found); } catch (e) { return Promise.resolve(); }
      const loads = [];
      for (const path of found) {
        const index = faceOf(FS.readFile(path));
        if (index >= 0) loads.push(faces[index].loading);
      }
      return Promise.all(loads);
    },
    open(bytes) {
      const index = faceOf(bytes);
      if (index >= 0 && faces[index].face.status === "error") return -1;
      if (index >= 0 && faces[index].face.status !== "loaded") {
        console.log("font not loaded yet: its text is measured with another");
      }
      return index;
    },
    measure(index, cp, next, size) {
      const c = use(index, size), glyph = String.fromCodePoint(cp);
      if (!next) return c.measureText(glyph).width;
      const after = String.fromCodePoint(next);
      return c.measureText(glyph + after).width - c.measureText(after).width;
    },
    // The glyph's box [left, top, width, height] from the pen on the baseline (y down), its
    // coverage kept for cover(); null when it is empty.
    draw(index, cp, size, shift) {
      const glyph = String.fromCodePoint(cp);
      const m = use(index, size).measureText(glyph);
      const left = Math.floor(shift - m.actualBoundingBoxLeft) - 1;
      const right = Math.ceil(shift + m.actualBoundingBoxRight) + 1;
      const top = Math.floor(-m.actualBoundingBoxAscent) - 1;
      const bottom = Math.ceil(m.actualBoundingBoxDescent) + 1;
      const width = right - left, height = bottom - top;
      if (!(width > 2 && height > 2) || width * height > 1 << 24) return null;
      canvas.width = width;  // clears it, and the context's state
      canvas.height = height;
      const c = use(index, size);
      c.fillStyle = "#fff";
      c.textBaseline = "alphabetic";
      c.fillText(glyph, shift - left, -top);
      const rgba = c.getImageData(0, 0, width, height).data;
      const cover = new Uint8Array(width * height);
      let any = 0;
      for (let i = 0; i < cover.length; ++i) any |= cover[i] = rgba[4 * i + 3];
      if (!any) return null;
      lastCover = cover;
      return [left, top, width, height];
    },
    cover() { return lastCover; },
    statusAtOpen,
  };
})();
