#pragma once
// The update panel as the presenter sees it: its widgets by role. "Shown" makes a widget's
// scene object active. Texts go to info, labelFile and labelByte; values (0 to 1) to the
// two sliders.
#include <string>

namespace Game::Framework {

class IHotUpdateView {
 public:
  enum class Widget {
    info,
    byteProgress,
    fileProgress,
    labelFile,
    labelByte,
    btnCheck,
    btnRetry,
    btnUpdate,
    btnDownload,
    btnRestart
  };
  virtual ~IHotUpdateView() = default;
  // Each applies at once and may be called every frame of a download.
  virtual void SetShown(Widget widget, bool shown) = 0;
  virtual void SetText(Widget widget, const std::string& text) = 0;
  virtual void SetValue(Widget widget, float value) = 0;
};

}  // namespace Game::Framework
