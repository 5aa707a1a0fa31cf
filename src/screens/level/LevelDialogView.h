#pragma once
// What the start and lose dialogs of a level share: the level number, its goal, the best
// stars so far, the pet line-up and the super-emit booster, with the texts kept in the
// current language while shown. Each dialog binds its own start and close buttons.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIToggleGroup.h"
#include "framework/ui/UIView.h"

namespace Game {

class LevelDialogView : public Framework::UIView {
 public:
  ~LevelDialogView() override;
  static constexpr eng::Binding kBindings[] = {
      {"Content/TextLevel", eng::BindingKind::Component, "Text"},
      {"Content/ItemSuperEmit", eng::BindingKind::Component, "UIToggle"},
      {"Content/TextCondition", eng::BindingKind::Component, "Text"},
      {"Content/BtnStart", eng::BindingKind::Component, "Button"},
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/Stars/Stars0", eng::BindingKind::Node},
      {"Content/Stars/Stars1", eng::BindingKind::Node},
      {"Content/Stars/Stars2", eng::BindingKind::Node},
      {"Content/PetList", eng::BindingKind::Node},
  };

  eng::Text* textLevel() const { return m_TextLevel; }
  eng::Text* textCondition() const { return m_TextCondition; }
  Framework::UIToggle* superEmitToggle() const { return m_ToggleSuperEmitter; }
  const std::array<eng::Transform*, 3>& stars() const { return m_stars; }
  const std::vector<eng::Handle<eng::Image>>& petFightIcons() const { return m_PetFightList; }

 protected:
  // Binds the shared nodes; a dialog's own OnInit calls it first, then binds its buttons.
  void OnInit() override;
  void OnHide() override;
  // Scales the dialog in with that many stars lit, its texts and the line-up.
  void ShowDialog(int bestStars);
  // The line-up and the booster as the player has chosen them now.
  void ShowLineUp();

 private:
  void ShowTexts();
  eng::Text* m_TextLevel = nullptr;
  Framework::UIToggle* m_ToggleSuperEmitter = nullptr;
  eng::Text* m_TextCondition = nullptr;
  std::array<eng::Transform*, 3> m_stars{};
  std::vector<eng::Handle<eng::Image>> m_PetFightList;
};

}  // namespace Game
