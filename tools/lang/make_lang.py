#!/usr/bin/env python3
"""Writes the server language areas whose texts follow from the shipped tables.

Boss rooms come from the boss and monster tables, skill texts from the skill table, activity
rules from the day's calendar and NPC names from the NPC table; the fixed areas (mail titles,
map hints, new-server events, suits) are written out below. The output is committed; run
again after changing one of those tables. `--check` exits 1 when a committed file differs.

    tools/lang/make_lang.py [--assets DIR] [--check]
"""

import argparse
import glob
import json
import os
import re
import sys

LANG_DIR = "scripts/config/server/language/Zh-CN"
SERVER_DIR = "scripts/config/server/config"

DIGITS = "零一二三四五六七八九"


def chinese_number(n):
    """1 to 99 as Chinese numerals (十一, 二十三)."""
    if n < 10:
        return DIGITS[n]
    tens, ones = divmod(n, 10)
    head = "" if tens == 1 else DIGITS[tens]
    return head + "十" + (DIGITS[ones] if ones else "")


def load(assets, rel):
    with open(os.path.join(assets, rel), encoding="utf-8") as f:
        return json.load(f)


def defined(assets, rel, name):
    return load(assets, rel)["$define"][name]


# ---- fixed areas ----

MAIL_TITLES = [
    "收到鲜花",  # 1
    "好友红包退还",
    "队伍红包退还",
    "行会红包退还",
    "死亡记录",  # 5
    "行会资金",
    "合服活动奖励",
    "新功能开启通知",
    "寄售物品",
    "通关奖励",  # 10
    "护送失败",
    "系统邮件",  # 12 to 14 are placeholders
    "系统邮件",
    "系统邮件",
    "被移出行会",  # 15
    "跨服归来",
    "行会解散通知",
    "会长弹劾通知",
    "行会降级通知",
    "对方拒绝结盟",  # 20
    "结盟申请已取消",
    "结盟申请被驳回",
    "结盟申请已超时",
    "称号已过期",
    "掉落保护",  # 25
    "荣誉值每周扣除",
    "装备已过期",
]
MAIL_TITLES.append(MAIL_TITLES[17 - 1])  # 28 repeats 17

LEVEL_RANGES = [(1, 17), (18, 29), (30, 39), (40, 49), (50, 59), (60, 69), (70, 79), (80, 89),
                (90, 99), (100, 119), (120, 149), (150, 200)]


def map_tips():
    out = {}
    for i, (lo, hi) in enumerate(LEVEL_RANGES, 1):
        out["m%05d" % i] = "(%d-%d级)" % (lo, hi)
    for i, circle in enumerate((1, 3, 5, 7, 9), len(LEVEL_RANGES) + 1):
        out["m%05d" % i] = "(%s转地图)" % chinese_number(circle)
    return out


# name, first-place reward, second reward (the event's threshold; event 5: every member)
NEW_ZONE_EVENTS = [
    ("冲级达人", "全服第一位达到100级的玩家（等级相同时先达到者优先）获得称号“冲级达人”与元宝×2000",
     "等级达到80级即可领取金币×100000"),
    ("神器先锋", "全服第一位将神器升至5阶的玩家获得元宝×1000", "神器达到3阶即可领取神器精华×20"),
    ("坐骑先锋", "全服第一位将坐骑升至5阶的玩家获得元宝×1000", "坐骑达到3阶即可领取坐骑丹×20"),
    ("翅膀先锋", "全服第一位将翅膀升至5阶的玩家获得元宝×1000", "翅膀达到3阶即可领取羽毛×20"),
    ("王城城主", "首次攻城战胜利行会的会长获得城主时装与元宝×3000", "王城行会的每位成员均可领取绑定元宝×500"),
    ("法宝先锋", "全服第一位将法宝升至5阶的玩家获得元宝×1000", "法宝达到3阶即可领取法宝灵石×20"),
    ("佣兵先锋", "全服第一位将佣兵升至5阶的玩家获得元宝×1000", "佣兵达到3阶即可领取佣兵令×20"),
    ("首位会员", "全服第一位成为VIP5的玩家获得称号“尊贵会员”", "成为VIP3即可领取绑定元宝×300"),
]


def new_zone_activity():
    out = {}
    for n, (name, first, second) in enumerate(NEW_ZONE_EVENTS, 1):
        time = "开服第%d天23:00" % n
        out["name%05d" % n] = name
        out["awardStart%05d" % n] = time
        out["endTime%05d" % n] = time
        out["btn%d00001" % n] = "领取奖励"
        out["btn%d00002" % n] = "查看排行" if n == 1 else ""
        out["rule%d00001" % n] = first
        out["rule%d00002" % n] = second
    return out


def equip_suit():
    out = {}
    suits = ["新手", "青铜", "白银", "黄金", "紫晶", "赤焰", "寒冰", "雷霆", "圣战", "法神", "天尊",
             "龙魂", "战神", "神魔", "混沌"]
    for i, name in enumerate(suits, 1):
        out["suitName%03d" % i] = name + "套装"
    for i, name in enumerate(["灵羽", "幻翼", "天使", "炎凰", "神龙"], 1):
        out["swingSuitName%02d" % i] = name + "羽装"
    out["tier120"] = "一百二十级神装(武器、衣服)"
    for circle in (10, 11, 12):
        out["tier%d31" % circle] = "%s转神装(头盔、项链)" % chinese_number(circle)
    out["tier1233"] = "十二转神装(手镯、戒指)"
    return out


AREA_KINDS = ["危险区域", "安全区域", "攻城区域", "摆摊区域", "红名区域", "游泳区域", "挂机经验区域",
              "无用标签1", "无用标签2", "无用标签3"]
LAST_LISTED_ROOM = 55  # rooms after the bosses' own, up to a00055, are further hall floors


# ---- areas from the tables ----

def boss_ids(assets):
    """Every boss the boss tables place, in id order: bossId and monsterId fields, and the keys of
    the common boss table whose entry names no other monster."""
    ids = set()

    def walk(x):
        if isinstance(x, dict):
            for k, v in x.items():
                if k in ("bossId", "monsterId") and isinstance(v, int):
                    ids.add(v)
                walk(v)
        elif isinstance(x, list):
            for v in x:
                walk(v)

    for path in sorted(glob.glob(os.path.join(assets, SERVER_DIR, "boss", "**", "*.json"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        walk(doc)
        if os.path.basename(path) == "MobBossCommonConfig.json":
            for key, row in doc["$define"]["MobBossCommonConfig"].items():
                if "monsterId" not in row:
                    ids.add(int(key))
    return sorted(ids)


def room_name(boss_name):
    # Trailing numbers of a boss name count bosses of one kind; a room reads without them.
    return re.sub(r"[0-9]+$", "", boss_name) + "之巢"


def scene_names(assets):
    rows = defined(assets, "scripts/config/config_map.json", "Config_scenelist")
    return {int(k): row["name"] for k, row in rows.items()}


def scene_name_area(assets):
    out = {}
    for i, kind in enumerate(AREA_KINDS):
        out["a%05d" % i] = kind
    n = len(AREA_KINDS)
    for boss in boss_ids(assets):
        path = os.path.join(assets, SERVER_DIR, "monster", "MonsterClass", "%d.json" % boss)
        if not os.path.exists(path):
            print("make_lang: boss %d has no monster record; no room" % boss, file=sys.stderr)
            continue
        record = load(assets, path)[0]
        out["a%05d" % n] = "%s(LV.%d)" % (room_name(record["name"]), record["level"])
        n += 1
    floor = 1
    while n <= LAST_LISTED_ROOM:
        out["a%05d" % n] = "首领之家%s层(LV.%d)" % (chinese_number(floor), 90 + 10 * floor)
        n += 1
        floor += 1
    # The service NPCs (recycle, warehouse, treasure exchange) stand in the town of scene 8.
    out["s00004"] = scene_names(assets)[8]
    return out


KIND_WORDS = {1: "单体攻击", 2: "群体攻击", 3: "增益"}


def skill_area(assets):
    out = {}
    for i in (1, 2, 3):
        out["magicskill%d" % i] = [
            "法宝技能：攻击时有$1$%几率额外造成$2$点伤害",
            "法宝技能：受到攻击时有$1$%几率抵消$2$点伤害",
            "法宝技能：每$1$秒恢复$2$点生命值",
        ][i - 1]
    out["s10Name"] = ""  # kept empty: a text may be empty
    skills = defined(assets, "scripts/config/client/skill/client_skill_cfg.json", "ClientSkillCfg")["skills"]
    for s in sorted(skills, key=lambda s: s["id"]):
        sid = s["id"]
        kind = KIND_WORDS.get(s.get("skillSpellType"), "被动")
        out["s%dName" % sid] = s["name"]
        out["s%dDesc" % sid] = "%s（%s）" % (s["desc"], kind)
        for level in s["levels"]:
            text = level.get("desc") or s["desc"]
            out["s%dL%dDesc" % (sid, level["level"])] = "%d级：%s" % (level["level"], text)
    out["s127L14Desc"] = "14级：技能伤害提升14%"
    return out


GOLD = "<(c0xFFFFD700)%s>"
GREEN = "<(c0xFF00FF00)%s>"
RICH = re.compile(r"\{[a-z]+;[0-9A-Fa-fx]+;([^}]*)\}")


def plain(text):
    # The calendar's texts may carry brace segments; the angle-bracket markup takes their words.
    return RICH.sub(r"\1", text)


def activity_area(assets):
    cal = defined(assets, SERVER_DIR + "/activity/ActivityGuideCfg.json", "ActivityGuideCfg")
    teles = {t["id"]: t for t in defined(assets, SERVER_DIR + "/activity/CommonTeleportCfg.json", "CommonTeleportCfg")}
    scenes = scene_names(assets)
    out = {}
    n = 1
    for group in cal:
        for act in group["activities"]:
            if not act.get("openTimes"):
                continue
            circle, level = act.get("levelLimit", [0, 1])
            need = "%d转%d级" % (circle, level) if circle else "%d级" % level
            lines = [
                GOLD % "【%s】" % act["name"],
                GOLD % "活动时间：" + plain(act.get("timeDesc", "")),
                GOLD % "参与条件：" + need,
                GOLD % "活动规则：" + plain(act.get("ruleDesc", "")),
            ]
            tele = teles.get(act.get("teleId"))
            if tele and tele["sceneId"] in scenes:
                lines.append(GOLD % "活动地点：" + "<%s/M%s:%d:%d:%s>" % (
                    scenes[tele["sceneId"]], scenes[tele["sceneId"]], tele["telePos"][0], tele["telePos"][1], "立即前往"))
            lines.append(GREEN % "奖励丰厚，勇士们不要错过！")
            out["ActivityDesc%03d" % n] = "\\".join(lines)
            n += 1
    return out


SERVICE_NPCS = {45: "回收商人", 78: "仓库管理员", 99: "寻宝使者"}


def entity_name_area(assets):
    npcs = load(assets, "scripts/config/auto_new/npc_auto.json")["npc_list"]
    names = {row["id"]: row["show_name"] for row in npcs}
    names.update(SERVICE_NPCS)
    return {"n%05d" % i: names[i] for i in sorted(names)}


def areas(assets):
    return {
        "MailTitle": MAIL_TITLES,
        "MapTips": map_tips(),
        "NewZoneActivity": new_zone_activity(),
        "EquipSuit": equip_suit(),
        "SceneName": scene_name_area(assets),
        "Skill": skill_area(assets),
        "Activity": activity_area(assets),
        "EntityName": entity_name_area(assets),
    }


def render(area, texts):
    return json.dumps({"$define": {"Lang." + area: texts}}, ensure_ascii=False, indent=2) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    parser.add_argument("--check", action="store_true", help="compare with the files, write nothing")
    args = parser.parse_args()
    stale = []
    for area, texts in areas(args.assets).items():
        path = os.path.join(args.assets, LANG_DIR, area + ".json")
        text = render(area, texts)
        with open(path, encoding="utf-8") as f:
            current = f.read()
        if current == text:
            continue
        if args.check:
            stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in stale:
        print("make_lang: %s differs from what the tables give; run tools/lang/make_lang.py" % path)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
