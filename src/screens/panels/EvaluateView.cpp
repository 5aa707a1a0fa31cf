/*
 * Runs the rating dialog. Init wires the two buttons and the cells of the star row, keeping the
 * first child of a cell as its lit mark. A tap goes through OnStarClick, which switches the marks;
 * the tapped rating lives only in their active state, which StarsShown reads back.
 */
#include "screens/panels/EvaluateView.h"

#include "engine/ui/Button.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "services/device/NativeUtility.h"

namespace Game {

GAME_REGISTER_VIEW(EvaluateView);
ENG_REGISTER_VIEW_BINDINGS(EvaluateView, "Prefab/View/EvaluateView", EvaluateView::kBindings);

void EvaluateView::OnInit() {
  Bind<eng::Button>("Content/BtnStart")->onClick.AddListener(ENG_METHOD(this, OnBtnStartClick));
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  if (eng::RectTransform* stars = BindNode("Content/Stars")) {
    for (int i = 0; i < stars->childCount(); ++i) {
      eng::Transform* cell = stars->GetChild(i);
      if (auto* button = cell->gameObject().GetComponent<eng::Button>())
        button->onClick.AddListener(eng::Action<>([this, i] { OnStarClick(i); }, "OnStarClick"));
      // A cell without a child still adds an empty handle, so positions in m_Stars match the cell
      // index the click handler captured.
      m_Stars.emplace_back(cell->childCount() > 0 ? &cell->GetChild(0)->gameObject() : nullptr);
    }
  }
}

void EvaluateView::OnShow() { Framework::UITween::ScaleIn(this); }

void EvaluateView::OnStarClick(int index) {
  // Tapping index 2 of five lights 0 to 2 and turns off 3 and 4, so a lower tap also lowers the
  // rating.
  for (int j = 0; j < static_cast<int>(m_Stars.size()); ++j)
    if (eng::GameObject* star = m_Stars[j].get()) star->SetActive(j <= index);
}

std::vector<bool> EvaluateView::StarsShown() const {
  std::vector<bool> out;
  for (const auto& s : m_Stars) out.push_back(s && s->activeSelf());
  return out;
}

void EvaluateView::OnBtnStartClick() {
  Hide();
  NativeUtility::OpenStore(kPackageName);
}

}  // namespace Game
