"""Shared by the self-tests of the reachability checks: writes a fixture tree and runs a check."""
import os
import shutil
import subprocess
import sys

failures = []


def tree(work, name, files):
    root = os.path.join(work, name)
    shutil.rmtree(root, ignore_errors=True)
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return root


def expect(what, check, work, files, kept, ok, named=()):
    """Runs `check` on a fixture of `files` with `kept` as its kept list; the check must pass
    (ok) or fail, and its output name every string of `named`."""
    src = tree(work, what, files)
    kept_path = os.path.join(work, what + ".kept.txt")
    with open(kept_path, "w", encoding="utf-8") as f:
        f.write(kept)
    r = subprocess.run([sys.executable, check, "--src", src, "--kept", kept_path], capture_output=True, text=True)
    out = r.stdout + r.stderr
    if ok and r.returncode != 0:
        failures.append(f"{what}: expected a pass, got {r.returncode}:\n{out}")
    if not ok and r.returncode == 0:
        failures.append(f"{what}: expected a failure, the check passed:\n{out}")
    for n in named:
        if n not in out:
            failures.append(f"{what}: '{n}' is not named:\n{out}")


def finish():
    if failures:
        print("\n".join(failures))
        sys.exit(1)
