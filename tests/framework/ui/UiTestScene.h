#pragma once
// The engine's UI nodes the view manager expects: Canvas/ViewRoot with its Mask, and
// Canvas/Panel/ViewRootMenu, under the engine object of a FrameworkTest.
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/support/FrameworkTest.h"
#include "framework/ui/UIManager.h"

namespace fwtest {

inline void Stretch(eng::GameObject* go) {
  auto& rt = static_cast<eng::RectTransform&>(go->transform());
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
}

// The canvas with the view roots under the engine object; returns "Canvas/ViewRoot".
inline eng::GameObject* AddUiRoots(eng::GameObject* engineObject) {
  auto* canvas = eng::GameObject::CreateWith<eng::RectTransform>("Canvas", &engineObject->transform());
  canvas->AddComponent<eng::Canvas>();
  auto* viewRoot = eng::GameObject::CreateWith<eng::RectTransform>("ViewRoot", &canvas->transform());
  Stretch(viewRoot);
  auto* mask = eng::GameObject::CreateWith<eng::RectTransform>("Mask", &viewRoot->transform());
  mask->AddComponent<eng::Image>()->SetColor(eng::Color{0, 0, 0, 0.6f});
  Stretch(mask);
  mask->SetActive(false);
  auto* panel = eng::GameObject::CreateWith<eng::RectTransform>("Panel", &canvas->transform());
  eng::GameObject::CreateWith<eng::RectTransform>("ViewRootMenu", &panel->transform());
  return viewRoot;
}

class UiTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    viewRoot = AddUiRoots(engineObject);
    Step();
    ui = Game::Framework::UIManager::instance();
  }

  static void Stretch(eng::GameObject* go) { fwtest::Stretch(go); }

  // The active children of the view root, in sibling order.
  std::vector<std::string> ActiveOrder() const {
    std::vector<std::string> out;
    for (int i = 0; i < viewRoot->transform().childCount(); ++i) {
      eng::GameObject& c = viewRoot->transform().GetChild(i)->gameObject();
      if (c.activeSelf()) out.push_back(c.name());
    }
    return out;
  }

  std::vector<std::string> ShownNames() const {
    std::vector<std::string> out;
    for (auto* v : ui->shownViews()) out.push_back(v->name);
    return out;
  }

  eng::GameObject* viewRoot = nullptr;
  Game::Framework::UIManager* ui = nullptr;
};

}  // namespace fwtest
