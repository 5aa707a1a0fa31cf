#pragma once
// One exchange offer: what it gives and, for a paid offer, its price at today's purchase
// count; how often it was bought of its daily limit; the time to the daily reset (every
// frame); the row type (normal, advert, free) and the sold-out state as controller indexes.
#include "data/config/ShopExchangeConfigItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/adapter/UpdateAdapter.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class ShopExchangeItem : public Framework::UIListElement {
 public:
  void SetData(const cfg::ShopExchangeConfigItem& item);
  void OnUpdateTime();

  eng::Button* btn() const { return m_Btn.get(); }
  int rowId() const { return m_RowId; }
  Framework::UIController* ctrlState() const { return m_CtrlState.get(); }
  Framework::UIController* ctrlType() const { return m_CtrlType.get(); }

 protected:
  void OnBind() override;

 private:
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Text> m_TextLimit;
  eng::Handle<eng::Text> m_TextTime;
  eng::Handle<eng::Text> m_TextCount;
  eng::Handle<eng::Text> m_TextCost;
  Framework::SpriteSlot m_ImageIcon;
  Framework::SpriteSlot m_ImageCost;
  eng::Handle<Framework::UIController> m_CtrlState;
  eng::Handle<Framework::UIController> m_CtrlType;
  eng::Handle<Framework::UpdateAdapter> m_UpdateAdapter;
  int m_RowId = 0;
};

}  // namespace Game
