"""Shared reading of the C++ sources for the reachability checks: comments and string contents
blanked (offsets kept), the named scope at each brace, qualified names and enclosing calls."""
import argparse
import bisect
import os
import re

IDENT = r"[A-Za-z_]\w*"


class Unparsed(Exception):
    """A source the scan cannot read with confidence; the message names the file and line."""


def sources(roots, exts=(".h", ".cpp", ".inc")):
    out = []
    for root in roots:
        for d, _, names in os.walk(root):
            out += [os.path.join(d, n) for n in names if n.endswith(exts)]
    return sorted(out)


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


def load(roots, base=None):
    out = []
    for p in sources(roots):
        out.append(Source(p, base or os.path.commonpath(roots) if len(roots) > 1 else (base or roots[0])))
    return out


def read_kept(path):
    """The kept list: `key: reason` lines; '#' lines and blank lines are headings. Returns
    ({key: line number}, [problems])."""
    kept, problems = {}, []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = re.match(r"^(\S+):\s+(\S.*)$", line)
            if not m:
                problems.append(f"{path}:{n}: not 'name: reason': {line}")
            elif m.group(1) in kept:
                problems.append(f"{path}:{n}: {m.group(1)} is kept twice")
            else:
                kept[m.group(1)] = n
    return kept, problems


def report(found, kept, kept_path, problems, finding, gone, heading):
    """Names each finding outside the kept list and each kept line that is no finding any more;
    returns the exit code (1 when anything is named)."""
    for key, where in found.items():
        if key not in kept:
            problems.append(f"{key} ({where}): {finding}")
    for key, n in kept.items():
        if key not in found:
            problems.append(f"{kept_path}:{n}: {key} is no longer a finding ({gone}, or gone); drop its line")
    if problems:
        print(heading + ":\n  " + "\n  ".join(problems))
        return 1
    return 0


def command_line():
    """The two reach checks' command line, `--src DIR... --kept FILE`: its arguments and the
    sources read."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", action="append", required=True)
    ap.add_argument("--kept", required=True)
    a = ap.parse_args()
    return a, [Source(p, a.src[0]) for p in sources(a.src)]
