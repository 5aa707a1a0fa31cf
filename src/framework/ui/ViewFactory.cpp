/*
 * Keeps a map from class name to maker function that Register fills and Create reads, falling back
 * to PlaceholderView for an unknown name or an empty maker.
 */
#include "framework/ui/ViewFactory.h"

#include <map>

#include "framework/ui/PlaceholderView.h"

namespace Game::Framework {

namespace {
std::map<std::string, ViewFactory::Maker, std::less<>>& Makers() {
  // Built on first use, so registrations from static initialisers work in whatever order they run.
  static std::map<std::string, ViewFactory::Maker, std::less<>> s_makers;
  return s_makers;
}
}  // namespace

bool ViewFactory::Register(std::string className, Maker maker) {
  Makers()[std::move(className)] = std::move(maker);
  return true;
}

std::unique_ptr<UIView> ViewFactory::Create(std::string_view className) {
  auto it = Makers().find(className);
  if (it != Makers().end() && it->second) return it->second();
  return std::make_unique<PlaceholderView>();
}

bool ViewFactory::IsRegistered(std::string_view className) { return Makers().count(className) > 0; }

}  // namespace Game::Framework
