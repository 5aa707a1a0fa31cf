/*
 * Runs the pet tab around one current class and one list adapter. OnInit binds widgets and builds
 * the list, OnShow subscribes to the events that change pets, and OnHide unsubscribes. Handlers
 * then take one of two paths: UpdateClass reloads the ids and totals, while RefreshCells only
 * redraws cells over the ids already held. Choosing mode lives in the adapter and is switched on
 * by OnFightClick and off by the choose-end event.
 */
#include "screens/pet/PetView.h"

#include "data/config/GuideId.h"
#include "data/player/PetData.h"
#include "data/player/PetViewClass.h"
#include "data/system/GuideSystem.h"
#include "data/system/PetSystem.h"
#include "engine/core/Format.h"
#include "framework/event/EventManager.h"
#include "framework/event/FightItemAddEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(PetView);
ENG_REGISTER_VIEW_BINDINGS(PetView, "Prefab/View/PetView", PetView::kBindings);

PetView::~PetView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnPetListChange)); }

void PetView::OnInit() {
  m_BtnBook = std::make_unique<TipsBtn>();
  m_BtnBook->Init(BindNode("Content/PetInfo/BtnBook"));
  Bind<eng::Button>("Content/PetInfo/BtnBook")->onClick.AddListener(ENG_METHOD(this, OnBookClick));
  Bind<eng::Button>("Content/PetInfo/BtnClass")->onClick.AddListener(ENG_METHOD(this, OnClassClick));
  m_BtnFight = Bind<eng::Button>("Content/BtnFight");
  m_BtnFight->onClick.AddListener(ENG_METHOD(this, OnFightClick));
  m_Empty = BindNode("Content/Empty");
  m_EmptyAll = BindNode("Content/EmptyAll");
  m_TextClass = Bind<eng::Text>("Content/PetInfo/TextState");
  m_TextCount = Bind<eng::Text>("Content/PetInfo/TextState/TextCount");
  m_TextProgress = Bind<eng::Text>("Content/PetInfo/TextProgress");
  m_SliderProgress = Bind<eng::Slider>("Content/PetInfo/Slider");
  m_ImageClass.Bind(Bind<eng::Image>("Content/PetInfo/IconClass"));
  m_ListAdapter = std::make_unique<PetListAdapter>();
  // The adapter writes the slot itself and reports back through this callback, which the view
  // passes on as an event.
  m_ListAdapter->OnFightItemChange = ENG_METHOD(this, OnFightItemChange);
  m_List = std::make_unique<Framework::UIListView<PetItem>>();
  m_List->Init(BindNode("Content/ScrollView"));
  m_List->SetListAdapter(m_ListAdapter.get());
}

void PetView::OnShow() {
  auto* bus = Framework::EventManager::instance();
  bus->Register<Event::ViewClassChangeEvent>(ENG_METHOD(this, OnClassChange));
  bus->Register<Event::PetInfoChangeEvent>(ENG_METHOD(this, OnPetInfoChange));
  bus->Register<Event::FightItemRemoveEvent>(ENG_METHOD(this, OnPetFightItemRemoveEvent));
  bus->Register<Event::PetChooseEndEvent>(ENG_METHOD(this, OnPetChooseEndEvent));
  // Each showing starts from the full list; a class picked earlier is not kept.
  m_Class = static_cast<int>(Enum::PetViewClass::All);
  UpdateClass();
  PetSystem::instance()->OnPetEnergyChange.Add(ENG_METHOD(this, OnPetEnergyUpdate));
  PetData::instance()->OnPetListChange.Add(ENG_METHOD(this, OnPetListChange));
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, OnPetListChange));
  // With no pet or egg owned the guide step stays unmarked, and a later showing can still mark it.
  if (!PetData::instance()->GetPetList().empty()) GuideSystem::instance()->SetGuided(Enum::GuideId::Pet);
}

// Mirrors OnShow pair by pair. A handler added there and not removed here would keep running on a
// hidden view and be registered again at the next showing.
void PetView::OnHide() {
  auto* bus = Framework::EventManager::instance();
  bus->UnRegister<Event::ViewClassChangeEvent>(ENG_METHOD(this, OnClassChange));
  bus->UnRegister<Event::PetInfoChangeEvent>(ENG_METHOD(this, OnPetInfoChange));
  bus->UnRegister<Event::FightItemRemoveEvent>(ENG_METHOD(this, OnPetFightItemRemoveEvent));
  bus->UnRegister<Event::PetChooseEndEvent>(ENG_METHOD(this, OnPetChooseEndEvent));
  PetSystem::instance()->OnPetEnergyChange.Remove(ENG_METHOD(this, OnPetEnergyUpdate));
  PetData::instance()->OnPetListChange.Remove(ENG_METHOD(this, OnPetListChange));
  Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnPetListChange));
}

// The full reload, needed whenever the class or the set of pets may have changed. The adapter gets
// its ids before Repaint because the cell count and contents are read from it.
void PetView::UpdateClass() {
  PetData* data = PetData::instance();
  std::vector<PetInfo*> list = data->GetPetList(m_Class);
  m_ListAdapter->SetData(list);
  m_List->Repaint();
  size_t all = data->GetPetList().size();
  // At most one of the two empty notices shows: with 0 of 12 in the class it is Empty, with 0 of 0
  // it is EmptyAll.
  m_Empty->gameObject().SetActive(list.empty() && all > 0);
  m_EmptyAll->gameObject().SetActive(list.empty() && all == 0);
  m_TextClass->SetText(Framework::I18n::GetValue(PetData::GetViewClassName(m_Class)));
  m_ImageClass.Load(PetData::GetViewClassIcon(m_Class));
  // Shown against every pet and egg the player owns.
  m_TextCount->SetText(eng::Format("{0}/{1}", list.size(), all));
  // One fraction feeds both widgets: 0.5 gives the text "50.0%" and the slider value 0.5.
  float p = data->GetAllProgress();
  m_TextProgress->SetText(eng::Format("{0:0.0}%", p * 100));
  m_SliderProgress->SetValue(p);
}

// Enough when pets change state but the list keeps the same members, as with energy, line-up or
// choosing mode.
void PetView::RefreshCells() { m_List->Refresh(); }

void PetView::OnBookClick() { Framework::UIManager::instance()->Show("PetBookView"); }

// Hands over the current class; a new one comes back through ViewClassChangeEvent to
// OnClassChange.
void PetView::OnClassClick() {
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->intValue = m_Class;
  Framework::UIManager::instance()->Show("PetClassView", bundle);
}

// Enters choosing mode, and OnPetChooseEndEvent reverses each step. The mode is set before the
// refresh because cells take it from the adapter as they paint.
void PetView::OnFightClick() {
  m_BtnFight->gameObject().SetActive(false);
  m_ListAdapter->EnableChoose(true);
  RefreshCells();
  Framework::UIManager::instance()->Show("PetChooseView");
}

void PetView::OnClassChange(const Event::ViewClassChangeEvent& e) {
  m_Class = e.viewClass;
  UpdateClass();
}

void PetView::OnPetInfoChange(const Event::PetInfoChangeEvent&) { UpdateClass(); }

void PetView::OnPetFightItemRemoveEvent(const Event::FightItemRemoveEvent&) { RefreshCells(); }

void PetView::OnPetChooseEndEvent(const Event::PetChooseEndEvent&) {
  m_BtnFight->gameObject().SetActive(true);
  m_ListAdapter->EnableChoose(false);
  RefreshCells();
}

void PetView::OnPetEnergyUpdate(PetInfo&) { RefreshCells(); }

// Redraws all cells and not just the chosen one, since the pet pushed out of the slot must lose
// its line-up label too.
void PetView::OnFightItemChange(int index) {
  RefreshCells();
  Event::FightItemAddEvent e;
  e.index = index;
  Framework::EventManager::instance()->Post(e);
}

}  // namespace Game
