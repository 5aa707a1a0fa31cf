/*
 * Runs an in-level tutorial overlay from binding its nodes to handing control back. OnShow takes
 * the callback and guide id from the bundle, looks the guide up, and sets the mask, hint type and
 * text from it. While shown, the view listens for drag events, which move the rebound hand, and
 * for language changes, which redraw the text. OnHide and the destructor both go through
 * StopListening, where m_listening tells whether there is anything to undo.
 */
#include "screens/guide/GuideLevelView.h"

#include "data/system/GuideSystem.h"
#include "engine/core/GameObject.h"
#include "framework/event/EventManager.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/ViewFactory.h"
#include "screens/guide/GuideTarget.h"

namespace Game {

GAME_REGISTER_VIEW(GuideLevelView);
ENG_REGISTER_VIEW_BINDINGS(GuideLevelView, "Prefab/View/GuideLevelView", GuideLevelView::kBindings);

// Covers a view destroyed while still shown, since the event manager and the language signal hold
// callbacks to it.
GuideLevelView::~GuideLevelView() { StopListening(); }

void GuideLevelView::OnInit() {
  m_TransHand = eng::Handle<eng::RectTransform>(BindNode("Hand"));
  m_TransRebound = eng::Handle<eng::RectTransform>(BindNode("Rebound"));
  m_TransReboundHand = eng::Handle<eng::RectTransform>(BindNode("Rebound/Hand"));
  m_RectMask = eng::Handle<eng::RectTransform>(BindNode("Mask"));
  m_TransDragHand = eng::Handle<eng::RectTransform>(BindNode("DragSign"));
  m_BtnClose = eng::Handle<eng::Button>(Bind<eng::Button>("BtnClose"));
  m_TextGuide = eng::Handle<eng::Text>(Bind<eng::Text>("Content/Text"));
  m_CtrlType = eng::Handle<Framework::UIController>(Bind<Framework::UIController>("CtrlType"));
  m_CtrlMask = eng::Handle<Framework::UIController>(Bind<Framework::UIController>("CtrlMask"));
  m_BtnClose->onClick.AddListener(ENG_METHOD(this, OnClickClose));
}

void GuideLevelView::OnShow() {
  // A second show without a hide would otherwise register the same handlers twice.
  StopListening();
  Framework::EventManager::instance()->Register<Event::SimulateDragEvent>(ENG_METHOD(this, OnSimulateDrag));
  m_listening = true;
  // Taken before the guide is looked up, so that an unknown id, which hides the view at once,
  // still runs the callback.
  m_EndCallback = bundle ? bundle->callback : eng::Action<>();
  const GuideLevelInfo* info = bundle ? GuideSystem::instance()->GetGuideLevelInfo(bundle->intValue) : nullptr;
  if (!info) {
    Hide();
    return;
  }
  m_CtrlMask->SetIndex(info->mask);
  m_CtrlType->SetIndex(info->type);
  m_RectMask->SetSizeDelta({info->size, info->size});
  eng::GameObject* target = info->guidePath.empty() ? nullptr : eng::GameObject::Find(info->guidePath);
  if (target) m_RectMask->SetPosition(GuideTarget::UiPoint(target->transform()));
  else m_RectMask->SetLocalPosition({0, 0, 0});
  m_TextKey = info->text;
  OnLanguageUpdate();
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, OnLanguageUpdate));
}

void GuideLevelView::OnLanguageUpdate() { m_TextGuide->SetText(Framework::I18n::GetValue(m_TextKey)); }

void GuideLevelView::OnSimulateDrag(const Event::SimulateDragEvent& e) {
  if (m_TransReboundHand) m_TransReboundHand->SetPosition(GuideTarget::UiPointOfWorld(e.position));
}

void GuideLevelView::SetHandPosition(eng::Vector3 position) {
  m_BtnClose->transform().SetPosition(position);
  if (m_TransHand) m_TransHand->SetPosition({position.x, position.y - 1, position.z});
}

void GuideLevelView::StopListening() {
  if (!m_listening) return;
  m_listening = false;
  Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate));
  // The event manager may be gone before this view is destroyed, so its presence is tested first.
  if (Framework::EventManager::HasInstance())
    Framework::EventManager::instance()->UnRegister<Event::SimulateDragEvent>(ENG_METHOD(this, OnSimulateDrag));
}

void GuideLevelView::OnHide() {
  StopListening();
  // Moved out and cleared first, so a callback that shows this view again can set a new one.
  eng::Action<> done = std::move(m_EndCallback);
  m_EndCallback = {};
  if (done) done();
}

}  // namespace Game
