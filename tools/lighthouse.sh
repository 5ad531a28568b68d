#!/usr/bin/env bash
# Lighthouse (npm lighthouse@12.2.3, pinned) on the browser build served from localhost, with
# its mobile defaults (a phone's screen, simulated slow 4G and CPU) in Debian's Chromium
# (SwiftShader for WebGL, as headless has no GPU). Prints the scores and the metrics; the
# whole report goes to build/lighthouse/report.json.
# usage: tools/lighthouse.sh [WEB_DIR]   (default build/web; ./web.sh --build-only makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
web="${1:-build/web}"
version=12.2.3
tools="$PWD/build/lighthouse"
./tools/install-deps.sh --web
if [ "$(cat "$tools/node_modules/lighthouse/package.json" 2>/dev/null |
        python3 -c 'import json,sys; print(json.load(sys.stdin)["version"])' 2>/dev/null)" != "$version" ]; then
  mkdir -p "$tools"
  npm install --prefix "$tools" --no-audit --no-fund --loglevel=error "lighthouse@$version"
fi
[ -f "$web/index.html" ] || { echo "no web build in $web: run ./web.sh --build-only" >&2; exit 1; }
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
QUIET=1 python3 app/web/serve.py "$web" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do curl -fs -o /dev/null "http://127.0.0.1:$port/" && break; sleep 0.1; done
flags="--headless=new --use-gl=angle --use-angle=swiftshader --enable-unsafe-swiftshader"
[ "$(id -u)" -eq 0 ] && flags="$flags --no-sandbox"  # Chromium refuses root with its sandbox
CHROME_PATH="$(command -v chromium)" "$tools/node_modules/.bin/lighthouse" \
  "http://127.0.0.1:$port/index.html" --quiet --output=json --output-path="$tools/report.json" \
  --chrome-flags="$flags" --only-categories=performance,accessibility,best-practices
python3 - "$tools/report.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
cats, audits = report["categories"], report["audits"]
print("lighthouse " + report["lighthouseVersion"] + ", " + report["configSettings"]["formFactor"])
for key in ("performance", "accessibility", "best-practices"):
    print(f"  {cats[key]['title']}: {round(100 * (cats[key]['score'] or 0))}")
for key in ("first-contentful-paint", "largest-contentful-paint", "interactive", "speed-index",
            "total-blocking-time", "cumulative-layout-shift"):
    print(f"  {audits[key]['title']}: {audits[key].get('displayValue', '')}")
print(f"  transferred: {audits['total-byte-weight']['numericValue'] / 1024:,.0f} KiB")
# What blocks: the long tasks as Lighthouse simulates them (duration@start in ms, the script).
tasks = audits["long-tasks"].get("details", {}).get("items", [])
print("  long tasks: " + ", ".join(f"{t['duration']:.0f}@{t['startTime']:.0f} "
                                   f"{t['url'].rsplit('/', 1)[-1]}" for t in tasks[:8]))
errors = audits["errors-in-console"]["details"].get("items", [])
print(f"  console errors: {len(errors)}")
for item in errors:
    print(f"    {item.get('source', '')}: {item.get('description', '')}")
for key, cat in cats.items():
    failed = [audits[r["id"]]["title"] for r in cat["auditRefs"]
              if r["weight"] and audits[r["id"]]["score"] is not None and audits[r["id"]]["score"] < 1]
    if failed:
        print(f"  {cat['title']} below full marks: " + "; ".join(failed))
PY
