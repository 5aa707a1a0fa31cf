#pragma once
// One species' page of the pet book: its quality rows, the owned pet's progress towards the
// highest level, and the book reward, taken once after the pet reached that level.
#include <memory>

#include "data/config/PetConfigItem.h"
#include "engine/anim/Animator.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/pet/PetBookDetailItem.h"
#include "screens/pet/PetBookDetailListAdapter.h"

namespace Game {

class PetBookDetailView : public Framework::UIView {
 public:
  // The language handler is static: a view destroyed while shown must not leave it behind.
  ~PetBookDetailView() override;

  enum BookRewardState { UnDone = 0, Done = 1, Received = 2 };

  static constexpr eng::Binding kBindings[] = {
      {"Content/Item", eng::BindingKind::Component, "Animator"},
      {"Content/Item/CtrlState", eng::BindingKind::Component, "UIController"},
      {"Content/Item/TextLevel", eng::BindingKind::Component, "Text"},
      {"Content/Item/TextNo", eng::BindingKind::Component, "Text"},
      {"Content/Item/Image", eng::BindingKind::Component, "Image"},
      {"Content/Item/TextProgress", eng::BindingKind::Component, "Text"},
      {"Content/PetList", eng::BindingKind::Component, "ScrollRect"},
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
  };

  void UpdateData();
  void OnItemClick();

  const cfg::PetConfigItem* petCfg() const { return m_PetCfg; }
  Framework::UIController* ctrlState() const { return m_CtrlState; }
  eng::Text* textLevel() const { return m_TextLevel; }
  eng::Text* textName() const { return m_TextName; }
  Framework::UIListView<PetBookDetailItem>& list() { return *m_List; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // The owned pet's progress towards the highest level; 0 without a pet.
  float Progress() const;

  const cfg::PetConfigItem* m_PetCfg = nullptr;
  eng::Animator* m_PetAnim = nullptr;
  Framework::UIController* m_CtrlState = nullptr;
  eng::Text* m_TextLevel = nullptr;
  eng::Text* m_TextName = nullptr;
  eng::Text* m_TextProgress = nullptr;
  Framework::SpriteSlot m_ImageIcon;
  std::unique_ptr<Framework::UIListView<PetBookDetailItem>> m_List;
  std::unique_ptr<PetBookDetailListAdapter> m_ListAdapter;
};

}  // namespace Game
