#pragma once
// The diamond page's purchases. A tap starts one store purchase and locks the cells until
// that purchase's success or error report, or until the page hides. The diamonds are
// granted from the purchase's stored record (DiamondGrant), so an answer that arrives
// after the page closed still pays, once.
#include <memory>

#include "engine/core/Math.h"
#include "framework/ui/UIPresenter.h"

namespace Game {

class ShopDiamondView;

class ShopDiamondPresenter : public Framework::UIPresenter<ShopDiamondView> {
 public:
  static constexpr const char* kFailKey = "支付失败";
  static constexpr const char* kSound = "Audio/purchase_success";

  ~ShopDiamondPresenter() override { *m_alive = false; }

  void onBuyClick(int index, eng::Vector3 position);
  // The grant after the store's success: every paid record, by the double rule.
  void onPurchaseCallback(int index, eng::Vector3 position);
  void OnPurchaseFail(int code);

  // A purchase of this page has no answer yet: taps are ignored.
  bool pending() const { return m_PendingTicket != 0; }
  // The page hid: its next tap may start a purchase again.
  void EndPending() { m_PendingTicket = 0; }

 private:
  // Whether the level authors' build grants without the store (off unless set).
  static bool FreeInEditor();
  void Repaint();

  int m_PendingTicket = 0;
  int m_NextTicket = 0;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Game
