/*
 * Sells a chosen quantity of one exchange offer. OnShow loads the row and resets the quantity, the
 * add and delete buttons change it within what the daily limit leaves, and OnExchangeClick checks
 * the limit, takes the payment, adds the items and raises the stored count. Price, amount and
 * limit are all derived from that stored count, so the texts are rewritten after each exchange.
 */
#include "screens/shop/ShopExchangeDetailView.h"

#include "data/config/ConfigDataManager.h"
#include "data/player/ShopData.h"
#include "data/system/ItemSystem.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/core/BaseObject.h"
#include "framework/event/EventManager.h"
#include "framework/event/ExchangeCountChangeEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/ItemIcon.h"
#include "screens/shop/ShopPayment.h"

namespace Game {

GAME_REGISTER_VIEW(ShopExchangeDetailView);
ENG_REGISTER_VIEW_BINDINGS(ShopExchangeDetailView, "Prefab/View/ShopExchangeDetailView",
                           ShopExchangeDetailView::kBindings);

void ShopExchangeDetailView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  Bind<eng::Button>("Content/BtnExchange")->onClick.AddListener(ENG_METHOD(this, OnExchangeClick));
  m_BtnAdd = Bind<eng::Button>("Content/BtnAdd");
  m_BtnDel = Bind<eng::Button>("Content/BtnDel");
  m_BtnAdd->onClick.AddListener(ENG_METHOD(this, OnAddClick));
  m_BtnDel->onClick.AddListener(ENG_METHOD(this, OnDelClick));
  m_TextCost = Bind<eng::Text>("Content/TextCost");
  m_TextCount = Bind<eng::Text>("Content/TextCount");
  m_TextLimit = Bind<eng::Text>("Content/TextLimit");
  m_TextName = Bind<eng::Text>("Content/TextName");
  m_ImageIcon.Bind(Bind<eng::Image>("Content/Icon"));
  m_ImageCost.Bind(Bind<eng::Image>("Content/IconCost"));
}

void ShopExchangeDetailView::OnShow() {
  Framework::UITween::ScaleIn(this);
  m_Count = 1;
  int rowId = bundle ? bundle->intValue : 0;
  m_ItemCfg = Framework::ConfigDataManager::Instance().tables->ShopExchangeConfig().GetOrDefault(rowId);
  // The row stays null after this return, and the other handlers rely on that: UpdateCost and
  // OnExchangeClick leave at once, and Remaining gives 0, which stops the add button.
  if (!m_ItemCfg) {
    eng::Log::WarningF("exchange dialog opened for row {0}, which the exchange table lacks", rowId);
    Hide();
    return;
  }
  // The quantity can be raised only at a fixed price.
  bool fixed = m_ItemCfg->BuyCount().size() <= 1 && m_ItemCfg->CostCount().size() <= 1;
  // With more than one price or amount step the buttons are hidden and the quantity stays 1,
  // because the total is one unit's price times the quantity and would be wrong across steps.
  m_BtnAdd->gameObject().SetActive(fixed);
  m_BtnDel->gameObject().SetActive(fixed);
  ShowLimit();
  ShowCount();
  m_TextName->SetText(Framework::I18n::GetValue(
      Framework::ConfigDataManager::Instance().tables->ItemConfig().Get(m_ItemCfg->BuyItem()).Name()));
  ItemIcon::Load(m_ImageIcon, m_ItemCfg->BuyItem());
  ItemIcon::Load(m_ImageCost, m_ItemCfg->CostItem());
  UpdateCost();
}

int ShopExchangeDetailView::Remaining() const {
  // With a limit of 5 and 3 already exchanged, 2 are left; without a row the answer is 0.
  return m_ItemCfg ? m_ItemCfg->LimitCount() - ShopData::instance()->GetExchangeCount(m_ItemCfg->Id()) : 0;
}

void ShopExchangeDetailView::ShowLimit() {
  m_TextLimit->SetText(
      eng::Format("{0}/{1}", ShopData::instance()->GetExchangeCount(m_ItemCfg->Id()), m_ItemCfg->LimitCount()));
}

void ShopExchangeDetailView::UpdateCost() {
  if (!m_ItemCfg) return;
  int remaining = Remaining();
  if (remaining < m_Count) {
    // Lowers the quantity to what is left but never below 1: with 3 chosen and 2 left it becomes
    // 2, with none left it shows 1. That last case is refused in OnExchangeClick.
    m_Count = remaining < 2 ? 1 : remaining;
    ShowCount();
  }
  int n = ShopData::instance()->GetExchangeCount(m_ItemCfg->Id());
  // The price at the current count times the quantity: 20 each for 3 units shows 60.
  m_TextCost->SetText(std::to_string(ShopData::instance()->GetExchangeCostCount(*m_ItemCfg, n) * m_Count));
}

void ShopExchangeDetailView::OnAddClick() {
  if (m_Count >= Remaining()) return;
  ++m_Count;
  ShowCount();
  UpdateCost();
}

void ShopExchangeDetailView::OnDelClick() {
  if (m_Count <= 1) return;
  --m_Count;
  ShowCount();
  UpdateCost();
}

void ShopExchangeDetailView::OnExchangeClick() {
  if (!m_ItemCfg) return;
  ShopData* shop = ShopData::instance();
  // Needed although the buttons respect the limit, since the quantity still reads 1 when nothing
  // is left.
  if (Remaining() < m_Count) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue(kTooManyKey));
    return;
  }
  // Taken before the count is raised, so the price and the amount received belong to the same
  // step.
  int n = shop->GetExchangeCount(m_ItemCfg->Id());
  int price = shop->GetExchangeCostCount(*m_ItemCfg, n) * m_Count;
  // Payment comes first: if it fails, no item is added and the daily count stays as it was.
  if (!ShopPayment::TryPay(m_ItemCfg->CostItem(), price)) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue(kShortKey));
    return;
  }
  int amount = shop->GetExchangeBuyCount(*m_ItemCfg, n);
  eng::Vector3 from = transform()->Find("Content/Icon")->position();
  // The amount is per unit: quantity 2 of an offer that gives 10 adds 20.
  ItemSystem::instance()->AddItem(m_ItemCfg->BuyItem(), m_Count * amount, true, from);
  Framework::BaseObject::PlaySfx("Audio/purchase_success");
  // Counts units and not clicks, so a quantity of 2 uses up 2 of the daily limit. It comes before
  // the texts and the event below, so that they see the new count.
  shop->AddExchangeCount(m_ItemCfg->Id(), m_Count);
  ShowLimit();
  ShowCount();
  Framework::EventManager::instance()->Post(Event::ExchangeCountChangeEvent{});
  // Fits the quantity to the reduced remainder and shows the price at the new count.
  UpdateCost();
}

}  // namespace Game
