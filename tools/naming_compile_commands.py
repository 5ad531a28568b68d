"""The build's compile commands for the files under the given folders, without the precompiled
header (GCC's, which clang cannot read); writes WORK/compile_commands.json and WORK/files."""
import json
import re
import shlex
import sys

source, work, root, folders = sys.argv[1:]
mine = re.compile("^" + re.escape(root) + "/(" + folders + ")/")
kept, seen = [], set()
for entry in json.load(open(source)):
    # A file built into two targets is checked once (its runs would share one output file).
    if not mine.match(entry["file"]) or entry["file"] in seen:
        continue
    seen.add(entry["file"])
    args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    out, skip = [], False
    for a in args:
        if skip:
            skip = False  # the precompiled header's include; the sources include what they use
        elif a in ("-include", "--include"):
            skip = True
        elif a != "-Winvalid-pch":
            out.append(a)
    kept.append({"directory": entry["directory"], "file": entry["file"], "arguments": out})
json.dump(kept, open(work + "/compile_commands.json", "w"))
open(work + "/files", "w").write("\n".join(sorted({e["file"] for e in kept})) + "\n")
