#pragma once
// Opens the platform's mail composer (the settings screen's contact button).
#include <string>

namespace Game {

class EmailHandler {
 public:
  static constexpr const char* EmailClassName = "com.orlenwick.email.EmailHandler";
  EmailHandler() = delete;
  // uri: a "mailto:" address; a failed Java call is logged.
  static void OpenEmail(const std::string& uri);
};

}  // namespace Game
