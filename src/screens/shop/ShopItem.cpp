/*
 * Looks up the button on the item's node for btn().
 */
#include "screens/shop/ShopItem.h"

namespace Game {

void ShopItem::OnInit() { m_Btn = eng::Handle<eng::Button>(gameObject()->GetComponent<eng::Button>()); }

}  // namespace Game
