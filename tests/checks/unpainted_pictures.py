#!/usr/bin/env python3
"""Every window picture the code names has its file: fails naming each name a source passes as a
written string to a one-folder picture builder of ResPath (res_path_folders.inc lists them:
RES_FOLDER(GetCommon, "common") makes res/xui/common/<name>.png) when the package holds no such
file.
Such a picture is drawn as a labelled box, and a walk that meets it fails only when it happens to
show it (the low frame-rate notice shows under load alone).

    unpainted_pictures.py --src DIR... --assets DIR --kept FILE
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_scan as scan  # noqa: E402

NAMED = re.compile(r'ResPath::(\w+)\(\s*"([A-Za-z0-9_]+)"\s*\)')
FOLDER = re.compile(r'^RES_FOLDER\((\w+),\s*"([^"]+)"\)', re.M)


def main():
    a = scan.check_arguments(assets=False)
    unreadable = []
    sources = scan.read_sources(a.src, unreadable)
    folders = {}
    for path in sources:
        if os.path.basename(path) == "res_path_folders.inc":
            with open(path, encoding="utf-8") as f:
                folders.update(FOLDER.findall(f.read()))
    # A picture is a file of its folder or a frame of a sheet (res/xui/<sheet>.sheet.json).
    framed = set()
    for d, _, names in os.walk(os.path.join(a.assets, "res")):
        for n in names:
            if n.endswith(".sheet.json"):
                doc = scan.read_json(os.path.join(d, n), unreadable)
                if isinstance(doc, dict) and isinstance(doc.get("frames"), dict):
                    framed.update(doc["frames"])
    findings = {}
    for path, text in sorted(sources.items()):
        for m in NAMED.finditer(text):
            folder = folders.get(m.group(1))
            if folder is None:
                continue
            name = m.group(2)
            # A name ending in "_" is a digit set's prefix: its pictures are <name>0.png to 9.
            picture = f"res/xui/{folder}/{name}" + ("0.png" if name.endswith("_") else ".png")
            finding = f"{folder}/{name}"
            if finding in findings or picture in framed or os.path.isfile(os.path.join(a.assets, picture)):
                continue
            findings[finding] = (f"{os.path.relpath(path)}:{scan.line_of(text, m.start())}",
                                 f"named in code, no picture in res/xui/{folder}")
    return scan.report("window pictures named that nothing paints", findings, scan.KeptList(a.kept), unreadable)


if __name__ == "__main__":
    sys.exit(main())
