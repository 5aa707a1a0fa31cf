/*
 * Runs the main hall screen: a pager of chapters, the level button, side buttons with red dots and
 * a countdown for the online reward. MapData's currentMapId is the shared state: OnPageChange
 * writes it, and the texts, the arrows, the level button and OnClickLevel work on the chapter it
 * names. OnShow relies on the buttons made in OnInit and attaches the listeners that StopListening
 * later removes. The countdown is a coroutine started by SetupOnline that ends by itself when the
 * time is up or no reward row is left.
 */
#include "screens/hall/HallView.h"

#include <cmath>

#include "data/config/ConfigDataManager.h"
#include "data/config/RedDotType.h"
#include "data/player/LevelData.h"
#include "data/player/MapData.h"
#include "data/player/OnlineData.h"
#include "data/player/UserData.h"
#include "data/system/RedDotSystem.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/core/AppSettings.h"
#include "framework/event/EventManager.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"
#include "screens/map/LevelBgLoader.h"
#include "screens/map/LevelOpenData.h"
#include "screens/panels/UISound.h"

namespace Game {

GAME_REGISTER_VIEW(HallView);
ENG_REGISTER_VIEW_BINDINGS(HallView, "Prefab/View/HallView", HallView::kBindings);

namespace {
using cfg::RedDotType;

// Null both for a null chapter and for an id without a row, so callers test the chapter and the
// row together.
const cfg::MapConfigItem* MapRow(const MapInfo* c) {
  return c ? Framework::ConfigDataManager::Instance().tables->MapConfig().GetOrDefault(c->id) : nullptr;
}

bool IsFree(const cfg::MapConfigItem& r) { return r.UnlockItemCount() <= 0; }

template <class T>
std::unique_ptr<T> MakeBtn(eng::Transform* node) {
  auto b = std::make_unique<T>();
  b->Init(node);
  return b;
}

void ShowNode(eng::Transform* t, bool on) {
  if (t) t->gameObject().SetActive(on);
}
}  // namespace

// A view destroyed while shown must still detach, since the red dots, the language signal and the
// event manager hold references into it.
HallView::~HallView() { StopListening(); }

// Whole seconds, cut rather than rounded, as h:mm:ss or, under an hour, mm:ss. 3725.9 becomes
// 3725, giving hours 1, minutes 62 % 60 = 2 and seconds 5, so 1:02:05; 65 gives 01:05, and zero or
// less gives 00:00.
std::string HallView::FormatOnlineTime(float remainingSeconds) {
  long total = remainingSeconds > 0 ? static_cast<long>(std::trunc(remainingSeconds)) : 0;
  long hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
  // Appended, not "0" + string: GCC's -O2 flow analysis warns on that form (a false -Wrestrict).
  auto two = [](long v) {
    std::string text = v < 10 ? "0" : "";
    return text += std::to_string(v);
  };
  if (hours > 0) return std::to_string(hours) + ":" + two(minutes) + ":" + two(seconds);
  return two(minutes) + ":" + two(seconds);
}

void HallView::OnInit() {
  m_Presenter = std::make_unique<HallViewPresenter>();
  m_Presenter->Init(this);
  auto tap = [](TipsBtn& b, eng::Action<> action) {
    if (eng::Button* button = b.btn()) button->onClick.AddListener(std::move(action));
  };
  // The action keeps the bare pointer, so the name must outlive the button, as a string literal
  // does.
  auto opens = [](const char* view) {
    return eng::Action<>([view] { Framework::UIManager::instance()->Show(view, nullptr); }, "Show");
  };
  m_BtnLevel = MakeBtn<LevelBtn>(BindNode("Content/BtnLevel"));
  tap(*m_BtnLevel, ENG_METHOD(this, OnClickLevel));
  m_UnlockIcon.Bind(m_BtnLevel->imageUnlockIcon());
  m_BtnNotice = MakeBtn<TipsBtn>(BindNode("Content/MenuLeft/BtnNotice"));
  tap(*m_BtnNotice, opens("NoticeView"));
  m_BtnSetting = MakeBtn<TipsBtn>(BindNode("Content/MenuLeft/BtnSetting"));
  tap(*m_BtnSetting, opens("SettingView"));
  m_BtnEmail = MakeBtn<TipsBtn>(BindNode("Content/MenuLeft/BtnEmail"));
  tap(*m_BtnEmail, opens("MailView"));
  m_BtnAchievement = MakeBtn<TipsBtn>(BindNode("Content/MenuLeft/BtnAchievement"));
  tap(*m_BtnAchievement, opens("AchievementView"));
  m_BtnOnline = MakeBtn<OnlineBtn>(BindNode("Content/BtnOnline"));
  tap(*m_BtnOnline, opens("OnlineView"));
  m_BtnShare = MakeBtn<TipsBtn>(BindNode("Content/BtnShare"));
  ShowNode(m_BtnShare->transform(), false);
  // The test panel grants anything: players of a release build never see its button.
  eng::Transform* gm = BindNode("Content/BtnGM");
  if (Framework::AppSettings::Current().isDebug) {
    m_BtnGM = MakeBtn<TipsBtn>(gm);
    tap(*m_BtnGM, opens("GMView"));
    ShowNode(gm, true);
  } else {
    ShowNode(gm, false);
  }
  m_BtnLeft = eng::Handle<eng::Button>(Bind<eng::Button>("Content/BtnLeft"));
  m_BtnRight = eng::Handle<eng::Button>(Bind<eng::Button>("Content/BtnRight"));
  m_TextStar = eng::Handle<eng::Text>(Bind<eng::Text>("Content/TextStar"));
  m_TextProgress = eng::Handle<eng::Text>(Bind<eng::Text>("Content/TextProgress"));
  m_StarMapPage = std::make_unique<PageView>();
  m_StarMapPage->Init(BindNode("Content/ScrollContent"));
  m_BtnLeft->onClick.AddListener(eng::Action<>([this] { m_StarMapPage->PagePre(); }, "PagePre"));
  m_BtnRight->onClick.AddListener(eng::Action<>([this] { m_StarMapPage->PageNext(); }, "PageNext"));
  m_StarMapPageAdapter = std::make_unique<StarMapPageAdapter>();
  // The pager gets a bare pointer; this view owns the adapter and must keep it as long as the
  // pager uses it.
  m_StarMapPage->SetAdapter(m_StarMapPageAdapter.get());
  m_StarMapPage->OnPageChange = [this](int index) { OnPageChange(index); };
}

void HallView::OnShow() {
  StopListening();  // a show without a hide in between must not listen twice
  if (eng::Text* energy = m_BtnLevel->textEnergy()) energy->SetText(kEnergyText);
  MapData* maps = MapData::instance();
  maps->ResetToCurrentLevelMapInfo();
  SetupOnline();
  // Page 0 stands when no chapter has the current id.
  int page = 0;
  auto& chapters = maps->GetAllMapInfos();
  for (size_t i = 0; i < chapters.size(); ++i)
    if (chapters[i].id == maps->currentMapId) page = static_cast<int>(i);
  m_StarMapPage->SetPage(page);
  RefreshTexts();
  RedDotSystem* dots = RedDotSystem::instance();
  dots->AddListener(RedDotType::Mail, m_BtnEmail->tips());
  dots->AddListener(RedDotType::Notice, m_BtnNotice->tips());
  dots->AddListener(RedDotType::Achievement, m_BtnAchievement->tips());
  dots->AddListener(RedDotType::Setting, m_BtnSetting->tips());
  dots->AddListener(RedDotType::Online, m_BtnOnline->tips());
  dots->AddListener(RedDotType::Share, m_BtnShare->tips());
  dots->AddListener(RedDotType::Level, m_BtnLevel->tips());
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, OnLanguageUpdate));
  Framework::EventManager::instance()->Register<Event::OnlineUpdateEvent>(ENG_METHOD(this, OnOnlineUpdate));
  m_listening = true;
}

void HallView::OnHide() {
  StopListening();
  // Cleared here as well as in OpenLevelMap, so a hide during the load does not leave the level
  // button ignoring taps.
  m_opening = false;
}

void HallView::StopListening() {
  // Outside the m_listening test, because the countdown has its own state and may run before the
  // listeners are attached.
  StopOnline();
  if (!m_listening) return;
  m_listening = false;
  // The red dot system may already be gone when the destructor runs, so it is looked for before
  // use.
  if (RedDotSystem::HasInstance()) {
    RedDotSystem* dots = RedDotSystem::instance();
    dots->RemoveListener(RedDotType::Mail, m_BtnEmail->tips());
    dots->RemoveListener(RedDotType::Notice, m_BtnNotice->tips());
    dots->RemoveListener(RedDotType::Achievement, m_BtnAchievement->tips());
    dots->RemoveListener(RedDotType::Setting, m_BtnSetting->tips());
    dots->RemoveListener(RedDotType::Online, m_BtnOnline->tips());
    dots->RemoveListener(RedDotType::Share, m_BtnShare->tips());
    dots->RemoveListener(RedDotType::Level, m_BtnLevel->tips());
  }
  Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate));
  if (Framework::EventManager::HasInstance())
    Framework::EventManager::instance()->UnRegister<Event::OnlineUpdateEvent>(ENG_METHOD(this, OnOnlineUpdate));
}

void HallView::OnPageChange(int index) {
  auto& chapters = MapData::instance()->GetAllMapInfos();
  // An index outside the chapter list leaves the current chapter as it is.
  if (index < 0 || index >= static_cast<int>(chapters.size())) return;
  MapData::instance()->currentMapId = chapters[static_cast<size_t>(index)].id;
  RefreshTexts();
}

void HallView::RefreshTexts() {
  MapData* maps = MapData::instance();
  MapInfo* c = maps->GetCurMapInfo();
  const cfg::MapConfigItem* r = MapRow(c);
  if (!c || !r) {
    eng::Log::Warning(eng::Format("chapter {0} has no map row", maps->currentMapId));
    return;
  }
  m_TextStar->SetText(Framework::I18n::GetValue(r->Name()));
  m_TextProgress->SetText(
      eng::Format("{0}：{1}/{2}", Framework::I18n::GetValue("探索进度"), c->GetProgressCount(), r->Level()));
  // An arrow shows when a chapter with the neighbouring id exists, so chapter 1 hides the left one
  // if there is no chapter 0. This relies on ids rising by one in page order, since the pages
  // themselves go by list index.
  m_BtnLeft->gameObject().SetActive(maps->GetMapInfo(c->id - 1) != nullptr);
  m_BtnRight->gameObject().SetActive(maps->GetMapInfo(c->id + 1) != nullptr);
  RefreshLevelBtn();
}

// Picks one of three faces, tested in this order: not reached gives Lock, free or already paid
// gives Normal, and otherwise Unlock with the price and its item icon. OnClickLevel tests the same
// conditions in the same order, so a change to one needs the other.
void HallView::RefreshLevelBtn() {
  MapInfo* c = MapData::instance()->GetCurMapInfo();
  const cfg::MapConfigItem* r = MapRow(c);
  if (!c || !r) return;
  // A chapter not reached yet is locked whether or not it costs anything.
  if (!MapData::instance()->IsMapUnlock(*c)) {
    m_BtnLevel->SetFace(LevelBtn::Face::Lock);
  } else if (IsFree(*r) || c->unlock) {
    m_BtnLevel->SetFace(LevelBtn::Face::Normal);
    if (eng::Text* energy = m_BtnLevel->textEnergy()) energy->SetText(kEnergyText);
  } else {
    m_BtnLevel->SetFace(LevelBtn::Face::Unlock);
    if (eng::Text* count = m_BtnLevel->textUnlockCount()) count->SetText(std::to_string(r->UnlockItemCount()));
    if (const auto* item = Framework::ConfigDataManager::Instance().tables->ItemConfig().GetOrDefault(r->UnlockItem()))
      m_UnlockIcon.Load(item->Icon());
  }
}

// Does what the button's face offers: a toast naming the chapter of the current level, opening the
// level map, or paying to unlock. Paying does not open the map; that takes another tap.
void HallView::OnClickLevel() {
  MapData* maps = MapData::instance();
  MapInfo* c = maps->GetCurMapInfo();
  const cfg::MapConfigItem* r = MapRow(c);
  if (!c || !r) return;
  if (!maps->IsMapUnlock(*c)) {
    const cfg::MapConfigItem* at = MapRow(maps->GetCurLevelMapInfo());
    std::string name = at ? Framework::I18n::GetValue(at->Name()) : std::string();
    ToastSystem::instance()->Show(eng::Format(Framework::I18n::GetValue("30002"), name));
    return;
  }
  if (IsFree(*r) || c->unlock) {
    // Loading may take time, so further taps are ignored until the flag is cleared.
    if (!m_opening) {
      m_opening = true;
      StartCoroutine(OpenLevelMap());
    }
    return;
  }
  UserData* user = UserData::instance();
  if (user->GetRes(r->UnlockItem()) < r->UnlockItemCount()) {
    Framework::UIManager::instance()->Show(Framework::ViewConst::ShopDiamondView, nullptr);
    return;
  }
  user->subRes(r->UnlockItem(), r->UnlockItemCount(), false, {0, 0, 0});
  // Set before Save and before the refresh, which reads it to switch the button to the Normal
  // face.
  c->unlock = true;
  maps->Save();
  RefreshLevelBtn();
  UISound::Play("Audio/upgrade");
}

eng::Routine HallView::OpenLevelMap() {
  co_await LevelBgLoader::instance()->LoadBgs();
  m_opening = false;
  LevelOpenData::instance()->openType = LevelOpenType::Hall;
  Framework::UIManager::instance()->Show(Framework::ViewConst::LevelView, nullptr);
  Hide();
}

void HallView::SetupOnline() {
  const cfg::OnlineConfigItem* row = OnlineData::instance()->GetCurrentCfg();
  if (!row) {
    StopOnline();
    ShowNode(m_BtnOnline->transform(), false);
    return;
  }
  ShowNode(m_BtnOnline->transform(), true);
  ShowRemaining(OnlineData::RequiredSeconds(*row) - OnlineData::instance()->onlineTime.value());
  StopOnline();
  // The routine may end in its first step, before its handle is known.
  m_onlineRunning = true;
  eng::RoutineHandle handle = StartCoroutine(UpdateOnline());
  // If the time was already up, UpdateOnline has finished and cleared the flag, and storing the
  // handle now would keep one of a finished routine.
  if (m_onlineRunning) m_UpdateOnlineRoutine = handle;
}

// Returns whether time is left. With 0.5 seconds to go it still returns true, though the text
// already reads 00:00.
bool HallView::ShowRemaining(float remaining) {
  ShowNode(m_BtnOnline->transTime(), remaining > 0);
  if (remaining <= 0) return false;
  if (eng::Text* text = m_BtnOnline->textTime()) text->SetText(FormatOnlineTime(remaining));
  return true;
}

void HallView::StopOnline() {
  if (m_UpdateOnlineRoutine) StopCoroutine(m_UpdateOnlineRoutine);
  m_UpdateOnlineRoutine = {};
  m_onlineRunning = false;
}

// Ticks about ten times a second: counts the time, reads the row again so a changed reward is
// picked up, and redraws what is left. With 300 seconds required and 299.95 counted, 0.05 remains
// and the loop waits once more; at 300 it plays Active, has the red dot checked and ends.
eng::Routine HallView::UpdateOnline() {
  OnlineData* online = OnlineData::instance();
  for (;;) {
    online->CountTime();
    const cfg::OnlineConfigItem* row = online->GetCurrentCfg();
    if (!row) break;
    if (!ShowRemaining(OnlineData::RequiredSeconds(*row) - online->onlineTime.value())) {
      if (eng::Animator* a = m_BtnOnline->animator()) a->Play("Active");
      RedDotSystem::instance()->CheckChange(RedDotType::Online);
      break;
    }
    if (eng::Animator* a = m_BtnOnline->animator()) a->Play("None");
    RedDotSystem::instance()->TriggerChange(RedDotType::Online, false);
    co_await eng::WaitForSeconds{0.1f};
  }
  // Cleared by hand because the routine ends itself, so StopOnline later finds nothing to stop.
  m_UpdateOnlineRoutine = {};
  m_onlineRunning = false;
}

}  // namespace Game
