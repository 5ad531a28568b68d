#!/usr/bin/env python3
"""Where the page's main thread goes while the game loads: records a Chromium trace (with V8's
sampling profiler) over the first seconds after navigation and lists, for each long task (over
50 ms), what started it and the functions the samples fell in (self time, then time with
callees). Build with WEDDING_WEB_PROFILE=1 ./web.sh --build-only so the wasm keeps its function
names (build/web-profile); speaks the DevTools protocol with python3-websocket, Debian's Chromium.

usage: tools/web-profile.py [WEB_DIR] [SECONDS] [CPU_SLOWDOWN]
"""
import collections
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.append("/usr/lib/python3/dist-packages")  # Debian's python3-websocket
import websocket  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from drivers import free_port  # noqa: E402

CATEGORIES = ["devtools.timeline", "disabled-by-default-devtools.timeline", "v8.execute",
              "disabled-by-default-v8.cpu_profiler", "blink.user_timing", "loading"]


class Cdp:
    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=120)
        self.next = 0
        self.events = []

    def call(self, method, **params):
        self.next += 1
        self.ws.send(json.dumps({"id": self.next, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == self.next:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg.get("result", {})
            self.events.append(msg)

    def wait(self, method):
        while True:
            for i, msg in enumerate(self.events):
                if msg.get("method") == method:
                    return self.events.pop(i)
            self.events.append(json.loads(self.ws.recv()))


def start_browser(port):
    profile = tempfile.mkdtemp(prefix="wedding-profile-")
    args = [shutil.which("chromium"), "--headless=new", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
            "--window-size=390,693", f"--remote-debugging-port={port}",
            f"--user-data-dir={profile}", "about:blank"]
    if os.geteuid() == 0:
        args.append("--no-sandbox")  # Chromium refuses root with its sandbox
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        try:
            pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
            page = next(p for p in pages if p["type"] == "page")
            return proc, profile, page["webSocketDebuggerUrl"]
        except (OSError, StopIteration):
            time.sleep(0.1)
    raise RuntimeError("Chromium did not start")


def record(url, seconds, slowdown):
    proc, profile, ws_url = start_browser(free_port())
    try:
        cdp = Cdp(ws_url)
        cdp.call("Page.enable")
        if slowdown > 1:
            cdp.call("Emulation.setCPUThrottlingRate", rate=slowdown)
        cdp.call("Tracing.start", categories=",".join(CATEGORIES),
                 options="sampling-frequency=10000")  # a sample every 0.1 ms
        cdp.call("Page.navigate", url=url)
        time.sleep(seconds)
        cdp.call("Tracing.end")
        events = []
        while True:
            msg = json.loads(cdp.ws.recv())
            if msg.get("method") == "Tracing.dataCollected":
                events += msg["params"]["value"]
            elif msg.get("method") == "Tracing.tracingComplete":
                return events
    finally:
        proc.terminate()
        proc.wait()
        shutil.rmtree(profile, ignore_errors=True)


def main_thread(events):
    names = [e for e in events if e.get("name") == "thread_name" and
             e["args"].get("name") == "CrRendererMain"]
    # The page's renderer is the one with the most task time.
    busy = collections.Counter()
    for e in events:
        if e.get("name") == "RunTask" and e.get("ph") == "X":
            busy[(e["pid"], e["tid"])] += e.get("dur", 0)
    return max(((n["pid"], n["tid"]) for n in names), key=lambda k: busy[k])


def samples(events, pid, tid):
    """(timestamp us, node id) of each sample on the thread, and the nodes by id. A profile's
    chunks come from the profiler's own thread: they belong to the thread of its Profile event."""
    clock = {e["id"]: e["args"]["data"]["startTime"] for e in events
             if e.get("name") == "Profile" and e.get("pid") == pid and e.get("tid") == tid}
    nodes, out = {}, []
    for e in events:
        if e.get("name") != "ProfileChunk" or e.get("pid") != pid or e.get("id") not in clock:
            continue
        data = e["args"]["data"]
        profile = data.get("cpuProfile", {})
        for node in profile.get("nodes", []):
            nodes[node["id"]] = node
        ts = clock[e["id"]]
        for node_id, delta in zip(profile.get("samples", []), data.get("timeDeltas", [])):
            ts += delta
            out.append((ts, node_id))
        clock[e["id"]] = ts
    return sorted(out), nodes


def frame_name(node):
    frame = node["callFrame"]
    name = frame.get("functionName") or "(anonymous)"
    where = frame.get("url", "").rsplit("/", 1)[-1]
    return f"{name} [{where}]" if where and not where.endswith(".wasm") else name


def shorten(name):
    """A C++ name without its template arguments, parameters and standard namespaces."""
    out, depth = [], 0
    for ch in name:
        if ch in "<(":
            depth += 1
            if depth == 1:
                out.append(ch)
        elif ch in ">)":
            depth -= 1
            if depth == 0:
                out.append(ch)
        elif depth == 0:
            out.append(ch)
    short = "".join(out).replace("std::__2::", "").replace("(anonymous namespace)::", "")
    return short.replace("nlohmann::json_abi_v3_11_2::", "json::")


def cause(events, pid, tid, task):
    end = task["ts"] + task["dur"]
    kids = [e for e in events if e.get("pid") == pid and e.get("tid") == tid and e.get("ph") == "X"
            and task["ts"] <= e["ts"] < end and e is not task and e.get("dur", 0) > 5000]
    kids.sort(key=lambda e: -e["dur"])
    parts = []
    for e in kids[:4]:
        data = e.get("args", {}).get("data", {})
        what = data.get("url", "").rsplit("/", 1)[-1] or data.get("functionName", "")
        parts.append(f"{e['name']}{'(' + what + ')' if what else ''} {e['dur'] / 1000:.0f}")
    return ", ".join(parts)


def report(events, top):
    pid, tid = main_thread(events)
    start = min(e["ts"] for e in events if e.get("name") == "navigationStart" or
                (e.get("pid") == pid and e.get("name") == "RunTask"))
    tasks = sorted((e for e in events if e.get("pid") == pid and e.get("tid") == tid and
                    e.get("name") == "RunTask" and e.get("dur", 0) > 50000), key=lambda e: e["ts"])
    stamps, nodes = samples(events, pid, tid)
    names = {frame_name(n): shorten(frame_name(n)) for n in nodes.values()}
    blocking = sum(t["dur"] - 50000 for t in tasks) / 1000
    print(f"{len(tasks)} long tasks, blocking {blocking:.0f} ms past 50 ms each")
    for task in tasks:
        end = task["ts"] + task["dur"]
        inside = [n for ts, n in stamps if task["ts"] <= ts < end]
        own, total = collections.Counter(), collections.Counter()
        for node_id in inside:
            own[names[frame_name(nodes[node_id])]] += 1
            seen, walk = set(), node_id
            while walk in nodes:
                name = names[frame_name(nodes[walk])]
                if name not in seen:
                    seen.add(name)
                    total[name] += 1
                walk = nodes[walk].get("parent")
        per = task["dur"] / 1000 / max(1, len(inside))
        print(f"\n{task['dur'] / 1000:.0f} ms at {(task['ts'] - start) / 1000:.0f} ms: "
              f"{cause(events, pid, tid, task)} ({len(inside)} samples)")
        print("  self: " + "; ".join(f"{n} {c * per:.0f}" for n, c in own.most_common(top)))
        skip = {"(root)", "(program)"}
        print("  total: " + "; ".join(f"{n} {c * per:.0f}" for n, c in total.most_common(top + 8)
                                      if n not in skip))
    return tasks


def main():
    web = sys.argv[1] if len(sys.argv) > 1 else "build/web-profile"
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 8
    slowdown = float(sys.argv[3]) if len(sys.argv) > 3 else 1
    port = free_port()
    server = subprocess.Popen([sys.executable, "app/web/serve.py", web, str(port)],
                              env={**os.environ, "QUIET": "1"}, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        for _ in range(50):
            try:
                urllib.request.urlopen(f"http://127.0.0.1:{port}/")
                break
            except OSError:
                time.sleep(0.1)
        events = record(f"http://127.0.0.1:{port}/index.html", seconds, slowdown)
    finally:
        server.terminate()
    out = os.environ.get("TRACE_OUT")
    if out:
        with open(out, "w") as f:
            json.dump({"traceEvents": events}, f)
    report(events, 10)


if __name__ == "__main__":
    main()
