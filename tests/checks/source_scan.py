"""What the source checks share: C++ files read without their comments, calls cut into their
arguments, and the kept list each check reads beside it.

A kept list holds one `finding: reason` a line; `#` lines are headings and notes. A finding
outside the list fails its check, and so does a kept line that matches no finding (stale) or
carries no reason.
"""

import argparse
import bisect
import glob
import json
import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".inc")


class Unreadable(Exception):
    """A source the scan cannot follow; the message names the file and line."""


def source_files(roots):
    out = []
    for root in roots:
        if os.path.isfile(root):
            out.append(root)
            continue
        for d, _, names in os.walk(root):
            out.extend(os.path.join(d, n) for n in names if n.endswith(SOURCE_SUFFIXES))
    return sorted(out)


def strip_comments(text, path):
    """The text with comments blanked (line breaks kept, so offsets keep their lines) and
    string and character literals left as written."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            if j < 0:
                raise Unreadable(f"{path}:{line_of(text, i)}: a comment that does not end")
            out.append(re.sub(r"[^\n]", " ", text[i : j + 2]))
            i = j + 2
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                raise Unreadable(f"{path}:{line_of(text, i)}: a raw string the scan cannot read")
            end = text.find(")" + m.group(1) + '"', i)
            if end < 0:
                raise Unreadable(f"{path}:{line_of(text, i)}: a raw string that does not end")
            end += len(m.group(1)) + 2
            out.append(text[i:end])
            i = end
        elif c == "'" and digit_separator(text, i):
            out.append(c)
            i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                if text[j] == "\\":
                    j += 1
                elif text[j] == "\n":
                    raise Unreadable(f"{path}:{line_of(text, i)}: a literal that does not end on its line")
                j += 1
            if j >= n:
                raise Unreadable(f"{path}:{line_of(text, i)}: a literal that does not end")
            out.append(text[i : j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def digit_separator(text, i):
    """Whether the quote at i sits inside a number (1'000'000)."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "'."):
        j -= 1
    return j < i and text[j].isdigit()


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def read_source(path):
    with open(path, encoding="utf-8") as f:
        return strip_comments(f.read(), path)


def read_sources(roots, unreadable):
    """{path: text without comments} of every source below the roots; a source the scan cannot
    read is noted in `unreadable` with its file and left out."""
    out = {}
    for path in source_files(roots):
        try:
            out[path] = read_source(path)
        except (Unreadable, UnicodeDecodeError) as e:
            unreadable.append(f"{path}: the scan cannot read it: {e}")
    return out


def call_arguments(text, open_paren, path):
    """The arguments of the call whose `(` is at open_paren, each stripped; raises Unreadable
    when the parentheses do not close."""
    depth = 0
    args, start = [], open_paren + 1
    i = open_paren
    n = len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(text[start:i].strip())
                return [a for a in args if a] if args != [""] else []
        elif c == "," and depth == 1:
            args.append(text[start:i].strip())
            start = i + 1
        i += 1
    raise Unreadable(f"{path}:{line_of(text, open_paren)}: a call whose parentheses do not close")


STRING = re.compile(r'^"((?:[^"\\]|\\.)*)"$')


def literal(arg):
    """The text of a plain string literal argument, or None."""
    m = STRING.match(arg)
    return m.group(1) if m else None


class KeptList:
    """The findings a check keeps, `finding: reason` a line."""

    def __init__(self, path):
        self.path = path
        self.entries = {}  # finding -> line number
        self.errors = []
        with open(path, encoding="utf-8") as f:
            for no, raw in enumerate(f, 1):
                line = raw.rstrip("\n")
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                finding, sep, reason = line.partition(": ")
                if not sep or not reason.strip() or not finding.strip():
                    self.errors.append(f"{path}:{no}: not 'finding: reason': {line}")
                    continue
                if finding in self.entries:
                    self.errors.append(f"{path}:{no}: {finding} is kept twice")
                self.entries[finding.strip()] = no


def report(title, findings, kept, unreadable):
    """findings: {finding: (file:line, what the scan saw)}. Prints what fails and answers the
    exit code."""
    problems = list(unreadable) + list(kept.errors)
    for finding in sorted(findings):
        if finding not in kept.entries:
            where, detail = findings[finding]
            problems.append(f"{where}: {finding} ({detail})")
    for finding, no in sorted(kept.entries.items(), key=lambda e: e[1]):
        if finding not in findings:
            problems.append(f"{kept.path}:{no}: {finding} is no longer found; its entry is stale")
    if problems:
        print(f"{title}:", file=sys.stderr)
        for p in problems:
            print(f"  {p}", file=sys.stderr)
        print(f"(reach each finding, or keep it in {kept.path} with the reason)", file=sys.stderr)
        return 1
    return 0


def read_json(path, unreadable):
    """The JSON document of a file, or None with the reason noted in `unreadable`."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        unreadable.append(f"{path}: cannot read it: {e}")
        return None


def table_files(assets, unreadable):
    """(path, document) of every table file shipped under the assets' scripts folder."""
    for file in sorted(glob.glob(os.path.join(assets, "scripts", "**", "*.json"), recursive=True)):
        doc = read_json(file, unreadable)
        if doc is not None:
            yield file, doc


# The reach checks read a tree whose string contents are blanked too, and follow its scopes.
IDENT = r"[A-Za-z_]\w*"

_LITERAL = re.compile(r"//[^\n]*|/\*.*?\*/"
                      r"|(?<![A-Za-z0-9_])R\"([^(\s\"\\]*)\(.*?\)\1\""
                      r"|\"(?:\\.|[^\"\\\n])*\"?|'(?:\\.|[^'\\\n])*'?", re.S)
_NOT_NEWLINE = re.compile(r"[^\n]")


def _blank_one(m):
    s = m.group(0)
    if s.startswith(("//", "/*")):
        return _NOT_NEWLINE.sub(" ", s)
    # A literal keeps its quotes, so a call on it still reads as a call.
    head = s.index('"') + 1 if s.startswith("R") else 1
    tail = 1 if len(s) > head and s[-1] in "\"'" else 0
    return s[:head] + _NOT_NEWLINE.sub(" ", s[head:len(s) - tail]) + s[len(s) - tail:]


def blank(text):
    """The text with comments and the insides of string and character literals turned into
    spaces (newlines kept), so offsets and line numbers stay those of the file."""
    # A digit separator (1'000) opens no character literal.
    text_q = re.sub(r"(?<=[0-9])'(?=[0-9])", " ", text)
    out = _LITERAL.sub(_blank_one, text_q)
    assert len(out) == len(text)
    return out


class Source:
    def __init__(self, path, base):
        self.path = path
        self.rel = os.path.relpath(path, base)
        with open(path, encoding="utf-8") as f:
            self.raw = f.read()
        self.text = blank(self.raw)
        self._lines = None
        self._scopes = None
        self._sorted = None

    def line(self, pos):
        return self.raw.count("\n", 0, pos) + 1

    def where(self, pos):
        return f"{self.rel}:{self.line(pos)}"

    def scopes(self):
        """(start, end, name) of every brace pair; name is the namespace, struct, class or enum
        the brace opens ("" for an unnamed one), or None for a body or a list."""
        if self._scopes is None:
            out, stack = [], []
            head = re.compile(r"(?:namespace|struct|class|union|enum(?:\s+class)?)\s+(" + IDENT +
                              r")(?:\s+final)?\s*(?::[^;{}()]*)?$")
            # An unnamed namespace or enum, an extern block: a scope without a name ("").
            bare = re.compile(r"(?:\bnamespace|\benum|\bextern\s+\"\s*\")\s*$")
            for b in re.finditer(r"[{}]", self.text):
                i, c = b.start(), b.group(0)
                if c == "{":
                    before = self.text[max(0, i - 200):i]
                    m = head.search(before)
                    stack.append((i, m.group(1) if m else "" if bare.search(before) else None))
                elif c == "}" and stack:
                    s, name = stack.pop()
                    out.append((s, i, name))
            self._scopes = out
        return self._scopes

    def around(self, pos):
        """The brace pairs around pos, innermost first."""
        if self._sorted is None:
            self._sorted = sorted(self.scopes())
            self._starts = [s for s, _, _ in self._sorted]
            # Each pair's parent: the nearest earlier pair that still holds it.
            self._parent, stack = [], []
            for i, (s, e, _) in enumerate(self._sorted):
                while stack and self._sorted[stack[-1]][1] < s:
                    stack.pop()
                self._parent.append(stack[-1] if stack else -1)
                stack.append(i)
        # The last pair opened before pos holds it, or one of that pair's ancestors does.
        i = bisect.bisect_left(self._starts, pos) - 1
        while i >= 0 and self._sorted[i][1] <= pos:
            i = self._parent[i]
        out = []
        while i >= 0:
            out.append(self._sorted[i])
            i = self._parent[i]
        return out

    def scope_names(self, pos):
        """The named scopes around pos, outermost first."""
        return [name for _, _, name in reversed(self.around(pos)) if name]

    def aliases(self):
        """`namespace A = B::C;` of the file: A -> C."""
        return {m.group(1): m.group(2) for m in
                re.finditer(r"namespace\s+(" + IDENT + r")\s*=\s*(?:" + IDENT + r"::)*(" + IDENT + r")\s*;",
                            self.text)}

    def used_namespaces(self):
        return {m.group(1) for m in re.finditer(r"using\s+namespace\s+(?:" + IDENT + r"::)*(" + IDENT + r")\s*;",
                                                self.text)}

    def qualifier(self, pos):
        """The last qualifier before the name at pos ('' for none), or None when the name is a
        member reached through `.` or `->`."""
        pre = self.text[max(0, pos - 160):pos]
        if re.search(r"(\.|->)\s*$", pre):
            return None
        m = re.search(r"(" + IDENT + r")\s*::\s*$", pre)
        if m:
            return m.group(1)
        if re.search(r"::\s*$", pre):
            return ""
        return ""

    def enclosing_call(self, pos):
        """The name of the call whose parentheses hold pos, '{' for a brace list, or None."""
        depth, i = 0, pos - 1
        t = self.text
        while i >= 0:
            c = t[i]
            if c in ")]}":
                depth += 1
            elif c in "([{":
                if depth == 0:
                    if c != "(":
                        return c
                    m = re.search(r"(" + IDENT + r")\s*(?:<[^()<>]*(?:<[^()<>]*>[^()<>]*)*>)?\s*$", t[max(0, i - 200):i])
                    return m.group(1) if m else "("
                depth -= 1
            elif c == ";" and depth == 0:
                return None
            i -= 1
        return None


def check_arguments(**extra):
    """The table and text checks' command line, `--src DIR... --<name> VALUE --kept FILE`: each
    keyword names one more required option, True when it takes several values."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", nargs="+", required=True)
    for name, many in extra.items():
        ap.add_argument("--" + name, nargs="+" if many else None, required=True)
    ap.add_argument("--kept", required=True)
    return ap.parse_args()


def tree_command_line():
    """The reach checks' command line, `--src DIR... --kept FILE`: its arguments, the sources
    read (named relative to the first root) and the kept list."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", action="append", required=True)
    ap.add_argument("--kept", required=True)
    a = ap.parse_args()
    return [Source(p, a.src[0]) for p in source_files(a.src)], KeptList(a.kept)
