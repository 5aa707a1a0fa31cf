/*
 * Binds a view to its scene node and runs its per-frame actions. Init must come first: node
 * lookups start from the transform it stores, and the update adapter is added to the object it
 * stores. Show and Hide only forward to UIManager. The first AddUpdate or RemoveUpdate creates the
 * action list and points the adapter's update at UpdateStep, and the destructor clears that
 * callback. Two flags shared by RemoveUpdate and UpdateStep let actions change the list while it
 * is being walked.
 */
#include "framework/ui/UIView.h"

#include "framework/core/TypeName.h"
#include "framework/ui/UIManager.h"

namespace Game::Framework {

UIView::~UIView() {
  // The node may outlive this object until the end of the frame.
  if (UpdateAdapter* host = m_UpdateAdapter.get()) host->update = nullptr;
}

void UIView::Init(eng::RectTransform* trans) {
  UIManager* manager = UIManager::instance();
  // A null trans gives a null parent and so takes the same throw as a misplaced node, before any
  // handle is set.
  eng::Transform* parent = trans ? trans->parent() : nullptr;
  if (!parent || (parent != manager->viewRoot() && parent != manager->viewRootMenu()))
    throw ViewBindError(TypeName::ShortOf(typeid(*this)) + " not view transform");
  // Both handles must be set before OnInit, whose Bind calls search from transform().
  m_RectTransform = eng::Handle<eng::RectTransform>(trans);
  m_SceneObject = eng::Handle<eng::GameObject>(&trans->gameObject());
  OnInit();
}

void UIView::Show(BundlePtr b) { UIManager::instance()->OnViewShow(this, std::move(b)); }

void UIView::Hide() { UIManager::instance()->OnViewHide(this, nullptr); }

eng::Transform* UIView::FindRequired(std::string_view path) const {
  eng::Transform* node = transform() ? transform()->Find(path) : nullptr;
  if (!node) throw ViewBindError(name + ": no node at " + std::string(path));
  return node;
}

eng::RectTransform* UIView::BindNode(std::string_view path) const {
  // Unlike FindRequired, a missing node or one that is not a RectTransform gives null here, so
  // callers must check.
  return transform() ? dynamic_cast<eng::RectTransform*>(transform()->Find(path)) : nullptr;
}

UpdateAdapter* UIView::updateAdapter() {
  if (!m_UpdateAdapter && sceneObject())
    m_UpdateAdapter = eng::Handle<UpdateAdapter>(sceneObject()->GetOrAddComponent<UpdateAdapter>());
  return m_UpdateAdapter.get();
}

void UIView::EnsureUpdateList() {
  if (m_UpdateActions) return;
  if (UpdateAdapter* host = updateAdapter()) host->update = ENG_METHOD(this, UpdateStep);
  m_UpdateActions = std::make_unique<std::vector<eng::Action<>>>();
}

void UIView::AddUpdate(eng::Action<> action) {
  EnsureUpdateList();
  if (!action) return;
  for (const auto& a : *m_UpdateActions)
    if (a == action) return;
  m_UpdateActions->push_back(std::move(action));
}

void UIView::RemoveUpdate(const eng::Action<>& action) {
  EnsureUpdateList();
  for (auto& a : *m_UpdateActions) {
    if (a && a == action) {
      // During the step the slot is emptied, not erased, so the walk skips no neighbour.
      if (m_inUpdate) {
        a = nullptr;
        m_removedDuringUpdate = true;
      } else {
        // The element's address minus data() is its index. Erasing ends the loop at once because
        // it invalidates the iterators, and one match is enough since AddUpdate refuses
        // duplicates.
        m_UpdateActions->erase(m_UpdateActions->begin() + (&a - m_UpdateActions->data()));
      }
      return;
    }
  }
}

size_t UIView::updateCount() const {
  if (!m_UpdateActions) return 0;
  size_t n = 0;
  for (const auto& a : *m_UpdateActions) n += a ? 1 : 0;
  return n;
}

void UIView::UpdateStep() {
  if (!m_UpdateActions) return;
  m_inUpdate = true;
  // The length is read again before each call: actions added meanwhile run this frame.
  for (size_t i = 0; i < m_UpdateActions->size(); ++i) {
    // Call a copy: the action may add others and reallocate the vector, or remove itself and empty
    // this slot. With A, B, C where A removes B, slot 1 becomes empty, C still runs from slot 2,
    // and the list shrinks to A, C afterwards.
    eng::Action<> a = (*m_UpdateActions)[i];
    if (a) a();
  }
  m_inUpdate = false;
  if (m_removedDuringUpdate) {
    std::erase_if(*m_UpdateActions, [](const eng::Action<>& a) { return !a; });
    m_removedDuringUpdate = false;
  }
}

eng::RoutineHandle UIView::StartCoroutine(eng::Routine routine) {
  UpdateAdapter* host = updateAdapter();
  return host ? host->StartCoroutine(std::move(routine)) : eng::RoutineHandle{};
}

void UIView::StopCoroutine(const eng::RoutineHandle& routine) {
  if (UpdateAdapter* host = updateAdapter()) host->StopCoroutine(routine);
}

void UIView::StopAllCoroutines() {
  if (UpdateAdapter* host = updateAdapter()) host->StopAllCoroutines();
}

}  // namespace Game::Framework
