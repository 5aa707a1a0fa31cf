#pragma once
// Names of the named events ("DialogQuit" is a literal of its sender).

namespace Game::Framework {

struct EventDefine {
  static constexpr const char* MailInfoChange = "MailInfoChange";
  static constexpr const char* GoodsCountChange = "GoodsCountChange";
  static constexpr const char* TaskChange = "TaskChange";
};

}  // namespace Game::Framework
