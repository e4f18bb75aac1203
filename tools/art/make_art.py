#!/usr/bin/env python3
"""Writes the placeholder pictures (and silent sounds) into the package root.

    make_art.py --assets DIR [--road FILE] [--manifest-out FILE] [--stamp FILE]

The pictures the package needs are derived (derive.py); assets/res/placeholders.json changes
kind, size or style of single paths ("overrides": {path: {field: value}}), and the kind "keep"
leaves a path alone for a picture that is committed by hand. Each picture is redrawn only when
its entry or the drawing code changed; files this tool wrote earlier that nothing names any
more are removed. Names ending in ".jpg" hold PNG data: the engine reads every picture's size
from its PNG header, and SDL_image tells formats by their content.
"""
import argparse
import hashlib
import io
import json
import multiprocessing
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import derive  # noqa: E402
import draw  # noqa: E402
from PIL import Image  # noqa: E402

RECORD = 'res/.placeholders-written.json'


def confined(path):
    return bool(path) and not path.startswith(('/', '\\')) and '..' not in path.split('/') and '\\' not in path


def encode(data):
    if isinstance(data, bytes):
        return data
    buf = io.BytesIO()
    data.save(buf, 'PNG', compress_level=3)
    return buf.getvalue()


def write_atomic(full, data):
    os.makedirs(os.path.dirname(full), exist_ok=True)
    tmp = '%s.tmp%d' % (full, os.getpid())
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, full)


def code_version():
    h = hashlib.md5()
    for name in ('draw.py', 'sound.py'):
        with open(os.path.join(HERE, name), 'rb') as f:
            h.update(f.read())
    return h.hexdigest()


def write_outputs(assets, out, key):
    for p, data in out:
        if not confined(p):
            sys.exit('make_art: refusing the path "%s"' % p)
        write_atomic(os.path.join(assets, p), encode(data))
    return {'key': key, 'outputs': [p for p, _ in out]}


def draw_and_write(task):
    assets, e, key = task
    return e['path'], write_outputs(assets, draw.draw(e), key)


def entry_key(version, e):
    shown = {k: v for k, v in e.items() if k != 'sources'}
    return hashlib.md5((version + json.dumps(shown, sort_keys=True)).encode()).hexdigest()


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--assets', required=True)
    ap.add_argument('--road', default=os.path.join(HERE, 'road.json'))
    ap.add_argument('--manifest-out')
    ap.add_argument('--stamp')
    args = ap.parse_args(argv)
    start = time.monotonic()
    assets = os.path.abspath(args.assets)

    manifest_path = os.path.join(assets, 'res', 'placeholders.json')
    with open(manifest_path, encoding='utf-8') as f:
        manifest = json.load(f)
    entries = derive.derive(assets, manifest.get('overrides', {}), args.road)
    problems = derive.label_problems(entries)
    if problems:
        sys.exit('make_art: pictures that would show a file name or an id; name them in their table, '
                 'in road.json ("label" or "labels") or in placeholders.json:\n  ' + '\n  '.join(problems))
    for path in entries:
        if not confined(path):
            sys.exit('make_art: refusing the path "%s"' % path)

    try:
        with open(os.path.join(assets, RECORD), encoding='utf-8') as f:
            old_files = json.load(f).get('files', {})
    except (OSError, ValueError):
        old_files = {}
    version = code_version()
    files = {}

    def fresh(path, key):
        rec = old_files.get(path, {})
        outputs = rec.get('outputs', [])
        return rec.get('key') == key and outputs and all(os.path.isfile(os.path.join(assets, p)) for p in outputs)

    # Pictures first (in parallel: each is drawn from its entry alone), then the folder sheets
    # that pack them.
    tasks, atlases = [], []
    for path, e in entries.items():
        if e['kind'] == 'atlas':
            atlases.append(e)
        elif e['kind'] != 'keep':
            key = entry_key(version, e)
            if fresh(path, key):
                files[path] = old_files[path]
            else:
                tasks.append((assets, e, key))
    drawn = len(tasks)
    workers = min(4, os.cpu_count() or 1, max(1, len(tasks) // 8))
    if workers > 1:
        with multiprocessing.get_context('fork').Pool(workers) as pool:
            done = pool.map(draw_and_write, tasks, chunksize=4)
    else:
        done = [draw_and_write(t) for t in tasks]
    for path, rec in done:
        files[path] = rec

    key_of_output = {p: rec['key'] for rec in files.values() for p in rec['outputs']}
    for e in atlases:
        folder = e['folder']
        members = sorted(p for p in key_of_output
                         if p.startswith(folder) and p.endswith('.png') and '/' not in p[len(folder):])
        key = entry_key(version, dict(e, members=[key_of_output[p] for p in members]))
        if fresh(e['path'], key):
            files[e['path']] = old_files[e['path']]
            continue
        pictures = {}
        for p in members:
            with Image.open(os.path.join(assets, p)) as img:
                pictures[p] = img.convert('RGBA')
        files[e['path']] = write_outputs(assets, draw.draw_atlas(e, pictures), key)
        drawn += 1

    written = {p for rec in files.values() for p in rec['outputs']}
    written |= {path for path, e in entries.items() if e['kind'] == 'keep'}
    for rec in old_files.values():
        for p in rec.get('outputs', []):
            if p not in written and confined(p):
                try:
                    os.remove(os.path.join(assets, p))
                except OSError:
                    pass
    write_atomic(os.path.join(assets, RECORD), json.dumps({'files': files}, sort_keys=True, indent=1).encode())

    if args.manifest_out:
        write_atomic(os.path.abspath(args.manifest_out),
                     json.dumps(entries, sort_keys=True, indent=1, ensure_ascii=False).encode('utf-8'))
    if args.stamp:
        write_atomic(os.path.abspath(args.stamp), b'')
    print('make_art: %d pictures, %d drawn, %.1f s' % (len(entries), drawn, time.monotonic() - start))


if __name__ == '__main__':
    main()
