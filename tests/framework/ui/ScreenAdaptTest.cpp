/*
 * Tests components that fit a camera, a scale and a rectangle to the screen's aspect, and one that
 * insets a panel on tall screens. Each case sets the global screen size first, then adds the
 * components, calls Apply and compares the results with numbers worked out from a 750 by 1334
 * design. The fixture puts the screen size back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"

#include <tuple>
#include "framework/support/FrameworkTest.h"
#include "framework/ui/CameraSizeAdapter.h"
#include "framework/ui/RectSizeAdapter.h"
#include "framework/ui/TransformScaler.h"
#include "framework/ui/UINotchHandler.h"

using namespace Game::Framework;

namespace {

class ScreenAdapt : public fwtest::FrameworkTest {
 protected:
  // The screen size is static and outlives the fixture, so it is restored here for the tests that
  // follow.
  void TearDown() override {
    eng::Screen::SetSize(720, 1280);
    FrameworkTest::TearDown();
  }
};

TEST_F(ScreenAdapt, SizesAndScalesFollowTheAspect) {
  struct Case {
    int w, h;
    float match;
    float ortho;
    float fx, fy;
    eng::Vector2 rect;
  };
  // Match 0 keeps the width: 1080x2340 gives a height of 750 * 2340 / 1080 = 1625, so the half
  // height is 8.125 in units of 100. Match 1 keeps the height of 1334, and the width becomes
  // 615.69. The scaler and the camera work with whole numbers, hence 615 and, for 1080x1920, 1333
  // and 6.665, while the rectangle keeps the fraction: 13.3333.
  const Case cases[] = {
      {1080, 2340, 0, 8.125f, 1, 1625.0f / 1334, {7.5f, 16.25f}},
      {1080, 2340, 1, 6.67f, 615.0f / 750, 1, {7.5f * 0 + 13.34f * 1080 / 2340, 13.34f}},
      {1080, 1920, 0, 6.665f, 1, 1333.0f / 1334, {7.5f, 13.3333333f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
    eng::Screen::SetSize(c.w, c.h);
    auto* go = eng::GameObject::CreateWith<eng::RectTransform>("N");
    auto* cam = go->AddComponent<eng::Camera>();
    auto* cs = go->AddComponent<CameraSizeAdapter>();
    cs->m_Match = c.match;
    cs->Apply();
    EXPECT_NEAR(cam->orthographicSize, c.ortho, 1e-4);
    auto* ts = go->AddComponent<TransformScaler>();
    ts->m_Match = c.match;
    go->transform().SetLocalScale({1, 1, 1});  // it applied once already, as it woke
    ts->Apply();
    EXPECT_NEAR(go->transform().localScale().x, c.fx, 1e-4);
    EXPECT_NEAR(go->transform().localScale().y, c.fy, 1e-4);
    auto* rs = go->AddComponent<RectSizeAdapter>();
    rs->m_Match = c.match;
    rs->Apply();
    auto& rt = static_cast<eng::RectTransform&>(go->transform());
    EXPECT_NEAR(rt.sizeDelta().x, c.rect.x, 1e-3);
    EXPECT_NEAR(rt.sizeDelta().y, c.rect.y, 1e-3);
    cs->SetEnabled(false);
    // The value 1 matches no expected size, so a write by the disabled adapter would be noticed.
    cam->orthographicSize = 1;
    cs->Apply();
    EXPECT_EQ(cam->orthographicSize, 1);  // disabled: nothing
    eng::DestroyImmediate(go);
  }
}

TEST_F(ScreenAdapt, NotchInsetsOnlyOnTallScreens) {
  const char* xml =
      R"(<Node name="Root" size="750,1334"><Node name="P" anchors="stretch"><UINotchHandler/></Node></Node>)";
  // The heights are 2.17 and exactly 2 times the width; a ratio of 2 does not yet count as tall.
  for (auto [w, h, inset] : {std::tuple{1080, 2340, true}, std::tuple{1080, 2160, false}}) {
    eng::Screen::SetSize(w, h);
    auto* root = eng::Templates::Instantiate(*eng::Templates::Parse(xml, "notch.ui.xml"));
    Step();
    auto* p = static_cast<eng::RectTransform*>(root->transform().Find("P"));
    // Only the top edge moves down, by 45; the bottom offset stays at zero.
    EXPECT_EQ(p->offsetMax().y, inset ? -45 : 0) << h;
    EXPECT_EQ(p->offsetMin().y, 0);
    eng::DestroyImmediate(root);
  }
}

}  // namespace
