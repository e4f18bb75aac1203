#!/usr/bin/env python3
"""Writes the scene list (scripts/config/config_map) and the scene files scene_1 ... scene_277.

Every scene 1-277 has a row and a file, and no other row is listed. The rows named in KNOWN
keep their names and map art; the other scenes take names of ours from the families below, the
later floors of a family using the map art of its first floor and so its size. Objects in a scene
come from the server, so every list of a descriptor stays empty.

Run from the repository root: python3 tools/scenes/generate.py
"""
import collections
import json
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
CONFIG = os.path.join(ROOT, "assets/scripts/config")
LAST_SCENE = 277

# id: (name, res_id) of the rows other tables and the map files already name.
KNOWN = {
    1: ("新手村", 1), 4: ("青石城", 4), 5: ("落霞镇", 5), 6: ("风语港", 6), 8: ("落霞谷", 8), 9: ("石墓迷宫", 9), 10: ("虚空秘境", 10), 11: ("苍狼山", 11),
    12: ("赤月峡谷", 12), 30: ("幽冥古道", 30), 31: ("锁妖塔一层", 31), 32: ("锁妖塔二层", 32),
    33: ("锁妖塔三层", 31), 34: ("锁妖塔四层", 31), 35: ("锁妖塔五层", 31), 36: ("沙巴克城", 36),
    40: ("落霞谷东麓", 8), 41: ("玛雅神殿一层", 8), 42: ("玛雅神殿二层", 8), 43: ("石墓二层", 9),
    44: ("石墓三层", 9), 46: ("虚空秘境二层", 10), 47: ("虚空秘境三层", 10), 48: ("虚空秘境四层", 10),
    49: ("苍狼山腰", 11), 50: ("苍狼山顶", 11), 51: ("激情泡点", 11), 52: ("幽冥地宫一层", 12),
    53: ("幽冥地宫二层", 12), 54: ("幽冥地宫三层", 12), 67: ("沙巴克皇宫", 36), 68: ("沙巴克密道", 36),
    213: ("纵横大陆", 213), 276: ("跨服竞技大厅", 276), 277: ("吃鸡战场", 277),
}
ROWS_WITHOUT_FILE = {}
# Scenes of a family renamed for the feature held there, keeping their map art: the cross-server
# continent the HUD guide shows on, the cross secret land's four floors, land-war scenes that hide the land-war pane, the cross boss temple and the
# cross tower's five floors.
RENAMED = {159: "跨服大陆", 154: "神秘之境一层", 155: "神秘之境二层", 156: "神秘之境三层", 164: "神秘之境四层",
           167: "跨服BOSS神殿", 255: "跨服大雁塔一层", 256: "跨服大雁塔二层", 257: "跨服大雁塔三层",
           258: "跨服大雁塔四层", 259: "跨服大雁塔五层"}

# Sizes of the known art (the scene files' sizes so far; the map files of 213, 277 and the 3v3
# arena's 282 keep their own, which no reader of the descriptor compares).
KNOWN_SIZE = {1: (4400, 2800), 4: (6400, 4800), 8: (6000, 4000), 9: (4800, 3200), 10: (5600, 3600), 11: (4400, 2800),
              12: (4000, 2400), 30: (2400, 1600), 31: (3200, 2000), 36: (6400, 4000), 213: (8000, 4800),
              276: (2400, 1600), 277: (9600, 6400)}
SMALLEST, LARGEST = 178, 197  # 2000 x 1200 and 24000 x 14000

FLOORS = ["一层", "二层", "三层", "四层", "五层", "六层"]
# Families of scenes of ours: a place and how many floors it has (1: no floor word).
FAMILIES = [
    ("荒骨坡", 1), ("幽影洞", 3), ("石林阵", 1), ("古祭坛", 2), ("封灵谷", 1), ("赤岩峡", 2), ("寒铁矿", 3),
    ("魔龙渊", 3), ("焚炎殿", 2), ("冰霜原", 1), ("暗夜城", 1), ("幻境阁", 3), ("通天塔", 6), ("试炼地", 2),
    ("北境关", 1), ("东海岸", 1), ("南荒林", 1), ("西漠堡", 1), ("中州台", 1), ("雷鸣窟", 2), ("狱炎之地", 1),
    ("狱炎深处", 1), ("遗失宫殿", 2), ("废弃矿洞", 3), ("珊瑚迷道", 1), ("珊瑚深渊", 1), ("丛林秘境", 2),
    ("镇妖之谷", 1), ("魔灵密室", 3), ("云萝天宫", 2), ("雷霆地宫", 3), ("黑暗魔窟", 3), ("云顶之城", 1),
    ("灵兽秘境", 3), ("安宁城", 1), ("白骨洞", 3), ("蛇妖谷", 2),
    ("祖玛寺庙", 6), ("牛魔寺庙", 4), ("赤月魔穴", 3), ("火龙神殿", 3), ("天荒阵", 2), ("冰雪之城", 2),
    ("死亡棺材", 1), ("地狱烈焰", 3), ("神龙帝国", 2), ("玄冰古道", 2), ("月影湖", 1), ("星陨台", 1),
    ("龙脊山", 2), ("紫霄宫", 3), ("太虚幻境", 4), ("血色战场", 1), ("王城", 1), ("王城皇宫", 1),
    ("天魔石窟", 3), ("远古战场", 2), ("魂殿", 3), ("蛮荒古地", 2), ("沉沙古城", 2), ("碧落海", 1),
    ("落日荒漠", 2), ("万妖洞", 4), ("归墟之地", 2), ("苍穹之巅", 3), ("昆仑墟", 3), ("九幽冥府", 4),
    ("诛仙台", 2), ("神魔战场", 1), ("天机阁", 3), ("问心崖", 1), ("剑冢", 3), ("炼狱熔炉", 2),
    ("无尽回廊", 5), ("时光秘境", 3), ("混沌深渊", 3), ("天界之门", 2), ("仙灵岛", 2), ("梦魇迷城", 3),
    ("修罗场", 1), ("英雄殿堂", 1), ("跨服战场", 3), ("幻灵秘境", 3), ("雪域冰川", 2), ("赤焰山", 2),
    ("黄泉古道", 2), ("灵霄宝殿", 3), ("玄武岛", 1), ("朱雀台", 1), ("青龙谷", 1), ("白虎堂", 1),
    ("麒麟洞", 2), ("凤鸣山", 2), ("魔神禁地", 4), ("幽冥血海", 3), ("金沙滩", 1), ("银月林", 2),
    ("翡翠谷", 1), ("琉璃宫", 3), ("天池", 1), ("葬龙岭", 2), ("鬼哭林", 2), ("断魂桥", 1), ("忘川河", 1),
    ("千机洞", 3), ("藏经阁", 3), ("镜花水月", 2), ("荒古禁地", 3), ("星辰殿", 2), ("幽兰谷", 1),
    ("烈风峡", 1), ("落雁坡", 1), ("听雨轩", 1), ("秘境宝库", 3), ("行会领地", 1), ("行会秘境", 2),
]


def scene_names():
    """Names for the ids KNOWN leaves, with the map art id each uses."""
    free = [i for i in range(1, LAST_SCENE + 1) if i not in KNOWN]
    out = {}
    fam = iter(FAMILIES)
    while len(out) < len(free):
        place, floors = next(fam)
        first = free[len(out)]
        for f in range(floors):
            if len(out) == len(free):
                break
            sid = free[len(out)]
            out[sid] = (place + (FLOORS[f] if floors > 1 else ""), first)
    return out


def sizes(scenes_of):
    """A size per map art: 84 sizes in all; 4400 x 2800, the most common, for 23 scenes."""
    common, wanted, most = (4400, 2800), 84, 23
    pool = [(w, h) for w in range(2000, 12001, 400) for h in range(1200, 8001, 400) if 1.2 <= w / h <= 2.2]
    random.Random(7).shuffle(pool)
    out = {a: s for a, s in KNOWN_SIZE.items() if a in scenes_of}
    out[SMALLEST], out[LARGEST] = (2000, 1200), (24000, 14000)
    # Further arts at the common size until it covers 23 scenes, the largest families first.
    left = most - sum(len(scenes_of[a]) for a, s in out.items() if s == common)
    for a in sorted((a for a in scenes_of if a not in out), key=lambda a: (-len(scenes_of[a]), a)):
        if 0 < len(scenes_of[a]) <= left:
            out[a] = common
            left -= len(scenes_of[a])
    assert left == 0
    fresh = [p for p in pool if p not in set(out.values())]
    rest = [a for a in sorted(scenes_of) if a not in out]
    new = fresh[:wanted - len(set(out.values()))]
    for i, a in enumerate(rest):
        out[a] = new[i % len(new)]
    counts = collections.Counter()
    for a, s in out.items():
        counts[s] += len(scenes_of[a])
    assert len(counts) == wanted and counts.most_common(1)[0] == (common, most), counts.most_common(3)
    assert sorted(counts.values())[-2] < most
    return out


def main():
    rows = dict(KNOWN)
    rows.update(scene_names())
    for sid, name in RENAMED.items():
        rows[sid] = (name, rows[sid][1])
    # The two extremes have art of their own.
    for sid in (SMALLEST, LARGEST):
        rows[sid] = (rows[sid][0], sid)
    scenes_of = collections.defaultdict(list)
    for sid, (_, rid) in rows.items():
        scenes_of[rid].append(sid)
    art_size = sizes(scenes_of)
    size_of = {sid: art_size[rid] for sid, (_, rid) in rows.items()}
    names = [n for n, _ in rows.values()] + [n for n, _ in ROWS_WITHOUT_FILE.values()]
    assert len(set(names)) == len(names), [n for n, c in collections.Counter(names).items() if c > 1]
    assert all(r == sid or rows.get(r, (None, r))[1] == r for sid, (_, r) in rows.items())

    listing = dict(rows)
    listing.update(ROWS_WITHOUT_FILE)
    lines = []
    for sid in sorted(listing):
        name, rid = listing[sid]
        row = {"id": sid, "name": name, "res_id": rid, "res_x": 0, "res_y": 0, "sceneType": 0}
        lines.append('      "%d": %s' % (sid, json.dumps(row, ensure_ascii=False)))
    text = '{\n  "$define": {\n    "Config_scenelist": {\n' + ",\n".join(lines) + "\n    }\n  }\n}\n"
    json.loads(text)
    with open(os.path.join(CONFIG, "config_map.json"), "w", encoding="utf-8") as f:
        f.write(text)

    folder = os.path.join(CONFIG, "scenes")
    for old in os.listdir(folder):
        if old.startswith("scene_") and old.endswith(".json"):
            os.remove(os.path.join(folder, old))
    for sid, (name, _) in sorted(rows.items()):
        w, h = size_of[sid]
        descriptor = {"height": h, "id": sid, "name": name, "scene_type": 0, "width": w,
                      "entry_point": {"x": 0, "y": 0}, "monsters": [], "npcs": [], "gathers": [],
                      "decorations": [], "doors": []}
        with open(os.path.join(folder, "scene_%d.json" % sid), "w", encoding="utf-8") as f:
            f.write(json.dumps({"$merge": {"Config.scenes": {str(sid): descriptor}}}, ensure_ascii=False, indent=2) + "\n")
    counts = collections.Counter(size_of.values())
    print("%d rows, %d scene files, %d map arts, %d sizes; most common %s" %
          (len(listing), len(rows), len(art_size), len(counts), counts.most_common(1)))


if __name__ == "__main__":
    main()
