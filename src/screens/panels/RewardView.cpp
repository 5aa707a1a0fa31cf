/*
 * Shows a list of rewards as pooled cells in a centred grid and works through further lists one at
 * a time. OnShow takes the list and callback from the bundle, and OnHide returns the cells to the
 * pool, runs the callback and posts ShowNext if bundles are waiting. ShowNext shows one bundle,
 * whose own hide then posts the next.
 */
#include "screens/panels/RewardView.h"

#include <any>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseObject.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/UISound.h"

namespace Game {

GAME_REGISTER_VIEW(RewardView);
ENG_REGISTER_VIEW_BINDINGS(RewardView, "Prefab/View/RewardView", RewardView::kBindings);

// Needs n of at least 1. Rows fill from the left, and a short last row is not centred. For i = 7,
// n = 8, w = 100, h = 120 there are 6 columns and 2 rows; the cell is in row 1, column 1, at x =
// 100 - 250 = -150 and y = 60 - 120 = -60.
eng::Vector3 RewardView::CellPosition(int i, int n, float w, float h) {
  int c = n > 5 ? kMaxColumns : n;
  int r = (n + c - 1) / c;
  int k = i / c;
  int j = i - c * k;
  return {w * j - w * (c - 1) / 2.0f, h * (r - 1) / 2.0f - h * k, 0};
}

void RewardView::OnInit() {
  m_Pool = std::make_unique<Framework::TfObjectPool<RewardItem>>(BindNode("Content/Item"));
  Bind<eng::Button>("BtnEmpty")->onClick.AddListener(ENG_METHOD(this, OnClickEmpty));
}

void RewardView::OnShow() {
  m_Shown = bundle;
  m_Callback = bundle ? bundle->callback : eng::Action<>();
  // The pointer form of any_cast gives null for a wrong type instead of throwing. The result
  // points into the bundle, so it is valid only while m_Shown holds that bundle.
  m_RewardInfos = bundle ? std::any_cast<std::vector<RewardInfo>>(&bundle->objectValue) : nullptr;
  if (!m_RewardInfos || m_RewardInfos->empty()) {
    if (!m_RewardInfos) eng::Log::Warning("RewardView shown without a list of rewards");
    Hide();
    return;
  }
  for (const RewardInfo& reward : *m_RewardInfos) {
    RewardItem* item = m_Pool->Get();
    if (!item) continue;
    item->SetData(reward);
    m_RewardItems.push_back(item);
  }
  LayoutCells(m_RewardItems);
  UISound::Play("Audio/reward");
}

void RewardView::LayoutCells(const std::vector<RewardItem*>& cells) {
  if (cells.empty()) return;
  auto* first = dynamic_cast<eng::RectTransform*>(cells.front()->transform());
  if (!first) return;
  float w = first->rect().width, h = first->rect().height;
  int n = static_cast<int>(cells.size());
  for (int i = 0; i < n; ++i)
    if (eng::Transform* t = cells[static_cast<size_t>(i)]->transform()) t->SetLocalPosition(CellPosition(i, n, w, h));
}

void RewardView::OnShowAgain(Framework::BundlePtr next) { m_Queue.push_back(std::move(next)); }

void RewardView::OnHide() {
  for (RewardItem* item : m_RewardItems) m_Pool->Release(item);
  m_RewardItems.clear();
  m_RewardInfos = nullptr;
  m_Shown.reset();
  // Moved out before the call: a callback that opens this overlay again sets a new m_Callback,
  // which clearing afterwards would lose.
  eng::Action<> callback = std::move(m_Callback);
  m_Callback = nullptr;
  if (callback) callback();
  if (!m_Queue.empty())
    Framework::BaseObject::Post(eng::Action<>(
        [this, alive = std::weak_ptr<int>(m_alive)] {
          if (!alive.expired()) ShowNext();
        },
        "ShowNextReward"));
}

// A frame after the close, never inside it: the hide may be the view's unloading.
void RewardView::ShowNext() {
  // The callback may have opened the overlay itself; the queue then waits for that one.
  if (m_Queue.empty() || !Framework::UIManager::HasInstance() || Framework::UIManager::instance()->IsViewActive(name))
    return;
  Framework::BundlePtr next = std::move(m_Queue.front());
  // Removed before Show, because an empty list hides at once and OnHide then looks at the queue
  // again.
  m_Queue.pop_front();
  Framework::UIManager::instance()->Show(name, std::move(next));
}

}  // namespace Game
