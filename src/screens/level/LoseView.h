#pragma once
// The dialog of a lost level: the level's best stars so far, its goal, the pet line-up and
// the super-emit booster, with retry (which needs the lives a level costs) and give up.
// Level play sets the two callbacks once at load.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIToggleGroup.h"
#include "framework/ui/UIView.h"

namespace Game {

class LoseView : public Framework::UIView {
 public:
  ~LoseView() override;
  static constexpr eng::Binding kBindings[] = {
      {"Content/ItemSuperEmit", eng::BindingKind::Component, "UIToggle"},
      {"Content/TextCondition", eng::BindingKind::Component, "Text"},
      {"Content/TextLevel", eng::BindingKind::Component, "Text"},
      {"Content/BtnStart", eng::BindingKind::Component, "Button"},
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/Stars/Stars0", eng::BindingKind::Node},
      {"Content/Stars/Stars1", eng::BindingKind::Node},
      {"Content/Stars/Stars2", eng::BindingKind::Node},
      {"Content/PetList", eng::BindingKind::Node},
  };

  std::function<void()> OnRetry;
  std::function<void()> OnFailClose;

  void OnBtnStart();
  void OnBtnClose();

  eng::Text* textCondition() const { return m_TextCondition; }
  eng::Text* textLevel() const { return m_TextLevel; }
  Framework::UIToggle* superEmitToggle() const { return m_ToggleSuperEmitter; }
  const std::array<eng::Transform*, 3>& stars() const { return m_stars; }
  const std::vector<eng::Handle<eng::Image>>& petFightIcons() const { return m_PetFightList; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void ShowTexts();
  Framework::UIToggle* m_ToggleSuperEmitter = nullptr;
  eng::Text* m_TextCondition = nullptr;
  eng::Text* m_TextLevel = nullptr;
  std::array<eng::Transform*, 3> m_stars{};
  std::vector<eng::Handle<eng::Image>> m_PetFightList;
};

}  // namespace Game
