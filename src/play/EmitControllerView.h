#pragma once
// The launcher's scene part: the slot points, the shot count, the light under the current
// bubble, the aim particle, the intro and booster effects and the tap area. Nodes missing
// from the container are made empty, so the launcher also runs on a bare container.
#include <functional>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"

namespace eng {
class Transform;
class GameObject;
}

namespace Game {

class LevelScope;

class EmitControllerView {
 public:
  struct PropsEffect {
    eng::Handle<eng::Transform> transform;
    eng::Handle<eng::Transform> body;
    eng::Handle<eng::Transform> light;
  };

  EmitControllerView(eng::Transform* container, LevelScope* scope);

  eng::Handle<eng::Transform> transform;
  eng::Handle<eng::Transform> m_initEffect;
  eng::Handle<eng::Transform> m_textFireCount;
  eng::Handle<eng::Transform> m_bubbleParticle;
  eng::Handle<eng::Transform> m_bubbleLight;
  eng::Handle<eng::Transform> emitPoint;
  eng::Handle<eng::Transform> preparePoint;
  eng::Handle<eng::Transform> thirdPoint;
  eng::Handle<eng::Transform> m_clickRect;
  eng::Handle<eng::Transform> m_propsParticle;
  PropsEffect m_add5Effect;
  PropsEffect m_superEmitEffect;
  std::function<void()> OnChangeEmitBubble;
  // Whether the first touch is over a UI element; the level wires the UI's test.
  std::function<bool()> m_isPointerOverUI;
  std::function<void(const std::string&)> m_playSfx;

  static eng::Color GetColor(int bubbleType);

  void Show();
  void Hide();
  void ShowBubbleLight(int bubbleType);
  void HideBubbleLight();
  bool IsLightOn() const;
  eng::Color lightColor() const { return m_lightColor; }
  void ShowBubbleParticle(int bubbleType, float localRotation);
  void HideBubbleParticle();
  bool IsParticleOn() const;
  eng::Color particleColor() const { return m_particleColor; }
  void SetEmitCount(int count);
  void DoAnimEmitCountChange(int count);
  int shownCount() const { return m_shownCount; }
  void ShowPropsParticle();
  void HidePropsParticle();
  void ShowAdd5Effect(std::function<void()> end) { ShowPropsEffect(m_add5Effect, std::move(end)); }
  void ShowSuperEmitEffect(std::function<void()> end) { ShowPropsEffect(m_superEmitEffect, std::move(end)); }
  void ShowPropsEffect(const PropsEffect& effect, std::function<void()> end);
  eng::Routine DoShowInitEffect(std::function<void()> end);
  // The tap area reported a click released over it.
  void OnClick();

 private:
  eng::Transform* Node(eng::Transform* parent, const char* path);
  static void SetActive(const eng::Handle<eng::Transform>& node, bool on);
  static bool IsActive(const eng::Handle<eng::Transform>& node);
  PropsEffect Props(const char* path);

  LevelScope* m_scope;
  eng::Color m_lightColor{1, 1, 1, 1};
  eng::Color m_particleColor{1, 1, 1, 1};
  int m_shownCount = 0;
  eng::TweenPtr m_countTween;
};

}  // namespace Game
