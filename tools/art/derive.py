"""Which pictures the package must hold, and a first guess of how each should look.

Three sources name pictures:
- the layout records under scripts/gameui/config/: every picture key of a node (image and
  sprite `path`, button `normal`/`pressed`/`disabled`, loading bar `path`, slider `bar`/
  `progress`/`ball`), sized by the node's w and h so the picture fits the box it is drawn in;
- the start-up tables: any text ending in .png or .jpg, the scene list's map art (ground
  tiles and the small map per `res_id`, and the map art used for scenes without a row) and
  the scene decorations' sheets;
- the table rows that name a picture through an id: the HUD's function icons (picture and word
  of every icon id), skills, items, monster, boss and NPC models and boss heads; each entry
  carries the row's name (`label`), which the drawing writes onto it;
- road.json beside this file: what the login road and the first scene form in code, the names
  of the function icons that code forms without a table row, and the sound files that get
  silent placeholders (kind "sound").

A new window's pictures therefore need no entry anywhere when its layout names them; only a
picture formed in code goes into road.json. Where a guess is wrong, assets/res/placeholders.json
overrides kind, size or style of that one path.
"""
import glob
import itertools
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# The picture keys of each node type, as the layout reader applies them.
LAYOUT_PICTURE_KEYS = {
    'image': ('path',),
    'sprite': ('path',),
    'button': ('normal', 'pressed', 'disabled'),
    'loading_bar': ('path',),
    'slider': ('bar', 'progress', 'ball'),
}

DEFAULT_SIZES = {
    'panel': (64, 64), 'frame': (480, 320), 'button': (160, 56), 'input': (48, 42), 'tab': (160, 52),
    'row': (280, 60), 'bar': (400, 20), 'bar_frame': (420, 28), 'icon': (64, 64), 'emblem': (240, 90),
    'background': (1280, 720), 'ground': (64, 32), 'effect': (128, 128), 'figure': (120, 200),
}

# Map art used for a scene the scene list does not hold.
DEFAULT_SCENE_RES_ID = 101
DEFAULT_TILE = (64, 32)


def _tokens(path):
    stem = os.path.splitext(os.path.basename(path))[0].lower()
    return set(t for t in re.split(r'[^a-z0-9]+', stem) if t) | {stem}


def guess_kind(path, node_type=None, key=None, scale9=False, size=None):
    """Kind and style of a picture from where it is used and what it is called."""
    t = _tokens(path)
    stem = os.path.splitext(os.path.basename(path))[0].lower()
    selected = bool(t & {'select', 'selected', 'on', 'sel', 'down'})
    style = 'selected' if selected else None
    if node_type == 'button' or t & {'btn', 'button'}:
        if key == 'pressed':
            return 'button', 'pressed'
        if key == 'disabled':
            return 'button', 'disabled'
        return 'button', ('close' if 'close' in stem else None)
    if node_type == 'loading_bar' or key == 'progress' or 'progress' in stem:
        return 'bar', None
    if key == 'bar' or (t & {'up', 'track'} and 'loading' in stem):
        return 'bar_frame', None
    if key == 'ball':
        return 'icon', 'dot'
    if t & {'tab', 'toggle'}:
        return 'tab', style
    if 'tick' in stem:
        return 'icon', 'tick'
    if t & {'input', 'edit'} or 'check_box' in stem:
        return 'input', None
    if path.endswith('.jpg') or t & {'painting'}:
        return 'background', None
    if t & {'icon', 'head', 'item'} or 'point' in stem:
        return 'icon', None
    w, h = size or (0, 0)
    if scale9 or 'bg' in stem:
        if w >= 240 and h >= 160 and (t & {'window', 'wnd', 'alert', 'frame'}):
            return 'frame', None
        return 'panel', None
    if w and h and w <= 128 and h <= 128:
        return 'icon', None
    return 'panel', None


class Entry(dict):
    """One picture path; `sources` says who named it."""


def _add(entries, path, source, **fields):
    """The entry of a path; fields it has already keep their value (earlier sources win)."""
    e = entries.get(path)
    if e is None:
        e = entries[path] = Entry(path=path, sources=[])
    e['sources'].append(source)
    for k, v in fields.items():
        if v is not None:
            e.setdefault(k, v)
    return e


# ---- layouts ---------------------------------------------------------------------------

def _walk_nodes(node, visit):
    if not isinstance(node, dict):
        return
    visit(node)
    for child in node.get('children') or []:
        _walk_nodes(child, visit)
    if node.get('type') == 'ph' and isinstance(node.get('template'), dict):
        _walk_nodes(node['template'], visit)


def _num(v):
    return v if isinstance(v, (int, float)) and not isinstance(v, bool) else None


def layout_pictures(assets):
    """(node type, {key: path}, scale9, size or None, source) for every node naming a picture."""
    folder = os.path.join(assets, 'scripts', 'gameui', 'config')
    out = []
    if not os.path.isdir(folder):
        return out
    for name in sorted(os.listdir(folder)):
        if not name.endswith('.json'):
            continue
        with open(os.path.join(folder, name), encoding='utf-8') as f:
            records = json.load(f)
        if not isinstance(records, list):
            continue
        for index, record in enumerate(records, start=1):
            if not isinstance(record, dict):
                continue

            def visit(node, index=index, layout=name[:-5]):
                keys = LAYOUT_PICTURE_KEYS.get(node.get('type'), ())
                named = {k: node[k] for k in keys if isinstance(node.get(k), str) and node[k]}
                if not named:
                    return
                w, h = _num(node.get('w')), _num(node.get('h'))
                size = [round(w), round(h)] if w and h and w > 0 and h > 0 else None
                src = '%s #%d %s' % (layout, index, node.get('name', '?'))
                out.append((node.get('type'), named, bool(node.get('scale9')), size, src))

            _walk_nodes(record.get('node'), visit)
    return out


# ---- start-up tables -------------------------------------------------------------------

def _read_table(assets, table_path):
    try:
        with open(os.path.join(assets, table_path + '.json'), encoding='utf-8') as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def startup_tables(assets):
    """Named tables the start-up list defines or merges, and every value the list's files hold."""
    names = {}
    values = []
    for table_path in _read_table(assets, 'scripts/config/config') or []:
        if not isinstance(table_path, str):
            continue
        doc = _read_table(assets, table_path)
        if isinstance(doc, dict) and doc and set(doc) <= {'$yield', '$define', '$merge'}:
            for n, t in (doc.get('$define') or {}).items():
                names[n] = t
            for n, m in (doc.get('$merge') or {}).items():
                if isinstance(m, dict):
                    base = names.get(n) if isinstance(names.get(n), dict) else {}
                    names[n] = dict(base, **m)
            values.append((table_path, doc))
        else:
            values.append((table_path, doc))
    return names, values


def _strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from _strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from _strings(v)


def _first_number(table):
    if isinstance(table, list):
        table = table[0] if table else None
    return _num(table)


def small_map_size(assets, res_id):
    """The small map in its map file's proportions (an eighth of the pixel size, at least 64 on
    each side); 256 x 160 without a readable map file."""
    try:
        with open(os.path.join(assets, 'config', 'map', '%d.xml' % res_id), encoding='utf-8') as f:
            text = f.read()
        w = float(re.search(r'<pixel_width>([0-9.]+)</pixel_width>', text).group(1))
        h = float(re.search(r'<pixel_height>([0-9.]+)</pixel_height>', text).group(1))
    except (OSError, AttributeError, ValueError):
        return [256, 160]
    if w <= 0 or h <= 0:
        return [256, 160]
    return [max(64, round(w / 8)), max(64, round(h / 8))]


def table_pictures(assets):
    names, values = startup_tables(assets)
    out = []
    for table_path, doc in values:
        for s in _strings(doc):
            if re.fullmatch(r'[A-Za-z0-9_./-]+\.(png|jpg)', s) and '..' not in s:
                kind = guess_kind(s)[0]
                # Tables name icons (items, skills, buffs) more than anything else.
                out.append(dict(path=s, kind='icon' if kind == 'panel' else kind, source='table ' + table_path))
    tile_w = _first_number(names.get('Config.SCENE_TILE_WIDTH')) or DEFAULT_TILE[0]
    tile_h = _first_number(names.get('Config.SCENE_TILE_HEIGHT')) or DEFAULT_TILE[1]
    res_ids = {DEFAULT_SCENE_RES_ID}
    scenes = names.get('Config_scenelist')
    for row in (scenes.values() if isinstance(scenes, dict) else scenes or []):
        if isinstance(row, dict):
            rid = _num(row.get('res_id'))
            res_ids.add(int(rid) if rid else DEFAULT_SCENE_RES_ID)
    for rid in sorted(res_ids):
        for shade in ('walk', 'block'):
            out.append(dict(path='res/scene/%d/ground_%s.png' % (rid, shade), kind='ground', style=shade,
                            size=[round(tile_w), round(tile_h)], source='scene list res_id %d' % rid))
        out.append(dict(path='res/scene/%d/small.jpg' % rid, kind='background', style='map',
                        size=small_map_size(assets, rid), source='scene list res_id %d' % rid))
    for row in names.get('Config.decoration') or []:
        if isinstance(row, dict) and _num(row.get('id')) is not None:
            i = int(row['id'])
            out.append(dict(path='res/decoration/%d.png' % i, kind='effect', style='decoration',
                            anim='decoration_%d' % i, size=[128, 64], frames=6, hue_key=str(row.get('name', i)),
                            source='Config.decoration %d' % i))
    return out


# ---- table rows naming pictures by id -------------------------------------------------

FUN_ICON_TABLE = 'scripts/config/client/mainui_icon_cfg'
SKILL_TABLE = 'scripts/config/client/skill/client_skill_cfg'
MONSTER_FOLDER = 'scripts/config/server/config/monster/MonsterClass'
NPC_TABLE = 'scripts/config/auto_new/npc_auto'
FUNC_NOTE_TABLE = 'scripts/config/client/guide/client_func_note_cfg'
ACTIVITY_TABLE = 'scripts/config/server/config/activity/ActivityGuideCfg'
ITEM_FOLDERS = ('scripts/config/server/config/item/ItemClass', 'scripts/config/client/virtualitem')

ITEM_PATH = re.compile(r'res/xui/item/[0-9]+\.png')
ITEM_BG_QUALITY_OFFSET = 100000
FIGURE_SIZES = {'monster': [120, 200], 'boss': [180, 300], 'npc': [120, 200]}
FIGURE_ACTIONS = {'monster': ('stand', 'run'), 'boss': ('stand', 'run'), 'npc': ('stand',)}
DIRS = range(8)


def _say(log, text):
    (log or (lambda line: print('make_art: ' + line, file=sys.stderr)))(text)


def _name(v):
    return v.strip() if isinstance(v, str) and v.strip() else None


def _id_text(v):
    if isinstance(v, str) and v and re.fullmatch(r'[A-Za-z0-9_]+', v):
        return v
    if _num(v) is not None and float(v).is_integer():
        return str(int(v))
    return None


def _folder_rows(assets, folder):
    """The rows of every table file of a folder (each file a list of rows), in file-name order."""
    rows = []
    for full in sorted(glob.glob(os.path.join(assets, folder, '*.json'))):
        try:
            with open(full, encoding='utf-8') as f:
                doc = json.load(f)
        except (OSError, ValueError):
            continue
        rows.extend(r for r in (doc if isinstance(doc, list) else [doc]) if isinstance(r, dict))
    return rows


def fun_icon_names(assets, road_names):
    """{icon id: name or None}: the icon table's rows first, then the function notices, then the
    names road.json gives the icons code forms without a row."""
    names = {}
    doc = _read_table(assets, FUN_ICON_TABLE) or {}
    rows = list(doc.get('rows') or []) if isinstance(doc, dict) else []
    for group in (doc.get('group_rows') or []) if isinstance(doc, dict) else []:
        rows.extend(group if isinstance(group, list) else [])
    for row in rows:
        res = _id_text(row.get('res')) if isinstance(row, dict) else None
        if res and names.get(res) is None:
            names[res] = _name(row.get('name'))
    for row in _func_notes(assets):
        res = '%02d' % int(row['icon'])
        if names.get(res) is None:
            names[res] = _func_note_name(row)
    for res, name in (road_names or {}).items():
        if names.get(res) is None:
            names[res] = _name(name)
    return names


def _func_notes(assets):
    rows = ((_read_table(assets, FUNC_NOTE_TABLE) or {}).get('$define') or {}).get('ClientFuncNoteCfg') or []
    return [r for r in rows if isinstance(r, dict) and _num(r.get('icon')) is not None] if isinstance(rows, list) else []


def _func_note_name(row):
    """A function notice names its function in the first coloured words of its text."""
    m = re.search(r'\{wordcolor;[0-9A-Fa-f]+;([^}]+)\}', str(row.get('desc2') or ''))
    return _name(m.group(1)) if m else None


def _labelled(entry, name):
    if name is not None:
        entry['label'] = name
    return entry


# Styles that write a name; what a bad input line calls the picture.
LABELLED = {'function': 'icon', 'word': 'icon', 'skill': 'skill icon', 'item': 'item icon', 'boss_head': 'boss head',
            'corner': 'corner tag', 'stamp': 'stamp'}


def _label_check(entries, log):
    """Every labelled entry ends with a text the font can write: a picture no row names, or a
    name with characters the font lacks, shows its id, said in one line per id."""
    said = set()
    for path, e in entries.items():
        what = LABELLED.get(e.get('style'))
        if not what:
            continue
        ident = str(e.get('id') or os.path.splitext(os.path.basename(path))[0])
        e['id'] = ident
        problem = None
        if not e.get('label'):
            problem = 'no table names it'
        else:
            import draw  # Pillow only where a font is asked
            lacking = draw.missing_glyphs(e['label'])
            if lacking:
                problem = 'the font lacks "%s" of "%s"' % (''.join(lacking), e['label'])
        if problem:
            e['label'] = ident
            if (what, ident) not in said:
                said.add((what, ident))
                _say(log, '%s %s: %s; drawn as its id' % (what, ident, problem))


def _bare(label):
    return bool(re.fullmatch(r'[0-9]+', label))


def label_problems(entries):
    """Pictures whose written label is their own file name or a bare number: a player would read
    the name of a file or an id where the picture should say what it shows."""
    out = []
    for path, e in entries.items():
        label = e.get('label')
        if not isinstance(label, str) or not label:
            continue
        stem = os.path.splitext(os.path.basename(path))[0]
        if label == stem or _bare(label):
            out.append('%s: labelled "%s"' % (path, label))
    return out


def _skill_rows(assets):
    skills = ((_read_table(assets, SKILL_TABLE) or {}).get('$define') or {}).get('ClientSkillCfg') or {}
    rows = skills.get('skills') if isinstance(skills, dict) else None
    return [r for r in rows if isinstance(r, dict)] if isinstance(rows, list) else []


def _skill_kind(row):
    spell = _num(row.get('skillSpellType')) or 0
    return 'attack' if spell in (1, 2) else 'buff' if spell == 3 else 'passive'


def _name_by_skill(entries, assets):
    """A picture that shows a skill without being its icon (the attack button's face) names that
    skill: `skill_id` in its entry takes the row's name and kind."""
    rows = {_id_text(r.get('id')): r for r in _skill_rows(assets)}
    for e in entries.values():
        if 'skill_id' not in e:
            continue
        row = rows.get(_id_text(e['skill_id']))
        if row is not None:
            e.setdefault('skill_kind', _skill_kind(row))
            if not e.get('label') and _name(row.get('name')):
                e['label'] = _name(row.get('name'))


def _is_boss(row):
    bars = _num(row.get('bars'))
    flags = row.get('flags') if isinstance(row.get('flags'), dict) else {}
    return bool(bars and bars > 1) or any('boss' in k.lower() and v for k, v in flags.items())


def row_pictures(assets, road):
    """Entries for every picture a table row names through an id."""
    out = []
    for res, name in sorted(fun_icon_names(assets, road.get('function_icons')).items()):
        for part, style, size in (('img', 'function', [72, 72]), ('word', 'word', [72, 24])):
            out.append(_labelled(dict(path='res/xui/mainui/icon_%s_%s.png' % (res, part), kind='icon', style=style,
                                      size=size, id=res, hue_key='function %s' % res, source='icon table ' + res),
                                 name))

    for kind, name in sorted((road.get('tip_icons') or {}).items()):
        for part, style, size in (('tip_%s', 'function', [60, 60]), ('tip_word_%s', 'word', [60, 24])):
            out.append(_labelled(dict(path='res/xui/mainui/%s.png' % (part % kind), kind='icon', style=style, size=size,
                                      id=kind, hue_key='tip %s' % kind, source='road tip ' + kind), _name(name)))

    seen = set()
    for row in _skill_rows(assets):
        icon = _id_text(row.get('iconID'))
        if not icon or icon in seen:
            continue
        seen.add(icon)
        out.append(_labelled(dict(path='res/xui/skill/%s.png' % icon, kind='icon', style='skill', size=[70, 70],
                                  id=icon, skill_kind=_skill_kind(row), source='skill table ' + icon),
                             _name(row.get('name'))))

    # The activity window's rows show the activity's picture and name by its icon id.
    seen = set()
    groups = ((_read_table(assets, ACTIVITY_TABLE) or {}).get('$define') or {}).get('ActivityGuideCfg') or []
    for group in groups if isinstance(groups, list) else []:
        rows = group.get('activities') if isinstance(group, dict) else None
        for row in rows if isinstance(rows, list) else []:
            icon = _id_text(row.get('icon')) if isinstance(row, dict) else None
            if not icon or icon in seen:
                continue
            seen.add(icon)
            for part, style, size in (('icon', 'function', [72, 72]), ('word', 'word', [120, 36])):
                out.append(_labelled(dict(path='res/xui/act_icons/act_%s_%s.png' % (part, icon), kind='icon',
                                          style=style, size=size, id=icon, hue_key='activity %s' % icon,
                                          source='activity table ' + icon), _name(row.get('name'))))

    for row in _func_notes(assets):
        pic = _id_text(row.get('funcPic'))
        if pic:
            out.append(_labelled(dict(path='res/xui/funcnote/func_text_pic_%s.png' % pic, kind='icon', style='word',
                                      size=[160, 40], id=pic, hue_key='function %02d' % int(row['icon']),
                                      source='function notice %s' % row.get('id')), _func_note_name(row)))

    seen = set()
    for row in [r for folder in ITEM_FOLDERS for r in _folder_rows(assets, folder)]:
        icon = _id_text(row.get('icon'))
        if not icon or icon in seen:
            continue
        seen.add(icon)
        out.append(_labelled(dict(path='res/xui/item/%s.png' % icon, kind='icon', style='item', size=[80, 80], id=icon,
                                  item_type=int(_num(row.get('type')) or 0), quality=int(_num(row.get('color')) or 0),
                                  source='item table ' + icon),
                             _name(row.get('name'))))

    models = {}
    # A model's own row (entity id = model id) names its figure and head before rows borrowing it.
    rows = _folder_rows(assets, MONSTER_FOLDER)
    rows.sort(key=lambda r: _id_text(r.get('entityid')) != (_id_text(r.get('modelid')) or _id_text(r.get('entityid'))))
    for row in rows:
        eid = _id_text(row.get('entityid'))
        model = _id_text(row.get('modelid')) or eid
        if not model:
            continue
        kind = 'boss' if _is_boss(row) else 'monster'
        m = models.setdefault(model, {'kind': kind, 'name': _name(row.get('name'))})
        if kind == 'boss':
            m['kind'] = 'boss'
        out.append(_labelled(dict(path='res/xui/painting/boss_refresh_tips_bg_%s.jpg' % model, kind='icon',
                                  style='boss_head', size=[200, 200], id=model, figure_kind=kind,
                                  hue_key='monster %s' % model, source='monster table ' + str(eid)),
                             _name(row.get('name'))))
        head = _id_text(row.get('icon')) if _num(row.get('icon')) else model
        out.append(_labelled(dict(path='res/xui/bosshead/boss_icon_%s.png' % head, kind='icon', style='boss_head',
                                  size=[80, 80], id=head, figure_kind=kind, hue_key='monster %s' % model,
                                  source='monster table ' + str(eid)),
                             _name(row.get('name'))))
    npcs = (_read_table(assets, NPC_TABLE) or {}).get('npc_list') or []
    for row in npcs if isinstance(npcs, list) else []:
        nid = _id_text(row.get('id')) if isinstance(row, dict) else None
        if nid:
            models.setdefault(('npc', nid), {'kind': 'npc', 'name': _name(row.get('show_name'))})
    for key, m in sorted(models.items(), key=lambda kv: str(kv[0])):
        kind = m['kind']
        folder, model = ('npc', key[1]) if isinstance(key, tuple) else ('monster', key)
        for action in FIGURE_ACTIONS[kind]:
            for d in DIRS:
                out.append(dict(path='res/%s/%s/%s_%d.png' % (folder, model, action, d), kind='figure', style=kind,
                                anim='%s_%s_%s_%d' % (folder, model, action, d), size=FIGURE_SIZES[kind], frames=4,
                                vars={'model': model, 'action': action, 'dir': d},
                                source='%s table %s' % (folder, model)))
    return out


# ---- road list -------------------------------------------------------------------------

def _values(listed):
    out = []
    for v in listed:
        if isinstance(v, list) and len(v) == 2:
            out.extend(range(v[0], v[1] + 1))
        else:
            out.append(v)
    return out


def _fill(value, bound):
    if isinstance(value, str):
        text = value.format(**bound)
        return int(text) if re.fullmatch(r'\{[a-z_]+\}', value) and text.isdigit() else text
    if isinstance(value, list):
        return [_fill(v, bound) for v in value]
    return value


def road_pictures(road_file=os.path.join(HERE, 'road.json')):
    with open(road_file, encoding='utf-8') as f:
        road = json.load(f)
    out = []
    for group in road.get('pictures', []) + road.get('sounds', []):
        fields = {k: v for k, v in group.items() if k not in ('pattern', 'path', 'vars', 'labels')}
        if 'path' in group:
            out.append(dict(fields, path=group['path'], source='road'))
            continue
        names = sorted(group.get('vars', {}))
        for combo in itertools.product(*(_values(group['vars'][n]) for n in names)):
            bound = dict(zip(names, combo))
            e = {k: _fill(v, bound) for k, v in fields.items()}
            # Pictures of one pattern that show different words: "labels" by the values of the
            # pattern's variables, joined with "_" in the variables' name order.
            label = (group.get('labels') or {}).get('_'.join(str(v) for v in combo))
            if label is not None:
                e['label'] = label
            e.update(path=group['pattern'].format(**bound), vars=bound, source='road')
            out.append(e)
    return out


# ---- all together ----------------------------------------------------------------------

def derive(assets, overrides=None, road_file=None, log=None):
    """Every picture as an entry with kind, size and style; overrides win, then the road
    list's kinds, then the table rows naming pictures by id, then the layouts' sizes. `log`
    takes the lines about bad input (standard error without one)."""
    road_file = road_file or os.path.join(HERE, 'road.json')
    with open(road_file, encoding='utf-8') as f:
        road = json.load(f)
    entries = {}
    for e in road_pictures(road_file):
        fields = {k: v for k, v in e.items() if k not in ('path', 'source')}
        _add(entries, e['path'], e['source'], **fields)
    for e in row_pictures(assets, road):
        fields = {k: v for k, v in e.items() if k not in ('path', 'source')}
        _add(entries, e['path'], e['source'], **fields)
    for e in table_pictures(assets):
        fields = {k: v for k, v in e.items() if k not in ('path', 'source')}
        _add(entries, e['path'], e['source'], **fields)
    for node_type, named, scale9, size, src in layout_pictures(assets):
        if node_type == 'button' and 'normal' in named:
            # One entry draws the three states; the states the node names are its siblings.
            uses = [('normal', named['normal'], {k: named[k] for k in ('pressed', 'disabled') if k in named})]
        else:
            uses = [(key, path, {}) for key, path in named.items()]
        for key, path, states in uses:
            kind, style = guess_kind(path, node_type, key, scale9, size)
            e = _add(entries, path, src + '.' + key, kind=kind, style=style, **states)
            if size:
                if e.get('size_from') != 'layout':
                    e['size'], e['size_from'] = size, 'layout'
                elif size[0] * size[1] > e['size'][0] * e['size'][1]:
                    # The largest box a layout draws it in, so it is never blown up.
                    e['size'] = size
            if scale9:
                e['nine'] = True
    for path, e in entries.items():
        if ITEM_PATH.fullmatch(path) and e.get('kind', 'icon') == 'icon':
            number = int(os.path.basename(path)[:-4])
            if number >= ITEM_BG_QUALITY_OFFSET:
                # Not an item: the frame behind an item of that quality.
                e.setdefault('style', 'quality_bg')
                e.setdefault('quality', number - ITEM_BG_QUALITY_OFFSET)
            else:
                e.setdefault('style', 'item')
        if 'kind' not in e:
            e['kind'], style = guess_kind(path)
            if style and 'style' not in e:
                e['style'] = style
        for k, v in (overrides or {}).get(path, {}).items():
            e[k] = v
        if e['kind'] != 'sound':
            e.setdefault('size', list(DEFAULT_SIZES.get(e['kind'], (64, 64))))
        e.pop('size_from', None)
    entries = dict(sorted(entries.items()))
    _name_by_skill(entries, assets)
    _label_check(entries, log)
    return entries
