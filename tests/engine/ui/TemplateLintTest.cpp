/*
 * Checks the template lint from two sides: the bindings registered in this test program must agree
 * with the templates they name, and a small in-memory template must yield an exact list of
 * messages. The gallery table is registered at namespace scope, so it is in place before a test
 * body runs. The second test parses its own XML and hands its bindings straight to the check, so
 * it depends on neither the registry nor a template file.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/templates/TemplateLint.h"
#include "engine/templates/Templates.h"
#include "engine/templates/ViewBindings.h"

namespace {

using eng::Binding;
using eng::BindingKind;

// The sample screen and the bindings a view class of it would declare.
constexpr Binding kGalleryBindings[] = {
    {"Header/Title", BindingKind::Component, "Text"},
    {"Header/Coins/Amount", BindingKind::Component, "Text"},
    {"Settings/Toggles/Music", BindingKind::Component, "Toggle"},
    {"Settings/Volume", BindingKind::Component, "Slider"},
    {"Settings/Name", BindingKind::Component, "InputField"},
    {"Settings/Difficulty", BindingKind::Component, "Dropdown"},
    {"Levels/Scroll", BindingKind::Component, "ScrollRect"},
    {"Levels/Scroll/Viewport/Content/Item1/BtnPlay", BindingKind::Component, "Button"},  // inside a nested template
    {"Levels/Scroll/Viewport/Content/Item2", BindingKind::ChildView, "LevelItem"},
    {"Footer/BtnPlay", BindingKind::Component, "Button"},
    {"Footer/Tips", BindingKind::Node},  // optional: absent in this template
};
ENG_REGISTER_VIEW_BINDINGS(WidgetGallery, "Prefab/Sample/WidgetGallery", kGalleryBindings);

TEST(TemplateLint, EveryRegisteredViewMatchesItsTemplate) {
  auto problems = eng::TemplateLint::CheckAll();
  for (auto& p : problems) ADD_FAILURE() << p;
  // Guards against an empty pass: without a registered view the loop above would have nothing to
  // report.
  EXPECT_NE(eng::ViewBindings::Find("WidgetGallery"), nullptr);
}

TEST(TemplateLint, NamesTheFileLineAndPathOfEachProblem) {
  const char* xml =
      "<Node name=\"View\">\n"       // 1
      "  <Node name=\"Content\">\n"  // 2
      "    <Node name=\"BtnOk\">\n"  // 3
      "      <Image/>\n"             // 4
      "    </Node>\n"                // 5
      "  </Node>\n"                  // 6
      "</Node>\n";
  auto doc = eng::Templates::Parse(xml, "Prefab/View/TestView.ui.xml");
  constexpr Binding bindings[] = {
      {"Content/BtnOk", BindingKind::Component, "Image"},            // fine
      {"Content/BtnOk", BindingKind::Component, "Button"},           // node without the component
      {"Content/Panel/BtnClose", BindingKind::Component, "Button"},  // missing below Content
      {"Menu", BindingKind::ChildView, "MenuView"},                  // missing child view
      {"Content/Tips", BindingKind::Node},                           // optional
  };
  auto problems = eng::TemplateLint::Check(*doc, bindings, "TestView");
  // Five bindings go in; the first matches and the last is optional, which leaves three. The
  // assertion is fatal because the lines below index the list.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "Prefab/View/TestView.ui.xml:3: node 'Content/BtnOk' has no Button for TestView");
  EXPECT_EQ(problems[1], "Prefab/View/TestView.ui.xml:2: missing node 'Content/Panel/BtnClose' (Button) for TestView");
  EXPECT_EQ(problems[2], "Prefab/View/TestView.ui.xml:1: missing node 'Menu' (MenuView) for TestView");
}

}  // namespace
