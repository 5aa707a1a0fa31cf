/*
 * Points the player at one control of another view. OnShow resolves the guide's record, the view
 * that owns the control and the control itself, then places the mask, hand, text and close area
 * around it. A guide whose record or target is not found is hidden at once, which still runs the
 * callback because OnHide does that. The guide type decides whether the close button covers the
 * control alone or the whole view.
 */
#include "screens/guide/GuideView.h"

#include "data/system/GuideSystem.h"
#include "data/system/GuideType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"
#include "screens/guide/GuideTarget.h"

namespace Game {

GAME_REGISTER_VIEW(GuideView);
ENG_REGISTER_VIEW_BINDINGS(GuideView, "Prefab/View/GuideView", GuideView::kBindings);

void GuideView::OnInit() {
  m_TransHand = eng::Handle<eng::RectTransform>(BindNode("Hand"));
  m_BtnClose = eng::Handle<eng::Button>(Bind<eng::Button>("BtnClose"));
  m_RectBtnClose = eng::Handle<eng::RectTransform>(BindNode("BtnClose"));
  m_UIPassMouseEvent = eng::Handle<Framework::UIPassMouseEvent>(Bind<Framework::UIPassMouseEvent>("BtnClose"));
  m_RectMask = eng::Handle<eng::RectTransform>(BindNode("Mask"));
  m_RectContent = eng::Handle<eng::RectTransform>(BindNode("Content"));
  m_TextGuide = eng::Handle<eng::Text>(Bind<eng::Text>("Content/Text"));
  m_CtrlMask = eng::Handle<Framework::UIController>(Bind<Framework::UIController>("CtrlMask"));
  m_CtrlHand = eng::Handle<Framework::UIController>(Bind<Framework::UIController>("CtrlHand"));
  m_BtnClose->onClick.AddListener(ENG_METHOD(this, OnClickClose));
}

void GuideView::OnShow() {
  m_EndCallback = bundle ? bundle->callback : eng::Action<>();
  const GuideInfo* info = bundle ? GuideSystem::instance()->GetGuideInfo(bundle->intValue) : nullptr;
  if (!info) {
    Hide();
    return;
  }
  // The path is relative to the owning view's root; a missing view, a missing node and a node
  // without a RectTransform all end in the warning below.
  Framework::UIView* owner = Framework::UIManager::instance()->FindView(info->view);
  eng::Transform* node = owner && owner->transform() ? owner->transform()->Find(info->guidePath) : nullptr;
  auto* target = dynamic_cast<eng::RectTransform*>(node);
  if (!target) {
    eng::Log::Warning("guide " + std::to_string(info->id) + ": no target " + info->view + "/" + info->guidePath);
    Hide();
    return;
  }
  m_CtrlMask->SetIndex(info->mask);
  m_CtrlHand->SetIndex(1);
  eng::Vector3 at = GuideTarget::UiPoint(*target);
  m_RectMask->SetPosition(at);
  m_TransHand->SetPosition(at);
  // Needs the hand in place first, since the flip depends on its local position.
  FaceHandInward();
  eng::Vector2 size = target->rect().size();
  m_RectMask->SetSizeDelta(size);
  m_RectContent->SetLocalPosition({0, info->textPosY, 0});
  m_TextGuide->SetText(Framework::I18n::GetValue(info->text));
  if (info->type == GuideType::Pass) {
    m_UIPassMouseEvent->SetEnabled(true);
    m_RectBtnClose->SetSizeDelta(size);
    m_RectBtnClose->SetPosition(at);
  } else {
    m_UIPassMouseEvent->SetEnabled(false);
    m_RectBtnClose->SetSizeDelta(rectTransform()->rect().size());
    m_RectBtnClose->SetLocalPosition({0, 0, 0});
  }
}

// Mirrors the hand on an axis where it would stick out past the right or bottom edge, measured
// from the view's centre. In a view 1000 wide the right edge is 500: a hand 100 wide at x 450
// reaches 550 and gets scale.x -1, while at x 300 it gets 1.
void GuideView::FaceHandInward() {
  eng::Vector2 view = rectTransform()->rect().size();
  eng::Vector3 p = m_TransHand->localPosition();
  eng::Vector2 hand = m_TransHand->rect().size();
  eng::Vector3 scale = m_TransHand->localScale();
  scale.x = view.x * 0.5f < p.x + hand.x ? -1.0f : 1.0f;
  // A height of 2000 puts the bottom edge at -1000, so a hand 100 tall at y -950 reaches -1050 and
  // is flipped.
  scale.y = -view.y * 0.5f > p.y - hand.y ? -1.0f : 1.0f;
  m_TransHand->SetLocalScale(scale);
}

void GuideView::SetGiftPosition(eng::Vector3 position) {
  m_RectBtnClose->SetPosition(position);
  if (m_TransHand) m_TransHand->SetPosition({position.x, position.y - 1, position.z});
}

void GuideView::OnHide() {
  // Cleared before the call: the callback may ask for the next guide at once.
  eng::Action<> done = std::move(m_EndCallback);
  m_EndCallback = {};
  if (done) done();
}

}  // namespace Game
