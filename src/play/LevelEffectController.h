#pragma once
// The board effects of a level: one pooled handler per effect id, built from the hidden
// template children of the effect container (an empty stand-in when a template is
// missing), plus the combo popup, the drop banners and the shot tokens. Plays in the fixed
// layer (the effect container) or the scrolling layer (the bubble container).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/BubbleEffectController.h"
#include "play/AddOrDelEffectHandler.h"
#include "play/BubbleEffectHandler.h"
#include "play/ComboEffectHandler.h"
#include "play/DropEffectHandler.h"
#include "play/StarEffectHandler.h"

namespace eng {
class Transform;
}

namespace Game {

class LevelEffectController : public BubbleEffectController {
 public:
  explicit LevelEffectController(eng::Transform* effectContainer);
  ~LevelEffectController() override;

  eng::Handle<eng::Transform> m_effectContainer;
  eng::Handle<eng::Transform> m_bubbleContainer;
  std::map<int, std::unique_ptr<BubbleEffectHandler>> m_effectHandlers;
  std::unique_ptr<ComboEffectHandler> m_comboEffectHandler;
  std::unique_ptr<DropEffectHandler> m_dropEffectHandler;
  std::unique_ptr<StarEffectHandler> m_starEffectHandler;
  std::unique_ptr<AddOrDelEffectHandler> m_addEffectHandler;
  std::unique_ptr<AddOrDelEffectHandler> m_delEffectHandler;
  std::function<void(const std::string&)> m_playSfx;
  // Every play by id, for tools and tests: (id, local position under its root).
  std::function<void(int, eng::Vector3)> m_onPlay;

  void InitBubbleContainer(eng::Transform* bubbleContainer) { m_bubbleContainer = bubbleContainer; }
  void SetPlaySfx(std::function<void(const std::string&)> playSfx);

  void PlayEffect(bool isStatic, int effectType, eng::Vector3 position, eng::Vector3 localRotation) override;
  void PlayEffect(eng::Transform* effectRoot, int effectType, eng::Vector3 position, eng::Vector3 localRotation);
  void PlayEffect(bool isStatic, int effectType, eng::Vector3 fromPosition, eng::Vector3 toPosition,
                  std::function<void()> endCallback) override;
  void PlayEffect(bool isStatic, int effectType, eng::Vector3 position, std::function<void()> midCallback) override;
  void PlayEmitBubbleAddOrDelEffect(int effectType, eng::Vector3 formPosition, eng::Vector3 toPosition,
                                    std::function<void()> endCallback) override;
  void PlayCombo(bool isStatic, int count, eng::Vector3 position);
  void PlayDropEffect(bool isStatic, int dropCount, eng::Vector3 position);
  // Positions local to the effect container.
  void PlayStar(eng::Vector3 formLocalPosition, eng::Vector3 toLocalPosition, std::function<void()> endCallback);

  BubbleEffectHandler& handler(int effectType) const { return *m_effectHandlers.at(effectType); }

 private:
  eng::Transform* Root(bool isStatic) const;
  static eng::Vector3 ToLocal(eng::Transform* root, eng::Vector3 world);
  eng::Transform* Template(const char* name);
};

}  // namespace Game
