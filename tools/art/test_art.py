"""The placeholder generator on a small package of its own: what it derives from layouts and
tables, what it writes, and that it writes the same bytes every time."""
import contextlib
import io
import json
import os
import re
import shutil
import struct
import tempfile
import unittest

from PIL import Image

import derive
import make_art

LAYOUT = [
    {"x": 0, "y": 0, "w": 600, "h": 400, "node": {"type": "layout", "name": "root", "children": [
        {"type": "image", "name": "bg", "path": "res/xui/t/bg_panel.png", "scale9": True, "w": 300, "h": 200},
        {"type": "image", "name": "bg_small", "path": "res/xui/t/bg_panel.png", "scale9": True, "w": 100, "h": 50},
        {"type": "button", "name": "ok", "normal": "res/xui/t/btn_ok.png", "pressed": "res/xui/t/btn_ok_down.png",
         "w": 130, "h": 50},
        {"type": "loading_bar", "name": "bar", "path": "res/xui/t/fill.png", "w": 400, "h": 18},
        {"type": "ph", "name": "ph_row", "w": 10, "h": 10, "template": {"type": "layout", "name": "cell", "children": [
            {"type": "image", "name": "icon", "path": "res/xui/t/item_icon.png", "w": 48, "h": 48}]}},
    ]}},
]

ROAD = {"function_icons": {"01": "角色", "77": None}, "pictures": [
    {"pattern": "res/xui/t/point_{n}.png", "vars": {"n": [[1, 2]]}, "kind": "icon", "size": [24, 24]},
    {"pattern": "res/role/{prof}{sex}/stand_{dir}.png", "vars": {"prof": [1], "sex": [0], "dir": [3]},
     "kind": "figure", "style": "role", "anim": "role_{prof}{sex}_stand_{dir}", "size": [60, 100], "frames": 3},
    {"path": "res/xui/t/back.jpg", "kind": "background", "style": "login", "size": [160, 90]},
    {"path": "res/xui/t.png", "kind": "atlas", "folder": "res/xui/t/"},
]}


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    assert head[:8] == b'\x89PNG\r\n\x1a\n' and head[12:16] == b'IHDR', path
    return list(struct.unpack('>II', head[16:24]))


class Package:
    """A package root with one layout, a start-up list and a road list of its own."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix='art-')
        self.put('scripts/gameui/config/test_ui_cfg.json', LAYOUT)
        self.put('scripts/config/config.json', ['scripts/config/config_map', 'scripts/config/config_decoration',
                                                'scripts/config/config_other'])
        self.put('scripts/config/config_map.json', {"$define": {"Config_scenelist": {
            "1": {"id": 1, "res_id": 7}, "2": {"id": 2}}}})
        self.put('scripts/config/config_decoration.json', {"$define": {"Config.decoration": [{"id": 3, "name": "x"}]}})
        self.put('scripts/config/config_other.json', {"$define": {"Config.SCENE_TILE_WIDTH": 48,
                                                                  "Config.SCENE_TILE_HEIGHT": 24,
                                                                  "Config.Other": {"pic": "res/xui/t/named.png"}}})
        self.put('scripts/config/client/mainui_icon_cfg.json', {
            "rows": [{"area": "top1", "res": "06", "name": "商城"}, {"area": "top1", "res": "09", "name": "活动"},
                     {"area": "top2", "res": "13"}],
            "group_rows": [[{"area": "", "res": "46", "name": "福利"}], []]})
        self.put('scripts/config/client/skill/client_skill_cfg.json', {"$define": {"ClientSkillCfg": {"skills": [
            {"id": 1, "name": "普通攻击", "iconID": "1", "skillSpellType": 1},
            {"id": 101, "name": "烈火护体", "iconID": "101", "skillSpellType": 3},
            {"id": 312, "name": "召唤神兽", "iconID": "312", "skillSpellType": 0}]}}})
        self.put('scripts/config/server/config/item/ItemClass/1041.json',
                 [{"id": 1041, "name": "天尊法杖", "type": 1, "icon": 1041, "color": 5}])
        self.put('scripts/config/client/virtualitem/10001.json', {"id": 10001, "name": "经验", "icon": 10001,
                                                                  "color": 65280, "type": 1000})
        self.put('scripts/config/server/config/monster/MonsterClass/301.json',
                 [{"entityid": 301, "name": "石墓守卫", "modelid": 9001, "bars": 1}])
        self.put('scripts/config/server/config/monster/MonsterClass/9001.json',
                 [{"entityid": 9001, "name": "炎魔统领", "modelid": 9001, "bars": 5}])
        self.put('scripts/config/server/config/monster/MonsterClass/50001.json',
                 [{"entityid": 50001, "name": "荒原巨兽", "modelid": 50001, "bars": 1}])
        self.put('scripts/config/auto_new/npc_auto.json', {"npc_list": [{"id": 1, "show_name": "村长"}]})
        self.overrides = {}
        self.road = os.path.join(self.root, 'road.json')
        with open(self.road, 'w') as f:
            json.dump(ROAD, f)

    def put(self, rel, value):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            json.dump(value, f, ensure_ascii=False)

    def derive(self, log=None):
        return derive.derive(self.root, self.overrides, self.road, log or (lambda line: None))

    def make(self):
        """Runs the generator; answers how many entries it drew."""
        self.put('res/placeholders.json', {"overrides": self.overrides})
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
            make_art.main(['--assets', self.root, '--road', self.road])
        return int(re.search(r'(\d+) drawn', out.getvalue()).group(1))

    def files(self):
        out = {}
        for base, _, names in os.walk(os.path.join(self.root, 'res')):
            for n in names:
                full = os.path.join(base, n)
                rel = os.path.relpath(full, self.root)
                if rel not in ('res/placeholders.json', make_art.RECORD):
                    with open(full, 'rb') as f:
                        out[rel] = f.read()
        return out

    def close(self):
        shutil.rmtree(self.root)


class DeriveTest(unittest.TestCase):
    def setUp(self):
        self.pkg = Package()

    def tearDown(self):
        self.pkg.close()

    def test_entries_take_kind_and_size_from_where_they_are_named(self):
        got = self.pkg.derive()
        cases = [
            # path, kind, size [w, h]
            ('res/xui/t/bg_panel.png', 'panel', [300, 200]),  # the larger of the two boxes
            ('res/xui/t/btn_ok.png', 'button', [130, 50]),
            ('res/xui/t/fill.png', 'bar', [400, 18]),
            ('res/xui/t/item_icon.png', 'icon', [48, 48]),  # from a list cell's template
            ('res/xui/t/point_2.png', 'icon', [24, 24]),
            ('res/xui/t/named.png', 'icon', derive.DEFAULT_SIZES['icon']),  # a start-up table names it
            ('res/scene/7/ground_walk.png', 'ground', [48, 24]),  # the table's tile size
            ('res/scene/101/ground_block.png', 'ground', [48, 24]),  # a row without res_id
            ('res/decoration/3.png', 'effect', [128, 64]),
        ]
        for path, kind, size in cases:
            with self.subTest(path=path):
                self.assertIn(path, got)
                self.assertEqual(got[path]['kind'], kind)
                self.assertEqual(list(got[path]['size']), list(size))
        self.assertEqual(got['res/decoration/3.png']['anim'], 'decoration_3')
        self.assertEqual(got['res/role/10/stand_3.png']['anim'], 'role_10_stand_3')
        # The button's pressed picture is a state of the one entry, not an entry of its own.
        self.assertEqual(got['res/xui/t/btn_ok.png']['pressed'], 'res/xui/t/btn_ok_down.png')
        self.assertNotIn('res/xui/t/btn_ok_down.png', got)

    def test_overrides_win_over_every_guess(self):
        self.pkg.overrides = {'res/xui/t/bg_panel.png': {'kind': 'frame', 'size': [320, 240]},
                              'res/xui/t/point_1.png': {'style': 'dot'}}
        got = self.pkg.derive()
        self.assertEqual(got['res/xui/t/bg_panel.png']['kind'], 'frame')
        self.assertEqual(got['res/xui/t/bg_panel.png']['size'], [320, 240])
        self.assertEqual(got['res/xui/t/point_1.png']['style'], 'dot')

    def test_kind_guesses(self):
        cases = [
            (('res/a/btn_go.png', 'button', 'normal'), ('button', None)),
            (('res/a/btn_go.png', 'button', 'disabled'), ('button', 'disabled')),
            (('res/a/btn_close.png', 'button', 'normal'), ('button', 'close')),
            (('res/a/tab_select.png', 'image', 'path'), ('tab', 'selected')),
            (('res/a/toggle_normal.png', 'image', 'path'), ('tab', None)),
            (('res/a/check_box_tick.png', 'image', 'path'), ('icon', 'tick')),
            (('res/a/bar.png', 'slider', 'bar'), ('bar_frame', None)),
            (('res/a/knob.png', 'slider', 'ball'), ('icon', 'dot')),
            (('res/a/scene.jpg', 'image', 'path'), ('background', None)),
        ]
        for (path, node_type, key), want in cases:
            with self.subTest(path=path, key=key):
                self.assertEqual(derive.guess_kind(path, node_type, key), want)


class TableRowsTest(unittest.TestCase):
    """Pictures that table rows name through an id, drawn with the row's name."""

    def setUp(self):
        self.pkg = Package()
        self.lines = []
        self.got = self.pkg.derive(self.lines.append)

    def tearDown(self):
        self.pkg.close()

    def test_rows_name_their_pictures(self):
        cases = [
            # path, style, label, other fields
            ('res/xui/mainui/icon_06_img.png', 'function', '商城', {'size': [72, 72]}),
            ('res/xui/mainui/icon_06_word.png', 'word', '商城', {'size': [72, 24]}),
            ('res/xui/mainui/icon_46_img.png', 'function', '福利', {}),  # a group panel's row
            ('res/xui/mainui/icon_01_word.png', 'word', '角色', {}),  # formed in code, named by the road list
            ('res/xui/skill/1.png', 'skill', '普通攻击', {'skill_kind': 'attack'}),
            ('res/xui/skill/101.png', 'skill', '烈火护体', {'skill_kind': 'buff'}),
            ('res/xui/skill/312.png', 'skill', '召唤神兽', {'skill_kind': 'passive'}),
            ('res/xui/item/1041.png', 'item', '天尊法杖', {'item_type': 1, 'quality': 5}),
            ('res/xui/item/10001.png', 'item', '经验', {'quality': 65280}),
            # the model's own row names it, not the row borrowing the model
            ('res/xui/bosshead/boss_icon_9001.png', 'boss_head', '炎魔统领', {'figure_kind': 'boss'}),
        ]
        for path, style, label, fields in cases:
            with self.subTest(path=path):
                e = self.got[path]
                self.assertEqual((e['style'], e['label']), (style, label))
                for k, v in fields.items():
                    self.assertEqual(e[k], v, k)

    def test_models_have_every_sheet_the_scene_asks_for(self):
        for model, kind, actions in (('9001', 'boss', ('stand', 'run')), ('50001', 'monster', ('stand', 'run'))):
            for action in actions:
                for d in range(8):
                    e = self.got['res/monster/%s/%s_%d.png' % (model, action, d)]
                    self.assertEqual((e['style'], e['anim']), (kind, 'monster_%s_%s_%d' % (model, action, d)))
        self.assertGreater(self.got['res/monster/9001/stand_0.png']['size'][1],
                           self.got['res/monster/50001/stand_0.png']['size'][1])  # a boss stands taller
        self.assertEqual(self.got['res/npc/1/stand_7.png']['style'], 'npc')
        self.assertNotIn('res/npc/1/run_0.png', self.got)  # NPCs never walk

    def test_bad_names_draw_the_id_in_one_line_each(self):
        self.pkg.put('scripts/config/client/mainui_icon_cfg.json', {"rows": [
            {"area": "top1", "res": "06", "name": "商\U00020000"}, {"area": "top1", "res": "13"}]})
        lines = []
        got = self.pkg.derive(lines.append)
        # 13: a row without a name; 77: named in code, no table names it; 06: the font lacks a character.
        for res in ('06', '13', '77'):
            with self.subTest(res=res):
                self.assertEqual(got['res/xui/mainui/icon_%s_img.png' % res]['label'], res)
                self.assertEqual(got['res/xui/mainui/icon_%s_word.png' % res]['label'], res)
                said = [line for line in lines if line.startswith('icon %s:' % res)]
                self.assertEqual(len(said), 1, lines)
        self.assertIn('lacks', [line for line in lines if line.startswith('icon 06:')][0])
        self.assertEqual(got['res/xui/mainui/icon_01_img.png']['label'], '角色')

    def test_each_icon_of_the_shipped_table_has_its_own_badge(self):
        import draw
        assets = os.path.join(derive.HERE, '..', '..', 'assets')
        ids = sorted(derive.fun_icon_names(assets, {}))
        self.assertGreater(len(ids), 40)
        entries = derive.derive(assets, {}, None, lambda line: None)
        for part in ('img', 'word'):
            seen = {}
            for res in ids:
                e = entries['res/xui/mainui/icon_%s_%s.png' % (res, part)]
                self.assertNotEqual(e['label'], res, 'icon %s has no name' % res)
                data = make_art.encode(draw.draw(e)[0][1])
                self.assertFalse(data in seen, 'icons %s and %s look the same' % (seen.get(data), res))
                seen[data] = res


def name_every_icon(pkg):
    """The fixture's icons that no row names get names, so the generator accepts the package."""
    with open(pkg.road) as f:
        road = json.load(f)
    road['function_icons']['77'] = '任务'
    with open(pkg.road, 'w') as f:
        json.dump(road, f, ensure_ascii=False)
    pkg.put('scripts/config/client/mainui_icon_cfg.json', {
        "rows": [{"area": "top1", "res": "06", "name": "商城"}, {"area": "top1", "res": "09", "name": "活动"},
                 {"area": "top2", "res": "13", "name": "排行"}],
        "group_rows": [[{"area": "", "res": "46", "name": "福利"}], []]})


class LabelCheckTest(unittest.TestCase):
    """A written label that is the picture's own file name or a bare id stops the generator."""

    def setUp(self):
        self.pkg = Package()

    def tearDown(self):
        self.pkg.close()

    def test_pictures_that_would_show_a_file_name_or_an_id_stop_the_run(self):
        with open(self.pkg.road) as f:
            road = json.load(f)
        road['pictures'] += [
            {"path": "res/xui/t/txt_title_1.png", "kind": "icon", "style": "word", "size": [200, 40]},
            {"pattern": "res/xui/t/day_{n}.png", "vars": {"n": [[1, 2]]}, "kind": "icon", "style": "word",
             "label": "第{n}天", "size": [60, 24]},
            {"pattern": "res/xui/t/tab_{n}.png", "vars": {"n": [[1, 2]]}, "kind": "icon", "style": "word",
             "labels": {"1": "首充", "2": "2"}, "size": [60, 24]},
        ]
        with open(self.pkg.road, 'w') as f:
            json.dump(road, f, ensure_ascii=False)
        problems = derive.label_problems(self.pkg.derive())
        flagged = sorted(line.split(':')[0] for line in problems)
        # 13 and 77: icons no row names, drawn as their id; the title: no name at all, drawn as its
        # file name; tab 2: a bare number given as its name.
        self.assertEqual(flagged, ['res/xui/mainui/icon_13_img.png', 'res/xui/mainui/icon_13_word.png',
                                   'res/xui/mainui/icon_77_img.png', 'res/xui/mainui/icon_77_word.png',
                                   'res/xui/t/tab_2.png', 'res/xui/t/txt_title_1.png'])
        with self.assertRaises(SystemExit) as stop:
            self.pkg.make()
        self.assertIn('res/xui/t/txt_title_1.png', str(stop.exception.code))

        name_every_icon(self.pkg)
        road['pictures'] = road['pictures'][:-3] + [
            {"path": "res/xui/t/txt_title_1.png", "kind": "icon", "style": "word", "label": "首充送神翼",
             "size": [200, 40]}]
        road['function_icons']['77'] = '任务'
        with open(self.pkg.road, 'w') as f:
            json.dump(road, f, ensure_ascii=False)
        self.assertEqual(derive.label_problems(self.pkg.derive()), [])
        self.assertGreater(self.pkg.make(), 0)

    def test_the_shipped_pictures_say_what_they_show(self):
        assets = os.path.join(derive.HERE, '..', '..', 'assets')
        with open(os.path.join(assets, 'res', 'placeholders.json'), encoding='utf-8') as f:
            overrides = json.load(f).get('overrides', {})
        entries = derive.derive(assets, overrides, None, lambda line: None)
        self.assertEqual(derive.label_problems(entries), [])
        for path, label in (('res/xui/charge/txt_charge_1.png', '首充送神翼'),
                            ('res/xui/charge/tab_select_4.png', '限时奖励'), ('res/xui/welfare/day_10.png', '第10天')):
            self.assertEqual(entries[path]['label'], label, path)


class GenerateTest(unittest.TestCase):
    def setUp(self):
        self.pkg = Package()
        name_every_icon(self.pkg)

    def tearDown(self):
        self.pkg.close()

    def test_pictures_fit_their_entries_and_sheets_name_their_frames(self):
        self.pkg.make()
        root = self.pkg.root
        for path, e in self.pkg.derive().items():
            if e['kind'] == 'atlas':
                continue
            with self.subTest(path=path):
                size = png_size(os.path.join(root, path))
                sheet = os.path.join(root, path[:-4] + '.sheet.json')
                if e['kind'] in ('figure', 'effect'):
                    with open(sheet) as f:
                        desc = json.load(f)
                    frames = desc['animations'][e['anim']]
                    self.assertEqual(len(frames), e.get('frames', 6))
                    for name in frames:
                        r = desc['frames'][name]
                        self.assertEqual([r['w'], r['h']], list(e['size']))
                        self.assertLessEqual(r['x'] + r['w'], size[0])
                        self.assertLessEqual(r['y'] + r['h'], size[1])
                else:
                    self.assertEqual(size, list(e['size']))
        # All three states of the button, the named pressed one among them.
        for state in ('res/xui/t/btn_ok.png', 'res/xui/t/btn_ok_down.png', 'res/xui/t/btn_ok_disabled.png'):
            self.assertEqual(png_size(os.path.join(root, state)), [130, 50])
        # The folder sheet holds the folder's pictures as frames named by their paths.
        with open(os.path.join(root, 'res/xui/t.sheet.json')) as f:
            frames = json.load(f)['frames']
        self.assertEqual(frames['res/xui/t/item_icon.png']['w'], 48)
        self.assertIn('res/xui/t/btn_ok_down.png', frames)
        self.assertNotIn('res/role/10/stand_3.png', frames)

    def test_boxes_and_backgrounds_have_no_holes(self):
        # Translucent strokes must blend over a picture, never replace its pixels.
        self.pkg.make()
        for path, e in self.pkg.derive().items():
            if e['kind'] not in ('panel', 'frame', 'button', 'input', 'row', 'background', 'ground'):
                continue
            with self.subTest(path=path), Image.open(os.path.join(self.pkg.root, path)) as img:
                w, h = img.size
                inset = 0 if e['kind'] in ('background', 'ground') else min(12, w // 4, h // 4)
                inner = img.getchannel('A').crop((inset, inset, w - inset, h - inset))
                self.assertEqual(inner.getextrema()[0], 255)

    def test_neighbouring_icons_differ(self):
        self.pkg.make()
        files = self.pkg.files()
        self.assertNotEqual(files['res/xui/t/point_1.png'], files['res/xui/t/point_2.png'])

    def test_runs_repeat_byte_for_byte_and_redraw_only_what_changed(self):
        self.pkg.make()
        first = self.pkg.files()
        for rel in first:
            os.remove(os.path.join(self.pkg.root, rel))
        os.remove(os.path.join(self.pkg.root, make_art.RECORD))
        self.pkg.make()
        self.assertEqual(self.pkg.files(), first)
        self.assertEqual(self.pkg.make(), 0)

        # A picture nothing names any more goes; one committed by hand ("keep") stays.
        kept = os.path.join(self.pkg.root, 'res/xui/t/fill.png')
        with open(kept, 'wb') as f:
            f.write(b'by hand')
        self.pkg.overrides = {'res/xui/t/fill.png': {'kind': 'keep'}}
        layout = json.loads(json.dumps(LAYOUT))
        layout[0]['node']['children'].pop(0)
        layout[0]['node']['children'].pop(0)
        self.pkg.put('scripts/gameui/config/test_ui_cfg.json', layout)
        self.assertEqual(self.pkg.make(), 1)  # the folder sheet lost a picture
        after = self.pkg.files()
        self.assertNotIn('res/xui/t/bg_panel.png', after)
        self.assertEqual(after['res/xui/t/fill.png'], b'by hand')
        self.assertEqual(after['res/xui/t/btn_ok.png'], first['res/xui/t/btn_ok.png'])


class SoundTest(unittest.TestCase):
    def setUp(self):
        self.pkg = Package()

    def tearDown(self):
        self.pkg.close()

    def test_sound_entries_become_silent_mpeg_frames(self):
        road = dict(ROAD, sounds=[{"pattern": "res/audio/effect/{id}.mp3", "vars": {"id": [[1, 2], 22]},
                                   "kind": "sound"}])
        with open(self.pkg.road, 'w') as f:
            json.dump(road, f)
        got = self.pkg.derive()
        self.assertEqual(sorted(p for p, e in got.items() if e['kind'] == 'sound'),
                         ['res/audio/effect/1.mp3', 'res/audio/effect/2.mp3', 'res/audio/effect/22.mp3'])
        self.assertNotIn('size', got['res/audio/effect/22.mp3'])
        name_every_icon(self.pkg)
        self.pkg.make()
        files = self.pkg.files()
        data = files['res/audio/effect/22.mp3']
        self.assertEqual(data, files['res/audio/effect/1.mp3'])
        frame = 104  # 144 * 32 kbit/s / 44.1 kHz
        self.assertGreaterEqual(len(data) // frame, 4)
        self.assertEqual(len(data) % frame, 0)
        for at in range(0, len(data), frame):
            self.assertEqual(data[at:at + 4], bytes([0xFF, 0xFB, 0x10, 0xC0]), at)  # layer III, mono
            self.assertEqual(data[at + 4:at + frame].count(0), frame - 4, at)  # nothing to hear
        # A folder sheet packs pictures only.
        with open(os.path.join(self.pkg.root, 'res/xui/t.sheet.json')) as f:
            self.assertFalse([p for p in json.load(f)['frames'] if p.endswith('.mp3')])


if __name__ == '__main__':
    unittest.main()
