/*
 * Builds the accordion from numbered nodes, pairing each ItemDetail panel with the Item heading of
 * the same number. A tap goes through Toggle to SetOpen, which sets panel and heading together.
 * IsOpen reads the panel's own active flag, so no second record can drift from it.
 */
#include "screens/hall/RuleView.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "framework/ui/ViewFactory.h"

namespace Game::UI::Rule {

GAME_REGISTER_VIEW(RuleView);
ENG_REGISTER_VIEW_BINDINGS(RuleView, "Prefab/View/RuleView", RuleView::kBindings);

namespace {
constexpr const char* kList = "Content/ScrollView/Viewport/Content/";
}

void RuleView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  for (int k = 0; k < kSections; ++k) {
    eng::Transform* detail = BindNode(std::string(kList) + "ItemDetail" + std::to_string(k));
    // A missing panel still takes its place in the list, so that k means the same section in both
    // lists.
    m_ObjDetailList.emplace_back(detail ? &detail->gameObject() : nullptr);
    auto heading = std::make_unique<RuleItem>();
    heading->Init(BindNode(std::string(kList) + "Item" + std::to_string(k)));
    if (eng::Button* b = heading->btn()) b->onClick.AddListener(eng::Action<>([this, k] { Toggle(k); }, "Toggle"));
    m_ListItem.push_back(std::move(heading));
  }
}

void RuleView::OnShow() {
  // Also closes whatever was left open at the last showing.
  for (int k = 0; k < kSections; ++k) SetOpen(k, k == 0);
}

bool RuleView::IsOpen(int k) const {
  const auto& panel = m_ObjDetailList.at(static_cast<size_t>(k));
  return panel && panel->activeSelf();
}

void RuleView::Toggle(int k) { SetOpen(k, !IsOpen(k)); }

void RuleView::SetOpen(int k, bool open) {
  if (const auto& panel = m_ObjDetailList.at(static_cast<size_t>(k))) panel->SetActive(open);
  item(k)->SetSelect(open);
}

}  // namespace Game::UI::Rule
