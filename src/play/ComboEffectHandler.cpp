#include "play/ComboEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/render/TextMesh.h"
#include "play/EffectTimeline.h"
#include "play/LevelScope.h"

namespace Game {

ComboEffectHandler::ComboEffectHandler(eng::Transform* t) : m_transform(t), m_popup(&t->gameObject()) {
  t->gameObject().SetActive(false);
}

ComboEffectHandler::~ComboEffectHandler() {
  if (m_popup) m_popup->SetActive(false);
}

void ComboEffectHandler::PlayCombo(eng::Vector3 local, int count) {
  eng::Transform* root = m_transform.get();
  if (!root) return;  // gone with the level's scene
  // Hidden first, so that the later SetActive(true) is a real change from off to on even when the
  // last combo is still up.
  root->gameObject().SetActive(false);
  if (m_playSfx) m_playSfx("Audio/game/combo1");
  m_text = std::to_string(count);
  if (eng::Transform* t = root->Find("Root/Text"))
    if (auto* text = t->gameObject().GetComponent<eng::TextMesh>()) text->text = m_text;
  root->SetLocalPosition(local);
  eng::GameObject& popup = root->gameObject();
  eng::Handle<eng::GameObject> h(&popup);
  EffectTimeline::Route(popup, nullptr, [h] {
    if (h) h->SetActive(false);
  });
  // Showing restarts its animation, whose "end" hides it.
  popup.SetActive(true);
  eng::Tweens::Kill(&popup);
  EffectTimeline::StartStandIn(popup, 1.0f);
}

}  // namespace Game
