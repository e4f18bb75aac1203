#!/usr/bin/env python3
"""Writes the achievement definition files 0..1000, the four index tables and the AchieveName
texts. The catalogue groups follow their tables; the ids between them are deleted placeholders,
except the records of ours that other features read (ours.json) and the limited-task tasks.

Run from the repository root: python3 tools/achieve_catalogue/generate.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
CFG = os.path.join(ROOT, "assets/scripts/config/server/config/achieve")
LANG = os.path.join(ROOT, "assets/scripts/config/server/language/Zh-CN/AchieveName.json")
LAST_ID = 1000
GROUPS = 31

# The limited task: three stages of eight main tasks with two sub-tasks each, and two special
# tasks; stage s, main task i is LIMIT_BASE + 24 (s - 1) + 3 (i - 1), its sub-tasks the next two.
LIMIT_BASE = 900
LIMIT_SPECIAL = [980, 981]

texts = {}
records = {}


def item(id_, count, bind=True):
    a = {"type": 0, "id": id_, "count": count}
    if bind:
        a["bind"] = 1
    return a


def cur(type_, count, id_=0, bind=False):
    a = {"type": type_, "id": id_, "count": count}
    if bind:
        a["bind"] = 1
    return a


def record(id_, group, event, count, awards, name, parent=-1, delete=False, day=False, show_pos=2):
    key = "%04d" % id_
    texts["name" + key] = name
    texts["event" + key] = "达成条件：%s" % name
    records[id_] = {
        "badgeId": 1, "broadcast": False, "circle": 0, "groupId": group, "icon": 0, "id": id_,
        "isDayRefresh": day, "isDefaultActive": False, "isDelete": delete, "isMonthRefresh": False,
        "level": 1, "needCondCount": 1, "openActiveId": 0, "openday": 0, "parent": parent,
        "showPos": show_pos, "name": {"$lang": ["AchieveName", "name" + key]},
        "desc": {"$lang": ["AchieveName", "event" + key]},
        "conds": [{"count": count, "eventId": event}], "awards": awards,
    }


# ---- groups 24, 25, 26 and 66 ----
record(0, 66, 291, 1, [item(661, 1)], "资源礼包", delete=True, show_pos=0)
g24_rows = {3: (3, 10, -1), 11: (11, 10, -1), 15: (15, 6, -1), 19: (19, 10, -1), 27: (27, 10, -1),
            30: (30, 3, -1), 31: (31, 10, -1), 32: (32, 3, -1), 35: (35, 10, -1), 40: (32, 7, 10),
            42: (42, 1, 22), 43: (43, 10, 42), 47: (47, 1, 30), 48: (32, 4, 24)}
for i in list(range(1, 6)) + list(range(10, 49)):
    event, count, parent = g24_rows.get(i, (i, 1, -1))
    if i <= 5:
        award = item(660 + i, 1)
    elif i <= 16:
        award = item(672 + i, 1)
    elif i <= 24:
        award = item(684 + i, 1)
    else:
        award = item(2261, 50 if i <= 32 else 100 if i <= 40 else 150)
    record(i, 24, event, count, [award], "江湖历练%d" % i, parent=parent)
for i, event, parent, amount in [(49, 48, 26, 140), (50, 49, 49, 140), (51, 50, 29, 20), (52, 51, -1, 10)]:
    record(i, 25, event, 1, [cur(31, amount, bind=True), cur(9, amount, bind=True)], "每日所得%d" % i,
           parent=parent, day=True, show_pos=1)
for i, event, count, amount in [(100, 72, 10, 5), (101, 73, 5, 30), (102, 74, 10, 5), (103, 75, 4, 125),
                                (104, 76, 20, 5)]:
    record(i, 26, event, count, [cur(41, amount)], "委托事务%d" % i, delete=True, day=True)

# ---- group 27 ----
g27 = [(105, -1, 77, 1, 2238, 1), (106, -1, 78, 1, 2033, 2), (107, -1, 480, 1, 2073, 200),
       (108, -1, 80, 1, 2043, 2), (109, 108, 81, 1, 2238, 2), (110, 109, 82, 1, 2048, 2),
       (111, 110, 84, 1, 2038, 2), (112, 111, 85, 1, 2071, 20), (113, 112, 86, 1, 2256, 2),
       (114, 113, 87, 2, 2256, 2), (115, 114, 88, 1, 2011, 8), (116, 115, 89, 1, 2238, 2),
       (117, 116, 724, 5, 2369, 2), (118, 117, 745, 5, 2205, 2), (119, 118, 92, 2, 2331, 2),
       (120, 119, 93, 1, 2053, 2), (121, 120, 94, 1, 2256, 2), (122, 121, 95, 1, 2043, 4),
       (123, 122, 96, 1, 2080, 4), (124, 123, 97, 1, 2211, 2), (125, -1, 98, 1, 2371, 2),
       (126, 125, 99, 1, 2368, 2), (127, 126, 100, 5, 2371, 2), (128, 127, 101, 1, 3002, 2),
       (129, 128, 102, 1, 2335, 2), (130, 129, 103, 1, 2281, 6), (131, 130, 104, 1, 3006, 20),
       (132, 131, 105, 1, 2211, 4), (133, 132, 106, 1, 2401, 2), (234, -1, 726, 1, 3801, 10)]
for i, parent, event, count, it, n in g27:
    record(i, 27, event, count, [item(it, n)], "功成名就%d" % i, parent=parent)
record(359, 27, 331, 1, [cur(41, 100)], "功成名就359", parent=358, delete=True)


def steps(*parts):
    out = []
    for lo, hi, step in parts:
        out += list(range(lo, hi + 1, step))
    return out


chains = [(416, 456, steps((10, 50, 10), (100, 700, 50), (800, 3000, 100))),
          (457, 476, steps((100, 2000, 100))),
          (477, 505, [10, 30, 60, 100, 150, 200] + steps((300, 2000, 100), (2200, 3000, 200))),
          (506, 520, steps((10, 50, 10), (100, 1000, 100)))]
for first, last, amounts in chains:
    assert len(amounts) == last - first + 1, (first, len(amounts))
    for k, i in enumerate(range(first, last + 1)):
        record(i, 27, i - 28, 1, [cur(41, amounts[k])], "功成名就%d" % i, parent=-1 if i == first else i - 1,
               delete=True)

# ---- group 29 ----
RUNS29 = ("134-136 (817: 1, 2, 3); 137 (783: 1); 138-142 (795: 20, 40, 60, 80, 100); 143-144 (809: 40, 70); "
          "145 (777: 20000); 146 (808: 4); 147-150 (779: 40000, 80000, 120000, 160000); 151 (814: 20000); "
          "152 (813: 100000); 153 (812: 100000); 154-155 (815: 5000, 20000); 156 (810: 100000); "
          "157 (811: 100000); 158 (816: 15000); 159-161 (785: 20, 40, 60); 162-164 (774: 400, 800, 1200); "
          "165-166 (776: 50, 80); 167-168 (787: 100, 200); 169-170 (820: 3, 8); 171 (819: 20); 172 (797: 20); "
          "173-177 (775: 20, 40, 80, 100, 150); 178 (793: 1); 179 (789: 30); 180 (796: 40); 181-182 (804: 6, 15); "
          "183-185 (794: 10, 20, 45); 186-189 (784: 50, 100, 150, 200); 190-195 (791: 10, 20, 30, 40, 60, 100); "
          "196-200 (790: 2, 4, 8, 14, 24); 201-202 (781: 20, 40); 203-207 (792: 30, 60, 90, 120, 200); "
          "208-212 (782: 50, 100, 200, 250, 300); 213-214 (801: 18, 36); 215-218 (786: 15, 30, 45, 80); "
          "219-223 (818: 10, 20, 30, 40, 60); 224 (798: 1); 225 (799: 1); 226 (800: 1); 227 (802: 1); "
          "228 (803: 1); 229 (807: 1); 230 (805: 1); 231 (806: 1)")
for run in RUNS29.split("; "):
    ids, rest = run.split(" (")
    event, counts = rest.rstrip(")").split(": ")
    lo, _, hi = ids.partition("-")
    lo, hi = int(lo), int(hi or lo)
    counts = [int(c) for c in counts.split(", ")]
    assert len(counts) == hi - lo + 1, run
    for k, i in enumerate(range(lo, hi + 1)):
        amount = 400 if i >= 224 else 300 if i == 142 or 147 <= i <= 150 or 208 <= i <= 212 else 200
        record(i, 29, int(event), counts[k], [cur(44, amount, id_=1, bind=True)], "步步登高%d" % i,
               day=224 <= i <= 231)
record(232, 29, 806, 1, [cur(41, 1600)], "步步登高232", delete=True)
record(233, 29, 806, 1, [cur(41, 1700)], "步步登高233", delete=True)

# ---- group 30 ----
RUNS30 = [(235, 247), (248, 260), (261, 274), (275, 290), (291, 301), (302, 312), (313, 322), (323, 332),
          (333, 343), (344, 356)]
counts30 = {235: 3, 244: 2, 245: 5, 257: 2, 258: 5, 350: 8, 356: 5}
for lo, hi in RUNS30[:-1]:
    counts30[hi - 1], counts30[hi] = 8, 10
pool = {5: 55, 2: 31, 3: 13, 1: 4}
for v in counts30.values():
    if v in pool:
        pool[v] -= 1
free = [i for i in range(235, 357) if i not in counts30]
assert len(free) == sum(pool.values())
# Spread what is left evenly: at each free id take the value furthest behind its share.
given = {v: 0 for v in pool}
total = sum(pool.values())
for k, i in enumerate(free, 1):
    v = max(pool, key=lambda x: (pool[x] * k / total - given[x], x) if given[x] < pool[x] else (-1e9, x))
    given[v] += 1
    counts30[i] = v
assert given == pool
for i in range(235, 357):
    event = 831 if i == 257 else 832 if i == 258 else i + 587
    record(i, 30, event, 1, [item(3783, counts30[i], bind=False)], "每日任务%d" % i, day=True)
record(357, 30, 844, 50000, [item(3804, 10, bind=False)], "每日累计357", day=True)
record(358, 30, 845, 800, [item(3805, 1, bind=False)], "每日累计358", day=True)

# ---- group 13 ----
blocks = [3865, 3866, 3867, 3867, 3868, 3868, 3869]
own = {360: 800, 363: 1, 364: 1, 367: 500000, 372: 1, 373: 1, 378: 1, 379: 1, 383: 1, 385: 1, 386: 1, 387: 1,
       390: 1, 393: 1, 394: 1, 395: 1, 399: 100000, 401: 1, 402: 1, 403: 10, 404: 1, 406: 1, 409: 1, 410: 1,
       412: 1}
shared = {782: [(361, 20), (369, 50), (381, 100), (389, 150), (397, 200), (405, 250), (413, 300)],
          337: [(377, 1000000), (396, 2000000), (414, 3000000)], 75: [(371, 10), (388, 20), (408, 30)],
          32: [(374, 2), (407, 6), (415, 7)], 30: [(365, 3), (370, 5)], 87: [(366, 2), (392, 10)],
          776: [(362, 5), (400, 20)], 49: [(375, 500000), (391, 800000)], 587: [(376, 1), (411, 3)],
          733: [(382, 10), (398, 30)], 7: [(368, 20)], 724: [(380, 20)], 785: [(384, 5)]}
conds13 = {i: (i - 30, c) for i, c in own.items()}
for event, rows in shared.items():
    for i, c in rows:
        conds13[i] = (event, c)
assert sorted(conds13) == list(range(360, 416))
for i in range(360, 416):
    event, count = conds13[i]
    record(i, 13, event, count, [item(blocks[(i - 360) // 8], 1), cur(69, 1)], "收集之旅%d" % i)

# ---- ours between the catalogue groups ----
with open(os.path.join(os.path.dirname(__file__), "ours.json"), encoding="utf-8") as f:
    ours = {int(k): v for k, v in json.load(f).items()}
for id_ in [558, 559, 585]:
    ours[id_] = {"id": id_, "name": "奖励%d" % id_, "awards": [{"id": 10003, "count": 100, "bind": 1}]}
for s in range(1, 4):
    for i in range(1, 9):
        main = LIMIT_BASE + 24 * (s - 1) + 3 * (i - 1)
        ours[main] = {"id": main, "name": "限时任务%d-%d" % (s, i), "conds": [{"eventId": main, "count": i}],
                      "awards": [{"id": 10003, "count": 50 * i, "bind": 1}]}
        for k in (1, 2):
            ours[main + k] = {"id": main + k, "name": "限时分支%d-%d-%d" % (s, i, k),
                              "conds": [{"eventId": main + k, "count": 1}],
                              "awards": [{"id": 10001, "count": 1000 * k, "bind": 1}]}
for k, id_ in enumerate(LIMIT_SPECIAL):
    ours[id_] = {"id": id_, "name": "限时终章" if k == 0 else "限时特别", "conds": [{"eventId": id_, "count": 1}],
                 "awards": [{"id": 10003, "count": 2000, "bind": 1}]}

for id_ in range(LAST_ID + 1):
    if id_ in records:
        continue
    rec = ours.get(id_)
    if rec is None:
        record(id_, 0, 0, 1, [], "预留成就%d" % id_, delete=True)
        continue
    conds = rec.get("conds") or [{"eventId": 0, "count": 1}]
    record(id_, 0, conds[0]["eventId"], conds[0]["count"], rec.get("awards", []), rec["name"], delete=True)
    if "icon" in rec:
        records[id_]["icon"] = rec["icon"]

# ---- write ----
out = os.path.join(CFG, "achieves")
for id_, rec in records.items():
    with open(os.path.join(out, "achieve%d.json" % id_), "w", encoding="utf-8") as f:
        f.write("[" + json.dumps(rec, ensure_ascii=False) + "]\n")

group_names = {0: "未分组", 13: "收集之旅", 24: "江湖历练", 25: "每日所得", 26: "委托事务", 27: "功成名就",
               29: "步步登高", 30: "每日任务"}
for g in range(GROUPS):
    texts["groupName%04d" % g] = group_names.get(g, "成就分组%d" % g)
texts["topGroupName0000"] = "成就"


def write_define(name, file, value):
    with open(os.path.join(CFG, file), "w", encoding="utf-8") as f:
        json.dump({"$define": {name: value}}, f, ensure_ascii=False, indent=1)
        f.write("\n")


write_define("Achieves", "achieve.json", {})
write_define("AchieveEvents", "achieveEvent.json", {})
write_define("AchieveTopGroups", "achieveTopGroup.json",
             [{"id": 0, "level": 5, "name": {"$lang": ["AchieveName", "topGroupName0000"]}}])
write_define("AchieveGroups", "achieveGroup.json",
             [{"camp": 0, "group": 26 if g == 27 else g, "id": g, "isDelete": g == 0, "job": 0, "level": 1,
               "sex": -1, "name": {"$lang": ["AchieveName", "groupName%04d" % g]}} for g in range(GROUPS)])
with open(LANG, "w", encoding="utf-8") as f:
    json.dump({"$define": {"Lang.AchieveName": dict(sorted(texts.items()))}}, f, ensure_ascii=False, indent=1)
    f.write("\n")

print(len(records), "definitions,", len(texts), "texts")
