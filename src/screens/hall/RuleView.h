#pragma once
// The rules: an accordion of three sections whose headings open and close their detail
// panels; any number may be open. Every showing starts with the first one open.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"
#include "screens/hall/RuleItem.h"

namespace Game::UI::Rule {

class RuleView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView/Viewport/Content/Item0", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView/Viewport/Content/Item1", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView/Viewport/Content/Item2", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView/Viewport/Content/ItemDetail0", eng::BindingKind::Node},
      {"Content/ScrollView/Viewport/Content/ItemDetail1", eng::BindingKind::Node},
      {"Content/ScrollView/Viewport/Content/ItemDetail2", eng::BindingKind::Node},
  };
  static constexpr int kSections = 3;

  RuleItem* item(int k) const { return m_ListItem.at(static_cast<size_t>(k)).get(); }
  bool IsOpen(int k) const;
  void Toggle(int k);

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void SetOpen(int k, bool open);

  std::vector<std::unique_ptr<RuleItem>> m_ListItem;
  std::vector<eng::Handle<eng::GameObject>> m_ObjDetailList;
};

}  // namespace Game::UI::Rule
