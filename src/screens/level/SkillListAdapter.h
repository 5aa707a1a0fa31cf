#pragma once
// The rows of the skill-bubble list: every skill-bubble row of the table, in file order.
// A row tap chooses that skill bubble for the in-level button once its level is reached;
// the row's exchange button opens the exchange screen.
#include <memory>
#include <vector>

#include "data/config/BubbleSkillConfigItem.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/level/BubbleSkillItem.h"

namespace Game {

class SkillListAdapter : public Framework::UIListAdapter<BubbleSkillItem> {
 public:
  std::vector<const cfg::BubbleSkillConfigItem*> m_Data;

  int GetElementCount() override { return static_cast<int>(m_Data.size()); }
  void OnElementRepaint(int, BubbleSkillItem&) override {}
  void OnElementUpdate(int index, BubbleSkillItem& element) override;
  std::unique_ptr<BubbleSkillItem> OnElementBind(eng::RectTransform* node) override;

  void OnChoose(int index);
  void OnExchange(int index);
};

}  // namespace Game
