"""Events bound in the sources that nothing there fires. An event is an `EventId` constant; a
reference to it counts as
  - a fire: the event argument of a call whose name begins with Fire (Fire, FireNextFrame, a
    helper that fires what it is given), or a value given to an `event` member (`.event = &X`: an
    activity kind's row or an offer's announcement, which their model fires on an answer);
  - a binding: any other reference (Bind, RegisterGlobalEvent, a page's Event(), a window's refill
    list, a page row): the value goes to code that binds it.
An event with a binding and no fire is a finding, `Namespace::NAME` with its file and line; the
kept list beside this script holds the findings kept, one `Namespace::NAME: reason` a line. A
finding outside the list, or a kept line that matches no finding, fails.
  python3 unfired_events.py --src <dir> [--src <dir>] --kept <file>"""
import collections
import re
import sys

import source_scan as scan

DECL = re.compile(r"\bconstexpr\s+EventId\s*<[^;{}]*?>\s+(" + scan.IDENT + r")\s*\{\s*\"")


def declarations(srcs, problems):
    decls = collections.defaultdict(list)  # name -> [(scope, Source, pos)]
    for s in srcs:
        found = set()
        for m in DECL.finditer(s.text):
            names = s.scope_names(m.start())
            decls[m.group(1)].append((names[-1] if names else "", s, m.start(1)))
            found.add(m.start())
        # A constant made some other way (a macro, a function) is not read.
        for m in re.finditer(r"\bconstexpr\s+EventId\b", s.text):
            if m.start() not in found:
                problems.append(f"{s.where(m.start())}: an event constant the scan cannot read (write it "
                                f"`inline constexpr EventId<...> NAME{{\"...\"}}`)")
        for m in re.finditer(r"^[ \t]*#[ \t]*define\b[^\n]*(?:\\\n[^\n]*)*", s.text, re.M):
            if re.search(r"\b(Fire|FireNextFrame|Bind|EventId)\b", m.group(0)):
                problems.append(f"{s.where(m.start())}: a macro binds or fires events, which the scan cannot "
                                f"follow (write the call out)")
    return decls


def references(srcs, decls, problems):
    """(scope, name) -> {'fire': [where], 'bind': [where]}"""
    uses = collections.defaultdict(lambda: {"fire": [], "bind": []})
    if not decls:
        return uses
    word = re.compile(r"\b[A-Za-z_]\w*")
    decl_at = {(d[1].path, d[2]) for v in decls.values() for d in v}
    for s in srcs:
        aliases, used = s.aliases(), s.used_namespaces()
        for m in word.finditer(s.text):
            if m.group(0) not in decls or (s.path, m.start()) in decl_at:
                continue
            q = s.qualifier(m.start())
            if q is None:
                continue
            scopes = {d[0] for d in decls[m.group(0)]}
            if q:
                scope = aliases.get(q, q)
                if scope not in scopes:
                    call = s.enclosing_call(m.start()) or ""
                    if call.startswith(("Fire", "Bind")) and q[:1].isupper() and q != "Instance":
                        problems.append(f"{s.where(m.start())}: {q}::{m.group(0)} names no event namespace the "
                                        f"scan knows (write the namespace, or its alias in this file)")
                    continue
            else:
                around = (set(s.scope_names(m.start())) | used) & scopes
                if len(around) != 1:
                    continue
                scope = around.pop()
            call = s.enclosing_call(m.start())
            pre = s.text[max(0, m.start() - 80):m.start()]
            if (call or "").startswith("Fire") or re.search(r"\.\s*event\s*=\s*&\s*(\w+\s*::\s*)*$", pre):
                uses[(scope, m.group(0))]["fire"].append(s.where(m.start()))
            else:
                uses[(scope, m.group(0))]["bind"].append(s.where(m.start()))
    return uses


def main():
    srcs, kept = scan.tree_command_line()
    problems = []
    decls = declarations(srcs, problems)
    uses = references(srcs, decls, problems)
    found = {}
    for (scope, name), u in sorted(uses.items()):
        if u["bind"] and not u["fire"]:
            found[f"{scope}::{name}"] = (u["bind"][0], "bound, and nothing fires it")
    return scan.report("events bound that nothing fires", found, kept, problems)


if __name__ == "__main__":
    sys.exit(main())
