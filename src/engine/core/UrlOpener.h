#pragma once
// The platform's open-URL service: a web page in the browser. A headless run opens nothing
// (it logs the address); tests install a handler to see what was asked.
#include <functional>
#include <string>

namespace eng {

class UrlOpener {
 public:
  using Handler = std::function<bool(const std::string& url)>;
  // False when nothing opened.
  static bool Open(const std::string& url);
  // An empty handler restores the platform's.
  static void SetHandler(Handler handler);
};

}  // namespace eng
