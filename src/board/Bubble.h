#pragma once
// The base of every bubble kind: its cell, colour, kind id and flags, bound to a pooled
// scene object of the bubble factory. The reactions change the grid at once and return a
// BubbleEvent whose action only shows what happened; null means no reaction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BubbleEvent.h"
#include "framework/core/Vector2Int.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/core/MonoAdapterObject.h"

namespace eng {
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace Game::Framework {
class Collision2DAdapter;
}

namespace Game {

class BubbleMap;

class Bubble : public Framework::MonoAdapterObject, public std::enable_shared_from_this<Bubble> {
 public:
  static constexpr float COLLIDE_WITH_PERCENT = 0.6f;
  static constexpr float NORMAL_SCALE = 1.04f;
  static constexpr float Width = 0.625f;
  static constexpr float EditWidth = 62.5f;
  static constexpr float EFECT_WAIT_TIME = 0.05f;
  static float Divider() { return s_divider; }
  static float EditDivider() { return s_editDivider; }

  virtual ~Bubble() = default;

  bool m_isActive = false;
  bool m_isEmitBubble = false;
  int m_color = 0;
  int m_bubbleType = 0;
  bool m_isDragon = false;
  bool m_isItem = false;
  Vector2Int m_point;

  // Binding to a scene object (Init(transform)) comes from MonoAdapterObject.
  using MonoAdapterObject::Init;

  // Binding hook, called when the bubble is bound to its scene object: takes the physics
  // parts (simulation off while in the grid) and collects the sprite renderers.
  void OnInit() override;
  // Found at binding; weak: the pooled object owns them. A kind drawn with skeletal
  // animation would also take its mesh renderer here; every kind is drawn with sprites.
  eng::Handle<eng::Rigidbody2D> m_rigidbody2D;
  eng::Handle<eng::CircleCollider2D> m_collider2D;
  eng::Handle<Framework::Collision2DAdapter> m_collisionEnterBrige;
  // Hit radius of the aim.
  virtual float collideWidth() const { return Width * COLLIDE_WITH_PERCENT; }
  // Lifts the bubble above the tutorial mask (drawing order 24) and back (1).
  virtual void ShowToGuide();
  virtual void RevertFromGuide();
  // Appends the sprite renderers of transform and its descendants, depth first.
  void InitSpriteRenderer(eng::Transform* transform);
  std::vector<eng::Handle<eng::SpriteRenderer>> m_spriteRenderers;  // weak: the pooled object owns them
  // Board set-up hook after the whole layout is placed (random bubbles only).
  virtual void Init(BubbleMap& bubbleMap) { (void)bubbleMap; }
  // Destroyed by a special effect: breaks under the chain rule.
  virtual BubbleEventPtr OnBroken(BubbleMap& bubbleMap);
  // No longer hangs on anything: falls.
  virtual BubbleEventPtr OnDrop(BubbleMap& bubbleMap);
  // The landed shot touches this bubble.
  virtual BubbleEventPtr OnCollide(BubbleMap&) { return nullptr; }
  // Part of a popped same-colour group.
  virtual BubbleEventPtr OnSameColor(BubbleMap& bubbleMap);
  // A group of colour popped next to this bubble.
  virtual BubbleEventPtr OnSameColorEffect(BubbleMap&, int) { return nullptr; }
  // Reached by a lightning, fire or bomb skill; an override returns its own reaction or null to resist.
  virtual BubbleEventPtr OnLightning(BubbleMap& bubbleMap) { return OnBroken(bubbleMap); }
  virtual BubbleEventPtr OnBurn(BubbleMap& bubbleMap) { return OnBroken(bubbleMap); }
  virtual BubbleEventPtr OnBomb(BubbleMap& bubbleMap) { return OnBroken(bubbleMap); }
  // The shot bubble is pierced by a spine: removed without sound, score or notice.
  virtual BubbleEventPtr OnStab(BubbleMap& bubbleMap);
  // End-of-shot step, once per shot for every bubble on the board.
  virtual BubbleEventPtr OnFireEnd(BubbleMap&) { return nullptr; }
  // Wobbles away from the landed shot; never touches the grid.
  virtual BubbleEventPtr OnShake(BubbleMap& bubbleMap, Bubble* collideBubble, int distance);

  // The falling bubble touched "Ground": scores 0.35 s later, or at once for the kinds
  // that shatter on the ground.
  void OnGround(BubbleMap& bubbleMap);
  // The eight points of the shake path around p0 (exposed for the tween and for tests).
  static std::vector<eng::Vector3> ShakePath(eng::Vector3 p0, eng::Vector3 direction, int distance);
  // Moves an object along local points over seconds, linear; the tween facility installs it.
  static inline std::function<void(eng::GameObject&, std::vector<eng::Vector3>, float)> s_pathTween;

  void SetBubbleType(int v) { m_bubbleType = v; }
  int GetBubbleType() const { return m_bubbleType; }
  void SetActive(bool v) { m_isActive = v; }
  bool GetActive() const { return m_isActive; }
  void SetEmitBubble(bool v) { m_isEmitBubble = v; }
  bool IsEmitBubble() const { return m_isEmitBubble; }
  int GetColor() const { return m_color; }
  void SetColor(int v) { m_color = v; }
  void SetIsDragon(bool v) { m_isDragon = v; }
  bool GetIsDragon() const { return m_isDragon; }
  void SetIsItem(bool v) { m_isItem = v; }
  bool GetIsItem() const { return m_isItem; }
  void SetPoint(Vector2Int p) { m_point = p; }
  Vector2Int GetPoint() const { return m_point; }

 protected:
  // This bubble's own shared pointer, as its kind (for the actions of the kinds).
  template <class T>
  std::shared_ptr<T> Self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  // The shared pieces of the reactions.
  void RemoveFromGrid(BubbleMap& bubbleMap);
  // Where effects and scores show: the scene object, or the rest position of the cell.
  eng::Vector3 WorldPosition(const BubbleMap& bubbleMap) const;
  void ReleaseEntity(BubbleMap& bubbleMap);
  // Sound, ACTIVE_CLEAR (not for a launcher bubble), release, effects, score and resources.
  void PlayPopSequence(BubbleMap& bubbleMap);
  void PlayEffects(BubbleMap& bubbleMap, int firstEffect);
  void PostAndShowScore(BubbleMap& bubbleMap, int score);
  // The lock chain of the cell adds its opening as a child; other chains add nothing.
  void AddUnlockOfLock(BubbleMap& bubbleMap, BubbleEvent& event);
  // The fall action and the chain step shared by the falling kinds; postClear posts
  // ACTIVE_CLEAR when the fall plays (never for a launcher bubble).
  BubbleEventPtr MakeFallEvent(BubbleMap& bubbleMap, bool postClear = true);
  // A fresh event that holds this bubble (its subject) for actions capturing it raw; takes
  // the bubble off the grid.
  template <class F>
  BubbleEventPtr MakeOwnEvent(BubbleMap& bubbleMap, F&& action) {
    BubbleEventPtr e = MakeBubbleEvent(std::forward<F>(action));
    HoldIn(bubbleMap, *e);
    return e;
  }
  void HoldIn(BubbleMap& bubbleMap, BubbleEvent& event);
  // The visible start of a fall: off the grid's container into the drop's, pushed by a
  // random force, landing on the ground.
  void StartFallFromGrid(BubbleMap& bubbleMap, bool postClear);
  // Physics off, at rest and upright again (the object goes back to its pool or its cell).
  void StopPhysics();
  // The ground step: the base waits 0.35 s before it; ShattersOnGround kinds run it at once.
  virtual void DoOnGround(BubbleMap& bubbleMap);
  // The break of the shot-token kinds: nothing under a link or end chain; otherwise the
  // cell empties, the running-event count rises, and the token flies to the launcher,
  // where it posts notice and counts down again.
  BubbleEventPtr MakeShotTokenEvent(BubbleMap& bubbleMap, int tokenEffect, int notice);
  virtual bool ShattersOnGround() const { return false; }
  // The ground step of the shattering kinds: sound, release, two effects, physics off and
  // the drop score in colour 0; no resource credit.
  void Shatter(BubbleMap& bubbleMap, int firstEffect, int secondEffect);

 private:
  static inline const float s_divider = Width * 0.86602545f;
  static inline const float s_editDivider = EditWidth * 0.86602545f;
};

using BubblePtr = std::shared_ptr<Bubble>;

}  // namespace Game
