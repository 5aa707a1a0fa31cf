#pragma once
// A level in play the way module "Game" runs it: the player data over a fresh store, the
// view roots with the in-level views loaded and "GameView" shown, the main camera, scene
// "Scene/Game" loaded additively and a GameSystem loaded and activated on the manual clock.
// The pointer and the back key are fed in the frame's input phase, as the platform does.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "board/BubbleMap.h"
#include "data/player/GameData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/support/DataTest.h"
#include "data/system/GuideSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/BaseObject.h"
#include "framework/core/ModuleSwitch.h"
#include "framework/ui/UIManager.h"
#include "play/GameSystem.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "play/PlayRandom.h"

namespace play_test {

class LevelFixture : public datatest::DataTest {
 protected:
  static constexpr int kLevelViews = 9;

  void SetUp() override {
    DataTest::SetUp();
    Game::PlayRandom::Seed(11);
    Game::Framework::ModuleSwitch::SetHandler(
        [this](const std::string& module, const std::string& from) { switches.push_back(module + "<" + from); });
    BuildViewRoots();
    eng::GameObject* cam = eng::GameObject::Create("MainCamera");
    cam->AddComponent<eng::Camera>()->orthographicSize = 6.67f;
    eng::Templates::InstallSceneBuilder();
    eng::SceneManager::LoadScene("Scene/Game", eng::LoadSceneMode::Additive);
    Step();
    ui = Game::Framework::UIManager::instance();
    const std::vector<std::string> views = {"GameView",        "PassConditionView", "QuitConfirmView",
                                            "CancelPropsView", "LoseView",          "WinView",
                                            "WinEffectView",   "BuyToContinueView", "GuideView"};
    ui->LoadViewsAsync(views);
    // The templates are read off the main thread: under load that takes real time.
    auto loaded = [&] {
      for (auto& v : views)
        if (!ui->FindView(v)) return false;
      return true;
    };
    for (int i = 0; i < 5000 && !loaded(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(loaded()) << "the in-level views never loaded";
    ui->Show("GameView");
    // The in-level screen's UI guides wait for the player; most tests play past them.
    SetInLevelGuidesDone(true);
    m_inputHook = app().AddHook(
        eng::Phase::Input, [this] { FeedInput(); }, -1000);
  }

  void TearDown() override {
    if (system) {
      system->Deactivate();
      system->UnLoad();
      system.reset();
    }
    app().RemoveHook(m_inputHook);
    eng::Input::Reset();
    Game::Framework::ModuleSwitch::SetHandler(nullptr);
    DataTest::TearDown();
  }

  static void SetInLevelGuidesDone(bool done) {
    for (int id : kInLevelGuides) eng::PlayerPrefs::SetInt(Game::GuideSystem::DoneKey(id), done ? 1 : 0);
  }
  static constexpr int kInLevelGuides[] = {11, 12, 13, 14};

  void BuildViewRoots() {
    auto* canvas = eng::GameObject::CreateWith<eng::RectTransform>("Canvas", &engineObject->transform());
    canvas->AddComponent<eng::Canvas>();
    auto* viewRoot = eng::GameObject::CreateWith<eng::RectTransform>("ViewRoot", &canvas->transform());
    Stretch(viewRoot);
    auto* mask = eng::GameObject::CreateWith<eng::RectTransform>("Mask", &viewRoot->transform());
    mask->AddComponent<eng::Image>()->SetColor(eng::Color{0, 0, 0, 0.6f});
    Stretch(mask);
    mask->SetActive(false);
    auto* panel = eng::GameObject::CreateWith<eng::RectTransform>("Panel", &canvas->transform());
    Stretch(panel);
    Stretch(eng::GameObject::CreateWith<eng::RectTransform>("ViewRootMenu", &panel->transform()));
  }
  static void Stretch(eng::GameObject* go) {
    auto& rt = static_cast<eng::RectTransform&>(go->transform());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
  }

  // Loads the level and runs the load routine to its end; false when it never ended.
  bool LoadLevel(int level) {
    Game::GameData::instance()->level = level;
    system = std::make_unique<Game::GameSystem>();
    bool done = false;
    Game::Framework::BaseObject::StartCoroutine([](Game::GameSystem* s, bool* done) -> eng::Routine {
      co_await s->Load();
      *done = true;
    }(system.get(), &done));
    for (int i = 0; i < 120 && !done; ++i) Step();
    return done;
  }
  // Loads, activates and steps until the player may shoot.
  void Play(int level) {
    ASSERT_TRUE(LoadLevel(level));
    system->Activate();
    ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15)) << "the level never unlocked";
  }
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
    return done();
  }

  // Screen point of a world point, and of a board cell's centre.
  static eng::Vector2 ScreenOf(eng::Vector3 world) {
    eng::Vector3 s = eng::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  eng::Vector2 ScreenOfCell(int row, int col) const {
    return ScreenOf(system->bubbleContainer()->TransformPoint(system->bubbleMap()->GetBubblePosition(row, col)));
  }

  // Pointer steps, each taking effect in the next frame's input phase.
  void Press(eng::Vector2 p) {
    m_pending.push_back([p] {
      eng::Input::PointerMove(p);
      eng::Input::PointerDown(p);
    });
  }
  void Move(eng::Vector2 p) {
    m_pending.push_back([p] { eng::Input::PointerMove(p); });
  }
  void Release(eng::Vector2 p) {
    m_pending.push_back([p] {
      eng::Input::PointerMove(p);
      eng::Input::PointerUp(p);
    });
  }
  void BackKey() {
    m_pending.push_back([] { eng::Input::KeyDown(eng::KeyCode::Escape); });
    m_pending.push_back([] { eng::Input::KeyUp(eng::KeyCode::Escape); });
  }
  // Aims at a cell over a few frames and lets go there.
  void DragTo(eng::Vector2 at) {
    Press(at);
    Step();
    Move(at);
    Step();
    Release(at);
    Step();
  }

  Game::BubbleMap& map() { return *system->bubbleMap(); }
  Game::LevelEmitController& launcher() { return *system->emitController(); }

  std::unique_ptr<Game::GameSystem> system;
  Game::Framework::UIManager* ui = nullptr;
  std::vector<std::string> switches;

 private:
  void FeedInput() {
    if (m_pending.empty()) return;
    auto step = std::move(m_pending.front());
    m_pending.erase(m_pending.begin());
    step();
  }
  std::vector<std::function<void()>> m_pending;
  int m_inputHook = 0;
};

}  // namespace play_test
