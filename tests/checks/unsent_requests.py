"""Request senders that nothing in the sources calls. A sender is a function whose body builds a
client message: it names a `CS…` message type (`NewProtocol<CSBagInfoReq>()`, `CSBagInfoReq req;`)
and sends it through the controller's send path; a `Send…` or `Req…` function that calls a sender
is one too. A sender nothing in the sources names outside
its own body (a call, a pointer `&Class::Name`) is a finding, `Class::Name` (a free function:
`file:Name`) with its file and line; the kept list beside this script holds the findings kept, one
`Class::Name: reason` a line. A finding outside the list, or a kept line that matches no finding,
fails. A call through an object whose class the scan cannot tell counts for every sender of that
name.
  python3 unsent_requests.py --src <dir> [--src <dir>] --kept <file>"""
import collections
import re
import sys

import source_scan as scan

ID = scan.IDENT
MESSAGE = re.compile(r"\bCS[A-Z]\w*")
HEADER = re.compile(r"(?:^|[\s*&>:])((?:" + ID + r"\s*::\s*)*)(~?" + ID + r")\s*\(([^;{}]*)\)\s*"
                    r"(?:const\s*|override\s*|final\s*|noexcept\s*|->\s*[\w:<>,\s*&]+?\s*)*$", re.S)
WORD = re.compile(r"\b[A-Za-z_]\w*")
SENDER_NAME = re.compile(r"^(Send|Req)[A-Z]")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "static_assert"}


def functions(s):
    """(class or None, name, header pos, body start, body end) of every function body at file,
    namespace or class scope."""
    scopes = sorted(s.scopes())
    out = []
    # Parents first: a body is a brace whose enclosing brace is a named scope or none.
    stack = []
    for start, end, name in scopes:
        while stack and stack[-1][1] < start:
            stack.pop()
        parent = stack[-1] if stack else None
        stack.append((start, end, name))
        if name is not None or (parent is not None and parent[2] is None):
            continue
        m = HEADER.search(s.text[max(0, start - 400):start])
        if not m or m.group(2) in NOT_FUNCTIONS:
            continue
        quals = [q.strip() for q in m.group(1).split("::") if q.strip()]
        cls = quals[-1] if quals else (parent[2] if parent else None)
        if parent is None or cls is None:
            cls = quals[-1] if quals else None
        out.append((cls, m.group(2), start - 400 + m.start(2) if start >= 400 else m.start(2), start, end))
    return out


def main():
    srcs, kept = scan.tree_command_line()
    problems = []
    senders = {}  # key -> (cls, name, Source, header pos, body start, body end)
    relays = []
    by_name = collections.defaultdict(list)
    bodies = {}
    for s in srcs:
        for m in re.finditer(r"^[ \t]*#[ \t]*define\b[^\n]*(?:\\\n[^\n]*)*", s.text, re.M):
            if MESSAGE.search(m.group(0)) or "SendProtocol" in m.group(0):
                problems.append(f"{s.where(m.start())}: a macro builds or sends a request, which the scan cannot "
                                f"follow (write the function out)")
        fns = functions(s)
        bodies[s.path] = fns
        for cls, name, hpos, b0, b1 in fns:
            if name == cls or name.startswith("~"):
                continue
            key = f"{cls}::{name}" if cls else f"{s.rel}:{name}"
            if MESSAGE.search(s.text, b0, b1):
                senders.setdefault(key, (cls, name, s, hpos, b0, b1))
                by_name[name].append(key)
            elif SENDER_NAME.match(name):
                relays.append((key, (cls, name, s, hpos, b0, b1)))
    # A Send…/Req… function that only calls other senders (one per boss circle, a wrapper)
    # sends too.
    grown = True
    while grown and relays:
        grown = False
        calls = re.compile(r"\b(" + "|".join(sorted(by_name, key=len, reverse=True)) + r")\s*\(")
        for key, v in list(relays):
            s, b0, b1 = v[2], v[4], v[5]
            if key not in senders and calls.search(s.text, b0, b1):
                senders[key] = v
                by_name[v[1]].append(key)
                relays.remove((key, v))
                grown = True
    # A request built where the scan sees no function (a lambda at namespace scope, a
    # constructor's member list) has no name to look for: refused, not passed.
    for s in srcs:
        fns = bodies[s.path]
        for m in MESSAGE.finditer(s.text):
            if m.group(0) in by_name:
                continue  # a sender's own name
            around = s.around(m.start())
            if around and around[0][2] is None and not any(f[3] < m.start() < f[4] for f in fns):
                problems.append(f"{s.where(m.start())}: {m.group(0)} is built outside any function the scan "
                                f"reads (build it in a named function)")
    # Where each sender is named.
    called = set()
    classes = {f[0] for fns in bodies.values() for f in fns if f[0]}
    if by_name:
        for s in srcs:
            fns = bodies[s.path]
            for m in WORD.finditer(s.text):
                pos, name = m.start(), m.group(0)
                if name not in by_name:
                    continue
                around = s.around(pos)
                if not around or around[0][2] is not None:
                    # A declaration, or a definition's header: only a pointer names it there.
                    if not re.search(r"&\s*(" + ID + r"\s*::\s*)+$", s.text[max(0, pos - 120):pos]):
                        continue
                inside = [f for f in fns if f[3] < pos < f[4]]
                own = inside[0] if inside else None
                pre = s.text[max(0, pos - 160):pos]
                q = re.search(r"(" + ID + r")\s*::\s*(?:Instance\s*(?:\(\s*\))?\s*->\s*)?$", pre)
                keys = by_name[name]
                if q and q.group(1) in classes:
                    # Another class's function of the same name calls none of these.
                    keys = [k for k in keys if k == f"{q.group(1)}::{name}"]
                elif not q and not re.search(r"(\.|->)\s*$", pre) and own and f"{own[0]}::{name}" in keys:
                    keys = [f"{own[0]}::{name}"]
                for k in keys:
                    cls, _, ks, _, b0, b1 = senders[k]
                    if ks is s and b0 < pos < b1:
                        continue  # its own body
                    called.add(k)
    found = {k: (v[2].where(v[3]), "sends a request, and nothing calls it")
             for k, v in sorted(senders.items()) if k not in called}
    return scan.report("request senders nothing calls", found, kept, problems)


if __name__ == "__main__":
    sys.exit(main())
