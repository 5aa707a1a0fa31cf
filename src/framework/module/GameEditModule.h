#pragma once
// The "GameEdit" stage: the authors' level editor. It edits one level at a time on the
// full 100 x 12 board through "GameEditView": picks a kind from the palette, places bubbles,
// bosses, rows and chains, sets the goal, shots and star thresholds, saves the layout
// through the board's layout writer and test-plays the saved level in module "Game", which
// comes back here when the play ends. A new module (and view) is made for every entry.
#include <array>
#include <memory>
#include <string>

#include "board/LevelConfig.h"
#include "editor/ChainEditor.h"
#include "editor/EditBoard.h"
#include "engine/core/Routine.h"
#include "framework/module/BaseModule.h"
#include "framework/module/GameEditLoader.h"

namespace eng {
struct PointerEventData;
}

namespace Game {

class ChooseView;
class ConfirmView;
class GameEditView;
class MainView;
class ScreenView;

class GameEditModule : public Framework::BaseModule {
 public:
  static constexpr const char* kScreenKey = "KEY_SCREEN";
  static constexpr const char* kEditLevelKey = "KEY_EDIT_LEVEL";
  // The palette: bubble kinds, then single locks, double locks, links and ends.
  static constexpr std::array<int, 48> types = {1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,
                                                22,   21,   20,   19,   18,   17,   16,   15,   14,   13,   26,   29,
                                                30,   31,   27,   32,   1300, 1400, 1500, 1600, 1700, 1800, 1000, 1100,
                                                1200, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900};

  GameEditModule();
  ~GameEditModule() override;

  Framework::ModuleLoader* GetLoader() override;
  void OnInit() override {}
  void OnLoad(Framework::BundlePtr bundle) override;
  void OnUnload(Framework::BundlePtr bundle) override;

  // The controls of the editor's views.
  void OnEditStart(int level);
  void OnBubbleTypeChoose(int index);
  void OnContentClick(eng::PointerEventData& eventData);
  void OnCellClick(int row, int col, int clickCount);
  void OnAddOneClick() { AddRows(1); }
  void OnAddTenClick() { AddRows(10); }
  void OnDelOneClick();
  void OnDelTenClick();
  void OnSaveClick();
  void OnPlayClick();
  void OnQuitClick();
  void OnScreenClick();
  void OnScreenChoose(int index);
  void OnKeyBackClick();
  void OnSettingSaveClick(int emitCount, int star1, int star2, int star3);

  // State for tests and scripts.
  bool isReady() const { return m_ready; }
  int level() const { return m_level; }
  const LevelConfig* levelData() const { return m_levelData.get(); }
  EditBoard* board() const { return m_board.get(); }
  ChainEditor* chainEditor() const { return m_chainEditor.get(); }
  GameEditView* view() const { return m_gameEditView; }
  int selectBubbleType() const { return m_selectBubbleType; }
  bool isDelOneState() const { return m_isDelOneState; }
  bool isLoadingLevel() const { return m_opening; }
  // The language key of the editor's last toast, cleared by ClearLastToast.
  const std::string& lastToast() const { return m_lastToast; }
  void ClearLastToast() { m_lastToast.clear(); }
  static GameEditModule* current() { return s_current; }

 private:
  eng::Routine SetUp();
  eng::Routine OpenLevel(int level);
  void OnUpdate();
  void AddRows(int n);
  void ShowLevel();
  void Toast(const std::string& key);
  void SetState(const std::string& key);

  static inline GameEditModule* s_current = nullptr;
  std::unique_ptr<GameEditLoader> m_loader;
  GameEditView* m_gameEditView = nullptr;  // owned by the view manager
  ChooseView* m_chooseView = nullptr;      // owned by the view
  MainView* m_mainView = nullptr;
  ConfirmView* m_confirmView = nullptr;
  ScreenView* m_screenView = nullptr;
  int m_level = 0;
  std::unique_ptr<LevelConfig> m_levelData;
  int m_selectBubbleType = 1;
  bool m_isDelOneState = false;
  bool m_ready = false;
  bool m_opening = false;
  std::string m_lastToast;
  std::unique_ptr<EditBoard> m_board;
  std::unique_ptr<ChainEditor> m_chainEditor;
  eng::RoutineHandle m_setUpRoutine, m_openRoutine;
};

}  // namespace Game
