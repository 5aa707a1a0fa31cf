/*
 * Binds the nodes of the in-level menu once and refreshes them on demand from the player data.
 * OnInit looks up the nodes, wires the taps and sizes the resource and line-up lists; the Update
 * methods later write into what it found. The toggles and the second menu are checked before use,
 * so a layout without them is accepted. DoShowMenu and DoHideMenu slide a menu between its resting
 * place and a start point, and each finishes the move before it.
 */
#include "screens/level/MenuView.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/GameData.h"
#include "data/player/PetData.h"
#include "engine/motion/TransformTweens.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "screens/level/LevelIcons.h"

namespace Game {

namespace {
eng::Transform* Child(eng::Transform* root, const char* path) { return root ? root->Find(path) : nullptr; }

// A missing node, or one without a button, is skipped and the action is dropped.
void OnClick(eng::Transform* node, std::function<void()> action) {
  if (auto* b = node ? node->gameObject().GetComponent<eng::Button>() : nullptr)
    b->onClick.AddListener(std::move(action));
}
}  // namespace

void MenuView::OnInit() {
  eng::Transform* root = transform();
  m_btnPause = eng::Handle<eng::Transform>(Child(root, "BtnPause"));
  m_secondMenu = eng::Handle<eng::Transform>(Child(root, "SecondMenu"));
  m_secondMenuBg = eng::Handle<eng::Transform>(Child(root, "SecondMenuBg"));
  m_menuStartPosition = eng::Handle<eng::Transform>(Child(root, "SecondMenu/StartPosition"));
  m_tabAudio = eng::Handle<Framework::UIToggle>(LevelIcons::FindIn<Framework::UIToggle>(root, "SecondMenu/Audio"));
  m_tabMusic = eng::Handle<Framework::UIToggle>(LevelIcons::FindIn<Framework::UIToggle>(root, "SecondMenu/Music"));
  OnClick(m_btnPause.get(), [this] { OnPauseClick(); });
  // A tap on the background takes the same way as the pause button and ends in OnBack.
  OnClick(m_secondMenuBg.get(), [this] { OnPauseClick(); });
  OnClick(Child(root, "SecondMenu/Quit"), [this] {
    if (OnBack) OnBack();
  });
  OnClick(Child(root, "BtnSkill"), [this] { OnSkillClick(); });
  if (eng::Transform* skill = Child(root, "BtnSkillBubble")) {
    m_BtnSkillBubble.Init(skill);
    if (eng::Button* b = m_BtnSkillBubble.btn()) b->onClick.AddListener([this] { OnBubbleSkillClick(); });
  }
  if (eng::Transform* pet = Child(root, "Pet")) m_GamePet.Init(pet);

  const auto& ids = GameData::instance()->GetGameResIds();
  if (eng::Transform* res = Child(root, "Pet/ResRoot")) {
    // Nodes and resource ids are paired by position and the shorter list decides: 4 nodes and 3
    // ids give 3 items.
    int n = std::min<int>(res->childCount(), static_cast<int>(ids.size()));
    m_ResItemList.resize(n);
    for (int i = 0; i < n; ++i) {
      m_ResItemList[i].Init(res->GetChild(i));
      m_ResItemList[i].SetSprite(ids[i]);
    }
  }
  m_PetFightList = LevelIcons::BindFightIcons(Child(root, "Pet/PetList"));
  // The toggles switch between full volume and silence, with nothing in between.
  if (auto* t = m_tabAudio.get())
    t->OnValueChanged.AddListener([](bool on) { Framework::AudioManager::instance()->SetVolumeSfx(on ? 1.0f : 0.0f); });
  if (auto* t = m_tabMusic.get())
    t->OnValueChanged.AddListener([](bool on) { Framework::AudioManager::instance()->SetVolumeBgm(on ? 1.0f : 0.0f); });
}

void MenuView::UpdateRes() {
  GameData* data = GameData::instance();
  const auto& ids = data->GetGameResIds();
  // Walks the items sized in OnInit, so the id list must keep its order and not become shorter
  // than it was then.
  for (size_t i = 0; i < m_ResItemList.size(); ++i) {
    m_ResItemList[i].SetTextCount(data->GetGameRes(ids[i]), false);
    m_ResItemList[i].SetTextAdd(data->GetGameResPlus(ids[i]));
  }
}

void MenuView::UpdateSkillBubble() {
  GameData* data = GameData::instance();
  int id = data->bubbleSkillId.value();
  const auto* cfg = Framework::ConfigDataManager::Instance().tables->BubbleSkillConfig().GetOrDefault(id);
  // Without a table row the intro level is 0, so from level 1 on both comparisons are false. With
  // an intro level of 12, level 11 passes true and false, level 12 false and true, and level 13
  // false twice.
  int introLevel = cfg ? cfg->Level() : 0;
  m_BtnSkillBubble.SetData(data->level < introLevel, data->level == introLevel, data->GetBubbleSkill(id));
}

void MenuView::SetSkillBubbleState(bool use) { m_BtnSkillBubble.SetState(use); }

void MenuView::UpdatePetFightList() { LevelIcons::ShowFightLineUp(m_PetFightList); }

void MenuView::UpdatePetInfo(const PetInfo* petInfo) { m_GamePet.SetData(petInfo); }

void MenuView::InitAudio() {
  auto* audio = Framework::AudioManager::instance();
  // Only full volume counts as on: a volume of 0.5 shows the toggle off.
  if (auto* t = m_tabAudio.get()) t->SetActive(audio->GetVolumeSfx() >= 1);
  if (auto* t = m_tabMusic.get()) t->SetActive(audio->GetVolumeBgm() >= 1);
}

void MenuView::HideSecondMenu() {
  eng::Transform* menu = m_secondMenu.get();
  // Closes at once, without the slide of DoHideMenu, and does nothing when the menu is already
  // inactive.
  if (!menu || !menu->gameObject().activeSelf()) return;
  menu->gameObject().SetActive(false);
  if (eng::Transform* bg = m_secondMenuBg.get()) bg->gameObject().SetActive(false);
}

void MenuView::DoShowMenu(eng::Transform* menu) {
  eng::Transform* start = m_menuStartPosition.get();
  if (!menu || !start) return;
  // Finishes a move still running, so that p is read at the resting place. Read halfway, it would
  // leave the menu resting somewhere else after each interrupted slide.
  eng::DOComplete(*menu);
  eng::Vector3 p = menu->localPosition();
  menu->SetLocalPosition(start->localPosition());
  menu->gameObject().SetActive(true);
  eng::DOLocalMove(*menu, p, 0.3f)->SetEase(eng::Ease::OutBack);
}

void MenuView::DoHideMenu(eng::Transform* menu) {
  eng::Transform* start = m_menuStartPosition.get();
  if (!menu || !start) return;
  eng::DOComplete(*menu);
  // Kept so the menu can be put back once it is inactive, because DoShowMenu takes the position it
  // finds as its target.
  eng::Vector3 p = menu->localPosition();
  // The callback holds a handle and not the raw pointer, since the menu may be destroyed during
  // the 0.3 seconds.
  eng::Handle<eng::Transform> target(menu);
  eng::DOLocalMove(*menu, start->localPosition(), 0.3f)->OnComplete([target, p] {
    if (eng::Transform* t = target.get()) {
      t->gameObject().SetActive(false);
      t->SetLocalPosition(p);
    }
  });
}

// The tutorial passes taps through instead of raising the button, so this stays a no-op
// until an overlay needs it.
void MenuView::ShowSkillItemToGuide() {}
void MenuView::RevertSkillItemFromGuide() {}

void MenuView::OnPauseClick() {
  if (OnBack) OnBack();
}

void MenuView::OnSkillClick() { Framework::UIManager::instance()->Show("BubbleSkillView"); }

void MenuView::OnBubbleSkillClick() {
  // The id is read at the time of the tap, so a skill chosen since the last refresh is the one
  // passed on.
  if (OnSkillBubbleChoose) OnSkillBubbleChoose(GameData::instance()->bubbleSkillId.value());
}

}  // namespace Game
