/*
 * Fills the skill-bubble list on each showing and keeps it current while it is open. OnInit
 * creates the list and its adapter once; OnShow reloads the rows from config, paints them and
 * subscribes to stock and language changes, which both refresh the list. OnHide undoes the
 * subscriptions and the resource-bar request, so the two must stay mirror images.
 */
#include "screens/level/BubbleSkillView.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/GameData.h"
#include "engine/ui/Button.h"
#include "framework/event/EventManager.h"
#include "framework/event/ResStateEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "screens/level/SkillResIds.h"

namespace Game {

GAME_REGISTER_VIEW(BubbleSkillView);
ENG_REGISTER_VIEW_BINDINGS(BubbleSkillView, "Prefab/View/BubbleSkillView", BubbleSkillView::kBindings);

// The HasInstance test comes first because the event bus may already be gone during shutdown.
BubbleSkillView::~BubbleSkillView() {
  // A list destroyed while shown (the game closing) must leave no handler behind.
  if (Framework::EventManager::HasInstance())
    Framework::EventManager::instance()->UnRegister<Event::BubbleSkillInfoChangeEvent>(
        ENG_METHOD(this, OnBubbleInfoChange));
  Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate));
}

void BubbleSkillView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener([this] { Hide(); });
  m_List = std::make_unique<Framework::UIListView<BubbleSkillItem>>();
  m_List->Init(BindNode("Content/ScrollView"));
  m_ListAdapter = std::make_unique<SkillListAdapter>();
  // The list gets a raw pointer; ownership stays with m_ListAdapter.
  m_List->SetListAdapter(m_ListAdapter.get());
}

void BubbleSkillView::OnShow() {
  Framework::UITween::ScaleIn(this);
  // The adapter survives between showings, so without the clear a second showing would list each
  // skill bubble twice.
  m_ListAdapter->m_Data.clear();
  for (const auto* row : Framework::ConfigDataManager::Instance().tables->BubbleSkillConfig().DataList())
    m_ListAdapter->m_Data.push_back(row);
  m_List->Repaint();
  // Outside a fight this view leaves InfoView alone. OnHide reads the same flag again, so the
  // pairing relies on inFight keeping its value while the list is open.
  if (GameData::instance()->inFight) Framework::UIManager::instance()->Show("InfoView");
  auto* bus = Framework::EventManager::instance();
  bus->Register<Event::BubbleSkillInfoChangeEvent>(ENG_METHOD(this, OnBubbleInfoChange));
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, OnLanguageUpdate));
  Event::ResStateEvent state;
  state.resIds = SkillResIds::kBar;
  bus->Post(state);
}

void BubbleSkillView::OnHide() {
  if (GameData::instance()->inFight) Framework::UIManager::instance()->Hide("InfoView");
  auto* bus = Framework::EventManager::instance();
  bus->UnRegister<Event::BubbleSkillInfoChangeEvent>(ENG_METHOD(this, OnBubbleInfoChange));
  Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate));
  Event::ResStateEvent back;
  back.back = true;
  bus->Post(back);
}

// The id in the event is ignored: the list is refreshed as a whole, whichever skill bubble
// changed.
void BubbleSkillView::OnBubbleInfoChange(const Event::BubbleSkillInfoChangeEvent&) { m_List->Refresh(); }

void BubbleSkillView::OnLanguageUpdate() { m_List->Refresh(); }

}  // namespace Game
