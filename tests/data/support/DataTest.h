#pragma once
// A fresh game for the data layer: an app on the manual clock with an engine object, the
// stored preferences in a folder of its own, the committed tables (or edited ones), a
// settable local clock, a seeded random source, and the typed events delivered so far.
// Restart() plays a process restart over the same store.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/config/ConfigDataManager.h"
#include "data/player/GameData.h"
#include "data/player/GiftData.h"
#include "data/player/GoodsData.h"
#include "data/player/LevelData.h"
#include "data/player/MapData.h"
#include "data/player/PetData.h"
#include "data/player/SettingData.h"
#include "data/player/ShopData.h"
#include "data/player/UserData.h"
#include "data/system/ScreenBridge.h"
#include "engine/core/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/RandomSource.h"
#include "framework/event/AdTicketChangeEvent.h"
#include "framework/event/DiamondChangeEvent.h"
#include "framework/event/EventManager.h"
#include "framework/event/LifeChangeEvent.h"
#include "framework/event/ResItemChangeEvent.h"
#include "framework/event/ToastEvent.h"
#include "framework/support/FrameworkTest.h"
#include "support/TempDir.h"

namespace datatest {

// What the bus delivered, in order, as short lines ("life", "diamond", "res 150004"...).
class EventLog {
 public:
  void Listen() {
    auto* bus = Game::Framework::EventManager::instance();
    bus->Register<Game::Event::LifeChangeEvent>(eng::Action<const Game::Event::LifeChangeEvent&>(
        [this](const Game::Event::LifeChangeEvent& e) { lines.push_back(e.effect ? "life*" : "life"); }));
    bus->Register<Game::Event::DiamondChangeEvent>(eng::Action<const Game::Event::DiamondChangeEvent&>(
        [this](const Game::Event::DiamondChangeEvent& e) { lines.push_back(e.effect ? "diamond*" : "diamond"); }));
    bus->Register<Game::Event::AdTicketChangeEvent>(eng::Action<const Game::Event::AdTicketChangeEvent&>(
        [this](const Game::Event::AdTicketChangeEvent& e) { lines.push_back(e.effect ? "adTicket*" : "adTicket"); }));
    bus->Register<Game::Event::ResItemChangeEvent>(
        eng::Action<const Game::Event::ResItemChangeEvent&>([this](const Game::Event::ResItemChangeEvent& e) {
          lines.push_back("res " + std::to_string(e.resId) + (e.effect ? "*" : ""));
        }));
    bus->Register<Game::Event::ToastEvent>(eng::Action<const Game::Event::ToastEvent&>(
        [this](const Game::Event::ToastEvent& e) { lines.push_back("toast " + e.text); }));
  }
  std::vector<std::string> lines;
};

// Views the data layer asked to show, with their bundles.
struct ShownView {
  std::string name;
  Game::Framework::BundlePtr bundle;
};

class DataTest : public fwtest::FrameworkTest {
 protected:
  void SetUp() override {
    eng::PlayerPrefs::Open(m_folder.string());
    eng::PlayerPrefs::DeleteAll();
    SetNow(eng::DateTime(2026, 3, 10, 9, 0, 0));
    eng::DateTime::SetClock([this] { return m_now; });
    Game::Framework::RandomSource::SetSeed(12345);
    Game::ScreenBridge::SetShowView([this](const std::string& name, Game::Framework::BundlePtr b) {
      shown.push_back({name, b});
    });
    Game::ScreenBridge::SetText([](const std::string& key) -> std::optional<std::string> { return "T:" + key; });
    ResetData();
    FrameworkTest::SetUp();
    events.Listen();
  }
  void TearDown() override {
    ResetData();
    FrameworkTest::TearDown();
    eng::PlayerPrefs::Close();
    eng::DateTime::SetClock(nullptr);
    Game::Framework::RandomSource::SetDraw(nullptr);
    Game::ScreenBridge::SetShowView(nullptr);
    Game::ScreenBridge::SetViewShown(nullptr);
    Game::ScreenBridge::SetText(nullptr);
    Game::Framework::ConfigDataManager::Reset();
  }

  static void ResetData() {
    Game::UserData::ResetInstance();
    Game::LevelData::ResetInstance();
    Game::MapData::ResetInstance();
    Game::GameData::ResetInstance();
    Game::GoodsData::ResetInstance();
    Game::ShopData::ResetInstance();
    Game::GiftData::ResetInstance();
    Game::PetData::ResetInstance();
    Game::SettingData::ResetInstance();
  }

  // The process ends (the engine and its systems go, the store is closed) and starts
  // again over the same store; data singletons are made anew on first use.
  void Restart() {
    eng::Destroy(engineObject);
    Step();
    ResetData();
    eng::PlayerPrefs::Save();
    eng::PlayerPrefs::Close();
    eng::PlayerPrefs::Open(m_folder.string());
    engineObject = eng::GameObject::Create("Engine");
    engine = Game::Framework::AddIdleEngine(engineObject);
    events.Listen();
  }

  void SetNow(eng::DateTime t) { m_now = t; }
  void Advance(eng::TimeSpan s) { m_now = m_now.Add(s); }
  eng::DateTime Now() const { return m_now; }
  static int64_t Minutes(double m) { return eng::TimeSpan::FromMinutes(m).ticks; }

  static const cfg::Tables& Tables() { return *Game::Framework::ConfigDataManager::Instance().tables; }

  EventLog events;
  std::vector<ShownView> shown;

 private:
  test::TempDir m_temp;
  std::filesystem::path m_folder = m_temp.path();
  eng::DateTime m_now;
};

}  // namespace datatest
