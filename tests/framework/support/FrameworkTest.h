#pragma once
// A fresh app on the manual clock with an engine object in the scene, and the log lines
// written meanwhile. The asset catalogue outlives an app, so each test ends by emptying it:
// a later test in the same process then counts its own references and no load of this
// one completes into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Engine.h"

namespace fwtest {

class LogCapture {
 public:
  LogCapture() {
    m_previous =
        eng::Log::SetSink([this](eng::LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
  }
  ~LogCapture() { eng::Log::SetSink(m_previous); }
  int Count(const std::string& text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.second == text; }));
  }
  int Count(eng::LogLevel level) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.first == level; }));
  }
  bool Contains(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.second.find(part) != std::string::npos; });
  }
  std::vector<std::pair<eng::LogLevel, std::string>> lines;

 private:
  eng::Log::Sink m_previous;
};

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_app = std::make_unique<eng::App>();
    engineObject = eng::GameObject::Create("Engine");
    engine = Game::Framework::AddIdleEngine(engineObject);
  }
  void TearDown() override {
    m_app.reset();
    eng::AssetCatalogue::UnloadAll();
  }

  eng::App& app() { return *m_app; }
  // A restart: the app and every scene object go, a fresh app and engine object come.
  void ResetApp() {
    m_app.reset();
    m_app = std::make_unique<eng::App>();
    engineObject = eng::GameObject::Create("Engine");
    engine = Game::Framework::AddIdleEngine(engineObject);
  }
  void Step(int frames = 1) { m_app->StepFrames(frames); }

  LogCapture log;
  eng::GameObject* engineObject = nullptr;
  Game::Framework::Engine* engine = nullptr;

 private:
  std::unique_ptr<eng::App> m_app;
};

}  // namespace fwtest
