/*
 * Builds a chapter from background tiles and keeps tiles, level nodes, gift markers, clouds and
 * fog in step with the part in view. LoadMaps computes the layout and sizes the tile and level
 * vectors with empty slots; SetPosition or SetLastPosition then moves the content, and Refresh
 * fills the view. After that OnScroll updates the same parts step by step. Points, nodes and gifts
 * share the level's zero-based index in the chapter, and empty slots mean nothing is laid out
 * there.
 */
#include "screens/map/LevelScrollMap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/player/MapData.h"
#include "data/player/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/motion/TransformTweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/templates/Templates.h"
#include "framework/event/Bundle.h"
#include "framework/event/EventManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewTemplates.h"
#include "framework/ui/ViewConst.h"
#include "screens/map/LevelBgLoader.h"
#include "screens/panels/AnimationEffect.h"

namespace Game {

namespace {
constexpr const char* kKeyX = "contentPosition.x";
constexpr const char* kKeyY = "contentPosition.y";
constexpr const char* kKeyZ = "contentPosition.z";

eng::Transform* Instantiate(const LevelBgLoader::Template& doc, eng::Transform* parent) {
  if (!doc) return nullptr;
  eng::GameObject* go = eng::Templates::Instantiate(*doc, parent);
  return go ? &go->transform() : nullptr;
}

Framework::EventManager* Events() {
  return Framework::EventManager::HasInstance() ? Framework::EventManager::instance() : nullptr;
}
}  // namespace

LevelScrollMap::LevelScrollMap() = default;
LevelScrollMap::~LevelScrollMap() = default;

void LevelScrollMap::OnInit() {
  eng::Transform* root = transform();
  m_ScrollRect = eng::Handle<eng::ScrollRect>(gameObject()->GetComponent<eng::ScrollRect>());
  m_Viewport = eng::Handle<eng::RectTransform>(dynamic_cast<eng::RectTransform*>(root->Find("Viewport")));
  m_Content = eng::Handle<eng::RectTransform>(dynamic_cast<eng::RectTransform*>(root->Find("Viewport/Content")));
  eng::Transform* content = m_Content.get();
  // Later methods use the content without a test, so setup stops here when it is absent.
  if (!content || !m_ScrollRect) throw std::runtime_error("LevelScrollMap needs a scroll view with Viewport/Content");
  m_LevelItemPool = std::make_unique<Framework::TfObjectPool<LevelItem>>(content->Find("LevelItem"));
  m_LevelGiftItemPool = std::make_unique<Framework::TfObjectPool<LevelGiftItem>>(content->Find("LevelGift"));
  m_pointer = eng::Handle<eng::Transform>(content->Find("Pointer"));
  m_pointerWave = eng::Handle<eng::Transform>(content->Find("PointWave"));
  m_ScrollRect->onValueChanged.AddListener(ENG_METHOD(this, OnScroll));
  eng::Transform* cloud = content->Find("Cloud");
  // The cloud template's place among the content's children also marks where nodes and gifts are
  // inserted; PlaceAmongNodes reads it.
  m_NodeAnchor = eng::Handle<eng::Transform>(cloud);
  m_cloudController = std::make_unique<CloudController>(cloud);
  m_fogController = std::make_unique<FogController>(content->Find("FogArea"));
  if (eng::Transform* effect = content->Find("NextLevelEffect")) {
    m_NextLevelEffect = std::make_unique<AnimationEffect>();
    m_NextLevelEffect->Init(effect);
    effect->gameObject().SetActive(false);
  }
  KeepPointerOnTop();
}

void LevelScrollMap::OnShow() {
  if (auto* events = Events()) {
    events->Register<Event::GiftStoreEvent>(ENG_METHOD(this, OnGiftStore));
    events->Register<Event::GiftUpgradeEvent>(ENG_METHOD(this, OnGiftUpgrade));
  }
}

void LevelScrollMap::OnHide() {
  if (auto* events = Events()) {
    events->UnRegister<Event::GiftStoreEvent>(ENG_METHOD(this, OnGiftStore));
    events->UnRegister<Event::GiftUpgradeEvent>(ENG_METHOD(this, OnGiftUpgrade));
  }
  // SetLastPosition reads this back when the map is to reopen where it was left.
  SaveContentPosition();
}

// ---- building a chapter ----

void LevelScrollMap::LoadMaps() {
  // The start piece doubles as the sign that a chapter is already built and has to be taken down
  // first.
  if (m_BgStart) Release();
  MapInfo* info = MapData::instance()->GetCurMapInfo();
  if (!info) {
    eng::Log::Warning("the level map has no chapter to show");
    return;
  }
  // A copy, so the map stays on the chapter it was built for even if the current chapter changes
  // meanwhile.
  m_MapInfo = *info;
  eng::Transform* content = m_Content.get();
  auto* loader = LevelBgLoader::instance();
  LevelBgLoader::Template start = loader->bgStart, end = loader->bgEnd, mid = loader->bgMid;
  if (loader->currentMapId() != m_MapInfo.id) {
    // Shown without the hall's loader (a chapter switch in the hall, a test screen): read
    // the pieces here rather than show another chapter's.
    auto addresses = LevelBgLoader::Addresses(m_MapInfo.id);
    start = Framework::ViewTemplates::Load(addresses[0]);
    end = Framework::ViewTemplates::Load(addresses[1]);
    mid = Framework::ViewTemplates::Load(addresses[2]);
  }
  if (!start || !end || !mid) {
    eng::Log::WarningF("chapter {0} has no complete set of map backgrounds", m_MapInfo.id);
    // With no points OnScroll returns at once and no node is created, so the map simply stays
    // blank.
    m_Layout = MapLayout();
    m_Points.clear();
    return;
  }
  m_BgStart = eng::Handle<eng::Transform>(Instantiate(start, content));
  m_BgEnd = eng::Handle<eng::Transform>(Instantiate(end, content));
  m_BgMid = eng::Handle<eng::Transform>(Instantiate(mid, content));
  // The first and last pieces exist once and are switched on and off by LayBg and HideBg, while
  // the middle piece becomes the template of a pool.
  for (auto* t : {m_BgStart.get(), m_BgEnd.get()})
    if (t) t->gameObject().SetActive(false);
  if (m_BgMid) m_BgMidPool = std::make_unique<Framework::TransformPool>(m_BgMid.get(), content);

  const auto* row = Framework::ConfigDataManager::Instance().tables->MapConfig().GetOrDefault(m_MapInfo.id);
  // The layout and the slots follow the table's level count, but points are made for the levels
  // m_MapInfo reports. If there are more points than slots, ShowLevelItem and HideLevelItem skip
  // the surplus.
  int levels = row ? row->Level() : m_MapInfo.GetLevelCount();
  m_Layout = MapLayout(levels, MapLayout::ChildPositions(m_BgStart.get()), MapLayout::ChildPositions(m_BgMid.get()),
                       MapLayout::ChildPositions(m_BgEnd.get()));
  m_Bgs.assign(m_Layout.tileCount(), {});
  m_LevelItems.assign(levels, nullptr);
  m_LevelGiftItems.assign(levels, nullptr);
  int count = m_MapInfo.GetLevelCount();
  m_Points.clear();
  for (int i = 0; i < count; ++i) m_Points.push_back(m_Layout.GetPointPosition(i));
  // Clouds and fog take their band counts from this size, so it must be set before Refresh starts
  // them.
  m_Content->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, m_Layout.height());
  m_CurrentBgIndex = 0;
}

void LevelScrollMap::Release() {
  for (auto* t : {m_BgStart.get(), m_BgEnd.get()})
    if (t) eng::Destroy(&t->gameObject());
  m_BgStart = m_BgEnd = {};
  // Middle tiles still laid out belong to no pool once it is gone.
  for (int k = 0; k < static_cast<int>(m_Bgs.size()); ++k)
    if (eng::Transform* t = m_Bgs[k].get(); t && k > 0 && k < static_cast<int>(m_Bgs.size()) - 1)
      eng::Destroy(&t->gameObject());
  m_Bgs.clear();
  if (m_BgMidPool) m_BgMidPool->Dispose();
  m_BgMidPool.reset();
  m_BgMid = {};
  for (auto*& item : m_LevelItems) {
    if (!item) continue;
    // A pooled node gives up its level name, or a lookup by path could find it in place of the
    // node now showing that level.
    if (auto* go = item->gameObject()) go->SetName("LevelItem(Clone)");
    m_LevelItemPool->Release(item);
    item = nullptr;
  }
  for (auto*& gift : m_LevelGiftItems) {
    m_LevelGiftItemPool->Release(gift);
    gift = nullptr;
  }
  m_LevelItems.clear();
  m_LevelGiftItems.clear();
}

// ---- positioning ----

float LevelScrollMap::viewHeight() const { return m_Viewport ? m_Viewport->rect().height : 0; }

float LevelScrollMap::viewCentre() const {
  return MapLayout::ViewCentre(m_Content ? m_Content->localPosition().y : 0, viewHeight());
}

eng::Vector3 LevelScrollMap::ViewPosition() const {
  eng::Vector3 c = m_Content ? m_Content->localPosition() : eng::Vector3{};
  // Only y is converted: clouds and fog compare it with band heights, so they need the view's
  // centre in content terms, not the content's own offset.
  return {c.x, viewCentre(), c.z};
}

int LevelScrollMap::ClampedIndex(int level) const {
  // In a chapter of 30 levels an index of -1 becomes 0 and 30 becomes 29. The inner max keeps the
  // upper bound at 0 for a chapter without levels, as std::clamp needs bounds in order.
  return std::clamp(m_MapInfo.GetIndex(level), 0, std::max(0, m_MapInfo.GetLevelCount() - 1));
}

void LevelScrollMap::SetPosition(int index) {
  eng::Vector3 p = GetPointPosition(index);
  // The content must move before Refresh, because nodes, clouds and tiles are all chosen from
  // viewCentre, which reads the content's position.
  m_Content->SetLocalPosition({0, m_Layout.CentredY(index, viewHeight()), p.z});
  Refresh();
}

void LevelScrollMap::SetPosition(eng::Vector3 localPosition) {
  m_Content->SetLocalPosition(localPosition);
  Refresh();
}

void LevelScrollMap::SetLastPosition() {
  eng::Vector3 p{eng::PlayerPrefs::GetFloat(kKeyX, 0), eng::PlayerPrefs::GetFloat(kKeyY, 0),
                 eng::PlayerPrefs::GetFloat(kKeyZ, 0)};
  // The position was stored for whichever chapter was shown then; a shorter one would
  // otherwise open on empty space above its top.
  p.y = m_Layout.ClampY(p.y, viewHeight());
  m_Content->SetLocalPosition(p);
  Refresh();
}

void LevelScrollMap::SaveContentPosition() const {
  if (!m_Content) return;
  eng::Vector3 p = m_Content->localPosition();
  eng::PlayerPrefs::SetFloat(kKeyX, p.x);
  eng::PlayerPrefs::SetFloat(kKeyY, p.y);
  eng::PlayerPrefs::SetFloat(kKeyZ, p.z);
}

// Meant for jumps: clouds and fog start over and the tiles around the new centre are laid
// directly, where OnScroll would walk there tile by tile.
void LevelScrollMap::Refresh() {
  UpdateLevelItems();
  InitCloud();
  InitBgs();
}

void LevelScrollMap::OnScroll(eng::Vector2) {
  // The listener is attached in OnInit, so a notification can come before any chapter is built.
  if (m_Points.empty()) return;
  UpdateLevelItems();
  UpdateBgs();
  UpdateCloud();
}

// ---- nodes and gift boxes ----

void LevelScrollMap::UpdateLevelItems() {
  float v = viewCentre(), h = viewHeight();
  for (int i = 0; i < static_cast<int>(m_Points.size()); ++i) {
    // Nodes already in the window go through ShowLevelItem again, so each scroll also repaints
    // them from the current level records.
    if (MapLayout::InNodeWindow(m_Points[i].y, v, h)) ShowLevelItem(i);
    else HideLevelItem(i);
  }
}

void LevelScrollMap::PlaceAmongNodes(eng::Transform* t) const {
  // An object coming from behind the anchor takes its index and pushes it up by one: with the
  // anchor at 7, the object lands at 7 and the anchor moves to 8, drawing over it.
  if (eng::Transform* anchor = m_NodeAnchor.get()) t->SetSiblingIndex(anchor->GetSiblingIndex());
  else t->SetAsFirstSibling();
}

void LevelScrollMap::ShowLevelItem(int index) {
  if (index >= static_cast<int>(m_LevelItems.size())) return;
  int level = m_MapInfo.GetLevel(index);
  const LevelInfo& record = LevelData::instance()->GetLevelInfo(level);
  // A reference to the slot itself, so the node taken below is recorded there for HideLevelItem
  // and Release to return.
  LevelItem*& item = m_LevelItems[index];
  if (!item) {
    item = m_LevelItemPool->Get();
    if (!item) return;
    item->m_levelClickEvent = ENG_METHOD(this, OnLevelChoose);
    PlaceAmongNodes(item->transform());
    // Set only when a node is taken, since the points stay fixed until the next LoadMaps.
    item->transform()->SetLocalPosition(m_Points[index]);
  }
  int current = LevelData::instance()->currentLevel.value();
  // With current level 12, level 11 shows as passed even if its record does not say so, 12 is open
  // unless its record says passed, and 13 is locked.
  item->SetLevelInfo(level, current >= level, record.isPass || level < current, record.starCount);
  UpdateGiftItem(index);
}

void LevelScrollMap::HideLevelItem(int index) {
  if (index >= static_cast<int>(m_LevelItems.size())) return;
  LevelItem*& item = m_LevelItems[index];
  if (!item) return;
  m_LevelItemPool->Release(item);
  if (auto* go = item->gameObject()) go->SetName("LevelItem(Clone)");
  item = nullptr;
  // A gift marker lives only as long as its node is in the window; UpdateGiftItem fetches one
  // again when the node returns.
  ReleaseGiftItem(index);
}

void LevelScrollMap::UpdateGiftItem(int index) {
  int level = m_MapInfo.GetLevel(index);
  const LevelInfo& record = LevelData::instance()->GetLevelInfo(level);
  // Without a gift no marker is fetched; one already out is dealt with by the gift events.
  if (record.gift <= 0) return;
  LevelGiftItem*& gift = m_LevelGiftItems[index];
  if (!gift) {
    gift = m_LevelGiftItemPool->Get();
    if (!gift) return;
    PlaceAmongNodes(gift->transform());
  }
  gift->gameObject()->SetActive(true);
  gift->SetId(record.gift);
  eng::Vector3 p = m_Points[index];
  gift->transform()->SetLocalPosition({p.x + kGiftOffsetX, p.y, p.z});
  if (eng::Button* button = gift->giftButton.get()) {
    // This runs again on every repaint, and a pooled marker may have served another level, so old
    // listeners would pile up and open the wrong gift.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, level] { OnGiftChoose(level); });
  }
}

void LevelScrollMap::ReleaseGiftItem(int index) {
  if (index < 0 || index >= static_cast<int>(m_LevelGiftItems.size())) return;
  LevelGiftItem*& gift = m_LevelGiftItems[index];
  if (!gift) return;
  m_LevelGiftItemPool->Release(gift);
  gift = nullptr;
}

void LevelScrollMap::OnGiftChoose(int level) {
  const LevelInfo& record = LevelData::instance()->GetLevelInfo(level);
  // The record is read again at the tap, as the gift may have gone since the marker was set up.
  if (record.gift <= 0) return;
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->objectValue = record;
  Framework::UIManager::instance()->Show(Framework::ViewConst::GiftView, bundle);
}

// An event for a level outside this chapter ends at the range test in ReleaseGiftItem.
void LevelScrollMap::OnGiftStore(const Event::GiftStoreEvent& e) { ReleaseGiftItem(IndexOfLevel(e.level)); }

void LevelScrollMap::OnGiftUpgrade(const Event::GiftUpgradeEvent& e) {
  int index = IndexOfLevel(e.level);
  if (index < 0 || index >= static_cast<int>(m_LevelGiftItems.size())) return;
  LevelGiftItem* gift = m_LevelGiftItems[index];
  if (!gift) return;
  const LevelInfo& record = LevelData::instance()->GetLevelInfo(e.level);
  if (record.gift <= 0) {
    // Only hidden, not released: the marker keeps its slot, so a later upgrade with a gift can
    // show it again.
    gift->gameObject()->SetActive(false);
    return;
  }
  gift->gameObject()->SetActive(true);
  gift->SetId(record.gift);
}

LevelItem* LevelScrollMap::GetLevelItem(int level) const {
  int index = IndexOfLevel(level);
  if (index < 0 || index >= static_cast<int>(m_LevelItems.size())) return nullptr;
  // Null also stands for a level of this chapter whose node is scrolled out of the window, so
  // callers must test the result.
  return m_LevelItems[index];
}

LevelGiftItem* LevelScrollMap::GetGiftItem(int level) const {
  int index = IndexOfLevel(level);
  if (index < 0 || index >= static_cast<int>(m_LevelGiftItems.size())) return nullptr;
  return m_LevelGiftItems[index];
}

std::vector<eng::Transform*> LevelScrollMap::GetStarPosList(int level) const {
  LevelItem* item = GetLevelItem(level);
  return item ? item->GetStarPosList() : std::vector<eng::Transform*>{};
}

void LevelScrollMap::UpdateLevelItem(int level) {
  int index = IndexOfLevel(level);
  // A node out of view needs no update, because it reads its record when it scrolls in.
  if (GetLevelItem(level)) ShowLevelItem(index);
}

void LevelScrollMap::OnLevelChoose(int level) {
  auto* user = UserData::instance();
  auto* ui = Framework::UIManager::instance();
  // A level costs 5 lives; with infinite lives it costs none.
  if (user->life.value() > 4 || user->infiniteLife.value()) {
    // Stored before the view opens, since Show gets no bundle that could carry the level.
    GameData::instance()->level = level;
    ui->Show(Framework::ViewConst::StartView, nullptr);
  } else {
    ui->Show(Framework::ViewConst::ShopSaleView, nullptr);
  }
}

// ---- tiles ----

eng::Transform* LevelScrollMap::tile(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Bgs.size())) return nullptr;
  return m_Bgs[index].get();
}

void LevelScrollMap::InitBgs() {
  // The old neighbourhood is cleared first, while m_CurrentBgIndex still names it; after the next
  // line those tiles could no longer be found.
  for (int k = m_CurrentBgIndex - 1; k <= m_CurrentBgIndex + 1; ++k) HideBg(k);
  // Rounding down matters below zero: a centre 0.3 tiles under the start gives -1, where a bare
  // cast would give 0. At 2.4 tiles the index is 2, and tiles 1 to 3 are laid.
  m_CurrentBgIndex = static_cast<int>(std::floor(viewCentre() / BgItemHeight));
  for (int k = m_CurrentBgIndex - 1; k <= m_CurrentBgIndex + 1; ++k) ShowBg(k);
}

void LevelScrollMap::LayBg(int index) {
  int last = static_cast<int>(m_Bgs.size()) - 1;
  eng::Transform* t = nullptr;
  // Tested before the last index, so a chapter of a single tile uses the start piece.
  if (index == 0) {
    t = m_BgStart.get();
  } else if (index == last) {
    t = m_BgEnd.get();
  } else if (m_BgMidPool) {
    t = m_BgMidPool->Get();
  }
  if (!t) return;
  t->gameObject().SetActive(true);
  // Tiles are the map's ground: every other content child draws over them.
  t->SetAsFirstSibling();
  eng::Vector3 p = GetBgPosition(index);
  t->SetLocalPosition({p.x, p.y, 10});
  m_Bgs[index] = eng::Handle<eng::Transform>(t);
}

void LevelScrollMap::ShowBg(int index) {
  // The test for a filled slot keeps a tile from taking a second pool object and losing the first.
  if (index < 0 || index >= static_cast<int>(m_Bgs.size()) || m_Bgs[index]) return;
  LayBg(index);
}

void LevelScrollMap::HideBg(int index) {
  if (index < 0 || index >= static_cast<int>(m_Bgs.size())) return;
  eng::Transform* t = m_Bgs[index].get();
  if (!t) return;
  m_Bgs[index] = {};
  // The end pieces belong to no pool, so they are only switched off and wait for the next LayBg.
  if (index == 0 || index == static_cast<int>(m_Bgs.size()) - 1) t->gameObject().SetActive(false);
  else if (m_BgMidPool) m_BgMidPool->Release(t);
}

void LevelScrollMap::UpdateBgs() {
  int target = static_cast<int>(std::floor(viewCentre() / BgItemHeight));
  // A fling can cross several tiles between two notifications: step until caught up, so
  // the tiles around the centre are always laid out.
  while (target != m_CurrentBgIndex) {
    // Keeps three tiles around the centre: going from 4 to 3, tile 5 is dropped and tile 2 added,
    // which leaves 2, 3 and 4.
    if (target < m_CurrentBgIndex) {
      HideBg(m_CurrentBgIndex + 1);
      ShowBg(m_CurrentBgIndex - 2);
      --m_CurrentBgIndex;
    } else {
      HideBg(m_CurrentBgIndex - 1);
      ShowBg(m_CurrentBgIndex + 2);
      ++m_CurrentBgIndex;
    }
  }
}

// ---- clouds, fog and the pointer ----

void LevelScrollMap::InitCloud() {
  eng::Vector3 view = ViewPosition();
  float h = viewHeight();
  m_cloudController->Start(view, h);
  // A chapter not reached yet counts from its first level.
  int i = std::max(0, m_MapInfo.GetIndex(LevelData::instance()->currentLevel.value()) + 20);
  // Fog begins 20 levels past the current one: from index 7 it starts at point 27. If the chapter
  // has no such point it starts at the content's top, where FogController still makes one band.
  float start = i < static_cast<int>(m_Points.size()) ? m_Points[i].y : m_Layout.height();
  m_fogController->Start(view, h, start);
  KeepPointerOnTop();
}

void LevelScrollMap::UpdateCloud() {
  eng::Vector3 view = ViewPosition();
  m_cloudController->OnViewScroll(view);
  m_fogController->OnViewScroll(view);
  // Sync may have brought in clouds or fog that share the pointer's parent, so the pointer is
  // checked after both.
  KeepPointerOnTop();
}

void LevelScrollMap::KeepPointerOnTop() {
  eng::Transform* content = m_Content.get();
  if (!content || !m_pointer) return;
  // Leaves the sibling order alone on the many scroll notifications where the pin is already last.
  if (m_pointer->GetSiblingIndex() == content->childCount() - 1) return;
  // The ring lies under the pin.
  if (m_pointerWave) m_pointerWave->SetAsLastSibling();
  m_pointer->SetAsLastSibling();
}

void LevelScrollMap::SetPointerPosition(int index) {
  eng::Vector3 p = GetPointPosition(index);
  if (m_pointer) m_pointer->SetLocalPosition(p);
  // The ring takes the point's x and y but keeps its own depth.
  if (m_pointerWave) m_pointerWave->SetLocalPosition({p.x, p.y, m_pointerWave->localPosition().z});
}

void LevelScrollMap::DoPointerMove(int fromIndex, int toIndex, bool hasGift, eng::Action<> onMoveEnd) {
  eng::Transform* pointer = m_pointer.get();
  if (!pointer) {
    // The callback still runs without a pointer, so whatever the caller has queued behind the move
    // goes on.
    if (onMoveEnd) onMoveEnd();
    return;
  }
  // The node points, not the nodes: a node scrolled out of the window has the same place.
  pointer->SetLocalPosition(GetPointPosition(fromIndex));
  eng::Vector3 to = GetPointPosition(toIndex);
  // With a gift the pin stops 100 above the node's point; the ring goes to the point itself once
  // the pin has landed.
  eng::Vector3 target = hasGift ? eng::Vector3{to.x, to.y + 100, to.z} : to;
  // The tween's end may come after the ring is gone, so the callback holds a handle and tests it
  // instead of keeping a raw pointer.
  eng::Handle<eng::Transform> wave = m_pointerWave;
  eng::DOLocalMove(*pointer, target, 0.5f)->OnComplete([wave, to, onMoveEnd = std::move(onMoveEnd)] {
    if (eng::Transform* w = wave.get()) w->SetLocalPosition({to.x, to.y, w->localPosition().z});
    if (onMoveEnd) onMoveEnd();
  });
}

void LevelScrollMap::DoLevelOpen(int index, eng::Action<> callback) {
  // As in DoPointerMove, the callback runs at once when there is nothing to play.
  if (!m_NextLevelEffect || !m_NextLevelEffect->transform()) {
    if (callback) callback();
    return;
  }
  eng::Transform* effect = m_NextLevelEffect->transform();
  eng::Vector3 p = GetPointPosition(index);
  effect->SetLocalPosition({p.x, p.y + 20, p.z});
  eng::Handle<eng::Transform> handle(effect);
  // Set before the effect is switched on, so its end cannot come without a callback in place. The
  // callback hides the effect first, which leaves it ready for another DoLevelOpen, and then
  // informs the caller.
  m_NextLevelEffect->SetEndCallback([handle, callback = std::move(callback)] {
    if (eng::Transform* t = handle.get()) t->gameObject().SetActive(false);
    if (callback) callback();
  });
  // Drawn over everything in the content for now; the next KeepPointerOnTop call lifts the ring
  // and pin above it again.
  effect->SetAsLastSibling();
  effect->gameObject().SetActive(true);
}

}  // namespace Game
