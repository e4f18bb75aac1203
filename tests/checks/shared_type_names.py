#!/usr/bin/env python3
"""No two files define a class or struct of one qualified name: fails naming each name that two
sources define at namespace scope (outside unnamed namespaces and function bodies). Two such
definitions in one program break the one-definition rule: the linker keeps one copy of their
inline members (constructors, destructors, copies) for both, and the other's objects are
built with the wrong layout.

    shared_type_names.py --src DIR... --kept FILE
"""

import re
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_scan as scan  # noqa: E402

DEFINITION = re.compile(r"\b(?:struct|class|union)\s+(" + scan.IDENT + r")(?!\s*::)(?:\s+final)?\s*(?::[^;{}()]*)?\{")
NAMESPACE = re.compile(r"\bnamespace\s+(?:" + scan.IDENT + r"\s*::\s*)*" + scan.IDENT + r"\s*$")


def definitions(src):
    """(qualified name, offset) of each class defined at namespace scope."""
    out = []
    for m in DEFINITION.finditer(src.text):
        outer = src.around(m.start())
        # Only namespaces around it, none of them unnamed: a body (None), an unnamed namespace
        # or extern block (""), or a class makes the name local, internal or qualified by it.
        names = []
        for start, _, name in reversed(outer):
            if not name or not NAMESPACE.search(src.text[max(0, start - 200):start]):
                names = None
                break
            names.append(name)
        if names is None:
            continue
        out.append(("::".join(names + [m.group(1)]), m.start()))
    return out


def main():
    srcs, kept = scan.tree_command_line()
    seen = {}
    for s in srcs:
        for name, pos in definitions(s):
            seen.setdefault(name, []).append(s.where(pos))
    found = {name: (wheres[0], "also defined at " + ", ".join(wheres[1:]))
             for name, wheres in seen.items() if len({w.split(":")[0] for w in wheres}) > 1}
    return scan.report("class names two files define", found, kept, [])


if __name__ == "__main__":
    sys.exit(main())
