#pragma once
// The dialog between choosing a level on the map and playing it: level, best stars, goal,
// the pet line-up and whether the super-emit booster is on. Start loads module "Game"; the
// caller has chosen the level (GameData.level) and checked the lives.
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

class StartView : public Framework::UIView {
 public:
  ~StartView() override;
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

  void UpdatePetFightList();
  void OnBtnStartClick();

  eng::Text* textLevel() const { return m_TextLevel; }
  eng::Text* textCondition() const { return m_TextCondition; }
  Framework::UIToggle* superEmitToggle() const { return m_ToggleSuperEmitter; }
  const std::array<eng::Transform*, 3>& stars() const { return m_stars; }
  const std::vector<eng::Handle<eng::Image>>& petFightIcons() const { return m_PetFightList; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void ShowTexts();
  eng::Text* m_TextLevel = nullptr;
  Framework::UIToggle* m_ToggleSuperEmitter = nullptr;
  eng::Text* m_TextCondition = nullptr;
  std::array<eng::Transform*, 3> m_stars{};
  std::vector<eng::Handle<eng::Image>> m_PetFightList;
};

}  // namespace Game
