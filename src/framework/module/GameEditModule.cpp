/*
 * Runs the level editor, turning clicks and toolbar buttons into changes of one level. OnLoad
 * starts SetUp, which builds the board and connects the views; choosing a level number runs
 * OpenLevel, which fills the board and the fields. From then on field changes go straight into
 * m_levelData, while bubbles and chains stay on the board until a save collects them. Chain
 * editing and row deletion are modes that change what a cell click does and hold back several
 * buttons; Escape or Return leaves them.
 */
#include "framework/module/GameEditModule.h"

#include <exception>

#include "board/LevelConfigData.h"
#include "data/player/GameData.h"
#include "data/system/ToastSystem.h"
#include "editor/ChooseView.h"
#include "editor/ConfirmView.h"
#include "editor/GameEditView.h"
#include "editor/MainView.h"
#include "editor/ScreenView.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "framework/adapter/PointerClickAdapter.h"
#include "framework/core/UpdateManager.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"

namespace Game {

namespace {
// Text keys, shown when a button is refused because a chain edit or a row deletion is still under
// way.
constexpr const char* kChainBusy = "editor_chain_busy";
constexpr const char* kDelRowBusy = "editor_delrow_busy";
}  // namespace

GameEditModule::GameEditModule() = default;

GameEditModule::~GameEditModule() {
  // Another module may have put itself here in its OnLoad before this one is destroyed, so only
  // its own pointer is cleared.
  if (s_current == this) s_current = nullptr;
}

Framework::ModuleLoader* GameEditModule::GetLoader() {
  // The caller gets a bare pointer; the loader belongs to this module, and a further call destroys
  // the previous one.
  m_loader = std::make_unique<GameEditLoader>();
  return m_loader.get();
}

// ---- loading ----

void GameEditModule::OnLoad(Framework::BundlePtr) {
  s_current = this;
  // The editor's window presets are the authors' tools, never the player's window size.
  eng::Screen::SetWindowSizeKept(false);
  Framework::UIManager::instance()->Show(Framework::ViewConst::GameEditView);
  // SetUp spans several frames, so its handle is kept for OnUnload to stop it.
  m_setUpRoutine = StartCoroutine(SetUp());
  // Updates may come before SetUp has made the chain editor, so OnKeyBackClick tests it for null.
  Framework::UpdateManager::instance()->AddUpdate(ENG_METHOD(this, OnUpdate));
}

eng::Routine GameEditModule::SetUp() {
  auto* ui = Framework::UIManager::instance();
  m_gameEditView = ui->GetView<GameEditView>(Framework::ViewConst::GameEditView);
  if (!m_gameEditView) {
    eng::Log::Error("level editor: GameEditView is not loaded");
    co_return;
  }
  m_chooseView = m_gameEditView->GetChildView<ChooseView>("ChooseView");
  m_confirmView = m_gameEditView->GetChildView<ConfirmView>("ConfirmView");
  m_screenView = m_gameEditView->GetChildView<ScreenView>("ScreenView");
  m_mainView = m_gameEditView->GetChildView<MainView>("MainView");
  m_chooseView->OnBubbleChoose = [this](int index) { OnBubbleTypeChoose(index); };
  m_screenView->OnScreenChoose = [this](int index) { OnScreenChoose(index); };
  m_mainView->OnStartEdit = [this](int level) { OnEditStart(level); };
  // Clicks are caught on the same transform the board gets as its container, so OnContentClick can
  // convert them to the board's own coordinates.
  auto* container = dynamic_cast<eng::RectTransform*>(m_gameEditView->transform()->Find("Content/BubbleContainer"));
  auto* click = container->gameObject().GetOrAddComponent<Framework::PointerClickAdapter>();
  click->onPointerClick = eng::Action<eng::PointerEventData&>([this](eng::PointerEventData& e) { OnContentClick(e); });
  m_board = std::make_unique<EditBoard>(container);
  // Works on *m_board, so the board has to be made first. Its state messages reach the view
  // through SetState.
  m_chainEditor = std::make_unique<ChainEditor>(*m_board, [this](const std::string& key) { SetState(key); });
  // Both factories must have finished before the chooser is given them to load its pieces from.
  co_await m_board->bubbleFactory().InitFactoryBubbles();
  co_await m_board->chainFactory().InitFactoryChains();

  m_chooseView->LoadBubbles(m_board->bubbleFactory(), m_board->chainFactory(), types);
  GameEditView& v = *m_gameEditView;
  // The toolbar is connected only now, so its buttons cannot reach these handlers while the
  // factories are still loading.
  v.OnPlayClick = [this] { OnPlayClick(); };
  v.OnSaveClick = [this] { OnSaveClick(); };
  v.OnQuitClick = [this] { OnQuitClick(); };
  v.OnPathClick = nullptr;  // the layout folder is the level folder setting
  v.OnAddOneClick = [this] { OnAddOneClick(); };
  v.OnAddTenClick = [this] { OnAddTenClick(); };
  v.OnDelOneClick = [this] { OnDelOneClick(); };
  v.OnDelTenClick = [this] { OnDelTenClick(); };
  v.OnScreenClick = [this] { OnScreenClick(); };
  // Before a level is open there is no record to change.
  v.OnEmitCountChange = [this](int n) {
    if (m_levelData) m_levelData->fireBubbleCount = n;
  };
  v.OnStar1Change = [this](int n) {
    if (m_levelData) m_levelData->scoreLevel1 = n;
  };
  v.OnStar2Change = [this](int n) {
    if (m_levelData) m_levelData->scoreLevel2 = n;
  };
  v.OnStar3Change = [this](int n) {
    if (m_levelData) m_levelData->scoreLevel3 = n;
  };
  v.OnPassTypeChange = [this](int n) {
    if (m_levelData) m_levelData->passType = n;
  };
  // Gives the first click on the board a type to place; the list must not be empty here.
  m_selectBubbleType = types[0];
  co_await eng::NextFrame{};

  // A stored window size means a preset was picked before, so only the level chooser is shown,
  // with the last level number filled in if there is one.
  if (eng::PlayerPrefs::HasKey(kScreenKey)) {
    if (eng::PlayerPrefs::HasKey(kEditLevelKey)) m_mainView->SetLevel(eng::PlayerPrefs::GetInt(kEditLevelKey));
    m_mainView->Show();
  } else {
    // A small window until a preset is picked; OnScreenChoose then sets the size and stores the
    // key, so the next set-up takes the branch above.
    eng::Screen::SetResolution(200, 200);
    m_mainView->Show();
    m_screenView->Show();
  }
  SetState("");
  m_ready = true;
}

void GameEditModule::OnUnload(Framework::BundlePtr) {
  // Both routines use this module when they resume, so they are stopped before anything is taken
  // down.
  StopCoroutine(m_setUpRoutine);
  StopCoroutine(m_openRoutine);
  // Asks first, so that an unload after the manager is gone does not go through instance().
  if (Framework::UpdateManager::HasInstance())
    Framework::UpdateManager::instance()->RemoveUpdate(ENG_METHOD(this, OnUpdate));
  // Still null when the module is unloaded before SetUp got as far as building the board.
  if (m_board) m_board->ReleaseFactories();
  eng::Screen::SetWindowSizeKept(true);
  if (s_current == this) s_current = nullptr;
}

// ---- opening a level ----

void GameEditModule::OnEditStart(int level) {
  // Stored before the load, so the number is offered again even when the level fails to open.
  eng::PlayerPrefs::SetInt(kEditLevelKey, level);
  m_openRoutine = StartCoroutine(OpenLevel(level));
}

eng::Routine GameEditModule::OpenLevel(int level) {
  m_opening = true;
  auto request = LevelConfigData::GetLevelDataAsync(level, true);
  co_await *request;
  // Lowered before the result is looked at, so a failed load does not leave it raised.
  m_opening = false;
  if (!request->Result()) {
    // The open level stays as it was; the chooser comes back for another number.
    m_lastToast = "editor_layout_bad";
    // Formatted here because the text takes the error as an argument, while Toast shows a text as
    // it is.
    ToastSystem::instance()->Show(eng::Format(Framework::I18n::GetValue(m_lastToast), request->error()));
    if (m_mainView) m_mainView->Show();
    co_return;
  }
  // Number, record and board change only after a good load, which keeps them belonging to the same
  // level.
  m_level = level;
  // A copy, so that edits change this record and not the request's result.
  m_levelData = std::make_unique<LevelConfig>(*request->Result());
  m_board->Load(*m_levelData);
  ShowLevel();
}

void GameEditModule::ShowLevel() {
  if (!m_gameEditView || !m_levelData) return;
  // Copied first: writing the fields raises their change callbacks one value at a time.
  const LevelConfig record = *m_levelData;
  m_gameEditView->SetLevel(m_level);
  m_gameEditView->SetPassType(record.passType);
  m_gameEditView->SetEmitCount(record.fireBubbleCount);
  m_gameEditView->SetStar(record.scoreLevel1, record.scoreLevel2, record.scoreLevel3);
  // Written back last: whatever the callbacks stored in between, the record ends with the values
  // it was loaded with.
  m_levelData->passType = record.passType;
  m_levelData->fireBubbleCount = record.fireBubbleCount;
  m_levelData->scoreLevel1 = record.scoreLevel1;
  m_levelData->scoreLevel2 = record.scoreLevel2;
  m_levelData->scoreLevel3 = record.scoreLevel3;
}

// ---- the board ----

void GameEditModule::OnBubbleTypeChoose(int index) {
  // An index outside the list is ignored and the previous choice stays.
  if (index >= 0 && index < static_cast<int>(types.size())) m_selectBubbleType = types[index];
}

void GameEditModule::OnContentClick(eng::PointerEventData& e) {
  if (!m_board || !m_board->container()) return;
  // CellAt expects the container's local coordinates, so the container's position and scale on the
  // screen have to be taken out first.
  eng::Vector3 local = m_board->container()->InverseTransformPoint({e.position.x, e.position.y, 0});
  std::optional<Vector2Int> cell = m_board->CellAt({local.x, local.y});
  eng::Log::Info(eng::Format("editor click at ({0}, {1}), pressed at ({2}, {3}), local ({4}, {5})", e.position.x,
                             e.position.y, e.pressPosition.x, e.pressPosition.y, local.x, local.y));
  if (!cell) return;  // outside the grid
  // The cell's x is the row and its y the column.
  OnCellClick(cell->x, cell->y, e.clickCount);
}

// The cases are tried in order: row deletion, an open chain edit, a double click, then the
// selected type. The first two return early and so skip the Resize and RefreshMarkers at the end.
void GameEditModule::OnCellClick(int row, int col, int clickCount) {
  if (!m_board || !BubbleMap::IsOnBoard(row, col)) return;
  eng::Log::Info(eng::Format(" row {0} col {1}", row, col));
  // The mode is not ended here, so further clicks delete further rows until Escape or Return.
  if (m_isDelOneState) {
    m_board->DeleteRow(row);
    return;
  }
  // With a chain edit open, a click completes the chain whatever its click count or the selected
  // type.
  if (m_chainEditor->isChainEdit()) {
    m_chainEditor->CompleteEditChain(row, col);
    return;
  }
  // A double click arrives as two calls, with count 1 and then 2. On an empty cell with a bubble
  // type selected, the first call places a bubble and the second deletes it again.
  if (clickCount == 2) {
    // The chain is looked for before the bubble, so in a cell holding both, the double click goes
    // to the chain.
    if (Chain* chain = m_board->GetChain(row, col)) {
      m_chainEditor->DoubleClickDelChain(row, col, chain);
      return;
    }
    if (m_board->GetBubble(row, col)) {
      m_board->DeleteBubble(row, col);
      SetState("");
    }
  } else if (m_selectBubbleType > EditBoard::kChainIds) {
    // A type above kChainIds is a chain: this click only starts it, and a later one completes it
    // in the branch above.
    m_chainEditor->SingleClickStartEditChain(row, col, m_selectBubbleType);
  } else if (m_board->GetChain(row, col) && m_board->GetBubble(row, col)) {
    // The first click of a double click on a chain piece must not replace the bubble it
    // holds; placing under a chain takes an empty cell.
  } else {
    m_board->PlaceBubble(row, col, m_selectBubbleType);
  }
  m_board->Resize();
  m_board->RefreshMarkers();
}

void GameEditModule::AddRows(int n) {
  if (m_chainEditor && m_chainEditor->isChainEdit()) return Toast(kChainBusy);
  if (m_isDelOneState) return Toast(kDelRowBusy);
  // The new rows take the selected type, so with a chain type selected nothing happens, and no
  // message is shown.
  if (!m_board || m_selectBubbleType > EditBoard::kChainIds) return;
  m_board->AddRows(n, m_selectBubbleType);
}

void GameEditModule::OnDelOneClick() {
  if (m_chainEditor && m_chainEditor->isChainEdit()) return Toast(kChainBusy);
  if (m_selectBubbleType > EditBoard::kChainIds) return;
  // Only switches the mode on; the row goes when a cell in it is clicked, in OnCellClick.
  m_isDelOneState = true;
  SetState("editor_delrow_state");
}

void GameEditModule::OnDelTenClick() {
  if (m_chainEditor && m_chainEditor->isChainEdit()) return Toast(kChainBusy);
  if (m_isDelOneState) return Toast(kDelRowBusy);
  if (!m_board || !m_confirmView || m_selectBubbleType > EditBoard::kChainIds) return;
  m_confirmView->Show(
      "editor_del_ten_confirm",
      [this] {
        // The answer comes later than the button press, so the board is tested again at that
        // moment.
        if (m_board) m_board->DeleteTenRows();
      },
      nullptr);
}

void GameEditModule::OnUpdate() {
  if (!eng::Input::GetKeyDown(eng::KeyCode::Escape) && !eng::Input::GetKeyDown(eng::KeyCode::Return)) return;
  OnKeyBackClick();
}

void GameEditModule::OnKeyBackClick() {
  // One key press leaves one mode: an open chain edit is cancelled first, and row deletion ends
  // only when no chain is being edited.
  if (m_chainEditor && m_chainEditor->isChainEdit()) {
    m_chainEditor->CancelChainEdit();
  } else if (m_isDelOneState) {
    m_isDelOneState = false;
    SetState("");
  }
}

// ---- the toolbar ----

void GameEditModule::OnSaveClick() {
  if (m_chainEditor && m_chainEditor->isChainEdit()) return Toast(kChainBusy);
  if (!m_board || !m_levelData) return;
  // The record supplies the field values and the board its pieces. A refusal is a text key, and it
  // ends the save before anything is written.
  EditBoard::Collected collected = m_board->Collect(*m_levelData);
  if (!collected.refusal.empty()) return Toast(collected.refusal);
  // A failed save is reported by an exception; the record's lists are replaced only after this
  // block, so they stay as they were.
  try {
    LevelConfigData::SaveLevelData(collected.layout);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("level editor: save failed: ") + e.what());
    m_lastToast = "editor_save_failed";
    ToastSystem::instance()->Show(eng::Format(Framework::I18n::GetValue(m_lastToast), e.what()));
    return;
  }
  m_levelData->bubbleInfos = collected.layout.bubbleInfos;
  m_levelData->chainInfos = collected.layout.chainInfos;
  Toast("editor_save_ok");
}

void GameEditModule::OnPlayClick() {
  // Zero means no level is open, as OpenLevel sets the number only after a good load.
  if (m_level == 0) return Toast("editor_no_level");
  // The bundle is null, so level and editor mark travel in GameData. The board is not saved here,
  // so unsaved changes are not written by starting a test play.
  GameData::instance()->level = m_level;
  GameData::instance()->isEditorModel = true;
  LoadModule("Game", nullptr);
}

void GameEditModule::OnQuitClick() {
  // The module stays loaded and the open level stays in place; only the level chooser comes back.
  if (m_mainView) m_mainView->Show();
}

void GameEditModule::OnScreenClick() {
  if (m_screenView) m_screenView->Show();
}

void GameEditModule::OnScreenChoose(int index) {
  // The size for an index other than 0, 1 and 2.
  int w = 640, h = 900;
  switch (index) {
    case 0: w = 720, h = 1280; break;
    case 1: w = 500, h = 888; break;
    case 2: w = 640, h = 800; break;
    default: break;
  }
  eng::Screen::SetResolution(w, h);
  if (m_screenView) m_screenView->Hide();
  // Index 1, for example, is stored as "500|888". SetUp only asks whether the key exists.
  eng::PlayerPrefs::SetString(kScreenKey, eng::Format("{0}|{1}", w, h));
}

void GameEditModule::OnSettingSaveClick(int emitCount, int star1, int star2, int star3) {
  // The star scores must start at 1 or more and rise strictly: 100, 200, 300 is taken, while 100,
  // 100, 300 is dropped without a message.
  if (!(star1 >= 1 && star1 < star2 && star2 < star3) || !m_levelData || !m_gameEditView) return;
  m_gameEditView->SetEmitCount(emitCount);
  m_gameEditView->SetStar(star1, star2, star3);
  // After the fields, whose change callbacks also write to the record, so that these values are
  // the last ones stored.
  m_levelData->fireBubbleCount = emitCount;
  m_levelData->scoreLevel1 = star1;
  m_levelData->scoreLevel2 = star2;
  m_levelData->scoreLevel3 = star3;
}

void GameEditModule::Toast(const std::string& key) {
  // Keeps the key rather than the shown text, so it does not depend on the language.
  m_lastToast = key;
  ToastSystem::instance()->Show(Framework::I18n::GetValue(key));
}

void GameEditModule::SetState(const std::string& key) {
  // Does nothing until SetUp has found the view. An empty key is passed on when a mode ends.
  if (m_gameEditView) m_gameEditView->SetState(key);
}

}  // namespace Game
