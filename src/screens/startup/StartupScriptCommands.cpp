// Scenario commands for the start-up flows:
//   language en|zh            chooses the language table, as the settings screen does
//   expect-progress VIEW P    waits until the loading view's bar reaches P
//   expect-object PATH | expect-no-object PATH   waits until a scene object is there / gone
//   mark NAME                 prints "mark NAME <real ms> <game s>" since the previous mark
//                             (or the process start), for the timing benchmarks
//   hot-fix on                runs the content update on the login screen from now on, as a
//                             build with isHotFix set would
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Engine.h"
#include "framework/ui/ViewConst.h"
#include "engine/script/ScriptDriver.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIManager.h"
#include "screens/startup/LoadingCloudView.h"
#include "screens/startup/LoadingView.h"
#include "framework/i18n/I18n.h"

namespace Game {

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point g_lastMark = Clock::now();  // at load: the process start, near enough
double g_lastGameTime = 0;

[[maybe_unused]] const bool s_registered = [] {
  using eng::ScriptDriver;
  ScriptDriver::Register("language", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: language en|zh";
    const std::string& code = line.args[0];
    if (code == "en") Framework::I18n::SetCurrentLanguage(Framework::SystemLanguage::English);
    else if (code == "zh") Framework::I18n::SetCurrentLanguage(Framework::SystemLanguage::ChineseSimplified);
    else return "unknown language " + code;
    return {};
  });
  ScriptDriver::Register("expect-progress", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() < 2) return "expected: expect-progress LoadingView|LoadingCloudView P";
    if (!Framework::UIManager::HasInstance()) return "no view manager";
    auto* ui = Framework::UIManager::instance();
    eng::Slider* bar = nullptr;
    if (line.args[0] == "LoadingView") {
      if (auto* v = ui->GetView<LoadingView>()) bar = v->slider();
    } else if (line.args[0] == "LoadingCloudView") {
      if (auto* v = ui->GetView<LoadingCloudView>()) bar = v->slider();
    }
    if (!bar) return "no loaded loading view " + line.args[0];
    float want = std::strtof(line.args[1].c_str(), nullptr);
    if (ui->IsViewActive(line.args[0]) && bar->value() >= want) return {};
    return ScriptDriver::Pending(line.args[0] + " bar at " + std::to_string(bar->value()) + ", below " + line.args[1]);
  });
  ScriptDriver::Register("expect-object", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: expect-object PATH";
    if (eng::GameObject::Find(line.args[0])) return {};
    return ScriptDriver::Pending("no scene object " + line.args[0]);
  });
  ScriptDriver::Register("expect-no-object", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: expect-no-object PATH";
    if (!eng::GameObject::Find(line.args[0])) return {};
    return ScriptDriver::Pending("scene object " + line.args[0] + " is still there");
  });
  ScriptDriver::Register("mark", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    auto now = Clock::now();
    double realMs = std::chrono::duration<double, std::milli>(now - g_lastMark).count();
    double gameTime = eng::Time::unscaledTime();
    std::printf("mark %s %.1f %.3f\n", line.args.empty() ? "-" : line.args[0].c_str(), realMs,
                gameTime - g_lastGameTime);
    std::fflush(stdout);
    g_lastMark = now;
    g_lastGameTime = gameTime;
    return {};
  });
  ScriptDriver::Register("hot-fix", [](const ScriptDriver::Line&, ScriptDriver&) -> std::string {
    auto* settings = Framework::Engine::appSettings();
    if (!settings || !Framework::UIManager::HasInstance()) return "the game has not started";
    settings->isHotFix = true;
    // The login screen decides at its making whether it runs the update.
    auto* ui = Framework::UIManager::instance();
    ui->Hide(Framework::ViewConst::LoginView);
    ui->UnloadView(Framework::ViewConst::LoginView);
    ui->Show(Framework::ViewConst::LoginView, nullptr);
    return {};
  });
  return true;
}();
}  // namespace

}  // namespace Game
