#!/usr/bin/env python3
"""Every hook, source or provider slot of the game is filled by the game, not only by a test:
fails naming each slot that code under the test folders fills and no source does. Slots are

  - a public `std::function` member (or one of a `using X = std::function<...>` type) of a
    class or struct in a header: filled where a source assigns it (`x.name = `, `->name = `,
    `.name = ` in a braced list, `Class::name = `);
  - a method of a header taking such a function, named Set…, Register…, Add…, Bind…, Listen…,
    Watch… or Install…: filled where a source calls it;
  - a guide condition kind whose test another feature registers (`provided(T::Kind)`): filled
    where a source calls `GuideConditions::Set(ClientGuideConditionType::Kind, ...)`;
  - a window rule of the unlock check that the window's feature registers (`Row(ViewName::X, …)`,
    or a row naming its rule after its kind, `RuleKind::K, ViewName::X}` or `"X:tab"}`): filled
    where a source calls `FunOpenRules::Set(ViewName::X, ...)` (or with the written name).

Any source filling a slot counts, the declaring file's own code included. Names shared by slots
of several classes count as filled when any is.

    test_only_hooks.py --src DIR... --tests DIR... --kept FILE
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_scan as scan  # noqa: E402

FUNCTION_TYPE = r"std::function\s*<"
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*" + FUNCTION_TYPE)
SETTER_NAME = r"(?:Set|Register|Add|Bind|Listen|Watch|Install)[A-Z]\w*"
GUIDE_NEED = re.compile(r"\bprovided\s*\(\s*T::(\w+)\s*\)")
GUIDE_SET = re.compile(r"\bGuideConditions::Set\s*\(\s*(?:ClientGuideConditionType|T)::(\w+)")
RULE_NEED = re.compile(r'\bRow\s*\(\s*ViewName::(\w+)|\bRuleKind::\w+\s*,\s*(?:ViewName::(\w+)|"([^"]+)")')
RULE_SET = re.compile(r'\bFunOpenRules::Set\s*\(\s*(?:ViewName::(\w+)|"([^"]+)")')
CLASS_HEAD = re.compile(r"\b(class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^{;]*)?\{")


def skip_template(text, i):
    """The offset after the `<...>` starting at i."""
    depth = 0
    while i < len(text):
        if text[i] == "<":
            depth += 1
        elif text[i] == ">":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def classes_at(text):
    """[(start, end, name, default access)] of each class or struct body."""
    out = []
    for m in CLASS_HEAD.finditer(text):
        depth, i = 0, m.end() - 1
        while i < len(text):
            if text[i] == "{":
                depth += 1
            elif text[i] == "}":
                depth -= 1
                if depth == 0:
                    break
            i += 1
        out.append((m.end(), i, m.group(2), "public" if m.group(1) == "struct" else "private"))
    return out


def access_at(text, body_start, offset, default):
    """The access of a member at offset: the last label before it at the body's own depth."""
    access = default
    for m in re.finditer(r"\b(public|private|protected)\s*:(?!:)", text[body_start:offset]):
        access = m.group(1)
    return access


def innermost(classes, offset):
    best = None
    for c in classes:
        if c[0] <= offset < c[1] and (best is None or c[0] > best[0]):
            best = c
    return best


def slots_of(text, aliases):
    """{slot: (kind, name, line)} declared in a header."""
    slots = {}
    classes = classes_at(text)
    types = "|".join([FUNCTION_TYPE] + [r"\b" + re.escape(a) + r"\b(?!\s*::)" for a in sorted(aliases)])
    for m in re.finditer(r"(?m)^[ \t]*(?:static\s+inline\s+|static\s+|inline\s+)?(?:" + types + ")", text):
        end = skip_template(text, m.end() - 1) if text[m.end() - 1] == "<" else m.end()
        member = re.match(r"\s*(\w+)\s*(?:=[^;]*|\{[^;]*\})?;", text[end:])
        if not member:
            continue
        cls = innermost(classes, m.start())
        if not cls or access_at(text, cls[0], m.start(), cls[3]) != "public":
            continue
        name = member.group(1)
        slots[f"{cls[2]}::{name}"] = ("member", name, scan.line_of(text, m.start()))
    for m in re.finditer(r"\b(" + SETTER_NAME + r")\s*\(([^;{]*?)\)\s*(?:const\s*)?[;{]", text):
        params = m.group(2)
        if not re.search(types, params):
            continue
        cls = innermost(classes, m.start())
        if not cls or access_at(text, cls[0], m.start(), cls[3]) == "private":
            continue
        slots[f"{cls[2]}::{m.group(1)}"] = ("setter", m.group(1), scan.line_of(text, m.start()))
    return slots


MEMBER_FILL = re.compile(r"(?:[.>:]\s*)(\w+)\s*=(?!=)")
SETTER_CALL = re.compile(r"(?<![\w])(" + SETTER_NAME + r")\s*\(")
# What stands before a setter's name where it is declared or defined, not called: a return type
# or a class's name on the same line.
DECLARED = re.compile(r"(?:^|\n)[ \t]*(?:(?:static|virtual|inline|explicit|constexpr)\s+)*[\w:<>,*& \t]*[\w>*&]\s+(?:\w+::)*$")


def filled_names(texts):
    """{(kind, name)} of the slots the texts fill."""
    out = set()
    for text in texts:
        out.update(("member", n) for n in MEMBER_FILL.findall(text))
        for m in SETTER_CALL.finditer(text):
            line_start = text.rfind("\n", 0, m.start())
            if not DECLARED.search(text[line_start if line_start >= 0 else 0 : m.start()]):
                out.add(("setter", m.group(1)))
    return out


def main():
    a = scan.check_arguments(tests=True)
    unreadable = []

    src, tests = scan.read_sources(a.src, unreadable), scan.read_sources(a.tests, unreadable)
    aliases = set()
    for text in src.values():
        aliases.update(ALIAS.findall(text))

    slots = {}  # slot -> (kind, name, declaring file, line)
    for path, text in src.items():
        if path.endswith(".h"):
            for slot, (kind, name, line) in slots_of(text, aliases).items():
                slots.setdefault(slot, (kind, name, path, line))

    filled_src, filled_tests = filled_names(src.values()), filled_names(tests.values())
    findings = {}
    for slot, (kind, name, path, line) in slots.items():
        if (kind, name) in filled_tests and (kind, name) not in filled_src:
            findings[slot] = (f"{os.path.relpath(path)}:{line}", "only tests fill it")

    needed, provided, test_provided = {}, set(), set()
    for path, text in src.items():
        for m in GUIDE_NEED.finditer(text):
            needed.setdefault(m.group(1), f"{os.path.relpath(path)}:{scan.line_of(text, m.start())}")
        provided.update(GUIDE_SET.findall(text))
    for text in tests.values():
        test_provided.update(GUIDE_SET.findall(text))
    for kind, where in needed.items():
        if kind not in provided:
            how = "only tests register its test" if kind in test_provided else "nothing registers its test"
            findings[f"guide condition {kind}"] = (where, how)
    rules_needed, rules_set, rules_test_set = {}, set(), set()
    for path, text in src.items():
        for m in RULE_NEED.finditer(text):
            name = next(g for g in m.groups() if g)
            rules_needed.setdefault(name, f"{os.path.relpath(path)}:{scan.line_of(text, m.start())}")
        rules_set.update(next(g for g in m.groups() if g) for m in RULE_SET.finditer(text))
    for text in tests.values():
        rules_test_set.update(next(g for g in m.groups() if g) for m in RULE_SET.finditer(text))
    for name, where in rules_needed.items():
        if name not in rules_set:
            how = "only tests register it" if name in rules_test_set else "nothing registers it"
            findings[f"window rule {name}"] = (where, how)
    return scan.report("slots only tests fill", findings, scan.KeptList(a.kept), unreadable)


if __name__ == "__main__":
    sys.exit(main())
