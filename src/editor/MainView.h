#pragma once
// The editor's level chooser: a number field and a start button that opens the level, with
// its input errors shown in the sign line.
#include <functional>

#include "engine/core/Object.h"
#include "framework/ui/UIChildView.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

namespace Game {

class MainView : public Framework::UIChildView {
 public:
  std::function<void(int)> OnStartEdit;
  std::function<void()> OnPathClick;

  void SetLevel(int level);
  void OnStartClick();
  eng::InputField* levelField() const { return m_level.get(); }

 protected:
  void OnInit() override;

 private:
  void SetSign(const std::string& key);

  eng::Handle<eng::InputField> m_level;
  eng::Handle<eng::Text> m_textSign;
};

}  // namespace Game
