/*
 * Holds three replaceable handlers, each in its own function-local static, and forwards requests
 * to them. The statics are built on first use, so a layer may install its handler at any point of
 * start-up.
 */
#include "data/system/ScreenBridge.h"

#include "engine/core/Log.h"

namespace Game {

namespace {
ScreenBridge::ShowViewHandler& ShowHandler() {
  static ScreenBridge::ShowViewHandler h;
  return h;
}
ScreenBridge::TextHandler& TextLookup() {
  static ScreenBridge::TextHandler h;
  return h;
}
ScreenBridge::ViewShownHandler& ShownQuery() {
  static ScreenBridge::ViewShownHandler h;
  return h;
}
}  // namespace

void ScreenBridge::SetShowView(ShowViewHandler handler) { ShowHandler() = std::move(handler); }
void ScreenBridge::SetText(TextHandler handler) { TextLookup() = std::move(handler); }
void ScreenBridge::SetViewShown(ViewShownHandler handler) { ShownQuery() = std::move(handler); }

bool ScreenBridge::IsViewShown(const std::string& viewName) { return ShownQuery() && ShownQuery()(viewName); }

void ScreenBridge::ShowView(const std::string& viewName, Framework::BundlePtr bundle) {
  if (!ShowHandler()) {
    eng::Log::Warning("no view manager to show " + viewName);
    return;
  }
  ShowHandler()(viewName, std::move(bundle));
}

std::optional<std::string> ScreenBridge::GetValue(const std::string& key) {
  // Without a lookup the key itself comes back; with one, an empty optional is passed on to the
  // caller.
  if (!TextLookup()) return key;
  return TextLookup()(key);
}

}  // namespace Game
