#include "screens/shop/ShopDiamondListAdapter.h"

#include "data/player/ShopData.h"
#include "screens/shop/ShopDiamondPresenter.h"

namespace Game {

void ShopDiamondListAdapter::OnElementUpdate(int index, ShopDiamondItem& item) {
  if (!m_Data || index < 0 || index >= GetElementCount()) return;
  item.SetData(ShopData::instance()->GetDouble(), *(*m_Data)[static_cast<size_t>(index)]);
}

std::unique_ptr<ShopDiamondItem> ShopDiamondListAdapter::OnElementBind(eng::RectTransform* node) {
  auto item = std::make_unique<ShopDiamondItem>();
  item->Init(node);
  ShopDiamondItem* cell = item.get();
  if (eng::Button* b = cell->btn()) b->onClick.AddListener(eng::Action<>([this, cell] { OnItemClick(*cell); }, "OnItemClick"));
  return item;
}

void ShopDiamondListAdapter::OnItemClick(ShopDiamondItem& item) {
  if (m_Presenter) m_Presenter->onBuyClick(item.index(), item.transform()->position());
}

}  // namespace Game
