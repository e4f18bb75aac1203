#!/usr/bin/env python3
"""Every common picture the code names has its file: fails naming each name a source passes to
ResPath::GetCommon as a written string for which the package holds no res/xui/common/<name>.png.
Such a picture is drawn as a labelled box, and a walk that meets it fails only when it happens to
show it (the low frame-rate notice shows under load alone).

    unpainted_pictures.py --src DIR... --assets DIR --kept FILE
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_scan as scan  # noqa: E402

NAMED = re.compile(r'ResPath::GetCommon\(\s*"([A-Za-z0-9_]+)"\s*\)')


def main():
    a = scan.check_arguments(assets=False)
    unreadable = []
    folder = os.path.join(a.assets, "res", "xui", "common")
    findings = {}
    for path, text in sorted(scan.read_sources(a.src, unreadable).items()):
        for m in NAMED.finditer(text):
            name = m.group(1)
            # A name ending in "_" is a digit set's prefix: its pictures are <name>0.png to 9.
            picture = name + ("0.png" if name.endswith("_") else ".png")
            if name not in findings and not os.path.isfile(os.path.join(folder, picture)):
                findings[name] = (f"{os.path.relpath(path)}:{scan.line_of(text, m.start())}",
                                  "named in code, no picture in res/xui/common")
    return scan.report("common pictures named that nothing paints", findings, scan.KeptList(a.kept), unreadable)


if __name__ == "__main__":
    sys.exit(main())
