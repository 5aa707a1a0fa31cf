#pragma once
// The scroll area of the level map: one chapter's background tiles stacked from the bottom
// up, a node per level on the tiles' node points, gift boxes beside nodes, the level
// pointer, and the clouds and fog. Only the three tiles around the view centre and the
// nodes near the viewport exist; both are pooled and recycled as the player scrolls.
#include <memory>
#include <vector>

#include "data/player/MapInfo.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/MonoAdapterObject.h"
#include "framework/event/GiftStoreEvent.h"
#include "framework/event/GiftUpgradeEvent.h"
#include "framework/pool/TfObjectPool.h"
#include "framework/pool/TransformPool.h"
#include "screens/map/CloudController.h"
#include "screens/map/FogController.h"
#include "screens/map/LevelGiftItem.h"
#include "screens/map/LevelItem.h"
#include "screens/map/MapLayout.h"

namespace Game {

class AnimationEffect;

class LevelScrollMap : public Framework::MonoAdapterObject {
 public:
  static constexpr float BgItemHeight = MapLayout::BgItemHeight;
  // Gift boxes stand this far left of their node.
  static constexpr float kGiftOffsetX = -88;

  LevelScrollMap();
  ~LevelScrollMap() override;

  void OnShow();
  void OnHide();
  // Builds the shown chapter (MapData's current one) from the loaded backgrounds.
  void LoadMaps();
  void Release();

  void SetPosition(int index);
  void SetPosition(eng::Vector3 localPosition);
  // The stored position, held inside the chapter.
  void SetLastPosition();
  void SaveContentPosition() const;

  eng::Vector3 GetPointPosition(int index) const { return m_Layout.GetPointPosition(index); }
  eng::Vector3 GetBgPosition(int index) const { return MapLayout::GetBgPosition(index); }
  LevelItem* GetLevelItem(int level) const;
  std::vector<eng::Transform*> GetStarPosList(int level) const;
  void UpdateLevelItem(int level);

  void SetPointerPosition(int index);
  void DoPointerMove(int fromIndex, int toIndex, bool hasGift, eng::Action<> onMoveEnd);
  void DoLevelOpen(int index, eng::Action<> callback);
  // A node's tap: the start dialog with enough lives, the sale shop otherwise.
  void OnLevelChoose(int level);

  // What the map shows now, for the screen and for tests.
  const MapInfo& mapInfo() const { return m_MapInfo; }
  const MapLayout& layout() const { return m_Layout; }
  eng::ScrollRect* scrollRect() const { return m_ScrollRect.get(); }
  eng::RectTransform* content() const { return m_Content.get(); }
  eng::Transform* pointer() const { return m_pointer.get(); }
  eng::Transform* pointerWave() const { return m_pointerWave.get(); }
  eng::Transform* tile(int index) const;
  LevelGiftItem* GetGiftItem(int level) const;
  int currentBgIndex() const { return m_CurrentBgIndex; }
  float viewHeight() const;
  float viewCentre() const;
  CloudController* clouds() const { return m_cloudController.get(); }
  FogController* fog() const { return m_fogController.get(); }
  // The index of a level of the shown chapter, held to its first and last node.
  int ClampedIndex(int level) const;

 protected:
  void OnInit() override;

 private:
  void OnScroll(eng::Vector2 value);
  void Refresh();
  void UpdateLevelItems();
  void ShowLevelItem(int index);
  void HideLevelItem(int index);
  void UpdateGiftItem(int index);
  void ReleaseGiftItem(int index);
  void OnGiftChoose(int level);
  void OnGiftStore(const Event::GiftStoreEvent& e);
  void OnGiftUpgrade(const Event::GiftUpgradeEvent& e);
  void InitBgs();
  void UpdateBgs();
  void LayBg(int index);
  void ShowBg(int index);
  void HideBg(int index);
  void InitCloud();
  void UpdateCloud();
  eng::Vector3 ViewPosition() const;
  // Nodes and boxes go above the tiles and below the clouds, fog and pointer.
  void PlaceAmongNodes(eng::Transform* t) const;
  void KeepPointerOnTop();
  int IndexOfLevel(int level) const { return level - m_MapInfo.startLevel; }

  eng::Handle<eng::ScrollRect> m_ScrollRect;
  eng::Handle<eng::RectTransform> m_Viewport, m_Content;
  std::vector<LevelItem*> m_LevelItems;
  std::vector<LevelGiftItem*> m_LevelGiftItems;
  std::unique_ptr<Framework::TfObjectPool<LevelItem>> m_LevelItemPool;
  std::unique_ptr<Framework::TfObjectPool<LevelGiftItem>> m_LevelGiftItemPool;
  eng::Handle<eng::Transform> m_pointer, m_pointerWave;
  eng::Handle<eng::Transform> m_NodeAnchor;  // the hidden cloud template: nodes go just below it
  std::unique_ptr<AnimationEffect> m_NextLevelEffect;
  std::unique_ptr<CloudController> m_cloudController;
  std::unique_ptr<FogController> m_fogController;
  eng::Handle<eng::Transform> m_BgStart, m_BgEnd, m_BgMid;
  std::unique_ptr<Framework::TransformPool> m_BgMidPool;
  std::vector<eng::Handle<eng::Transform>> m_Bgs;
  int m_CurrentBgIndex = 0;
  MapInfo m_MapInfo;
  MapLayout m_Layout;
  std::vector<eng::Vector3> m_Points;  // the position of every chapter index
};

}  // namespace Game
