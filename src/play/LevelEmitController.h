#pragma once
// The launcher: the current, prepared and (super emit) third bubble, the shots left, the
// queue of bubbles served before any chosen colour (a level's preset first bubbles, and
// the bubbles pushed aside by a skill bubble), colour choice through the level's strategy,
// taps that rotate the slots, and loading and unloading of skill bubbles. It implements
// what the board asks of the launcher (EmitController).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/EmitController.h"
#include "play/EmitAdapter.h"
#include "play/EmitAdapterManager.h"
#include "play/EmitControllerView.h"

namespace Game {

class BubbleFactory;
class BubbleMap;
class LevelScope;

class LevelEmitController : public EmitController {
 public:
  static constexpr float PrepareEmitScale = 0.88f;
  static constexpr float CurrentEmitScale = 1.04f;
  static constexpr float MoveTime = 0.2f;
  static constexpr float QuickMoveTime = 0.05f;

  LevelEmitController(eng::Transform* container, LevelScope* scope);
  ~LevelEmitController() override;

  std::function<void(Bubble*)> OnEmitBubbleChange;
  std::function<void()> OnCancelProps;
  bool m_isSuperEmit = false;
  int m_leftCount = 0;
  std::unique_ptr<EmitControllerView> m_controllerView;
  std::vector<BubblePtr> m_bubbleQueue;
  bool m_isCurrentItem = false;
  BubblePtr m_currentEmitBubble, m_prepareEmitBubble, m_thirdEmitBubble;
  EmitAdapterManager m_emitAdapterManager;
  std::unique_ptr<EmitAdapter> m_emitAdapter;
  eng::Handle<eng::Transform> m_emitContainer;
  BubbleFactory* m_bubbleFactory = nullptr;
  std::function<void(const std::string&)> m_playSfx;

  void SetBubbleFactory(BubbleFactory* factory) { m_bubbleFactory = factory; }
  void InitLevel(int level);
  void InitBubbleQueue(const std::vector<int>& bubbleTypes);
  // Plays the intro (1.1 s), fills the empty slots, then onEnd.
  void InitEmitBubble(BubbleMap& board, std::function<void()> onEnd);
  BubblePtr GenerateNextBubble(int color);
  void Reset();
  void Fire();
  void PrepareNextBubble(BubbleMap& board);
  void PrepareNextBubbleQuick();
  void RecoverNextBubble();
  void ForceChangeBubble(int color);
  void OnChangeEmitBubble();
  void ChangeToSuper(BubbleMap& board);
  void AddPropsEmitBubble(int bubbleType);
  void RemovePropsEmitBubble();
  void SetEmitCount(int count);
  void AddEmitCount(int count);
  void DelEmitCount(int count);

  eng::Transform* GetEmitPoint() const { return m_controllerView->emitPoint.get(); }
  eng::Transform* GetEmitContainer() override { return m_emitContainer.get(); }
  int GetLeftEmitCount() const { return m_leftCount; }
  Bubble* GetCurrentEmitBubble() const { return m_currentEmitBubble.get(); }
  void ShowControllerView() { m_controllerView->Show(); }
  void HideControllerView() { m_controllerView->Hide(); }
  void ShowBubbleParticle(float localRotation) override;
  void HideBubbleParticle() override { m_controllerView->HideBubbleParticle(); }
  void ShowAdd5Effect(std::function<void()> end) { m_controllerView->ShowAdd5Effect(std::move(end)); }
  void ShowSuperEmitEffect(std::function<void()> end) { m_controllerView->ShowSuperEmitEffect(std::move(end)); }

 private:
  enum class Slot { Current, Prepare, Third };
  eng::Transform* PointOf(Slot slot) const;
  static float ScaleOf(Slot slot) { return slot == Slot::Current ? CurrentEmitScale : PrepareEmitScale; }
  // Puts a bubble into a slot at once (light for the current slot).
  void Place(const BubblePtr& bubble, Slot slot);
  // Tweens a bubble to a slot; the current slot's light follows the move.
  void MoveTo(const BubblePtr& bubble, Slot slot, float seconds, bool scale);
  BubblePtr NewBubble(int type);
  BubblePtr ChooseAndMake(BubbleMap& board, const Bubble* current, const Bubble* prepared);
  void Release(BubblePtr& bubble);
  void Park(BubblePtr& bubble);  // inactive, to the back of the queue
  void SlideUp();                // refill steps 1 and 2

  LevelScope* m_scope;
};

}  // namespace Game
