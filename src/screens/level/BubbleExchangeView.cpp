/*
 * Turns a bundle's skill-bubble id into a priced offer and carries out the exchange. OnShow looks
 * up the config row and resets m_Count to 1; the plus and minus taps move m_Count and reprice the
 * cost rows; OnClickExchange checks room and funds, takes the price, adds the stock and announces
 * the change. Room, UpdateCost and FirstShortResource dereference m_ItemCfg without a test, so
 * their callers must make sure it is set.
 */
#include "screens/level/BubbleExchangeView.h"

#include <string>

#include "data/config/ConfigDataManager.h"
#include "data/config/ItemType.h"
#include "data/config/Tables.h"
#include "data/player/GameData.h"
#include "data/player/GoodsData.h"
#include "data/player/UserData.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseObject.h"
#include "framework/event/BubbleSkillInfoChangeEvent.h"
#include "framework/event/EventManager.h"
#include "framework/event/ResStateEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "screens/level/SkillResIds.h"
#include "screens/panels/ItemIcon.h"
#include "services/analytics/GameAnalytics.h"

namespace Game {

GAME_REGISTER_VIEW(BubbleExchangeView);
ENG_REGISTER_VIEW_BINDINGS(BubbleExchangeView, "Prefab/View/BubbleExchangeView", BubbleExchangeView::kBindings);

namespace {

bool IsCurrency(int itemId) { return ItemIcon::Type(itemId) == static_cast<int>(Enum::ItemType::Currency); }

// Currencies and goods are kept in separate stores, so the item's type decides where the balance
// is read. Goods without an entry count as 0.
int Owned(int itemId) {
  if (IsCurrency(itemId)) return UserData::instance()->GetRes(itemId);
  const GoodsItemInfo* goods = GoodsData::instance()->getGoods(itemId);
  return goods ? goods->count : 0;
}

}  // namespace

// Covers destruction without a prior OnHide, which would otherwise leave the language event
// calling into a dead view.
BubbleExchangeView::~BubbleExchangeView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowTexts)); }

void BubbleExchangeView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener([this] { Hide(); });
  Bind<eng::Button>("Content/BtnExchange")->onClick.AddListener(ENG_METHOD(this, OnClickExchange));
  Bind<eng::Button>("Content/BtnAdd")->onClick.AddListener(ENG_METHOD(this, OnClickAdd));
  Bind<eng::Button>("Content/BtnDel")->onClick.AddListener(ENG_METHOD(this, OnClickDel));
  m_TextCount = Bind<eng::Text>("Content/TextCount");
  m_TextLimit = Bind<eng::Text>("Content/TextLimit");
  m_TextName = Bind<eng::Text>("Content/TextName");
  eng::Transform* costs = BindNode("Content/CostList");
  // Each child of CostList becomes one price row, so the prefab sets how many prices can be
  // displayed.
  for (int i = 0; i < costs->childCount(); ++i) m_CostItems.push_back(std::make_unique<CostItem>(costs->GetChild(i)));
  m_BtnSkillBubble.Init(BindNode("Content/BtnSkillBubble"));
  m_ResItem = std::make_unique<ResItem>(BindNode("Content/ResTopItem"));
}

void BubbleExchangeView::OnShow() {
  Framework::UITween::ScaleIn(this);
  m_Count = 1;
  // Taken before the config lookup, so that OnHide can run the callback even when the id turns out
  // to be unknown.
  m_Callback = bundle ? bundle->callback : eng::Action<>();
  int id = bundle ? bundle->intValue : 0;
  m_ItemCfg = Framework::ConfigDataManager::Instance().tables->BubbleSkillConfig().GetOrDefault(id);
  if (!m_ItemCfg) {
    eng::Log::Error(eng::Format("BubbleExchangeView: no skill bubble {0}", id));
    return;
  }
  ShowTexts();
  m_BtnSkillBubble.SetData({m_ItemCfg->Id(), GameData::instance()->GetBubbleSkillCount(m_ItemCfg->Id())});
  m_BtnSkillBubble.SetState(true);
  UpdateCost();
  auto* ui = Framework::UIManager::instance();
  // Sampled before the Show call; afterwards it could no longer tell whether the bar was already
  // up.
  m_IsInfoShowPre = ui->IsViewActive("InfoView");
  if (!m_IsInfoShowPre) ui->Show("InfoView");
  Event::ResStateEvent state;
  state.resIds = SkillResIds::kBar;
  // OnHide posts the counterpart with back set, so every path that posts this one must reach that
  // one too.
  Framework::EventManager::instance()->Post(state);
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, ShowTexts));
}

void BubbleExchangeView::OnHide() {
  Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowTexts));
  if (m_Callback) m_Callback();
  // A showing refused for an unknown skill bubble touched no bar.
  if (!m_ItemCfg) return;
  Event::ResStateEvent back;
  back.back = true;
  Framework::EventManager::instance()->Post(back);
  if (!m_IsInfoShowPre) Framework::UIManager::instance()->Hide("InfoView");
}

// Serves as the language handler as well, so it rewrites the texts from current state and keeps
// the count the player has picked.
void BubbleExchangeView::ShowTexts() {
  if (!m_ItemCfg) return;
  m_TextLimit->SetText(
      eng::Format("{0}/{1}", GameData::instance()->GetBubbleSkillCount(m_ItemCfg->Id()), m_ItemCfg->Max()));
  m_TextCount->SetText(std::to_string(m_Count));
  m_TextName->SetText(Framework::I18n::GetValue(m_ItemCfg->Name()));
}

// A Max of 10 with 7 in stock leaves room for 3. At or above the cap the result is 0 or less,
// which blocks both adding and exchanging because m_Count never drops below 1.
int BubbleExchangeView::Room() { return m_ItemCfg->Max() - GameData::instance()->GetBubbleSkillCount(m_ItemCfg->Id()); }

void BubbleExchangeView::UpdateCost() {
  const auto& items = m_ItemCfg->ExchangeItems();
  const auto& counts = m_ItemCfg->ExchangeCounts();
  for (size_t i = 0; i < m_CostItems.size(); ++i) {
    // Items and counts are parallel lists, and an index is used only where both have an entry. The
    // affordability check and the payment loop apply the same bound. A unit price of 20 with
    // m_Count 3 is shown as 60.
    bool shown = i < items.size() && i < counts.size();
    m_CostItems[i]->Show(shown);
    if (!shown) continue;
    m_CostItems[i]->SetData(items[i], counts[i] * m_Count);
    // The balance display follows the first price resource only.
    if (i == 0) {
      m_ResItem->SetSprite(items[0]);
      m_ResItem->SetValue(Owned(items[0]));
    }
  }
}

void BubbleExchangeView::OnClickAdd() {
  // With room for 3 the count climbs 1, 2, 3 and the next tap is ignored.
  if (!m_ItemCfg || m_Count >= Room()) return;
  ++m_Count;
  m_TextCount->SetText(std::to_string(m_Count));
  UpdateCost();
}

void BubbleExchangeView::OnClickDel() {
  if (!m_ItemCfg || m_Count <= 1) return;
  --m_Count;
  m_TextCount->SetText(std::to_string(m_Count));
  UpdateCost();
}

// Compares each balance with the unit price times m_Count. For unit prices 20 and 5 and a count of
// 3 the needs are 60 and 15, so owning 60 and 14 returns the second item. Since 0 means payable,
// no price item may have the id 0.
int BubbleExchangeView::FirstShortResource() const {
  const auto& items = m_ItemCfg->ExchangeItems();
  const auto& counts = m_ItemCfg->ExchangeCounts();
  for (size_t i = 0; i < items.size() && i < counts.size(); ++i)
    if (Owned(items[i]) < counts[i] * m_Count) return items[i];
  return 0;
}

void BubbleExchangeView::OnClickExchange() {
  if (!m_ItemCfg) return;
  int id = m_ItemCfg->Id();
  // Editor test play fills a test stock: the player's resources are never spent on it.
  bool testStock = GameData::instance()->isEditorModel;
  // The room can shrink after the count was picked, because an exchange leaves m_Count as it is.
  // With Max 10, stock 7 and count 2, the first exchange brings the stock to 9; a second tap finds
  // room for 1 and is refused.
  if (Room() < m_Count) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue("超过可兑换数量"));
    return;
  }
  // The whole price is checked before anything is taken, so a refused exchange deducts nothing.
  if (!testStock && FirstShortResource() != 0) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue("资源不足！"));
    return;
  }
  const auto& items = m_ItemCfg->ExchangeItems();
  const auto& counts = m_ItemCfg->ExchangeCounts();
  bool tookGoods = false;
  for (size_t i = 0; i < items.size() && i < counts.size() && !testStock; ++i) {
    int amount = counts[i] * m_Count;
    if (IsCurrency(items[i])) {
      UserData::instance()->subRes(items[i], amount, false, {0, 0, 0});
    } else {
      GoodsData::instance()->delGoods(items[i], amount);
      tookGoods = true;
    }
    if (i == 0) m_ResItem->SetValue(Owned(items[0]));
  }
  // Goods live in memory until saved: unsaved, a restart would hand the price back.
  if (tookGoods) GoodsData::instance()->save();
  GameData::instance()->AddBubbleSkill(id, m_Count);
  Framework::BaseObject::PlaySfx("Audio/purchase_success");
  // The stock is read again after AddBubbleSkill, so the label and the button show the new number.
  m_TextLimit->SetText(eng::Format("{0}/{1}", GameData::instance()->GetBubbleSkillCount(id), m_ItemCfg->Max()));
  m_BtnSkillBubble.SetData({id, GameData::instance()->GetBubbleSkillCount(id)});
  Event::BubbleSkillInfoChangeEvent changed;
  changed.bubbleSkillId = id;
  // Posted once the stock is updated, because handlers such as the skill list's refresh read it
  // back from GameData.
  Framework::EventManager::instance()->Post(changed);
  // Test exchanges are kept out of the purchase analytics.
  if (!testStock) GameAnalytics::Buy(eng::Format("item{0}", id), 1, 50);
}

}  // namespace Game
