// The game's content in packages (cut by packages.py, each loaded by its file_packager script):
// "start" comes with the page; the game asks for a scene's packages when it needs the scene
// (Module.weddingContent.need, from web_content.cpp) and goes on when they have come. While
// they come the loading bar shows how far they are; the packages of the scene after it, and
// the level screen's and the music after the first frame, are fetched in the background.
"use strict";
(() => {
  const state = { index: null, ready: { start: true }, loads: {}, shown: [], queue: [] };
  const loadingBar = () => document.getElementById("loading");
  const fill = () => document.getElementById("fill");
  const status = () => document.getElementById("status");

  const indexRead = fetch("packages.json").then(r => r.json()).then(index => {
    state.index = index;
    if (Module.weddingStarted) background(index.background);
  }, () => console.log("packages.json could not be read"));

  // The service worker keeps what is fetched through it; what came before it took the page
  // (the first visit's first packages) is asked of it once more, mostly from the HTTP cache.
  const controlled = () => !!(navigator.serviceWorker && navigator.serviceWorker.controller);
  function keep(name) {
    for (const file of [name + ".js", name + ".data"]) fetch(file).catch(() => {});
  }
  if (navigator.serviceWorker) {
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      // "start" is among the files the worker keeps when it installs.
      for (const name of Object.keys(state.ready)) if (name !== "start") keep(name);
    });
  }

  // A package is in once its loader's run dependency is gone (it has written its files).
  function watchLoaders() {
    if (state.watching) return;
    state.watching = true;
    const remove = Module.removeRunDependency;
    Module.removeRunDependency = id => {
      remove(id);
      const m = /^datafile_(.+)\.data$/.exec(id);
      if (m && state.loads[m[1]]) state.loads[m[1]].done();
    };
  }

  // A font a package brings is read by the browser before the game measures text with it.
  function fontsLoaded() {
    return Module.weddingFonts ? Module.weddingFonts.preload("/assets") : Promise.resolve();
  }

  function load(name) {
    if (state.ready[name]) return Promise.resolve();
    if (state.loads[name]) return state.loads[name].promise;
    watchLoaders();
    const entry = { uncontrolled: !controlled() };
    entry.promise = new Promise((resolve, reject) => {
      entry.done = () => fontsLoaded().then(() => {
        state.ready[name] = true;
        delete state.loads[name];
        if (entry.uncontrolled && controlled()) keep(name);
        if (Module._wedding_web_package_came) Module._wedding_web_package_came();
        resolve();
      });
      entry.fail = () => { delete state.loads[name]; reject(new Error(name)); };
    });
    state.loads[name] = entry;
    const script = document.createElement("script");
    script.src = name + ".js";
    script.onerror = entry.fail;
    document.head.appendChild(script);
    return entry.promise;
  }

  // The loaders throw from their request's callbacks: a package that could not be fetched.
  window.addEventListener("error", e => {
    const m = /([\w-]+)\.data/.exec(String(e.message || ""));
    if (m && state.loads[m[1]]) { state.loads[m[1]].fail(); e.preventDefault(); }
  });

  function background(names) {
    state.queue.push(...names.filter(n => !state.ready[n] && !state.queue.includes(n)));
    if (state.backgroundRunning) return;
    state.backgroundRunning = true;
    const next = () => {
      const name = state.queue.shift();
      if (!name) { state.backgroundRunning = false; return; }
      load(name).catch(() => {}).then(next);
    };
    next();
  }

  function needs(key) {
    return (state.index && state.index.scenes[String(key)]) || [];
  }

  // The scene likely to come after `key`: from the level screen the highest open level (the
  // game's saved progress), from an activity the next one.
  function after(key) {
    if (key !== 1) return key + 1;
    let open = 1;
    try {
      open = JSON.parse(FS.readFile("/data/store.json", { encoding: "utf8" })).UnlockLevel || 1;
    } catch (e) {}
    return Math.min(Math.max(open, 1), 10) + 1;  // level L is scene L + 1
  }

  function progress() {
    const sizes = state.index.packages, downloads = Module.dataFileDownloads || {};
    let got = 0, total = 0;
    for (const name of state.shown) {
      total += sizes[name];
      // A compressed package's loaded and total count the bytes on the wire: the share counts.
      const d = downloads[name + ".data"];
      const share = d ? Math.min(d.loaded / (d.total || sizes[name]), 1) : 0;
      got += state.ready[name] ? sizes[name] : share * sizes[name];
    }
    if (total) fill().style.width = (100 * got / total).toFixed(1) + "%";
  }

  function show(names) {
    state.shown = names;
    status().textContent = "";
    fill().style.width = "0";
    loadingBar().classList.remove("gone");
    progress();
  }

  function fetchScene(key) {
    const names = needs(key).filter(n => !state.ready[n]);
    show(names);
    Promise.all(names.map(load)).then(() => {
      state.shown = [];
      loadingBar().classList.add("gone");
      Module._wedding_web_content_ready(key);
      background(needs(after(key)));
    }, () => {
      // Offline before this scene was ever opened: a tap on the bar tries again.
      status().textContent = "No connection. Tap to try again.";
      loadingBar().addEventListener("pointerdown", () => fetchScene(key), { once: true });
    });
  }

  Module.weddingContent = {
    // 1 when the scene's packages are all in; otherwise fetches them and answers 0 (the game
    // hears of them through _wedding_web_content_ready).
    need(key) {
      if (!state.index) {
        indexRead.then(() => fetchScene(key));
        return 0;
      }
      if (needs(key).every(n => state.ready[n])) {
        background(needs(after(key)));
        return 1;
      }
      fetchScene(key);
      return 0;
    },
    started() { if (state.index) background(state.index.background); },
    progress() { if (state.shown.length) progress(); },
    isReady(name) { return !!state.ready[name]; },
  };
})();
