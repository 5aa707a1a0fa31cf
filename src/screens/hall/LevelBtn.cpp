/*
 * Finds the parts of the three faces under the button's root and switches between them by
 * activating one node and deactivating the others. The face is not stored: face() reads it back
 * from the nodes.
 */
#include "screens/hall/LevelBtn.h"

#include "engine/core/GameObject.h"

namespace Game {

namespace {
// Gives null when the root, the path or the component is missing, so a template may lack parts.
template <class T>
T* Find(eng::Transform* root, const char* path) {
  eng::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}
eng::GameObject* FindObject(eng::Transform* root, const char* path) {
  eng::Transform* t = root ? root->Find(path) : nullptr;
  return t ? &t->gameObject() : nullptr;
}
void Show(const eng::Handle<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void LevelBtn::OnInit() {
  TipsBtn::OnInit();
  eng::Transform* root = transform();
  m_TextEnergy = eng::Handle<eng::Text>(Find<eng::Text>(root, "Normal/TextEnergy"));
  m_TextUnlockCount = eng::Handle<eng::Text>(Find<eng::Text>(root, "Unlock/TextCount"));
  m_ImageUnlockIcon = eng::Handle<eng::Image>(Find<eng::Image>(root, "Unlock/Icon"));
  m_ObjLock = eng::Handle<eng::GameObject>(FindObject(root, "Lock"));
  m_ObjNormal = eng::Handle<eng::GameObject>(FindObject(root, "Normal"));
  m_ObjUnlock = eng::Handle<eng::GameObject>(FindObject(root, "Unlock"));
}

void LevelBtn::SetFace(Face face) {
  Show(m_ObjNormal, face == Face::Normal);
  Show(m_ObjUnlock, face == Face::Unlock);
  Show(m_ObjLock, face == Face::Lock);
}

// Lock is tested before Unlock, so it wins if both nodes are active, for instance before the first
// SetFace.
LevelBtn::Face LevelBtn::face() const {
  if (m_ObjLock && m_ObjLock->activeSelf()) return Face::Lock;
  if (m_ObjUnlock && m_ObjUnlock->activeSelf()) return Face::Unlock;
  return Face::Normal;
}

}  // namespace Game
