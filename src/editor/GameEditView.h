#pragma once
// The level editor's screen: the toolbar ("Menu"), the state line, the board area
// ("Content" with its container "Content/BubbleContainer") and four child panels. It holds
// no editing state: each control runs a callback that the editor module fills (an empty
// one does nothing), and the module writes back through the setters.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

namespace Game {

namespace Framework {
class UIToggleGroup;
}

class GameEditView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Menu/Play", eng::BindingKind::Component, "Button"},
      {"Menu/Save", eng::BindingKind::Component, "Button"},
      {"Menu/Quit", eng::BindingKind::Component, "Button"},
      {"Menu/Path", eng::BindingKind::Component, "Button"},
      {"Menu/AddOne", eng::BindingKind::Component, "Button"},
      {"Menu/AddTen", eng::BindingKind::Component, "Button"},
      {"Menu/DelOne", eng::BindingKind::Component, "Button"},
      {"Menu/DelTen", eng::BindingKind::Component, "Button"},
      {"Menu/Screen", eng::BindingKind::Component, "Button"},
      {"Menu/LevelInfo", eng::BindingKind::Component, "Text"},
      {"Menu/EmitInfo", eng::BindingKind::Component, "InputField"},
      {"Menu/Star1Info", eng::BindingKind::Component, "InputField"},
      {"Menu/Star2Info", eng::BindingKind::Component, "InputField"},
      {"Menu/Star3Info", eng::BindingKind::Component, "InputField"},
      {"Menu/ModeTabGroup", eng::BindingKind::Component, "UIToggleGroup"},
      {"State/StateInfo", eng::BindingKind::Component, "Text"},
      {"Content", eng::BindingKind::Component, "ScrollRect"},
      {"Content/BubbleContainer", eng::BindingKind::Component, "Image"},
      {"Content/BubbleContainer/Empty", eng::BindingKind::Node},
      {"ChooseView", eng::BindingKind::ChildView, "ChooseView"},
      {"MainView", eng::BindingKind::ChildView, "MainView"},
      {"ConfirmView", eng::BindingKind::ChildView, "ConfirmView"},
      {"ScreenView", eng::BindingKind::ChildView, "ScreenView"},
  };

  ~GameEditView() override;

  std::function<void()> OnPlayClick, OnSaveClick, OnQuitClick, OnPathClick, OnAddOneClick, OnAddTenClick, OnDelOneClick,
      OnDelTenClick, OnScreenClick;
  std::function<void(int)> OnEmitCountChange, OnStar1Change, OnStar2Change, OnStar3Change, OnPassTypeChange;

  // "Level: {0}".
  void SetLevel(int level);
  // Write the numbers into the fields, which raise their change callbacks.
  void SetEmitCount(int count);
  void SetStar(int star1, int star2, int star3);
  void SetPassType(int passType);
  // A language key for the state line; empty clears it.
  void SetState(const std::string& key);
  const std::string& stateKey() const { return m_stateKey; }
  int passType() const;

  void OnTabChange(int index);
  // The whole number a field holds; none for anything else (empty, a lone minus sign).
  static std::optional<int> ParseWhole(const std::string& text);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // The texts the view writes itself follow a language change.
  void OnLanguageUpdate();
  void Field(eng::InputField* field, std::function<void(int)> GameEditView::*callback);

  eng::Handle<eng::Text> m_textLevel;
  eng::Handle<eng::InputField> m_emitCount, m_star1, m_star2, m_star3;
  eng::Handle<eng::Text> m_textState;
  eng::Handle<Framework::UIToggleGroup> m_tabGroup;
  std::string m_stateKey;
  int m_level = 0;
};

}  // namespace Game
