#pragma once
// A manual-clock app with one screen canvas of 720 x 1280 units (one unit per pixel), node
// makers, and pointer input fed at the start of a frame as the platform would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    eng::Input::Reset();
    app.AddHook(
        eng::Phase::Input,
        [this] {
          if (m_feed) {
            auto f = std::move(m_feed);
            m_feed = nullptr;
            f();
          }
        },
        -1000);
    canvasObject = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
    canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->scaleMode = eng::Canvas::ScaleMode::ConstantPixelSize;
    canvas->Refresh();
  }
  ~UiFixture() override { eng::Input::Reset(); }

  // A node centred at (x, y) from the canvas's bottom-left corner, w x h.
  eng::RectTransform* Node(const std::string& name, float x, float y, float w, float h,
                           eng::Transform* parent = nullptr) {
    auto* g = eng::GameObject::CreateWith<eng::RectTransform>(name, parent ? parent : &canvasObject->transform());
    auto* rt = dynamic_cast<eng::RectTransform*>(&g->transform());
    if (!parent) rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
  }

  void Frame(std::function<void()> feed = nullptr) {
    m_feed = std::move(feed);
    app.Step();
  }
  void Press(eng::Vector2 p) {
    Frame([p] {
      eng::Input::PointerMove(p);
      eng::Input::PointerDown(p);
    });
  }
  void MoveTo(eng::Vector2 p) {
    Frame([p] { eng::Input::PointerMove(p); });
  }
  void Release(eng::Vector2 p) {
    Frame([p] { eng::Input::PointerUp(p); });
  }
  void Tap(eng::Vector2 p) {
    Press(p);
    Release(p);
  }
  // Moves in n equal steps, one a frame.
  void DragTo(eng::Vector2 from, eng::Vector2 to, int n) {
    for (int i = 1; i <= n; ++i) MoveTo(eng::Vector2::Lerp(from, to, static_cast<float>(i) / n));
  }

  eng::App app;
  eng::GameObject* canvasObject = nullptr;
  eng::Canvas* canvas = nullptr;

 private:
  std::function<void()> m_feed;
};

}  // namespace uitest
