/*
 * Tests two UI helpers through real frames: an overlay that relays pointer events to the control
 * beneath it, and a scale-in tween. The first builds a button under a full-size overlay and taps
 * through it. The second samples a view's scale step by step to catch the overshoot, the moment of
 * completion and a run without a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"
#include "framework/ui/UIPassMouseEvent.h"
#include "framework/ui/UITween.h"
#include "framework/ui/UiTestScene.h"
#include "framework/ui/ViewFactory.h"

using namespace Game::Framework;

namespace {

// Sits on the same node as the button and keeps the order of events, so a doubled or missing relay
// shows up as a different log.
class Recorder : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
  ENG_COMPONENT(Recorder)

 public:
  Recorder() = default;
  Recorder(const Recorder&) = default;
  std::vector<std::string> log;
  void OnPointerDown(eng::PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(eng::PointerEventData&) override { log.push_back("up"); }
};

class PassThrough : public uitest::UiFixture {};

// The control beneath gets each event once and as itself; the overlay's own handlers are
// the only way in, and the button ends released.
TEST_F(PassThrough, EachEventReachesTheControlBeneathAsItself) {
  auto* buttonNode = Node("Button", 360, 640, 200, 100);
  buttonNode->gameObject().AddComponent<eng::Image>();
  auto* button = buttonNode->gameObject().AddComponent<eng::Button>();
  auto* recorder = buttonNode->gameObject().AddComponent<Recorder>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Centred at (360, 640), it spans the whole 720 by 1280 area, while the button covers x 260 to
  // 460 and y 590 to 690. The later tap at (50, 50) therefore lands on the overlay alone.
  auto* overlay = Node("Overlay", 360, 640, 720, 1280);
  overlay->gameObject().AddComponent<eng::Image>()->SetColor({0, 0, 0, 0.2f});
  overlay->gameObject().AddComponent<UIPassMouseEvent>();
  auto* label = Node("Label", 0, 0, 100, 40, overlay);  // a hit inside the overlay is skipped too
  label->gameObject().AddComponent<eng::Image>();
  Frame();
  Tap({360, 640});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"down", "up"}));
  // A button still pressed here would mean that the release was lost on the way down.
  EXPECT_NE(button->currentState(), eng::Selectable::State::Pressed);
  Tap({50, 50});  // nothing beneath: nothing relayed
  EXPECT_EQ(clicks, 1);
}

class ScaleIn : public fwtest::UiTest {};

TEST_F(ScaleIn, GrowsFromZeroWithAnOvershootInTheGivenTime) {
  ui->LoadView("RuleView");
  UIView* view = ui->FindView("RuleView");
  view->Show();
  int done = 0;
  UITween::ScaleIn(view, [&] { ++done; });
  EXPECT_EQ(view->transform()->localScale().x, 0);
  float peak = 0;
  // At 60 steps a second, 17 steps are about 0.283 s and the two further ones reach 0.317 s, so
  // the checks on done bracket the end of the tween. The peak is collected inside the loop because
  // the overshoot is gone again by the end.
  for (int i = 0; i < 17; ++i) {
    Step();
    peak = std::max(peak, view->transform()->localScale().x);
  }
  EXPECT_GT(peak, 1.0f);  // out-back overshoots
  EXPECT_EQ(done, 0);
  Step(2);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(view->transform()->localScale().y, 1);
  UITween::ScaleIn(view, nullptr);  // no callback: still animates
  Step(20);
  EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1);
}

}  // namespace
