#pragma once
// A fresh app on the manual clock, stored preferences in a temporary folder and the test
// fake as the native side; reports are sent from the fake's own threads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/native/FakeNativeSide.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/JavaObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/TempDir.h"
#include "framework/support/FrameworkTest.h"
#include "services/analytics/GameAnalytics.h"
#include "services/device/CommonUtil.h"

namespace svtest {

// Arguments as text: strings quoted, proxies by interface, objects by class and id.
inline std::string Describe(const eng::JavaArgs& args) {
  std::string out;
  for (const auto& a : args) {
    if (!out.empty()) out += ", ";
    std::visit(
        [&](const auto& x) {
          using X = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<X, std::string>) out += "\"" + x + "\"";
          else if constexpr (std::is_same_v<X, bool>) out += x ? "true" : "false";
          else if constexpr (std::is_same_v<X, std::monostate>) out += "null";
          else if constexpr (std::is_arithmetic_v<X>) out += std::to_string(x);
          else if constexpr (std::is_same_v<X, std::shared_ptr<eng::JavaProxy>>)
            out += x ? "<" + x->interfaceName() + ">" : "null";
          else out += x ? "<" + x->className() + "#" + std::to_string(x->id()) + ">" : "null";
        },
        a);
  }
  return out;
}

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::PlayerPrefs::Open(m_dir.str());
    m_app = std::make_unique<eng::App>();
    eng::JavaBridge::SetNativeSide(fake);
  }
  void TearDown() override {
    fake->WaitForReports();
    m_app.reset();
    eng::JavaBridge::SetNativeSide(nullptr);
    eng::PlayerPrefs::Close();
    Game::GameAnalytics::SetClient(nullptr);
    Game::CommonUtil::ClearDeviceId();
  }

  eng::App& app() { return *m_app; }
  void Step(int frames = 1) { m_app->StepFrames(frames); }
  // Ends the app (a crash or a quit) and starts a new one on the same stored data.
  void Restart() {
    fake->WaitForReports();
    m_app.reset();
    eng::PlayerPrefs::Close();
    eng::PlayerPrefs::Open(m_dir.str());
    m_app = std::make_unique<eng::App>();
  }

  // Reports through the proxy from a native thread and waits until it was handed off.
  void Report(const std::shared_ptr<eng::JavaProxy>& proxy, const std::string& method, eng::JavaArgs args = {}) {
    ASSERT_TRUE(proxy) << "no proxy for " << method;
    fake->ReportLater(proxy, method, std::move(args));
    fake->WaitForReports();
  }

  // The calls of the class, each as "method(args)".
  std::vector<std::string> CallsOf(const std::string& className) const {
    std::vector<std::string> out;
    for (auto& c : fake->calls())
      if (c.className == className) out.push_back(c.method + "(" + Describe(c.args) + ")");
    return out;
  }

  std::shared_ptr<eng::FakeNativeSide> fake = std::make_shared<eng::FakeNativeSide>();
  fwtest::LogCapture log;

 private:
  test::TempDir m_dir;
  std::unique_ptr<eng::App> m_app;
};

}  // namespace svtest
