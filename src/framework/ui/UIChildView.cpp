/*
 * Ties a plain object to one scene node through handles, switches that node on and off and lends
 * it coroutines. Bind fills the handles; the coroutine calls go through coroutineBehaviour, which
 * finds or adds the host component on first use.
 */
#include "framework/ui/UIChildView.h"

namespace Game::Framework {

void UIChildView::Bind(eng::RectTransform* node) {
  m_RectTransform = eng::Handle<eng::RectTransform>(node);
  m_SceneObject = node ? eng::Handle<eng::GameObject>(&node->gameObject()) : eng::Handle<eng::GameObject>();
}

void UIChildView::Show() {
  if (!transform()) return;
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
}

void UIChildView::Hide() {
  if (sceneObject() && sceneObject()->activeSelf()) sceneObject()->SetActive(false);
}

UpdateAdapter* UIChildView::coroutineBehaviour() {
  if (!m_CoroutineBehaviour && sceneObject())
    m_CoroutineBehaviour = eng::Handle<UpdateAdapter>(sceneObject()->GetOrAddComponent<UpdateAdapter>());
  return m_CoroutineBehaviour.get();
}

eng::RoutineHandle UIChildView::StartCoroutine(eng::Routine routine) {
  UpdateAdapter* host = coroutineBehaviour();
  // With no bound node there is no host, and the caller gets an empty handle.
  return host ? host->StartCoroutine(std::move(routine)) : eng::RoutineHandle{};
}

void UIChildView::StopCoroutine(const eng::RoutineHandle& routine) {
  if (UpdateAdapter* host = coroutineBehaviour()) host->StopCoroutine(routine);
}

}  // namespace Game::Framework
