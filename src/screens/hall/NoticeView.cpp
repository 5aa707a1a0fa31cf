/*
 * Wires the close and rule buttons once at init, then scales the view in and fills its text on
 * each show.
 */
#include "screens/hall/NoticeView.h"

#include "engine/ui/Button.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(NoticeView);
ENG_REGISTER_VIEW_BINDINGS(NoticeView, "Prefab/View/NoticeView", NoticeView::kBindings);

void NoticeView::OnInit() {
  m_Text = eng::Handle<eng::Text>(Bind<eng::Text>("Content/Text"));
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  Bind<eng::Button>("Content/BtnRule")
      ->onClick.AddListener(eng::Action<>(
          [] { Framework::UIManager::instance()->Show(Framework::ViewConst::RuleView, nullptr); }, "ShowRule"));
}

void NoticeView::OnShow() {
  Framework::UITween::ScaleIn(this, Framework::UITween::kDuration, nullptr);
  // Looked up at each show instead of in OnInit, so a language changed while the view was hidden
  // is picked up.
  m_Text->SetText(Framework::I18n::GetValue(kNoticeKey));
}

}  // namespace Game
