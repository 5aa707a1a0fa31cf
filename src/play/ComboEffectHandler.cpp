#include "play/ComboEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "play/LevelScope.h"

namespace Game {

ComboEffectHandler::ComboEffectHandler(eng::Transform* t) : m_transform(t) { t->gameObject().SetActive(false); }

void ComboEffectHandler::PlayCombo(eng::Vector3 local, int count) {
  m_transform->gameObject().SetActive(false);
  if (m_playSfx) m_playSfx("Audio/game/combo1");
  m_text = std::to_string(count);
  m_transform->SetLocalPosition(local);
  m_transform->gameObject().SetActive(true);
  // Its animation's "end" hides it; the stand-in timeline does the same headless.
  eng::Tweens::Kill(&m_transform->gameObject());
  auto seq = eng::Tweens::Sequence();
  eng::Handle<eng::GameObject> h(&m_transform->gameObject());
  seq->InsertCallback(1.0f, [h] { if (h) h->SetActive(false); });
  seq->SetTarget(eng::Handle<eng::Object>(&m_transform->gameObject()));
  LevelScope::Own(seq);
}

}  // namespace Game
