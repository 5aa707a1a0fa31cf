#pragma once
// Makes view objects by class name: each view class enters itself once with
// GAME_REGISTER_VIEW(Class). A registry row whose class has not been built yet is driven by
// PlaceholderView, so every row can be opened end to end.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Framework {

class UIView;

class ViewFactory {
 public:
  using Maker = std::function<std::unique_ptr<UIView>()>;
  static bool Register(std::string className, Maker maker);
  // The registered class's object, else a PlaceholderView.
  static std::unique_ptr<UIView> Create(std::string_view className);
  static bool IsRegistered(std::string_view className);
};

#define GAME_REGISTER_VIEW_CONCAT2(a, b) a##b
#define GAME_REGISTER_VIEW_CONCAT(a, b) GAME_REGISTER_VIEW_CONCAT2(a, b)
#define GAME_REGISTER_VIEW(Class)                                                   \
  [[maybe_unused]] static const bool GAME_REGISTER_VIEW_CONCAT(s_view_, __LINE__) = \
      ::Game::Framework::ViewFactory::Register(                                     \
          #Class, [] { return std::unique_ptr<::Game::Framework::UIView>(std::make_unique<Class>()); })

}  // namespace Game::Framework
