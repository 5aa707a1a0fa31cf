#pragma once
// The in-level menu layer: pause, the skill-bubble button and its chooser, the pet of the
// launcher bubble's colour, the resources collected in this level and the line-up icons.
// Taps reach level play only through the callback fields; an empty field ignores the tap.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIChildView.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIToggleGroup.h"
#include "screens/level/BtnSkillBubble.h"
#include "screens/level/GamePetItem.h"
#include "screens/level/GameResItem.h"

namespace Game {

struct PetInfo;

class MenuView : public Framework::UIChildView {
 public:
  std::function<void()> OnBack;
  std::function<void(int)> OnSkillBubbleChoose;

  void UpdateRes();
  void UpdateSkillBubble();
  void SetSkillBubbleState(bool use);
  void UpdatePetFightList();
  void UpdatePetInfo(const PetInfo* petInfo);
  void InitAudio();
  void HideSecondMenu();
  void DoShowMenu(eng::Transform* menu);
  void DoHideMenu(eng::Transform* menu);
  void ShowSkillItemToGuide();
  void RevertSkillItemFromGuide();
  void OnPauseClick();
  void OnSkillClick();
  void OnBubbleSkillClick();

  eng::Transform* pauseButton() const { return m_btnPause.get(); }
  GamePetItem& petItem() { return m_GamePet; }
  BtnSkillBubble& skillButton() { return m_BtnSkillBubble; }
  std::vector<GameResItem>& resItems() { return m_ResItemList; }
  const std::vector<eng::Handle<eng::Image>>& petFightIcons() const { return m_PetFightList; }
  Framework::UIToggle* audioToggle() const { return m_tabAudio.get(); }
  Framework::UIToggle* musicToggle() const { return m_tabMusic.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Transform> m_btnPause;
  eng::Handle<eng::Transform> m_secondMenu;
  eng::Handle<eng::Transform> m_secondMenuBg;
  eng::Handle<eng::Transform> m_menuStartPosition;
  eng::Handle<Framework::UIToggle> m_tabAudio;
  eng::Handle<Framework::UIToggle> m_tabMusic;
  BtnSkillBubble m_BtnSkillBubble;
  GamePetItem m_GamePet;
  std::vector<GameResItem> m_ResItemList;
  std::vector<eng::Handle<eng::Image>> m_PetFightList;
};

}  // namespace Game
