/*
 * Works the star rating panel and the GM panel through their own widgets: the tests write into
 * input fields, invoke buttons, and then read back what the view, the level data or the user data
 * holds. Widgets are found by node path, so the paths here have to match the node names in the
 * loaded views. Cases within a test share one loaded view and one set of data, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/config/ItemId.h"
#include "data/player/LevelData.h"
#include "data/player/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/panels/EvaluateView.h"
#include "screens/panels/GMView.h"
#include "screens/support/ScreensTest.h"

using Game::EvaluateView;
using Game::GMView;

namespace {

class RatingAndTestPanels : public screentest::ScreensTest {
 protected:
  void Type(GMView* view, const char* field, const std::string& text) {
    view->transform()
        ->Find(std::string("Content/") + field)
        ->gameObject()
        .GetComponent<eng::InputField>()
        ->SetText(text);
  }
  // Takes the whole path from the view's root, unlike Type, because the buttons sit under
  // different parents, such as Content/BtnLevel and ContentBg/BtnClose.
  void Press(Game::Framework::UIView* view, const char* button) {
    view->transform()->Find(button)->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  }
};

TEST_F(RatingAndTestPanels, AStarLightsItselfAndTheStarsBeforeIt) {
  auto* view = Load<EvaluateView>("EvaluateView");
  ui->Show("EvaluateView");
  Step();
  struct Case {
    int tapped;
    std::vector<bool> lit;
  };
  // The order makes the middle case tell more: star 2 lights three stars, so the tap on star 0 has
  // to switch stars 1 and 2 off again.
  for (const Case& c : {Case{2, {true, true, true, false, false}}, Case{0, {true, false, false, false, false}},
                        Case{4, {true, true, true, true, true}}}) {
    Press(view, ("Content/Stars/Star" + std::to_string(c.tapped)).c_str());
    EXPECT_EQ(view->StarsShown(), c.lit) << "star " << c.tapped;
  }
  Press(view, "ContentBg/BtnClose");
  EXPECT_FALSE(ui->IsViewActive("EvaluateView"));
}

TEST_F(RatingAndTestPanels, TheLevelFieldTakesOnlyLevelsOfTheMap) {
  auto* view = Load<GMView>("GMView");
  auto& level = Game::LevelData::instance()->currentLevel;
  level = 5;
  struct Case {
    const char* text;
    int expected;
  };
  // The two accepted inputs come last because nothing resets the level between cases; until then a
  // refused input shows as an unchanged 5. 281 against 280 and 0 against 1 pin the two ends of the
  // range, and 99999999999 does not fit a 32-bit int.
  for (const Case& c : {Case{"281", 5}, Case{"0", 5}, Case{"-3", 5}, Case{"", 5}, Case{"12a", 5},
                        Case{"99999999999", 5}, Case{"280", 280}, Case{"1", 1}}) {
    Type(view, "InputLevel", c.text);
    Press(view, "Content/BtnLevel");
    EXPECT_EQ(level.value(), c.expected) << "'" << c.text << "'";
  }
}

// Grants reach only items the item table has, and a total never wraps past the 32-bit
// maximum, however often the button is pressed.
TEST_F(RatingAndTestPanels, ItemGrantsNeedAKnownIdAndStopAtTheThirtyTwoBitMaximum) {
  auto* view = Load<GMView>("GMView");
  auto* user = Game::UserData::instance();
  const int diamond = static_cast<int>(Game::Enum::ItemId::Diamond);
  constexpr int kMax = std::numeric_limits<int>::max();

  Type(view, "InputId", "987654");
  Type(view, "InputCount", "5");
  Press(view, "Content/BtnRes");
  EXPECT_EQ(user->GetRes(987654), 0) << "an id the item table lacks changes nothing";

  int before = user->GetRes(diamond);
  Type(view, "InputId", std::to_string(diamond));
  Type(view, "InputCount", "7");
  Press(view, "Content/BtnRes");
  EXPECT_EQ(user->GetRes(diamond), before + 7);
  // The 7 granted above is already in the total, so adding the int maximum has to clamp instead of
  // overflowing.
  Type(view, "InputCount", std::to_string(kMax));
  Press(view, "Content/BtnRes");
  EXPECT_EQ(user->GetRes(diamond), kMax);
  Press(view, "Content/BtnRes");
  EXPECT_EQ(user->GetRes(diamond), kMax) << "held at the maximum";
  Type(view, "InputCount", "0");
  Press(view, "Content/BtnRes");
  EXPECT_EQ(user->GetRes(diamond), kMax);

  // The first sum just reaches the maximum, the second would pass it by one, and the negative one
  // needs no clamping.
  EXPECT_EQ(GMView::SaturatingAdd(kMax - 1, 1), kMax);
  EXPECT_EQ(GMView::SaturatingAdd(kMax - 1, 2), kMax);
  EXPECT_EQ(GMView::SaturatingAdd(-5, 3), -2);
}

}  // namespace
