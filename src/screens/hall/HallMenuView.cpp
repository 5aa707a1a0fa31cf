/*
 * Keeps the three bottom tabs, the view behind each of them and their red dots in step. The tab
 * index is the shared key of the menu items, m_Views and kTabDots. OnShow opens the info bar and
 * the chosen tab's view, attaches the red dots and starts the tutorial routine; OnClickMenu swaps
 * the views and restarts that routine. OnHide detaches the dots and stops the routine.
 */
#include "screens/hall/HallMenuView.h"

#include "data/config/RedDotType.h"
#include "data/player/LevelData.h"
#include "data/system/AchievementSystem.h"
#include "data/system/GuideSystem.h"
#include "data/system/RedDotSystem.h"
#include "engine/core/Format.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(HallMenuView);
ENG_REGISTER_VIEW_BINDINGS(HallMenuView, "Prefab/View/HallMenuView", HallMenuView::kBindings);

namespace {
using cfg::RedDotType;
using GuideId = Enum::GuideId;
// In tab order, like m_Views: entry k belongs to tab k.
constexpr RedDotType kTabDots[] = {RedDotType::Shop, RedDotType::Hall, RedDotType::Pet};

bool ViewActive(const char* name) {
  return Framework::UIManager::HasInstance() && Framework::UIManager::instance()->IsViewActive(name);
}
}  // namespace

void HallMenuView::OnInit() {
  eng::Transform* bar = BindNode("Content/MenuBottom");
  for (int k = 0; k < 3; ++k) {
    Bind<eng::Button>(eng::Format("Content/MenuBottom/Btn{0}", k));  // fails early on a broken template
    auto item = std::make_unique<MenuItem>();
    item->Init(bar->GetChild(k));
    if (eng::Button* b = item->btn())
      b->onClick.AddListener(eng::Action<>([this, k] { OnClickMenu(k); }, "OnClickMenu"));
    m_MenuItems.push_back(std::move(item));
  }
}

void HallMenuView::OnShow() {
  // A bundle must carry a tab index from 0 to 2, which is used as it is; with no bundle the hall
  // tab opens.
  m_CurrentIndex = bundle ? bundle->intValue : kHallTab;
  auto* ui = Framework::UIManager::instance();
  ui->Show(Framework::ViewConst::InfoView, nullptr);
  ui->Show(m_Views[static_cast<size_t>(m_CurrentIndex)], nullptr);
  for (int k = 0; k < 3; ++k) {
    if (k == m_CurrentIndex) menuItem(k)->SetShowState();
    else menuItem(k)->SetHideState();
  }
  RemoveRedDots();  // a show without a hide in between must not listen twice
  RedDotSystem* dots = RedDotSystem::instance();
  for (int k = 0; k < 3; ++k) dots->AddListener(kTabDots[k], menuItem(k)->tips());
  m_listening = true;
  StartGuide();
}

void HallMenuView::OnHide() {
  RemoveRedDots();
  StopGuide();
}

void HallMenuView::RemoveRedDots() {
  if (!m_listening) return;
  m_listening = false;
  if (!RedDotSystem::HasInstance()) return;
  RedDotSystem* dots = RedDotSystem::instance();
  for (int k = 0; k < 3; ++k) dots->RemoveListener(kTabDots[k], menuItem(k)->tips());
}

void HallMenuView::OnClickMenu(int k) {
  if (k == m_CurrentIndex || k < 0 || k >= 3) return;
  auto* ui = Framework::UIManager::instance();
  // m_CurrentIndex still names the old tab here, so its item and view are hidden before the index
  // moves on.
  menuItem(m_CurrentIndex)->Hide();
  ui->Hide(m_Views[static_cast<size_t>(m_CurrentIndex)]);
  m_CurrentIndex = k;
  menuItem(k)->Show();
  ui->Show(m_Views[static_cast<size_t>(k)], nullptr);
  StartGuide();
}

void HallMenuView::StartGuide() {
  // Two routines would both wait on the guide overlay and show the same guides twice.
  StopGuide();
  m_ShowRoutine = StartCoroutine(ShowGuide());
}

void HallMenuView::StopGuide() {
  if (m_ShowRoutine) StopCoroutine(m_ShowRoutine);
  m_ShowRoutine = {};
}

// Runs the first tutorial steps in order, each co_await holding back the next, and ends at once on
// the shop and pet tabs.
eng::Routine HallMenuView::ShowGuide() {
  if (m_CurrentIndex != kHallTab) co_return;
  GuideSystem* guides = GuideSystem::instance();
  // Tested first so the routine does not wait for InfoView when there is no such guide to show.
  if (guides->HasGuide(GuideId::LifeDescription)) {
    co_await eng::WaitUntil{[] { return ViewActive(Framework::ViewConst::InfoView); }};
    co_await guides->ShowGuide(GuideId::LifeDescription);
  }
  co_await guides->ShowGuide(GuideId::Pet);
  if (AchievementSystem::instance()->HasUnReceiveAchievement() && guides->HasGuide(GuideId::Achievement)) {
    co_await guides->ShowGuide(GuideId::Achievement);
    // Holds the start guide back while the achievements view is open.
    co_await eng::WaitWhile{[] { return ViewActive(Framework::ViewConst::AchievementView); }};
  }
  co_await guides->ShowGuide(GuideId::Start);
  if (LevelData::instance()->currentLevel.value() >= 2) co_await guides->ShowGuide(GuideId::HallLeftMenu);
  co_await eng::NextFrame{};
}

}  // namespace Game
