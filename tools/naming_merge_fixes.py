"""Merges clang-tidy's exported naming fixes: keeps the renames of names declared in the chosen
layers, with every file named by its source path (headers are seen through the build's layer
links), each replacement once, in WORK/merged.yaml; prints the renames."""
import glob
import os
import re
import sys

import yaml

work, root, build, fixed = sys.argv[1:]
layer_link = re.compile("^" + re.escape(build) + "/layers/[^/]+/")
declared_in = re.compile("^" + re.escape(root) + "/(" + fixed + ")/")


def source_path(path):
    return os.path.realpath(layer_link.sub(root + "/", path))


replacements, renames = {}, set()
for name in glob.glob(work + "/*.yaml"):
    doc = yaml.safe_load(open(name)) or {}
    for diag in doc.get("Diagnostics") or []:
        message = diag.get("DiagnosticMessage", {})
        if diag.get("DiagnosticName") != "readability-identifier-naming":
            continue
        if not declared_in.match(source_path(message.get("FilePath", ""))):
            continue
        found = re.search(r"'([^']+)'", message.get("Message", ""))
        for r in message.get("Replacements") or []:
            path = source_path(r["FilePath"])
            replacements[(path, r["Offset"], r["Length"])] = r["ReplacementText"]
            if found:
                renames.add((found.group(1), r["ReplacementText"]))
merged = {
    "MainSourceFile": "",
    "Diagnostics": [{
        "DiagnosticName": "readability-identifier-naming",
        "DiagnosticMessage": {
            "Message": "naming rule",
            "FilePath": "",
            "FileOffset": 0,
            "Replacements": [{"FilePath": p, "Offset": o, "Length": n, "ReplacementText": t}
                             for (p, o, n), t in sorted(replacements.items())],
        },
        "Level": "Warning",
        "BuildDirectory": build,
    }],
}
yaml.safe_dump(merged, open(work + "/merged.yaml", "w"), sort_keys=False)
for old, new in sorted(renames):
    print(f"{old} -> {new}")
print(f"{len(renames)} names, {len(replacements)} places")
