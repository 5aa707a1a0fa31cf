/*
 * Shatters an effect object into pieces moved by physics. OnMade records the pieces of a new
 * object and where they rest; PlayEffect puts them back there, fades them and pushes them apart;
 * after Length seconds Gather resets them and the object is given back. The records are kept per
 * object, so several effects can run at once.
 */
#include "play/ReboundBubbleEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TransformTweens.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "play/LevelScope.h"
#include "play/PlayRandom.h"

namespace Game {

void ReboundBubbleEffectHandler::OnMade(eng::GameObject* object) {
  ReboundBubbleEffect& e = m_effects[object];
  eng::Transform& t = object->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    eng::GameObject& piece = t.GetChild(i)->gameObject();
    auto* body = piece.GetComponent<eng::Rigidbody2D>();
    // Children without a body are skipped before anything is stored, and the three lists grow
    // together, which keeps their indices aligned. A missing renderer is still stored, as an empty
    // handle.
    if (!body) continue;
    e.m_pieceRenderers.emplace_back(piece.GetComponent<eng::SpriteRenderer>());
    piece.SetActive(false);
    body->SetSimulated(true);
    e.m_pieces.emplace_back(body);
    e.m_positions.push_back(piece.transform().localPosition());
  }
}

const ReboundBubbleEffectHandler::ReboundBubbleEffect* ReboundBubbleEffectHandler::effect(
    eng::GameObject* object) const {
  auto it = m_effects.find(object);
  return it == m_effects.end() ? nullptr : &it->second;
}

void ReboundBubbleEffectHandler::Gather(ReboundBubbleEffect& e) {
  for (size_t i = 0; i < e.m_pieces.size(); ++i) {
    eng::Rigidbody2D* body = e.m_pieces[i].get();
    if (!body) continue;
    eng::Transform& t = body->transform();
    t.SetLocalPosition(e.m_positions[i]);
    t.gameObject().SetActive(false);
    body->SetSimulated(false);
    // Speed left over from this play would otherwise add to the push of the next one.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

void ReboundBubbleEffectHandler::PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation) {
  eng::GameObject* object = Get();
  if (!object) return;
  object->SetActive(true);
  object->transform().SetParent(root, false);
  object->transform().SetLocalPosition(local);
  object->transform().SetLocalEulerAngles(rotation);
  ReboundBubbleEffect& e = m_effects[object];
  for (size_t i = 0; i < e.m_pieces.size(); ++i) {
    eng::Rigidbody2D* body = e.m_pieces[i].get();
    if (!body) continue;
    if (eng::SpriteRenderer* sprite = e.m_pieceRenderers[i].get()) {
      // The previous play faded the piece to 0. The new fade waits 0.5 s and lasts 0.5 s, so the
      // piece is gone at 1 s, before it is gathered at 2 s.
      sprite->color.a = 1;
      LevelScope::Own(eng::DOFade(*sprite, 0, 0.5f)->SetDelay(0.5f));
    }
    eng::Transform& t = body->transform();
    t.SetLocalPosition(e.m_positions[i]);
    t.gameObject().SetActive(true);
    // Gather switched the simulation off, so it goes on again before the push.
    body->SetSimulated(true);
    // Pieces fly away from the middle: one resting at x = -0.3 with a draw of 80 is pushed by -80,
    // and one at exactly 0 goes right. The vertical push always points up.
    float side = e.m_positions[i].x < 0 ? -1.0f : 1.0f;
    body->AddForce({side * PlayRandom::Range(20.0f, 150.0f), PlayRandom::Range(10.0f, 350.0f)});
  }
  // The object may be destroyed during the two seconds; the handle then tests false and nothing is
  // gathered or given back.
  eng::Handle<eng::GameObject> h(object);
  Run(
      object, nullptr,
      [this, h] {
        if (!h) return;
        Gather(m_effects[h.get()]);
        Give(h.get());
      },
      Length);
}

}  // namespace Game
