#pragma once
// One mail of the mailbox with the rewards it carries; isCheck marks it for deletion.
#include <string>
#include <vector>

#include "data/player/MailState.h"
#include "data/player/RewardInfo.h"
#include "data/player/StoredList.h"

namespace Game {

struct MailInfo {
  int id = 0;
  std::string title;
  std::string des;
  Enum::MailState state = Enum::MailState::NotRead;
  // A stored mail without a list reads as one with an empty list.
  std::vector<RewardInfo> rewards;
  bool isCheck = false;
};

template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void to_json(BasicJsonType& j, const MailInfo& m) {
  j = BasicJsonType{{"id", m.id},       {"title", m.title},     {"des", m.des},
                    {"state", m.state}, {"rewards", m.rewards}, {"isCheck", m.isCheck}};
}

// Members missing from a stored object keep their defaults; a null reward list is empty.
template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void from_json(const BasicJsonType& j, MailInfo& m) {
  const MailInfo d{};
  m.id = j.value("id", d.id);
  m.title = j.value("title", d.title);
  m.des = j.value("des", d.des);
  m.state = j.value("state", d.state);
  auto rewards = j.find("rewards");
  m.rewards = rewards == j.end() || rewards->is_null() ? std::vector<RewardInfo>{}
                                                       : rewards->template get<std::vector<RewardInfo>>();
  m.isCheck = j.value("isCheck", d.isCheck);
}

}  // namespace Game
