/*
 * Builds every resource cell once and keeps them in one map by id; from then on the bar only
 * toggles, reorders and resizes them. State events change the current id set, ApplyCurrent turns
 * that set into shown cells in order, and LayOutCells fits them to the width. Amounts are read
 * from UserData, both on show and when a change event arrives; the event itself supplies just the
 * resource, the effect flag and the flight's start. Value listeners live from OnShow to
 * StopListening, while the state listener lives from OnInit to the destructor.
 */
#include "screens/hall/InfoView.h"

#include <algorithm>

#include "data/config/ItemId.h"
#include "data/player/UserData.h"
#include "data/system/UserSystem.h"
#include "engine/core/Format.h"
#include "engine/ui/RectTransform.h"
#include "framework/constant/GameConst.h"
#include "framework/event/EffectEvent.h"
#include "framework/event/EventManager.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(InfoView);
ENG_REGISTER_VIEW_BINDINGS(InfoView, "Prefab/View/InfoView", InfoView::kBindings);

namespace {
using Enum::ItemId;
constexpr int Id(ItemId id) { return static_cast<int>(id); }
// Serves as the lookup key for I18n::GetValue, so changing it also changes which translation is
// found.
const char* const kFullMark = "已满";
}  // namespace

const std::vector<int> InfoView::m_ResIdList = {Id(ItemId::Coin),   Id(ItemId::DiamondPiece), Id(ItemId::SmallFood),
                                                Id(ItemId::Energy), Id(ItemId::Time),         Id(ItemId::Food)};
// The order here is the display order, as ApplyCurrent hands out sibling indexes from front to
// back.
const std::vector<int> InfoView::m_MainShowIds = {Id(ItemId::Life), Id(ItemId::Coin), Id(ItemId::Diamond),
                                                  Id(ItemId::AdTicket)};

InfoView::~InfoView() {
  // A bar destroyed while shown (the app closing) must leave no handler behind.
  StopListening();
  // The flag covers a bar destroyed before OnInit ran, and HasInstance one that outlives the
  // manager.
  if (m_stateRegistered && Framework::EventManager::HasInstance())
    Framework::EventManager::instance()->UnRegister<Event::ResStateEvent>(ENG_METHOD(this, OnResStateChange));
}

void InfoView::OnInit() {
  m_Presenter = std::make_unique<InfoViewPresenter>();
  m_Presenter->Init(this);
  m_Grid = Bind<eng::GridLayoutGroup>("Content");
  // Cells start hidden, and ApplyCurrent at the end of OnInit decides which of them appear.
  auto fixed = [this](const char* path, void (InfoView::*tap)(), const char* name) {
    auto cell = std::make_unique<ResItem>(BindNode(path));
    if (eng::Button* b = cell->btn()) b->onClick.AddListener(eng::MakeMethod(this, tap, name));
    cell->Show(false);
    return cell;
  };
  m_ResLife = fixed("Content/ResLife", &InfoView::OnClickLife, "OnClickLife");
  m_ResDiamond = fixed("Content/ResDiamond", &InfoView::OnClickDiamond, "OnClickDiamond");
  m_ResAdTicket = fixed("Content/ResAdTicket", &InfoView::OnClickAdTicket, "OnClickAdTicket");
  // Position k ties a node to an id: k = 0 gives ResTopItem1 and coin, k = 5 gives ResTopItem6 and
  // food. Reordering m_ResIdList therefore means reordering the nodes too.
  for (int k = 0; k < kItemCells; ++k) {
    int id = m_ResIdList[static_cast<size_t>(k)];
    auto cell = std::make_unique<ResItem>(BindNode(eng::Format("Content/ResTopItem{0}", k + 1)));
    cell->Show(false);
    if (eng::Button* b = cell->btn())
      b->onClick.AddListener(eng::Action<>([this, id] { OnClickItem(id); }, "OnClickItem"));
    cell->SetSprite(id);
    // The map holds plain pointers owned by m_ItemCells. Moving the unique_ptr on the next line
    // leaves the cell at its address, but the pointer has to be taken before that move.
    m_ResItemDict[id] = cell.get();
    m_ItemCells.push_back(std::move(cell));
  }
  m_ResItemDict[Id(ItemId::AdTicket)] = m_ResAdTicket.get();
  m_ResItemDict[Id(ItemId::Life)] = m_ResLife.get();
  m_ResItemDict[Id(ItemId::Diamond)] = m_ResDiamond.get();
  m_CurrentShowIds = m_MainShowIds;
  ApplyCurrent();
  Framework::EventManager::instance()->Register<Event::ResStateEvent>(ENG_METHOD(this, OnResStateChange));
  m_stateRegistered = true;
}

ResItem* InfoView::GetCell(int resId) const {
  auto it = m_ResItemDict.find(resId);
  return it == m_ResItemDict.end() ? nullptr : it->second;
}

// The map has no order of its own, so the cells are sorted by where they stand among their
// siblings.
std::vector<int> InfoView::ShownIds() const {
  std::vector<std::pair<int, int>> order;  // sibling index, id
  for (auto& [id, cell] : m_ResItemDict)
    if (cell->shown()) order.emplace_back(cell->transform()->GetSiblingIndex(), id);
  std::sort(order.begin(), order.end());
  std::vector<int> ids;
  for (auto& o : order) ids.push_back(o.second);
  return ids;
}

void InfoView::OnShow() {
  StopListening();  // a show without a hide in between must not register twice
  UserSystem* lives = UserSystem::instance();
  // Added before the count-down starts, so a text sent during the start would already reach the
  // bar.
  lives->AddLifeCountDownListener(ENG_METHOD(this, OnLiftCount));
  lives->StartLifeCountDown();
  UserData* user = UserData::instance();
  SetLife(user->life.value());
  m_ResAdTicket->SetValue(user->adTicket.value());
  m_ResDiamond->SetValue(user->diamond.value());
  // GetCell's result is used unchecked, which holds as long as m_ResIdList has no more entries
  // than the kItemCells cells OnInit makes.
  for (int id : m_ResIdList) GetCell(id)->SetValue(user->GetRes(id));
  // Cells an item gain showed for a moment may have been left over by an earlier hide.
  ApplyCurrent();
  auto* bus = Framework::EventManager::instance();
  bus->Register<Event::AdTicketChangeEvent>(ENG_METHOD(this, OnAdTicketChange));
  bus->Register<Event::DiamondChangeEvent>(ENG_METHOD(this, OnDiamondChange));
  bus->Register<Event::LifeChangeEvent>(ENG_METHOD(this, OnLifeChange));
  bus->Register<Event::ResItemChangeEvent>(ENG_METHOD(this, OnResItemChange));
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, OnLanguageUpdate));
  m_listening = true;
}

void InfoView::OnHide() { StopListening(); }

// Undoes OnShow and may be called at any time: the flag makes a second call do nothing. Each
// listener added in OnShow needs its counterpart here, or it would stay behind after a hide.
void InfoView::StopListening() {
  if (!m_listening) return;
  m_listening = false;
  if (UserSystem::HasInstance()) {
    UserSystem* lives = UserSystem::instance();
    lives->StopLifeCountDown();
    lives->RemoveLifeCountDownListener(ENG_METHOD(this, OnLiftCount));
  }
  if (Framework::EventManager::HasInstance()) {
    auto* bus = Framework::EventManager::instance();
    bus->UnRegister<Event::AdTicketChangeEvent>(ENG_METHOD(this, OnAdTicketChange));
    bus->UnRegister<Event::DiamondChangeEvent>(ENG_METHOD(this, OnDiamondChange));
    bus->UnRegister<Event::LifeChangeEvent>(ENG_METHOD(this, OnLifeChange));
    bus->UnRegister<Event::ResItemChangeEvent>(ENG_METHOD(this, OnResItemChange));
  }
  Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate));
}

void InfoView::ApplyCurrent() {
  for (auto& [id, cell] : m_ResItemDict) cell->Show(false);
  int p = 0;
  for (int id : m_CurrentShowIds) {
    ResItem* cell = GetCell(id);
    // An id without a cell still uses up an index: if the second of three ids is unknown, the
    // others get 0 and 2, and their order holds.
    if (!cell) {
      ++p;
      continue;
    }
    cell->Show(true);
    cell->transform()->SetSiblingIndex(p++);
  }
  LayOutCells();
}

// The cells share the bar's width; past five a second row takes the rest, so the shop's
// eight cells keep the size the hall's five have.
void InfoView::LayOutCells() {
  if (!m_Grid) return;
  auto* rect = dynamic_cast<eng::RectTransform*>(&m_Grid->gameObject().transform());
  if (!rect) return;
  int shown = 0;
  for (auto& [id, cell] : m_ResItemDict)
    if (cell->shown()) ++shown;
  // Up to five cells get a column each; beyond that the count is halved and rounded up, so 7 cells
  // give 4 columns and 2 rows. The floor of 1 keeps an empty bar from dividing by zero.
  int columns = shown <= kOneRowCells ? std::max(shown, 1) : (shown + 1) / 2;
  int rows = (std::max(shown, 1) + columns - 1) / columns;
  float width = rect->size().x - static_cast<float>(m_Grid->padding.horizontal());
  if (width <= 0) return;  // not placed yet: the next set or show lays it out
  m_Grid->constraintCount = columns;
  // The gaps come off before the split: 750 wide with a spacing of 10 and 5 columns gives (750 -
  // 40) / 5 = 142 per cell.
  m_Grid->cellSize = {(width - m_Grid->spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                      kCellHeight};
  // Only the height follows the rows: two rows with a vertical spacing of 10 need 76 * 2 + 10 =
  // 162.
  rect->SetSizeDelta(
      {rect->sizeDelta().x, kCellHeight * static_cast<float>(rows) + m_Grid->spacing.y * static_cast<float>(rows - 1)});
}

// A push saves the current set before taking the new one, a replace leaves the stack alone, and a
// back restores the last saved set. From the main set, push A, replace with B, then back lands on
// the main set again. A back on an empty stack also falls to the main set.
void InfoView::OnResStateChange(const Event::ResStateEvent& e) {
  if (e.back) {
    if (m_CacheShowIds.empty()) {
      m_CurrentShowIds = m_MainShowIds;
    } else {
      m_CurrentShowIds = std::move(m_CacheShowIds.back());
      m_CacheShowIds.pop_back();
    }
  } else {
    if (!e.replace) m_CacheShowIds.push_back(m_CurrentShowIds);
    m_CurrentShowIds = e.resIds;
  }
  ApplyCurrent();
}

// At the limit the time slot shows the full mark; below it that slot is left as it was until the
// next count-down text.
void InfoView::SetLife(int value) {
  if (value >= Framework::GameConst::LIFE_LIMIT) m_ResLife->SetTime(Framework::I18n::GetValue(kFullMark));
  m_ResLife->SetValue(value, Framework::GameConst::LIFE_LIMIT);
}

void InfoView::OnLiftCount(std::optional<std::string> text) {
  // A full count-down sends no text; the full mark stands in for it.
  if ((!text || text->empty()) && UserData::instance()->life.value() >= Framework::GameConst::LIFE_LIMIT) {
    SetLife(UserData::instance()->life.value());
    return;
  }
  m_ResLife->SetTime(text);
}

// Rewriting the lives is enough, since the full mark is the one text this class translates.
void InfoView::OnLanguageUpdate() { SetLife(UserData::instance()->life.value()); }

// The end point is read at the call, so the cell must already stand in its final place.
void InfoView::FlyTo(int resId, eng::Vector3 from, ResItem& cell) {
  Event::EffectEvent fly;
  fly.id = resId;
  fly.startWordPosition = from;
  fly.endWorldPosition = cell.transform()->position();
  Framework::EventManager::instance()->Post(std::move(fly));
}

void InfoView::OnLifeChange(const Event::LifeChangeEvent& e) {
  UserData* user = UserData::instance();
  // A hidden cell takes the value without a flight, so it is right when next shown.
  if (!m_ResLife->shown()) {
    SetLife(user->life.value());
    return;
  }
  if (e.effect) FlyTo(Id(ItemId::Life), e.position, *m_ResLife);
  SetLife(user->life.value());
}

void InfoView::OnDiamondChange(const Event::DiamondChangeEvent& e) {
  UserData* user = UserData::instance();
  if (!m_ResDiamond->shown()) {
    m_ResDiamond->SetValue(user->diamond.value());
    return;
  }
  if (e.effect) FlyTo(Id(ItemId::Diamond), e.position, *m_ResDiamond);
  // The amount rolls to the new value here, whereas a hidden cell is set at once.
  m_ResDiamond->TweenValue(user->diamond.value());
}

void InfoView::OnAdTicketChange(const Event::AdTicketChangeEvent& e) {
  UserData* user = UserData::instance();
  if (!m_ResAdTicket->shown()) {
    m_ResAdTicket->SetValue(user->adTicket.value());
    return;
  }
  if (e.effect) FlyTo(Id(ItemId::AdTicket), e.position, *m_ResAdTicket);
  m_ResAdTicket->TweenValue(user->adTicket.value());
}

// A resource outside the current set gets its cell at the end of the bar for kItemCellSeconds; one
// with no cell is ignored.
void InfoView::OnResItemChange(const Event::ResItemChangeEvent& e) {
  ResItem* cell = GetCell(e.resId);
  if (!cell) return;
  int id = e.resId;
  int value = UserData::instance()->GetRes(id);
  bool justShown = false;
  if (!cell->shown()) {
    justShown = true;
    cell->Show(true);
    cell->transform()->SetAsLastSibling();
    LayOutCells();
    PostDelay(eng::Action<>(
                  [this, id] {
                    // Checked when the delay ends, not when it starts: if a state event has put
                    // the id into the current set meanwhile, the cell stays.
                    if (std::find(m_CurrentShowIds.begin(), m_CurrentShowIds.end(), id) == m_CurrentShowIds.end())
                      if (ResItem* c = GetCell(id)) {
                        c->Show(false);
                        LayOutCells();
                      }
                  },
                  "HideItemCell"),
              kItemCellSeconds);
  }
  if (e.effect) {
    eng::Vector3 from = e.position;
    if (justShown)
      // After the layout pass, so the flight ends where the cell now stands.
      Post(eng::Action<>(
          [this, id, from] {
            if (ResItem* c = GetCell(id)) FlyTo(id, from, *c);
          },
          "FlyToItemCell"));
    else FlyTo(id, from, *cell);
  }
  cell->TweenValue(value);
}

void InfoView::OnClickLife() { Framework::UIManager::instance()->Show("ShopSaleView"); }
void InfoView::OnClickDiamond() { Framework::UIManager::instance()->Show("ShopDiamondView"); }
void InfoView::OnClickAdTicket() { Framework::UIManager::instance()->Show("ShopSaleView"); }
// The id is not used, as the six item cells open the same view.
void InfoView::OnClickItem(int) { Framework::UIManager::instance()->Show("ShopExchangeView"); }

}  // namespace Game
