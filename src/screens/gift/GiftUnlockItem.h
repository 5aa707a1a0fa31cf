#pragma once
// One slot of the gift store: empty, waiting for its timer, unlocking with a countdown
// that diamonds or an advert shorten, or ready to open. Each handler acts only in the
// slot state it belongs to, whatever buttons the template shows.
#include <memory>

#include "data/player/GiftInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/MonoAdapterObject.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"

namespace Game {

class GiftUnlockItem : public Framework::MonoAdapterObject {
 public:
  enum State { Empty = 0, Unlocking = 1, Waiting = 2, Ready = 3 };

  void SetData(GiftInfo* giftInfo);
  void StartTimeUpdate();
  void StopTimeUpdate();

  void OnAdClick();
  void OnDiamondClick();
  void OnUnlockClick();
  void OnReceiveClick();
  void OnGetClick();
  void OnAdCallback(bool reward, const GiftInfo* asked);

  // The slot's state from the stored box and times, not from what is drawn.
  State CurrentState() const;
  GiftInfo* giftInfo() const { return m_GiftInfo; }
  int shownState() const { return m_CtrlState ? m_CtrlState->index : Empty; }
  eng::Text* textName() const { return m_TextName.get(); }
  eng::Text* textTime() const { return m_TextTime.get(); }
  eng::Text* textLeftTime() const { return m_TextLeftTime.get(); }
  eng::Text* textDiamond() const { return m_TextDiamond.get(); }
  eng::Slider* sliderTime() const { return m_SliderTime.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Routine DoUpdateRoutine();
  // One countdown pass; false once the time has run out.
  bool UpdateTime();

  GiftInfo* m_GiftInfo = nullptr;
  eng::Handle<eng::Text> m_TextName;
  eng::Handle<eng::Text> m_TextTime;
  eng::Handle<eng::Text> m_TextLeftTime;
  eng::Handle<eng::Text> m_TextDiamond;
  eng::Handle<eng::Image> m_ImageIcon;
  eng::Handle<Framework::UIController> m_CtrlState;
  eng::Handle<eng::Slider> m_SliderTime;
  eng::RoutineHandle m_UpdateRoutine;
  Framework::SpriteSlot m_Icon;
  std::shared_ptr<int> m_alive = std::make_shared<int>();  // an advert may close after the slot is gone
};

}  // namespace Game
