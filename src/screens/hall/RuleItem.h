#pragma once
// One heading of the rules' accordion: its caption and its closed and open backgrounds.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"

namespace Game::UI::Rule {

class RuleItem : public Framework::TfObject {
 public:
  static constexpr eng::Color kSelectedText{1, 1, 1, 1};
  static constexpr eng::Color kText{0.1f, 0.1f, 0.1f, 1};

  eng::Text* textClass() const { return m_TextClass.get(); }
  eng::Button* btn() const { return m_Btn.get(); }
  void SetSelect(bool value);
  bool selected() const { return m_selected; }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Text> m_TextClass;
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::GameObject> m_ObjBg0;
  eng::Handle<eng::GameObject> m_ObjBg1;
  bool m_selected = false;
};

// A detail panel of the accordion; the screen only shows and hides it.
class RuleDetailItem : public Framework::TfObject {
 protected:
  void OnInit() override {}
};

}  // namespace Game::UI::Rule
