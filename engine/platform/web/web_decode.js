// The browser decodes the game's pictures and draws its glyphs (graphics/picture_decode_web.cpp,
// graphics/font_web.cpp). Bundled into wedding.js ahead of the runtime (--pre-js).
//
// Pictures: the engine hands over a picture's bytes when a scene reads it; createImageBitmap
// decodes them (off the main thread where the browser can) while the game waits, and the
// bitmap is uploaded into its WebGL texture when the picture is first drawn, after which it
// goes. Decoded pictures waiting to be drawn stay within AHEAD bytes; past that they wait their
// turn, and one drawn before its turn is decoded next.
Module.weddingPictures = (() => {
  const AHEAD = 64 << 20;
  const entries = new Map();  // key: {wanted, blob, pixelBytes, state, bitmap}
  const queue = [];
  // What the page measures: each span of decoding (pictures, wall time, the game waiting), the
  // decode time summed over pictures, and the main thread's time uploading them.
  const stats = { pictures: 0, failed: 0, decodeMs: 0, uploadMs: 0, spans: [] };
  let held = 0, decoding = 0, span = null, canvas = null, context = null;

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
    // Premultiplied as the texture holds it (WebGL takes a bitmap's pixels as they are).
    createImageBitmap(entry.blob, { premultiplyAlpha: "premultiply", colorSpaceConversion: "none" })
      .then(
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

  // A picture's pixels for the engine's own use (textures take the bitmap itself): through a
  // 2D canvas, which gives them back straight.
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

  function pixelsOf(bitmap, width, height) {
    return via2d(bitmap, width, height);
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
    // Uploads a decoded picture into `texture` of the WebGL context `gl` (bound there); false
    // when there is none of that size.
    upload(key, gl, texture, width, height) {
      const entry = entries.get(key);
      if (!entry) return false;
      const ok = entry.state === "done" && entry.bitmap.width === width &&
                 entry.bitmap.height === height && !!texture;
      if (ok) {
        const started = performance.now();
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, gl.RGBA, gl.UNSIGNED_BYTE, entry.bitmap);
        stats.uploadMs += performance.now() - started;
      }
      forget(key, entry);
      return ok;
    },
    // The RGBA (straight alpha) of a decoded picture, or null.
    take(key, width, height) {
      const entry = entries.get(key);
      if (!entry) return null;
      let pixels = null;
      if (entry.state === "done" && entry.bitmap.width === width &&
          entry.bitmap.height === height) {
        pixels = pixelsOf(entry.bitmap, width, height);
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
  // A package's files never change, so a font file read once is not read and compared again
  // when the next package comes (a 0.4 MB compare each time).
  const preloaded = new Map();  // path -> face index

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
        if (!preloaded.has(path)) preloaded.set(path, faceOf(FS.readFile(path)));
        const index = preloaded.get(path);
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
