#pragma once
// The one way to show a short passing message: the text, already localised by the caller,
// goes to the toast overlay as a ToastEvent at frame end.
#include <string>

#include "framework/core/MonoSingleton.h"

namespace Game {

class ToastSystem : public Framework::MonoSingleton<ToastSystem> {
 public:
  void Show(const std::string& text);
};

}  // namespace Game
