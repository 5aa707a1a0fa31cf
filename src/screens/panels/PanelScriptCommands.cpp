// Scenario commands for the hall's panels and the clocks their rules read:
//   clock-advance MINUTES          the local date-time runs MINUTES ahead (gift timers)
//   online-advance SECONDS         SECONDS more of play time for the online reward
//   mail-add TITLE ITEM_ID COUNT   a new unread mail ("_" in TITLE for spaces); ITEM_ID 0: no reward
#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/player/MailData.h"
#include "data/player/OnlineData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/script/ScriptDriver.h"
#include "framework/event/EventManager.h"

namespace Game {

namespace {

using eng::ScriptDriver;
using Line = ScriptDriver::Line;

int64_t& DateOffset() {
  static int64_t ticks = 0;
  return ticks;
}
int64_t& OnlineOffset() {
  static int64_t ms = 0;
  return ms;
}

std::string ClockAdvance(const Line& line, ScriptDriver&) {
  if (line.args.size() != 1) return "expected: clock-advance MINUTES";
  static bool installed = false;
  DateOffset() += eng::TimeSpan::FromMinutes(std::strtod(line.args[0].c_str(), nullptr)).ticks;
  if (installed) return {};
  installed = true;
  // From here the date runs with the game's clock, so timers follow the script's waits.
  const int64_t base = eng::DateTime::Now().Ticks();
  const double start = eng::Time::unscaledTimeAsDouble();
  eng::DateTime::SetClock([base, start] {
    double passed = eng::Time::unscaledTimeAsDouble() - start;
    return eng::DateTime(base + eng::TimeSpan::FromSeconds(passed).ticks + DateOffset());
  });
  return {};
}

std::string OnlineAdvance(const Line& line, ScriptDriver&) {
  if (line.args.size() != 1) return "expected: online-advance SECONDS";
  OnlineOffset() += static_cast<int64_t>(std::strtod(line.args[0].c_str(), nullptr) * 1000.0);
  OnlineData::SetClock(
      [] { return static_cast<int64_t>(eng::Time::unscaledTimeAsDouble() * 1000.0) + OnlineOffset(); });
  return {};
}

std::string MailAdd(const Line& line, ScriptDriver&) {
  if (line.args.size() != 3) return "expected: mail-add TITLE ITEM_ID COUNT";
  MailData* data = MailData::instance();
  MailInfo mail;
  int maxId = 0;
  for (const MailInfo& m : data->GetMails()) maxId = std::max(maxId, m.id);
  mail.id = maxId + 1;
  mail.title = line.args[0];
  std::replace(mail.title.begin(), mail.title.end(), '_', ' ');
  mail.des = mail.title;
  int item = std::atoi(line.args[1].c_str());
  if (item != 0)
    mail.rewards.push_back(
        RewardInfo{Enum::RewardType::Goods, item, Enum::GoodsType::Normal, std::atoi(line.args[2].c_str())});
  data->addMail(mail);
  data->Save();
  Framework::EventManager::instance()->Post("MailInfoChange", std::make_shared<Framework::Bundle>());
  return {};
}

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("clock-advance", ClockAdvance);
  ScriptDriver::Register("online-advance", OnlineAdvance);
  ScriptDriver::Register("mail-add", MailAdd);
  return true;
}();

}  // namespace

}  // namespace Game
