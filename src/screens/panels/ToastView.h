#pragma once
// Short messages that rise and fade over every screen. Each ToastEvent starts its own toast
// at once, drawn over the older ones; nothing is queued. Texts arrive ready to show.
#include <memory>
#include <vector>

#include "engine/templates/ViewBindings.h"
#include "framework/event/ToastEvent.h"
#include "framework/pool/TfObjectPool.h"
#include "framework/ui/UIView.h"
#include "screens/panels/ToastItem.h"

namespace Game {

class ToastView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Toast", eng::BindingKind::Component, "CanvasGroup"},
      {"Toast/Text", eng::BindingKind::Component, "Text"},
  };
  static constexpr float kRise = 100;
  static constexpr float kStepSeconds = 0.5f;

  ~ToastView() override;
  const std::vector<ToastItem*>& showToasts() const { return _showToasts; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnToast(const Event::ToastEvent& e);
  void Listen(bool on);

  std::unique_ptr<Framework::TfObjectPool<ToastItem>> _toastPool;
  std::vector<ToastItem*> _showToasts;
  bool m_listening = false;
  std::shared_ptr<int> m_alive = std::make_shared<int>();  // tween callbacks may outlive the view
};

}  // namespace Game
