#!/usr/bin/env python3
"""Every table the game loads at start is read by some code: fails naming each table that a file
of the start-up list defines by name (`$define`) and that no source names as a written string
("Name", the way NamedTables::Get and the table constants name them). A server language area
("Lang.<area>") is read when a source names "<area>" or "Lang.<area>", or a table file copies a
text of it ({"$lang": ["<area>", key]}).

    unread_tables.py --src DIR... --assets DIR --kept FILE
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_scan as scan  # noqa: E402

STARTUP_LIST = "scripts/config/config"
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def lang_areas_copied(value, out):
    if isinstance(value, dict):
        ref = value.get("$lang")
        if isinstance(ref, list) and ref and isinstance(ref[0], str):
            out.add(ref[0])
        for v in value.values():
            lang_areas_copied(v, out)
    elif isinstance(value, list):
        for v in value:
            lang_areas_copied(v, out)


def main():
    a = scan.check_arguments(assets=False)
    unreadable = []

    named = set()
    for text in scan.read_sources(a.src, unreadable).values():
        named.update(LITERAL.findall(text))

    listing = os.path.join(a.assets, STARTUP_LIST + ".json")
    paths = scan.read_json(listing, unreadable)
    if paths is not None and not (isinstance(paths, list) and all(isinstance(p, str) for p in paths)):
        unreadable.append(f"{listing}: not a list of table paths")
        paths = None
    defined = {}  # name -> the file defining it first
    for table_path in paths or []:
        file = os.path.join(a.assets, table_path + ".json")
        doc = scan.read_json(file, unreadable)
        if isinstance(doc, dict) and isinstance(doc.get("$define"), dict):
            for name in doc["$define"]:
                defined.setdefault(name, os.path.relpath(file))

    copied = set()
    for _, doc in scan.table_files(a.assets, unreadable):
        lang_areas_copied(doc, copied)

    findings = {}
    for name, file in defined.items():
        if name in named:
            continue
        if name.startswith("Lang."):
            area = name[len("Lang."):]
            if area in named or area in copied:
                continue
        findings[name] = (file, "loaded at start, named by no source")
    return scan.report("tables loaded and never read", findings, scan.KeptList(a.kept), unreadable)


if __name__ == "__main__":
    sys.exit(main())
