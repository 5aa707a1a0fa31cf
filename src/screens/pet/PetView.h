#pragma once
// The hall's pet tab: every pet and egg, filtered by one class at a time, the collection's
// progress, and the ways to the detail, hatching, class filter, pet book and line-up
// screens. It writes only the fight slots; any change to the set of pets repaints the list
// at once.
#include <memory>

#include "data/player/PetInfo.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/event/FightItemRemoveEvent.h"
#include "framework/event/PetChooseEndEvent.h"
#include "framework/event/PetInfoChangeEvent.h"
#include "framework/event/ViewClassChangeEvent.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/hall/TipsBtn.h"
#include "screens/pet/PetItem.h"
#include "screens/pet/PetListAdapter.h"

namespace Game {

class PetView : public Framework::UIView {
 public:
  // The language handler is static: a view destroyed while shown must not leave it behind.
  ~PetView() override;

  static constexpr eng::Binding kBindings[] = {
      {"Content/PetInfo/BtnBook", eng::BindingKind::Component, "Button"},
      {"Content/PetInfo/BtnClass", eng::BindingKind::Component, "Button"},
      {"Content/BtnFight", eng::BindingKind::Component, "Button"},
      {"Content/Empty", eng::BindingKind::Node},
      {"Content/EmptyAll", eng::BindingKind::Node},
      {"Content/PetInfo/TextState", eng::BindingKind::Component, "Text"},
      {"Content/PetInfo/TextState/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/PetInfo/TextProgress", eng::BindingKind::Component, "Text"},
      {"Content/PetInfo/Slider", eng::BindingKind::Component, "Slider"},
      {"Content/PetInfo/IconClass", eng::BindingKind::Component, "Image"},
      {"Content/ScrollView", eng::BindingKind::Component, "ScrollRect"},
  };

  void UpdateClass();
  void OnBookClick();
  void OnClassClick();
  void OnFightClick();
  void OnClassChange(const Event::ViewClassChangeEvent& e);
  void OnPetInfoChange(const Event::PetInfoChangeEvent&);
  void OnPetFightItemRemoveEvent(const Event::FightItemRemoveEvent&);
  void OnPetChooseEndEvent(const Event::PetChooseEndEvent&);
  void OnPetEnergyUpdate(PetInfo&);
  void OnFightItemChange(int index);

  int viewClass() const { return m_Class; }
  PetListAdapter& adapter() { return *m_ListAdapter; }
  Framework::UIListView<PetItem>& list() { return *m_List; }
  eng::Transform* empty() const { return m_Empty; }
  eng::Transform* emptyAll() const { return m_EmptyAll; }
  eng::Text* textCount() const { return m_TextCount; }
  eng::Text* textProgress() const { return m_TextProgress; }
  eng::Text* textClass() const { return m_TextClass; }
  eng::Slider* sliderProgress() const { return m_SliderProgress; }
  eng::Button* btnFight() const { return m_BtnFight; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void RefreshCells();
  void OnPetListChange() { UpdateClass(); }

  int m_Class = 0;
  std::unique_ptr<Framework::UIListView<PetItem>> m_List;
  std::unique_ptr<PetListAdapter> m_ListAdapter;
  std::unique_ptr<TipsBtn> m_BtnBook;
  eng::Button* m_BtnFight = nullptr;
  eng::Transform* m_Empty = nullptr;
  eng::Transform* m_EmptyAll = nullptr;
  eng::Text* m_TextClass = nullptr;
  eng::Text* m_TextCount = nullptr;
  eng::Text* m_TextProgress = nullptr;
  eng::Slider* m_SliderProgress = nullptr;
  Framework::SpriteSlot m_ImageClass;
};

}  // namespace Game
