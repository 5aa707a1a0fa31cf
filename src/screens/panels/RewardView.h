#pragma once
// The reward overlay: a grid of reward cells over the current screen, closed by a tap
// anywhere, with an optional callback run once on close. Rewards granted while it is open
// wait and show, each with its own callback, a frame after the current ones close; a list that is
// empty or missing shows nothing and still runs its callback.
#include <deque>
#include <memory>
#include <vector>

#include "data/player/RewardInfo.h"
#include "engine/core/Delegate.h"
#include "engine/templates/ViewBindings.h"
#include "framework/pool/TfObjectPool.h"
#include "framework/ui/UIView.h"
#include "screens/panels/RewardItem.h"

namespace Game {

class RewardView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"BtnEmpty", eng::BindingKind::Component, "Button"},
      {"Content/Item/Icon", eng::BindingKind::Component, "Image"},
      {"Content/Item/TextCount", eng::BindingKind::Component, "Text"},
  };
  static constexpr int kMaxColumns = 6;

  const std::vector<RewardItem*>& rewardItems() const { return m_RewardItems; }
  size_t queued() const { return m_Queue.size(); }
  // Local position of cell i of n in a grid of cells of size (w, h), centred on the cells' parent.
  static eng::Vector3 CellPosition(int i, int n, float w, float h);
  // Places the cells on that grid, sized by the first.
  static void LayoutCells(const std::vector<RewardItem*>& cells);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnShowAgain(Framework::BundlePtr next) override;

 private:
  void OnClickEmpty() { Hide(); }
  void ShowNext();

  std::unique_ptr<Framework::TfObjectPool<RewardItem>> m_Pool;
  std::vector<RewardItem*> m_RewardItems;
  Framework::BundlePtr m_Shown;  // holds the caller's list while it is on screen
  const std::vector<RewardInfo>* m_RewardInfos = nullptr;
  eng::Action<> m_Callback;
  std::deque<Framework::BundlePtr> m_Queue;
  std::shared_ptr<int> m_alive = std::make_shared<int>();  // a delayed show may outlive the view
};

}  // namespace Game
