#!/usr/bin/env python3
"""Writes the content of the 23 configuration tables.

    python3 tools/tables/generate.py [--params tools/tables/params.json] [--out DIR] [--scale N]

Reads the parameter file (chapter sizes, star steps, pet species, level caps,
price and reward curves), writes <out>/ConfigData/<table>.json for every table
and merges the English and Chinese texts of every localisation key it uses into
<out>/I18n/en.json and zh.json, keeping the keys others have added. The output
under assets/ is committed. With --scale N the repeatable tables get N times as
many rows (for load benchmarks); that content is not meant to be played.
"""
import argparse
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from schema import TABLES, json_key, file_name  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

COIN, LIFE, DIAMOND, FOOD, TIME, DIAMOND_PIECE, AD, ENERGY, SMALL_FOOD, AD_TICKET = range(100000, 100010)
FOOD_PIECE = 150004
LIGHTNING, FIRE, RAINBOW, BOMB = 200001, 200002, 200003, 200004
GIFTS = [400001, 400002, 400003, 400004]
EGG_BASE = 500000      # egg of pet type t: EGG_BASE + t
PET_BASE = 300000      # species ids (also their piece ids): PET_BASE + 100 * type + n
CURRENCY, GOODS, EGE, PIECE, SKILL_BUBBLE = 1, 2, 3, 4, 5

# Pet type -> the resource its pets add in a level.
PET_RESOURCE = {1: COIN, 2: DIAMOND_PIECE, 3: SMALL_FOOD, 4: ENERGY, 5: TIME}
PET_TYPE_TEXT = {
    1: ("金币", "Coin"), 2: ("钻石碎片", "Diamond Piece"), 3: ("小鱼干", "Snack"),
    4: ("能量", "Energy"), 5: ("沙漏", "Hourglass")}
# Pet names per type: (English, Chinese); the Chinese name is the table's key.
PET_NAMES = {
    1: [("Goldie", "金宝"), ("Penny", "小铜钱"), ("Nugget", "金块"), ("Midas", "点金"), ("Copper", "铜豆"),
        ("Bling", "闪闪")],
    2: [("Sparkle", "星光"), ("Gem", "小宝石"), ("Crystal", "水晶"), ("Prism", "棱镜"), ("Facet", "晶面"),
        ("Glint", "微光")],
    3: [("Muffin", "松饼"), ("Biscuit", "饼干"), ("Noodle", "面条"), ("Pudding", "布丁"), ("Waffle", "华夫"),
        ("Dumpling", "饺子")],
    4: [("Zippy", "嗖嗖"), ("Bolt", "电球"), ("Volt", "伏特"), ("Turbo", "涡轮"), ("Dash", "冲冲"), ("Flash", "闪光")],
    5: [("Tick", "滴滴"), ("Tock", "答答"), ("Chrono", "时光"), ("Dusk", "黄昏"), ("Dawn", "黎明"), ("Sandy", "沙沙")]}


class Texts:
    """Localisation keys used by the content: the key is the Chinese text."""

    def __init__(self):
        self.en = {}
        self.zh = {}

    def key(self, zh, en):
        if zh in self.en and self.en[zh] != en:
            raise SystemExit("localisation key %r has two English texts" % zh)
        self.zh[zh] = zh
        self.en[zh] = en
        return zh


def item(id_, name, type_, icon, param=0, param1=0, param2=0, count=0, group=0):
    return {"id": id_, "name": name, "type": type_, "param": param, "param1": param1,
            "param2": param2, "count": count, "itemGroup": group, "icon": icon}


def build(p, scale):
    rnd = random.Random(p["seed"])
    t = Texts()
    tables = {name: [] for name, _, _ in TABLES}
    petp = p["pets"]
    start = p["startingCounts"]

    # Items: resources, goods, skill bubbles, gifts, eggs and pet pieces.
    items = tables["ItemConfig"]
    res = [(COIN, "金币", "Coins", "coin", 0), (LIFE, "体力", "Lives", "life", start["life"]),
           (DIAMOND, "钻石", "Diamonds", "diamond", start["diamond"]), (FOOD, "宠物食物", "Pet Food", "food", 0),
           (TIME, "沙漏", "Hourglass", "time", 0), (DIAMOND_PIECE, "钻石碎片", "Diamond Pieces", "diamond_piece", 0),
           (AD, "广告次数", "Adverts", "ad", start["ad"]), (ENERGY, "能量", "Energy", "energy", 0),
           (SMALL_FOOD, "小鱼干", "Snacks", "small_food", 0), (AD_TICKET, "免广告券", "Advert Tickets", "ad_ticket", start["adTicket"])]
    for id_, zh, en, icon, count in res:
        items.append(item(id_, t.key(zh, en), CURRENCY, "Texture/Item/" + icon, count=count))
    items.append(item(FOOD_PIECE, t.key("食物碎片", "Food Crumbs"), GOODS, "Texture/Item/food_piece"))
    skill_items = {1: BOMB, 2: FIRE, 3: RAINBOW, 4: LIGHTNING}
    for s in p["bubbleSkills"]:
        items.append(item(skill_items[s["id"]], t.key(s["zh"], s["en"]), SKILL_BUBBLE,
                          "Texture/Item/skill_%d" % s["id"], param=s["id"]))
    gift_text = [("小礼盒", "Small Gift"), ("普通礼盒", "Gift Box"), ("高级礼盒", "Grade Gift"), ("完美礼盒", "Perfect Gift")]
    for i, gid in enumerate(GIFTS):
        nxt = GIFTS[min(i + 1, len(GIFTS) - 1)]
        items.append(item(gid, t.key(*gift_text[i]), GOODS, "Texture/Item/gift_%d" % (i + 1), param=nxt,
                          param1=p["giftMinutes"][i], param2=p["giftUpgradeDiamonds"][i], group=i + 1))
    for ty in range(1, 6):
        zh, en = PET_TYPE_TEXT[ty]
        items.append(item(EGG_BASE + ty, t.key(zh + "宠物蛋", en + " Egg"), EGE, "Texture/Item/egg_%d" % ty, param=ty))

    # Gift contents, better gifts holding more.
    groups = [
        [(COIN, 120), (FOOD, 20)],
        [(COIN, 300), (FOOD, 40), (DIAMOND_PIECE, 3)],
        [(COIN, 700), (FOOD, 80), (DIAMOND, 10), (EGG_BASE + 1, 1)],
        [(COIN, 1800), (FOOD, 150), (DIAMOND, 30), (EGG_BASE + 2, 1)]]
    # The gift box draws three times, with replacement, by these weights.
    random_groups = {2: ([40, 35, 15, 10], 3)}
    groups[1] = [(COIN, 150), (FOOD, 30), (DIAMOND_PIECE, 3), (DIAMOND, 5)]
    for i, pairs in enumerate(groups):
        weights, draws = random_groups.get(i + 1, ([], 0))
        tables["ItemGroupConfig"].append({
            "id": i + 1, "name": gift_text[i][1], "itemIds": [a for a, _ in pairs],
            "itemCounts": [b for _, b in pairs], "randoms": weights, "random": bool(weights), "randomCount": draws})

    # Pets: species per type, their skills, pieces, and the growth tables.
    per_type = petp["speciesPerType"] * scale
    skill_id = 0
    for ty in range(1, 6):
        names = PET_NAMES[ty][:]
        rnd.shuffle(names)
        for n in range(per_type):
            pid = PET_BASE + 100 * ty + n + 1
            skill_id += 1
            base = {1: 5, 2: 1, 3: 2, 4: 1, 5: 2}[ty]
            zh, en = PET_TYPE_TEXT[ty]
            des = t.key("每局额外获得{0}" + zh, "Earns {0} extra " + en.lower() + " each level")
            tables["PetSkillConfig"].append({"id": skill_id, "type": ty, "itemId": PET_RESOURCE[ty],
                                            "interval": 30, "count": base + n % petp["speciesPerType"], "des": des})
            en_name, zh_name = names[n % len(names)]
            suffix = "" if n < len(names) else " %d" % (n // len(names) + 1)
            name = t.key(zh_name + suffix, en_name + suffix)
            unlock = petp["unlockLevels"][n % len(petp["unlockLevels"])]
            icon = "Texture/Pet/pet_%d_%d" % (ty, n % petp["speciesPerType"] + 1)
            tables["PetConfig"].append({
                "id": pid, "type": ty, "name": name, "bigIcon": icon + "_big", "smallIcon": icon + "_small",
                "fullIcon": icon + "_full", "energy": petp["hatchEnergy"], "skill": skill_id,
                "rewardItems": [COIN, DIAMOND],
                "rewardCounts": [petp["bookReward"]["coin"], petp["bookReward"]["diamond"]], "level": unlock})
            items.append(item(pid, t.key(name + "碎片", en_name + suffix + " Piece"), PIECE, icon + "_piece"))
    max_level = petp["maxLevel"]
    steps = petp["qualities"] * petp["stepsPerQuality"]
    for lv in range(1, max_level + 1):
        tables["PetLevelConfig"].append({
            "id": lv, "food": int(round(petp["foodBase"] * petp["foodGrowth"] ** (lv - 1))),
            "attr": (lv - 1) // petp["attrEvery"], "qualityLevel": (lv - 1) * steps // max_level + 1})
    for sid in range(1, steps + 1):
        q = (sid - 1) // petp["stepsPerQuality"]
        cap = sid * max_level // steps
        tables["PetQualityLevelConfig"].append({
            "id": sid, "quality": q, "level": cap, "energy": petp["hatchEnergy"] + q,
            "piece": petp["piecesPerQuality"][q], "coin": petp["coinPerStep"] * sid, "needLevel": cap})

    # Skill bubbles, in the order of the skill list.
    for s in p["bubbleSkills"]:
        tables["BubbleSkillConfig"].append({
            "id": s["id"], "skillIcon": "Texture/Skill/skill_%d" % s["id"], "icon": "Texture/Item/skill_%d" % s["id"],
            "bubbleType": s["bubbleType"], "level": s["level"], "guideId": s["guideId"], "energy": 1,
            "max": p["skillMax"], "des": t.key(s["desZh"], s["desEn"]), "name": t.key(s["zh"], s["en"]),
            "exchangeItems": [COIN] + ([FOOD_PIECE] if s.get("foodPieces") else []),
            "exchangeCounts": [s["coins"]] + ([s["foodPieces"]] if s.get("foodPieces") else [])})

    # Chapters.
    for i, c in enumerate(p["chapters"]):
        tables["MapConfig"].append({"id": i + 1, "level": c["levels"], "name": t.key(c["zh"], c["en"]),
                                    "icon": "Texture/Map/chapter_%d" % (i + 1), "unlockItem": COIN,
                                    "unlockItemCount": c["unlockCoins"]})

    # Star rewards: a step every few stars up to every star of every level.
    sr = p["starReward"]
    total_stars = 3 * p["levels"]
    n_star = total_stars // sr["step"] * scale
    for i in range(1, n_star + 1):
        ids, counts = [COIN], [sr["coinBase"] + sr["coinPerStep"] * i]
        if i % sr["diamondEvery"] == 0:
            ids.append(DIAMOND)
            counts.append(sr["diamonds"])
        if i % sr["skillEvery"] == 0:
            ids.append([BOMB, FIRE, RAINBOW, LIGHTNING][(i // sr["skillEvery"]) % 4])
            counts.append(1)
        tables["LevelStarConfig"].append({"id": i, "star": min(i * sr["step"], total_stars * scale),
                                          "rewardItems": ids, "rewardCounts": counts})

    # Online rewards of a day: times are thousandths of a minute, as a running total.
    online_rewards = [(COIN, 100), (FOOD, 20), (DIAMOND_PIECE, 3), (COIN, 200), (LIFE, 1), (FOOD, 40),
                      (DIAMOND, 5), (COIN, 500), (DIAMOND, 10)]
    minutes = p["onlineMinutes"]
    for i in range(len(minutes) * scale):
        reward, count = online_rewards[i % len(online_rewards)]
        tables["OnlineConfig"].append({"id": i + 1, "time": (minutes[i % len(minutes)] + 60 * (i // len(minutes))) * 1000,
                                       "reward": reward, "rewardCount": count})

    # Achievements: one run of steps per type, ids consecutive over the whole file.
    species = 5 * per_type
    runs = [
        (1, "孵化达人", "Hatcher", "孵化{0}只宠物", "Hatch {0} pets", [(v, 0) for v in (1, 3, 5, 10, 15, species)]),
        (2, "培育专家", "Trainer", "{0}只宠物达到{1}级", "Raise {0} pets to level {1}",
         [(1, 10), (3, 10), (1, 30), (3, 30), (1, 60), (3, 60), (1, max_level)]),
        (3, "觉醒大师", "Awakener", "{0}只宠物达到{1}品质", "Awaken {0} pets to quality {1}",
         [(1, 1), (3, 1), (1, 2), (3, 2), (1, 3), (1, 4), (1, 5)]),
        (4, "闯关先锋", "Explorer", "通过{0}关", "Pass {0} levels", [(v, 0) for v in (10, 20, 40, 60, 100, 140, 180, 220, p["levels"])]),
        (5, "道具能手", "Booster", "使用{0}次技能泡泡", "Use {0} skill bubbles", [(v, 0) for v in (1, 5, 10, 20, 50, 100)]),
        (6, "礼盒收藏家", "Gift Collector", "打开{0}个高级礼盒", "Open {0} grade gifts", [(v, 0) for v in (1, 5, 10, 20, 50)]),
        (7, "完美主义者", "Perfectionist", "打开{0}个完美礼盒", "Open {0} perfect gifts", [(v, 0) for v in (1, 3, 5, 10, 20)]),
        (8, "分享之星", "Sharer", "分享{0}次", "Share {0} times", [(v, 0) for v in (1, 3, 5, 10)]),
        (9, "忠实玩家", "Regular", "累计在线{0}小时", "Play for {0} hours in total", [(v, 0) for v in (1, 3, 6, 12, 24, 48)]),
        (10, "宠物大家庭", "Pet Family", "拥有{0}只宠物", "Own {0} pets", [(v, 0) for v in (1, 3, 5, 10, 15, species)]),
        (11, "成就收割机", "Achiever", "领取{0}个成就奖励", "Claim {0} achievement rewards", [(v, 0) for v in (5, 10, 20, 30, 40)]),
        (12, "购物狂", "Shopper", "在特惠商店购买{0}次", "Buy {0} times in the sale shop", [(v, 0) for v in (1, 5, 10, 20, 50)]),
    ]
    aid = 0
    for rep in range(scale):
        for ty, nzh, nen, dzh, den, steps_ in runs:
            name = t.key(nzh, nen)
            des = t.key(dzh, den)
            for lv, (value, param) in enumerate(steps_, start=1):
                aid += 1
                reward = [DIAMOND] if lv % 2 == 0 else [COIN]
                amount = [5 * lv] if lv % 2 == 0 else [100 * lv]
                if lv == len(steps_):
                    reward, amount = [DIAMOND, COIN], [10 * lv, 200 * lv]
                tables["AchievementConfig"].append({
                    "id": aid, "name": name, "level": lv, "des": des, "type": ty, "value": value,
                    "param": param, "rewardItem": reward, "rewardCount": amount})

    # Red-dot tree: the hall's buttons under the hall; the level map's nodes on their own.
    hall_children = [2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15]
    rows = [(1, 0)] + [(c, 1) for c in hall_children] + [(7, 6), (10, 0), (16, 0)]
    for i, (ty, parent) in enumerate(rows):
        tables["RedDotConfig"].append({"id": i + 1, "type": ty, "parent": parent})

    # Shops.
    sale = [("技能泡泡特惠", [BOMB, FIRE, RAINBOW, LIGHTNING], 1, COIN, 450, 3),
            ("宠物食物", [FOOD], 50, COIN, 300, 5),
            ("体力补给", [LIFE], 5, DIAMOND, 30, 2),
            ("钻石碎片", [DIAMOND_PIECE], 5, COIN, 600, 3),
            ("神秘宠物蛋", [EGG_BASE + ty for ty in range(1, 6)], 1, DIAMOND, 60, 1),
            ("金币礼包", [COIN], 1000, DIAMOND, 20, 0)]
    for i, (des, buy, bc, ci, cc, limit) in enumerate(sale * scale):
        tables["ShopConfig"].append({"id": i + 1, "des": des, "limitCount": limit, "buyItem": buy,
                                     "buyCount": bc, "costItem": ci, "costCount": cc})
    exchange = [("每日免费金币", 2, 1, COIN, [200], COIN, [0]),
                ("看广告领钻石", 1, 3, DIAMOND, [10], AD, [1]),
                ("钻石换金币", 0, 10, COIN, [1000], DIAMOND, [10]),
                ("购买体力", 0, 3, LIFE, [5], DIAMOND, [20, 30, 40]),
                ("宠物食物", 0, 5, FOOD, [100], COIN, [400, 500, 600, 800]),
                ("小鱼干", 0, 5, SMALL_FOOD, [20], COIN, [300])]
    for i, (des, ty, limit, buy, bc, ci, cc) in enumerate(exchange * scale):
        bcs = bc * len(cc) if len(bc) == 1 else bc
        tables["ShopExchangeConfig"].append({"id": i + 1, "des": des, "type": ty, "limitCount": limit,
                                             "buyItem": buy, "buyCount": bcs, "costItem": ci, "costCount": cc})
    packs = [(60, "$0.99"), (330, "$4.99"), (700, "$9.99"), (1500, "$19.99"), (4000, "$49.99"), (8500, "$99.99")]
    for i, (d, money) in enumerate(packs * scale):
        tables["ShopDiamondConfig"].append({"id": i + 1, "productId": "com.bubbles.diamond.%d" % (i + 1),
                                            "diamond": d, "money": money, "icon": "Texture/Shop/diamond_%d" % (i % 6 + 1)})
    build_unread(p, tables, scale)
    return tables, t


def build_unread(p, tables, scale):
    """Tables the game loads and checks but never reads: small, plausible rows,
    so every record reader meets real content. Their texts are not localised."""
    levels = p["levels"] * scale
    for lv in range(1, levels + 1):
        tables["LevelConfig"].append({"level": lv, "gift": GIFTS[2] if lv % 10 == 0 else GIFTS[1] if lv % 5 == 0 else GIFTS[0]})
    for day in range(1, 8):
        reward, value = [(COIN, 200), (FOOD, 30), (DIAMOND, 5), (COIN, 500), (DIAMOND_PIECE, 5), (FOOD, 60), (DIAMOND, 20)][day - 1]
        tables["SignConfig"].append({"day": day, "type": 1, "rewardId": reward, "value": value,
                                     "midNight": 0, "night": 0})
    box_text = ["木箱", "铁箱", "银箱", "金箱"]
    for i, name in enumerate(box_text):
        tables["BoxConfig"].append({"id": i + 1, "name": name, "type": i + 1, "duration": p["giftMinutes"][i],
                                    "piece": i + 1, "pieceRange": [i + 1, 2 * (i + 1)], "coin": 100 * (i + 1) ** 2,
                                    "diamond": 5 * i})
    funcs = [("宠物", "Texture/Hall/btn_pet", "PetView", "BtnPet"), ("商店", "Texture/Hall/btn_shop", "ShopView", "BtnShop"),
             ("成就", "Texture/Hall/btn_achievement", "AchievementView", "BtnAchievement"),
             ("邮件", "Texture/Hall/btn_mail", "MailView", "BtnMail")]
    for i, (name, res, view, node) in enumerate(funcs):
        tables["FuncConfig"].append({"id": i + 1, "name": name, "res": res, "view": view, "node": node})
    task_types = ["通过关卡", "使用技能泡泡", "孵化宠物", "喂养宠物", "打开礼盒", "在线时长"]
    for i, des in enumerate(task_types):
        tables["TaskTypeConfig"].append({"type": i + 1, "des": des})
        tables["TaskConfig"].append({"id": i + 1, "taskName": des, "level": 1, "des": des, "types": [i + 1],
                                     "values": [3 + 2 * i], "param": 0, "rewardItem": [COIN], "rewardCount": [100 + 50 * i]})
    for i, (s, item_id) in enumerate(zip(p["bubbleSkills"], [BOMB, FIRE, RAINBOW, LIGHTNING])):
        tables["GuideConfig"].append({"id": s["guideId"], "info": s["zh"], "level": s["level"], "type": 1,
                                      "view": "GameView", "guideView": "GuideView", "position": [0, 0],
                                      "guideNode": "MenuView/BtnSkillBubble", "guideBtn": "BtnSkillBubble", "arg": s["id"],
                                      "content": s["desZh"], "next": 0, "onComplete": ""})
        tables["PetSkillExchangeConfig"].append({"id": i + 1, "exchangeItemIds": [DIAMOND_PIECE], "exchangeCounts": [20 + 10 * i],
                                                 "getItemId": item_id, "getCount": 1})


def check_fields(tables):
    """Every row carries exactly the schema's keys, so the readers never fail."""
    for name, _, fields in TABLES:
        keys = [json_key(f) for f, _ in fields]
        for row in tables[name]:
            if list(row.keys()) != keys:
                raise SystemExit("%s row %r: keys %r, expected %r" % (name, row.get(keys[0]), list(row), keys))


def write_json(path, value, sort_keys=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1 if not sort_keys else 2, sort_keys=sort_keys)
        f.write("\n")


def merge_texts(path, texts):
    merged = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            merged = json.load(f)
    merged.update(texts)
    write_json(path, merged, sort_keys=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--params", default=os.path.join(HERE, "params.json"))
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--scale", type=int, default=1)
    ap.add_argument("--no-texts", action="store_true", help="skip the localisation files")
    args = ap.parse_args()
    with open(args.params, encoding="utf-8") as f:
        params = json.load(f)
    tables, texts = build(params, args.scale)
    check_fields(tables)
    for name, _, _ in TABLES:
        write_json(os.path.join(args.out, "ConfigData", file_name(name) + ".json"), tables[name])
    if not args.no_texts:
        merge_texts(os.path.join(args.out, "I18n", "en.json"), texts.en)
        merge_texts(os.path.join(args.out, "I18n", "zh.json"), texts.zh)


if __name__ == "__main__":
    main()
