#pragma once
// The test panel: sets the newest playable level, grants any item the item table knows and
// grants pets. Fields are read as whole numbers; anything else makes a button do nothing.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"

namespace eng {
class InputField;
}

namespace Game {

class GMView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/InputLevel", eng::BindingKind::Component, "InputField"},
      {"Content/InputId", eng::BindingKind::Component, "InputField"},
      {"Content/InputCount", eng::BindingKind::Component, "InputField"},
      {"Content/InputPetId", eng::BindingKind::Component, "InputField"},
      {"Content/InputPetCount", eng::BindingKind::Component, "InputField"},
      {"Content/BtnLevel", eng::BindingKind::Component, "Button"},
      {"Content/BtnRes", eng::BindingKind::Component, "Button"},
      {"Content/BtnPet", eng::BindingKind::Component, "Button"},
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
  };
  static constexpr int kMaxLevel = 280;

  void OnLevelClick();
  void OnResClick();
  void OnPetClick();

  // The whole number in the text, or none (empty, not a number, outside 32 bits).
  static std::optional<int> ReadInt(const std::string& text);
  // value + add, held at the 32-bit maximum.
  static int SaturatingAdd(int value, int add);

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  std::optional<int> Read(const eng::Handle<eng::InputField>& field) const;

  eng::Handle<eng::InputField> m_InputLevel, m_InputId, m_InputCount, m_InputPetId, m_InputPetCount;
};

}  // namespace Game
