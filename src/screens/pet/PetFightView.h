#pragma once
// The line-up as the level map shows it: one card per fight slot with its pet's level,
// energy and skill; an empty card leads to the hall's pet tab.
#include <memory>
#include <vector>

#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"
#include "screens/pet/PetDragFightItem.h"

namespace Game {

class PetFightView : public Framework::UIView {
 public:
  // The language handler is static: a view destroyed while shown must not leave it behind.
  ~PetFightView() override;

  static constexpr int kPetTab = 2;
  static constexpr eng::Binding kBindings[] = {
      {"Content/Content", eng::BindingKind::Node},
      {"Content/TextCount", eng::BindingKind::Component, "Text"},
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
  };

  const std::vector<std::unique_ptr<PetDragFightItem>>& items() const { return m_ItemList; }
  eng::Text* textCount() const { return m_TextCount; }
  void OnItemClick(PetDragFightItem& item);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Paint();

  std::vector<std::unique_ptr<PetDragFightItem>> m_ItemList;
  eng::Text* m_TextCount = nullptr;
};

}  // namespace Game
