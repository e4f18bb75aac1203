#!/usr/bin/env python3
"""Writes the random role-name table: every family name joined with every given name of a sex.

The two sexes share no given name, so no drawn name belongs to both lists. The order is shuffled
with a fixed seed so that the file only changes when the lists below do.

Run from the repository root: python3 tools/randname/generate.py
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT = os.path.join(ROOT, "assets/scripts/config/auto_new/randname_auto.json")

FAMILY = list(
    "赵钱孙李周吴郑王冯陈楚卫蒋沈韩杨朱秦许何吕施张孔曹严华金魏陶姜谢邹柏水窦章云苏潘葛范彭"
    "鲁韦马苗凤方俞任袁柳唐薛雷贺倪汤殷罗毕郝安常乐于傅齐康伍余顾孟黄萧尹姚邵温江白叶林慕"
) + ["欧阳", "上官", "司马", "诸葛", "慕容", "东方", "南宫", "令狐", "独孤", "皇甫"]

FEMALE = [
    "紫烟", "采薇", "水芙", "芷若", "诗韵", "梦瑶", "灵珊", "落雁", "轻舞", "书瑶", "晓萱", "霜华",
    "映雪", "雪鸢", "星眸", "如烟", "月华", "雨晴", "念慈", "瑾瑜", "清妍", "凝霜", "静姝", "月瑶",
    "若溪", "青黛", "婉兮", "云裳", "晚晴", "初夏", "锦瑟", "忆秋", "沐晴", "语嫣", "听荷", "黛玉",
    "素衣", "梦蝶", "思雨", "碧瑶", "雅琴", "幽兰", "秋水", "红袖", "绮罗", "冰清", "玉瑶", "香凝",
    "惜月", "含烟", "暮雪", "琉璃", "芳菲", "挽歌", "灵犀",
]

MALE = [
    "乘风", "子归", "星河", "若愚", "牧之", "无双", "清扬", "天阔", "北辰", "修远", "云飞", "澈之",
    "长风", "惊鸿", "承志", "景行", "羽寒", "君临", "昊天", "少卿", "沐风", "鸿影", "墨白", "逸尘",
    "远山", "凌霄", "易安", "破军", "千山", "问天", "啸林", "铁衣", "孤城", "寒江", "剑秋", "傲雪",
    "不凡", "擎苍", "重楼", "怀瑾", "子墨", "云起", "定远", "寻道", "天行", "青锋", "战北", "玄策",
    "望舒", "靖川", "听潮", "霸刀", "行舟", "飞白", "御风",
]


def names(given, seed):
    out = [f + g for f in FAMILY for g in given]
    random.Random(seed).shuffle(out)
    return out


def block(items, indent="        ", per_line=16):
    lines = []
    for i in range(0, len(items), per_line):
        lines.append(indent + ", ".join(json.dumps(n, ensure_ascii=False) for n in items[i:i + per_line]))
    return "[\n" + ",\n".join(lines) + "\n      ]"


def main():
    assert not set(FEMALE) & set(MALE), "a given name in both lists"
    assert len(set(FEMALE)) == len(FEMALE) and len(set(MALE)) == len(MALE) and len(set(FAMILY)) == len(FAMILY)
    female, male = names(FEMALE, 1), names(MALE, 2)
    text = (
        "{\n"
        '  "random_name": [\n'
        "    {\n"
        '      "reserve": [],\n'
        '      "common_first": [],\n'
        '      "common_last": [],\n'
        f'      "female_first": {block(female)},\n'
        f'      "male_first": {block(male)}\n'
        "    }\n"
        "  ]\n"
        "}\n"
    )
    json.loads(text)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"{len(female)} female and {len(male)} male names, {len(text.encode())} bytes")


if __name__ == "__main__":
    main()
