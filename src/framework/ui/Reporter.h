#pragma once
// The log viewer of debug builds: a small "Log" button in the corner opens a window with
// the latest log lines, newest at the bottom, scrollable, with a close button. The login
// module switches its object on exactly when the settings' isDebug is set.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/FieldList.h"

namespace eng {
class Button;
class ScrollRect;
class Text;
}  // namespace eng

namespace Game::Framework {

class Reporter : public eng::Component {
  ENG_COMPONENT(Reporter)

 public:
  static constexpr size_t kShownLines = 100;

  static void DescribeFields(eng::FieldList<Reporter>& f);

  void Open();
  void Close();
  bool isOpen() const;
  // The text the window shows for these lines.
  const eng::Text* text() const { return m_Text.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Refresh();

  eng::Handle<eng::GameObject> m_Window;
  eng::Handle<eng::Button> m_BtnOpen;
  eng::Handle<eng::Button> m_BtnClose;
  eng::Handle<eng::Text> m_Text;
  eng::Handle<eng::ScrollRect> m_Scroll;
  size_t m_shownCount = static_cast<size_t>(-1);
  int m_followFrames = 0;
};

}  // namespace Game::Framework
