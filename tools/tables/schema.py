"""The 23 configuration tables: file order of fields, JSON kinds and key fields.

Shared by the record writer (write_records.py) and the content generator
(generate.py), so the C++ readers and the committed content cannot drift apart.
A field is (PascalCase name, kind); its JSON key is the name with the first
letter lower-cased. Kinds: int, string, bool, int[], RedDotType.
"""

# (table class, key field, fields) in load order.
TABLES = [
    ("AchievementConfig", "Id", [
        ("Id", "int"), ("Name", "string"), ("Level", "int"), ("Des", "string"),
        ("Type", "int"), ("Value", "int"), ("Param", "int"),
        ("RewardItem", "int[]"), ("RewardCount", "int[]")]),
    ("BoxConfig", "Id", [
        ("Id", "int"), ("Name", "string"), ("Type", "int"), ("Duration", "int"),
        ("Piece", "int"), ("PieceRange", "int[]"), ("Coin", "int"), ("Diamond", "int")]),
    ("FuncConfig", "Id", [
        ("Id", "int"), ("Name", "string"), ("Res", "string"), ("View", "string"),
        ("Node", "string")]),
    ("GuideConfig", "Id", [
        ("Id", "int"), ("Info", "string"), ("Level", "int"), ("Type", "int"),
        ("View", "string"), ("GuideView", "string"), ("Position", "int[]"),
        ("GuideNode", "string"), ("GuideBtn", "string"), ("Arg", "int"),
        ("Content", "string"), ("Next", "int"), ("OnComplete", "string")]),
    ("LevelConfig", "Level", [("Level", "int"), ("Gift", "int")]),
    ("LevelStarConfig", "Id", [
        ("Id", "int"), ("Star", "int"), ("RewardItems", "int[]"), ("RewardCounts", "int[]")]),
    ("SignConfig", "Day", [
        ("Day", "int"), ("Type", "int"), ("RewardId", "int"), ("Value", "int"),
        ("MidNight", "int"), ("Night", "int")]),
    ("TaskConfig", "Id", [
        ("Id", "int"), ("TaskName", "string"), ("Level", "int"), ("Des", "string"),
        ("Types", "int[]"), ("Values", "int[]"), ("Param", "int"),
        ("RewardItem", "int[]"), ("RewardCount", "int[]")]),
    ("TaskTypeConfig", "Type", [("Type", "int"), ("Des", "string")]),
    ("ItemConfig", "Id", [
        ("Id", "int"), ("Name", "string"), ("Type", "int"), ("Param", "int"),
        ("Param1", "int"), ("Param2", "int"), ("Count", "int"), ("ItemGroup", "int"),
        ("Icon", "string")]),
    ("ItemGroupConfig", "Id", [
        ("Id", "int"), ("Name", "string"), ("ItemIds", "int[]"), ("ItemCounts", "int[]"),
        ("Randoms", "int[]"), ("Random", "bool"), ("RandomCount", "int")]),
    ("ShopConfig", "Id", [
        ("Id", "int"), ("Des", "string"), ("LimitCount", "int"), ("BuyItem", "int[]"),
        ("BuyCount", "int"), ("CostItem", "int"), ("CostCount", "int")]),
    ("ShopExchangeConfig", "Id", [
        ("Id", "int"), ("Des", "string"), ("Type", "int"), ("LimitCount", "int"),
        ("BuyItem", "int"), ("BuyCount", "int[]"), ("CostItem", "int"), ("CostCount", "int[]")]),
    ("ShopDiamondConfig", "Id", [
        ("Id", "int"), ("ProductId", "string"), ("Diamond", "int"), ("Money", "string"),
        ("Icon", "string")]),
    ("PetConfig", "Id", [
        ("Id", "int"), ("Type", "int"), ("Name", "string"), ("BigIcon", "string"),
        ("SmallIcon", "string"), ("FullIcon", "string"), ("Energy", "int"), ("Skill", "int"),
        ("RewardItems", "int[]"), ("RewardCounts", "int[]"), ("Level", "int")]),
    ("PetLevelConfig", "Id", [
        ("Id", "int"), ("Food", "int"), ("Attr", "int"), ("QualityLevel", "int")]),
    ("PetQualityLevelConfig", "Id", [
        ("Id", "int"), ("Quality", "int"), ("Level", "int"), ("Energy", "int"),
        ("Piece", "int"), ("Coin", "int"), ("NeedLevel", "int")]),
    ("PetSkillConfig", "Id", [
        ("Id", "int"), ("Type", "int"), ("ItemId", "int"), ("Interval", "int"),
        ("Count", "int"), ("Des", "string")]),
    ("PetSkillExchangeConfig", "Id", [
        ("Id", "int"), ("ExchangeItemIds", "int[]"), ("ExchangeCounts", "int[]"),
        ("GetItemId", "int"), ("GetCount", "int")]),
    ("OnlineConfig", "Id", [
        ("Id", "int"), ("Time", "int"), ("Reward", "int"), ("RewardCount", "int")]),
    ("BubbleSkillConfig", "Id", [
        ("Id", "int"), ("SkillIcon", "string"), ("Icon", "string"), ("BubbleType", "int"),
        ("Level", "int"), ("GuideId", "int"), ("Energy", "int"), ("Max", "int"),
        ("Des", "string"), ("Name", "string"), ("ExchangeItems", "int[]"),
        ("ExchangeCounts", "int[]")]),
    ("MapConfig", "Id", [
        ("Id", "int"), ("Level", "int"), ("Name", "string"), ("Icon", "string"),
        ("UnlockItem", "int"), ("UnlockItemCount", "int")]),
    ("RedDotConfig", "Id", [
        ("Id", "int"), ("Type", "RedDotType"), ("Parent", "RedDotType")]),
]


def json_key(field):
    return field[0].lower() + field[1:]


def file_name(table):
    return table.lower()
