/*
 * Feeds the achievement rows to the list view from a borrowed vector. OnElementBind creates a row
 * object for a node, and OnElementUpdate later fills it with the record at an index. Until SetData
 * supplies a vector the list counts as empty.
 */
#pragma once
// The achievements list over the achievement data's own list (not a copy).
#include <memory>
#include <vector>

#include "data/player/AchievementInfo.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/panels/AchievementItem.h"

namespace Game {

class AchievementListAdapter : public Framework::UIListAdapter<AchievementItem> {
 public:
  void SetData(std::vector<AchievementInfo>* list) { m_Data = list; }
  int GetElementCount() override { return m_Data ? static_cast<int>(m_Data->size()) : 0; }
  void OnElementUpdate(int index, AchievementItem& item) override {
    // Hands out a reference into the vector, which the row keeps as a pointer; growing the vector
    // could move the records and leave it dangling.
    if (index >= 0 && index < GetElementCount()) item.SetData((*m_Data)[static_cast<size_t>(index)]);
  }
  void OnElementRepaint(int, AchievementItem&) override {}
  std::unique_ptr<AchievementItem> OnElementBind(eng::RectTransform* node) override {
    auto item = std::make_unique<AchievementItem>();
    item->Init(node);
    return item;
  }

 private:
  std::vector<AchievementInfo>* m_Data = nullptr;
};

}  // namespace Game
