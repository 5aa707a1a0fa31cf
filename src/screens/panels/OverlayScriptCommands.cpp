// Scenario commands that drive the shared overlays the way the game does:
//   toast KEY                   a toast of the key's text (the key itself when it has none)
//   show-rewards N              the reward overlay with the first N of a fixed reward list
//   gain ID COUNT X Y           a resource gain with effect from a design point
//   set-life N MINUTES_AGO      lives, and the stamp the count-down measures from
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/player/RewardInfo.h"
#include "data/player/UserData.h"
#include "data/system/ToastSystem.h"
#include "engine/core/DateTime.h"
#include "engine/script/ScriptDriver.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"

namespace Game {

namespace {

using eng::ScriptDriver;
using Line = ScriptDriver::Line;
using Framework::I18n;

// Items of every kind the overlay shows: currencies, goods, skill bubbles, eggs, gifts.
const int kRewardIds[] = {100000, 100002, 100001, 100003, 100007, 200004, 200002, 200003,
                          200001, 500001, 500002, 400001, 400004, 100005, 100008, 100004};

std::string Toast(const Line& line, ScriptDriver&) {
  if (line.args.empty()) return "expected: toast KEY";
  std::string key = line.args[0];
  for (size_t i = 1; i < line.args.size(); ++i) key += " " + line.args[i];
  std::string text = I18n::GetValue(key);
  ToastSystem::instance()->Show(text.empty() ? key : text);
  return {};
}

std::string ShowRewards(const Line& line, ScriptDriver&) {
  int n = line.args.empty() ? 0 : std::atoi(line.args[0].c_str());
  if (n < 1 || n > static_cast<int>(std::size(kRewardIds))) return "expected: show-rewards N (1 to 16)";
  std::vector<RewardInfo> list;
  for (int i = 0; i < n; ++i)
    list.push_back(RewardInfo{Enum::RewardType::Goods, kRewardIds[i], Enum::GoodsType::Normal, 5 * (i + 1)});
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->objectValue = list;
  Framework::UIManager::instance()->Show("RewardView", bundle);
  return {};
}

std::string Gain(const Line& line, ScriptDriver&) {
  if (line.args.size() != 4) return "expected: gain ID COUNT X Y";
  Framework::UIManager* ui = Framework::UIManager::instance();
  eng::RectTransform* root = ui->viewRoot();
  if (!root) return "no view root";
  float x = std::strtof(line.args[2].c_str(), nullptr), y = std::strtof(line.args[3].c_str(), nullptr);
  eng::Vector3 world = root->TransformPoint({x - 375, 667 - y, 0});
  UserData::instance()->addRes(std::atoi(line.args[0].c_str()), std::atoi(line.args[1].c_str()), true, world);
  return {};
}

std::string SetLife(const Line& line, ScriptDriver&) {
  if (line.args.size() != 2) return "expected: set-life N MINUTES_AGO";
  UserData* user = UserData::instance();
  user->life = std::atoi(line.args[0].c_str());
  user->lifeTime =
      eng::DateTime::Now().Ticks() - eng::TimeSpan::FromMinutes(std::strtod(line.args[1].c_str(), nullptr)).ticks;
  user->notifyLifeChange(false, {});
  return {};
}

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("toast", Toast);
  ScriptDriver::Register("show-rewards", ShowRewards);
  ScriptDriver::Register("gain", Gain);
  ScriptDriver::Register("set-life", SetLife);
  return true;
}();

}  // namespace

}  // namespace Game
