#!/usr/bin/env python3
"""Every table the game reads by name is shipped: fails naming each name a source passes to
NamedTables::Get as a written string that no shipped table file defines ("$define") or merges
into ("$merge"). A reader of a table nothing ships finds nothing, and its feature stays empty.

    unshipped_tables.py --src DIR... --assets DIR --kept FILE
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_scan as scan  # noqa: E402

READ = re.compile(r'NamedTables::Get\(\s*"([A-Za-z0-9_.]+)"\s*\)')


def main():
    a = scan.check_arguments(assets=False)
    unreadable = []

    shipped = set()
    for _, doc in scan.table_files(a.assets, unreadable):
        if isinstance(doc, dict):
            for key in ("$define", "$merge"):
                if isinstance(doc.get(key), dict):
                    shipped.update(doc[key])

    findings = {}
    for path, text in sorted(scan.read_sources(a.src, unreadable).items()):
        for m in READ.finditer(text):
            name = m.group(1)
            if name not in shipped and name not in findings:
                findings[name] = (f"{os.path.relpath(path)}:{scan.line_of(text, m.start())}",
                                  "read by name, shipped by no table file")
    return scan.report("tables read that nothing ships", findings, scan.KeptList(a.kept), unreadable)


if __name__ == "__main__":
    sys.exit(main())
