#include <gtest/gtest.h>

#include <optional>

#include "editor/GameEditView.h"

using Game::GameEditView;

namespace {

// A field's text reaches the level record only as a whole number; anything else (an
// emptied field, a lone sign, a half-typed number) leaves the record as it was.
TEST(GameEditViewTest, OnlyWholeNumbersPassFromTheFields) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {{"30", 30},
                        {"-5", -5},
                        {"+7", 7},
                        {"0", 0},
                        {"", std::nullopt},
                        {"-", std::nullopt},
                        {"+", std::nullopt},
                        {"12a", std::nullopt},
                        {"1e3", std::nullopt},
                        {"99999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(GameEditView::ParseWhole(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
