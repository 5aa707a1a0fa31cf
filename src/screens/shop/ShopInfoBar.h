#pragma once
// The resource bar as the exchange and sale pages use it: shown for the page unless it was
// shown already, and set to the shop's resources until the page hides. A bar that is still
// loading gets the set once it is there, so the page's push and pop always pair up.
#include <vector>

#include "engine/core/Routine.h"

namespace Game {

namespace Framework {
class UIView;
}

class ShopInfoBar {
 public:
  // Life, diamond, advert ticket, coin, diamond piece, snack, energy, food.
  static const std::vector<int> kResIds;

  // The page hosts the wait for a bar that is still loading.
  void OnShow(Framework::UIView& page);
  void OnHide();
  bool wasShownBefore() const { return m_IsInfoShowPre; }

 private:
  eng::Routine PostWhenLoaded();
  void PostState();

  bool m_IsInfoShowPre = false;
  bool m_Posted = false;
  bool m_Shown = false;
};

}  // namespace Game
