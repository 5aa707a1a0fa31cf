/*
 * Looks guides up in two built-in tables and puts due UI guides on a single overlay, one at a
 * time. Both ShowGuide forms follow the same path: test that the guide is due, wait while the
 * overlay is busy, test again, then hand over to Present, whose callback stores the done flag in
 * PlayerPrefs. One form reports the end through a callback, the other by finishing the caller's
 * routine. The lookup maps are caches filled on first use.
 */
#include "data/system/GuideSystem.h"

#include <memory>

#include "data/system/GuideLevelType.h"
#include "data/system/GuideType.h"
#include "data/system/MaskType.h"
#include "data/system/ScreenBridge.h"
#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/event/Bundle.h"

namespace Game {

namespace {
// Each UI guide gets the rectangular mask; a row sets infinite to stay due after its done flag is
// stored.
GuideInfo Ui(int id, int type, const char* text, const char* view, const char* path, float textPosY = 0,
             bool infinite = false) {
  GuideInfo g;
  g.id = id;
  g.type = type;
  g.mask = MaskType::Rect;
  g.text = text;
  g.textPosY = textPosY;
  g.view = view;
  g.guidePath = path;
  g.infinite = infinite;
  return g;
}
GuideLevelInfo InLevel(int level, const char* text, std::vector<int> points, int type = GuideLevelType::Common,
                       int mask = MaskType::Rect, const char* path = "", float size = 0) {
  GuideLevelInfo g;
  g.level = level;
  g.type = type;
  g.mask = mask;
  g.guidePath = path;
  g.size = size;
  g.text = text;
  g.points = std::move(points);
  return g;
}
}  // namespace

// Ids key both the lookup map and the stored flags, so renumbering a row would attach a player's
// old flag to another guide. They must also stay unique, since a later row would replace an
// earlier one in the map.
const std::vector<GuideInfo> GuideSystem::guideInfoArr = {
    Ui(0, GuideType::Pass, "100023", "HallView", "Content/BtnLevel", 200),
    Ui(1, GuideType::Common, "100018", "LevelView", "Content/BtnStar"),
    Ui(2, GuideType::Common, "100019", "LevelView", "Content/BtnGift"),
    Ui(3, GuideType::Common, "100020", "LevelView", "Content/BtnFight"),
    Ui(4, GuideType::Common, "100021", "LevelView", "Content/BtnSkill"),
    Ui(5, GuideType::Common, "100022", "HallMenuView", "Content/MenuBottom/Btn2"),
    Ui(6, GuideType::Common, "100024", "HallView", "Content/MenuLeft/BtnAchievement"),
    Ui(7, GuideType::Common, "100029", "InfoView", "Content/ResLife"),
    Ui(8, GuideType::Common, "100031", "LevelView", "Content/MenuTop"),
    Ui(9, GuideType::Common, "100030", "LevelView", "Content/MenuBottom"),
    Ui(10, GuideType::Pass, "100032", "LevelView", "ScrollView/Viewport/Content/LevelItem1"),
    Ui(11, GuideType::Common, "100033", "GameView", "InfoView/Bg"),
    Ui(12, GuideType::Common, "100034", "GameView", "MenuView/Pet"),
    Ui(13, GuideType::Common, "100035", "GameView", "MenuView/BtnSkillBubbleRect"),
    Ui(14, GuideType::Common, "100036", "GameView", "MenuView/BtnPause"),
    Ui(15, GuideType::Common, "100038", "HallView", "Content/MenuLeft"),
    Ui(100, GuideType::Pass, "100025", "GameView", "MenuView/BtnSkillBubble", 0, true),
    Ui(101, GuideType::Pass, "100026", "GameView", "MenuView/BtnSkillBubble", 0, true),
    Ui(102, GuideType::Pass, "100027", "GameView", "MenuView/BtnSkillBubble", 0, true),
    Ui(103, GuideType::Pass, "100028", "GameView", "MenuView/BtnSkillBubble", 0, true),
};

// Rows are found by level, so their order is free, but a level may appear once: of two rows the
// later would win.
const std::vector<GuideLevelInfo> GuideSystem::guideLevelInfoArr = {
    InLevel(1, "100014", {}, GuideLevelType::Drag),
    InLevel(3, "100016", {}, GuideLevelType::Rebound, MaskType::None),
    InLevel(4, "100017", {}, GuideLevelType::Common, MaskType::Circle, "GameRoot/Content/EmitContainer", 195),
    InLevel(6, "100001", {2505}),
    InLevel(16, "100002", {2305}),
    InLevel(21, "100003", {1005, 1006, 1104, 1106}),
    InLevel(91, "100004", {1305}),
    InLevel(56, "100005", {1702, 1703, 1704, 1706, 1707, 1708}),
    InLevel(31, "100006", {2504, 2506, 2405, 2406}),
    InLevel(71, "100007", {1404, 1407}),
    InLevel(101, "100008", {2505}),
    InLevel(121, "100009", {1501, 1503, 1505, 1507, 1509, 1511}),
    InLevel(151, "100010", {1205, 1206, 1106, 1006}),
    InLevel(41, "100011", {3305}),
    InLevel(181, "100012", {2309, 2209, 2108, 2008}),
    InLevel(11, "100013", {2205, 2206}),
};

// The map is filled on the first call and holds pointers into the constant table, so a result
// stays valid as long as the table lives and is not the caller's to delete.
const GuideInfo* GuideSystem::GetGuideInfo(int id) {
  if (m_GuideDict.empty())
    for (const GuideInfo& g : guideInfoArr) m_GuideDict[g.id] = &g;
  auto it = m_GuideDict.find(id);
  return it == m_GuideDict.end() ? nullptr : it->second;
}

const GuideLevelInfo* GuideSystem::GetGuideLevelInfo(int level) {
  if (m_GuideLevelDict.empty())
    for (const GuideLevelInfo& g : guideLevelInfoArr) m_GuideLevelDict[g.level] = &g;
  auto it = m_GuideLevelDict.find(level);
  return it == m_GuideLevelDict.end() ? nullptr : it->second;
}

std::vector<Vector2Int> GuideSystem::GetGuideBubblePoints(int level) {
  std::vector<Vector2Int> cells;
  // Cell 2505 of level 6 becomes row 2505 / 100 = 25 and column 2505 % 100 = 5, so columns must
  // stay below 100. A guide without points gives the same empty list as a level without a guide.
  if (const GuideLevelInfo* g = GetGuideLevelInfo(level))
    for (int p : g->points) cells.emplace_back(p / 100, p % 100);
  return cells;
}

// Id 7 gives "guide7". Changing the format would orphan the flags already stored and make finished
// guides due again.
std::string GuideSystem::DoneKey(int id) { return eng::Format("guide{0}", id); }

bool GuideSystem::IsGuided(int id) {
  if (!GetGuideInfo(id)) return true;
  return eng::PlayerPrefs::GetInt(DoneKey(id), 0) == 1;
}

// Goes by the stored flag alone: an infinite guide that has ended once gives false here, although
// ShowGuide would still show it.
bool GuideSystem::HasGuide(int id) { return GetGuideInfo(id) && !IsGuided(id); }

void GuideSystem::SetGuided(int id) { eng::PlayerPrefs::SetInt(DoneKey(id), 1); }

// A null guide is never due, so asking to show an unknown id completes at once instead of waiting
// for the overlay.
bool GuideSystem::IsDue(const GuideInfo* info) {
  return info && (info->infinite || eng::PlayerPrefs::GetInt(DoneKey(info->id), 0) != 1);
}

namespace {
bool OverlayBusy() { return ScreenBridge::IsViewShown(GuideSystem::kGuideView); }

// Until the overlay is free; tested again on waking, so what runs next sees it free.
eng::Routine WaitForOverlay() {
  // Several routines may wait at once. If the first to resume puts its guide up, the others find
  // the overlay busy here and wait again.
  while (OverlayBusy()) {
    eng::WaitWhile busy{[] { return OverlayBusy(); }};
    co_await busy;
  }
}
}  // namespace

void GuideSystem::Present(int id, eng::Action<> onEnd) {
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->intValue = id;
  // The overlay may call back after this system is gone: the flag is written directly.
  bundle->callback = eng::Action<>([id, onEnd] {
    // Stored before onEnd runs, so a callback that asks about this guide already sees it as done.
    eng::PlayerPrefs::SetInt(DoneKey(id), 1);
    if (onEnd) onEnd();
  });
  ScreenBridge::ShowView(kGuideView, bundle);
}

void GuideSystem::ShowGuide(int id, eng::Action<> onComplete) {
  if (!IsDue(id)) {
    // Runs inside the ShowGuide call itself, so the caller must be ready for its callback before
    // ShowGuide returns.
    if (onComplete) onComplete();
    return;
  }
  // The overlay holds one guide: a second show would be dropped with its callback.
  if (OverlayBusy()) {
    StartCoroutine(ShowWhenFree(id, std::move(onComplete)));
    return;
  }
  Present(id, std::move(onComplete));
}

eng::Routine GuideSystem::ShowWhenFree(int id, eng::Action<> onComplete) {
  co_await WaitForOverlay();
  // The guide on screen may have been this one.
  if (!IsDue(id)) {
    if (onComplete) onComplete();
    co_return;
  }
  Present(id, std::move(onComplete));
}

eng::Routine GuideSystem::ShowGuide(int id) {
  if (!IsDue(id)) co_return;
  co_await WaitForOverlay();
  if (!IsDue(id)) co_return;
  // Shared by this routine and the overlay's callback, so the callback still has a valid flag to
  // write if the routine is stopped first.
  auto done = std::make_shared<bool>(false);
  Present(id, eng::Action<>([done] { *done = true; }));
  // A named wait: the compiler mishandles a temporary one whose condition owns state.
  eng::WaitUntil ended{[done] { return *done; }};
  co_await ended;
}

}  // namespace Game
