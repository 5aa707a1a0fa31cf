#pragma once
// One toast on screen: its label and the canvas group that fades it out.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolObject.h"

namespace Game {

class ToastItem : public Framework::PoolObject {
 public:
  void SetText(const std::string& text) {
    if (eng::Text* t = _label.get()) t->SetText(text);
  }
  eng::Text* label() const { return _label.get(); }
  eng::CanvasGroup* canvasGroup() const { return m_CanvasGroup.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Text> _label;
  eng::Handle<eng::CanvasGroup> m_CanvasGroup;
};

}  // namespace Game
