#pragma once
// One cell of the resource bar: icon, value and (for lives) the time to the next life. It
// remembers the value it showed last, which is where the next roll starts.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/SpriteSlot.h"

namespace Game {

class ResItem : public Framework::TfObject {
 public:
  explicit ResItem(eng::Transform* node = nullptr) {
    if (node) Init(node);
  }

  eng::Button* btn() const { return m_Btn.get(); }
  eng::Text* textValue() const { return m_TextValue.get(); }
  eng::Text* textTime() const { return m_TextTime.get(); }
  eng::Image* imageIcon() const { return m_ImageIcon.get(); }
  int value() const { return m_Value; }

  void SetSprite(int id);
  void SetValue(int value);
  void SetValue(int value, int maxValue);
  // Rolls from the last value shown; a hidden text takes the value at once.
  void TweenValue(int value);
  // Empty hides the time text.
  void SetTime(const std::optional<std::string>& value);

  void Show(bool on);
  bool shown() const;

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Text> m_TextValue;
  eng::Handle<eng::Text> m_TextTime;
  eng::Handle<eng::Image> m_ImageIcon;
  Framework::SpriteSlot m_Icon;
  int m_Value = 0;
};

}  // namespace Game
