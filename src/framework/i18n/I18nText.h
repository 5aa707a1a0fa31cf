#pragma once
// Shows the loaded table's text for its key on the text widget of its object.
#include "engine/core/Object.h"
#include "framework/i18n/BaseI18nComponent.h"

namespace eng {
class Text;
}

namespace Game::Framework {

class I18nText : public BaseI18nComponent {
  ENG_COMPONENT(I18nText)

 public:
  // The text widget on this object, found on first use.
  eng::Text* Text();
  // An empty id leaves the text as it is.
  void SetId(const std::string& newId);
  void I18nUpdate() override;
  static void DescribeFields(eng::FieldList<I18nText>& f) { f.Inherit<BaseI18nComponent>(); }
  void OnCloned(const eng::CloneMap&) override { mText = {}; }

 private:
  eng::Handle<eng::Text> mText;
};

}  // namespace Game::Framework
