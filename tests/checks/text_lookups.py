#!/usr/bin/env python3
"""Every interface text looked up with a written module and key is in a language file, in the
shape the lookup reads:

  Language::Text(m, k), Language::Get(m, k)   one text
  Language::Get(m, k, n)                      entry n (from 1) of a list of texts
  Language::GetByKey(m, k, sub)               member `sub` of a map of texts
  Language::GetRaw(m, k)                      any value

and so does every call of a file's own helper that hands its module and key parameters straight
to one of these (`std::string Lang(std::string_view module, std::string_view key, int n)`),
from the same file, or from any file when the helper is in a header. A written entry number or
member is checked too. Lookups whose module or key is computed are not checked.

    text_lookups.py --src DIR... --lang DIR --kept FILE
"""

import glob
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import source_scan as scan  # noqa: E402

LOOKUP = re.compile(r"\bLanguage::(Text|Get|GetByKey|GetRaw)\s*\(")
IDENT = re.compile(r"^[A-Za-z_]\w*$")
# A helper's head: a name and its parameters, then the body (a function) or a lambda bound to a
# name.
HEAD = re.compile(r"(?:\b(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:->[^{;]*)?\{)|"
                  r"(?:\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(([^()]*)\)\s*(?:->[^{;]*)?\{)")
NOT_HELPERS = {"if", "for", "while", "switch", "catch", "return"}


def shape_of(form, nargs):
    if form == "GetRaw":
        return "any"
    if form == "GetByKey":
        return "map"
    if form == "Get" and nargs >= 3:
        return "list"
    return "text"


SHAPE_WORDS = {"text": "one text", "list": "a list entry", "map": "a map member", "any": "an entry",
               "text or list": "one text or a list entry"}


def held(value):
    if isinstance(value, str):
        return "one text"
    if isinstance(value, list):
        return "a list"
    if isinstance(value, dict):
        return "a map"
    return "no text"


def load_texts(lang_dir, unreadable):
    texts = {}
    files = sorted(glob.glob(os.path.join(lang_dir, "*.json")))
    if not files:
        unreadable.append(f"{lang_dir}: no language files")
    for path in files:
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            unreadable.append(f"{path}: cannot read it: {e}")
            continue
        if not isinstance(doc, dict):
            unreadable.append(f"{path}: not a map of modules")
            continue
        for module, keys in doc.items():
            if isinstance(keys, dict):
                texts.setdefault(module, {}).update(keys)
    return texts


def judge(texts, module, key, shape, extra):
    """What is wrong with the lookup, or None."""
    if module not in texts or key not in texts[module]:
        return "missing", "no language file holds it"
    value = texts[module][key]
    if shape == "any":
        return None
    want = {"text": str, "list": list, "map": dict, "text or list": (str, list)}[shape]
    if not isinstance(value, want):
        return f"as {SHAPE_WORDS[shape]}", f"the file holds {held(value)}"
    if shape == "list":
        if extra is not None and re.fullmatch(r"\d+", extra):
            n = int(extra)
            if n < 1 or n > len(value) or not isinstance(value[n - 1], str):
                return f"entry {n}", f"the list has {len(value)} entries"
        elif isinstance(value, list) and any(not isinstance(v, str) for v in value):
            return "as a list entry", "the list holds more than texts"
    if shape == "map" and extra is not None:
        sub = scan.literal(extra)
        if sub is not None and not isinstance(value.get(sub), str):
            return f"member {sub}", "the map has no such text"
    return None


def helpers_of(text, path):
    """{name: (shape, module position, key position)} of the file's forwarding helpers."""
    found = {}
    for m in LOOKUP.finditer(text):
        args = scan.call_arguments(text, m.end() - 1, path)
        if len(args) < 2 or not (IDENT.match(args[0]) and IDENT.match(args[1])):
            continue
        # The nearest head before the call whose parameters name both.
        for head in reversed(list(HEAD.finditer(text, 0, m.start()))):
            name = head.group(1) or head.group(3)
            params = head.group(2) if head.group(1) else head.group(4)
            if name in NOT_HELPERS:
                continue
            names = [re.findall(r"(\w+)\s*(?:=[^,]*)?$", p.strip()) for p in params.split(",")]
            names = [n[0] if n else "" for n in names]
            if args[0] in names and args[1] in names:
                shape = shape_of(m.group(1), len(args))
                entry = (shape, names.index(args[0]), names.index(args[1]))
                # A helper choosing between one text and a list entry at run time takes either.
                old = found.get(name, entry)
                if old != entry:
                    entry = ("text or list", entry[1], entry[2]) if old[1:] == entry[1:] else None
                found[name] = entry
            break
    return {k: v for k, v in found.items() if v}


def lookups(text, path, helpers):
    """(line, module, key, shape, extra) of each lookup with a written module and key."""
    out = []
    for m in LOOKUP.finditer(text):
        args = scan.call_arguments(text, m.end() - 1, path)
        if len(args) < 2:
            raise scan.Unreadable(f"{path}:{scan.line_of(text, m.start())}: a lookup without module and key")
        mod, key = scan.literal(args[0]), scan.literal(args[1])
        if mod is not None and key is not None:
            extra = args[2] if len(args) > 2 else None
            out.append((scan.line_of(text, m.start()), mod, key, shape_of(m.group(1), len(args)), extra))
    for name, (shape, mpos, kpos) in helpers.items():
        for m in re.finditer(r"(?<![\w:.>])" + re.escape(name) + r"\s*\(", text):
            args = scan.call_arguments(text, m.end() - 1, path)
            if len(args) <= max(mpos, kpos):
                continue
            mod, key = scan.literal(args[mpos]), scan.literal(args[kpos])
            if mod is not None and key is not None:
                out.append((scan.line_of(text, m.start()), mod, key, shape, None))
    return out


def main():
    a = scan.check_arguments(lang=False)
    unreadable = []
    texts = load_texts(a.lang, unreadable)
    sources = scan.read_sources(a.src, unreadable)
    shared, local = {}, {}
    for path, text in sources.items():
        try:
            local[path] = helpers_of(text, path)
        except scan.Unreadable as e:
            unreadable.append(str(e))
            local[path] = {}
        if path.endswith(".h"):
            shared.update(local[path])
    findings = {}
    for path, text in sources.items():
        try:
            found = lookups(text, path, {**shared, **local[path]})
        except scan.Unreadable as e:
            unreadable.append(str(e))
            continue
        rel = os.path.relpath(path)
        for line, mod, key, shape, extra in found:
            wrong = judge(texts, mod, key, shape, extra)
            if wrong:
                finding = f"{mod}.{key} {wrong[0]}"
                findings.setdefault(finding, (f"{rel}:{line}", wrong[1]))
    return scan.report("text lookups that find no text", findings, scan.KeptList(a.kept), unreadable)


if __name__ == "__main__":
    sys.exit(main())
