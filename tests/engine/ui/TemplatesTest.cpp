/*
 * Runs templates through parsing and building, and checks the resulting object trees, the clones
 * made from them, the errors for bad input and the building of whole scenes. The good templates
 * are looked up by name under a test data folder that the fixture adds to the asset roots, while
 * the bad ones are XML strings held in a parameter table. Built trees hang below the canvas of the
 * shared UI fixture, so a test can tell from the canvas's children whether a failed build left
 * something behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/core/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "UiTestSupport.h"
#include "TestPaths.h"

namespace {

using eng::GameObject;
using eng::TemplateError;
using eng::Templates;

const std::string kDataDir = std::string(BUBBLES_TEST_DATA_DIR) + "/ui";

// Asset roots and the template cache are reached through static calls and outlive a single test,
// so the destructor undoes both. Clearing the cache keeps templates loaded from the test folder
// from being served to later tests.
class TemplatesTest : public uitest::UiFixture {
 protected:
  TemplatesTest() { eng::AssetPaths::AddRootFront(kDataDir); }
  ~TemplatesTest() override {
    eng::AssetPaths::RemoveRoot(kDataDir);
    Templates::ClearCache();
  }
};

TEST_F(TemplatesTest, BuildsNodesComponentsReferencesAndNestedTemplates) {
  GameObject* panel = Templates::Instantiate("Prefab/Test/Panel", &canvasObject->transform());
  EXPECT_FALSE(panel->activeSelf());  // the root's active flag is kept
  auto* ok = panel->transform().Find("Content/BtnOk");
  ASSERT_NE(ok, nullptr);
  auto* button = ok->gameObject().GetComponent<eng::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->targetGraphic(), ok->gameObject().GetComponent<eng::Image>());
  auto* scroll = panel->transform().Find("Content/Scroll")->gameObject().GetComponent<eng::ScrollRect>();
  // The reference must resolve to the very node in this tree, so the test compares pointers, not
  // names.
  EXPECT_EQ(scroll->content(), panel->transform().Find("Content/Scroll/Viewport/List"));
  // Rect attributes: bottom anchor, position and size.
  auto* rt = dynamic_cast<eng::RectTransform*>(ok);
  EXPECT_EQ(rt->anchorMin(), (eng::Vector2{0.5f, 0}));
  EXPECT_EQ(rt->anchoredPosition(), (eng::Vector2{0, 100}));
  EXPECT_EQ(rt->sizeDelta(), (eng::Vector2{200, 80}));
  // The nested template, renamed and moved by the instance.
  auto* first = panel->transform().Find("Content/First");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dynamic_cast<eng::RectTransform*>(first)->anchoredPosition(), (eng::Vector2{0, -50}));
  EXPECT_EQ(first->Find("Label")->gameObject().GetComponent<eng::Text>()->text(), "row");
  // Components woke only once the whole tree was in place.
  panel->SetActive(true);
  // The root was built inactive, which holds back waking; the button may wake only now that its
  // target graphic and the nodes around it exist.
  EXPECT_TRUE(button->IsAwake());
}

TEST_F(TemplatesTest, ACloneRepointsReferencesInsideTheCopy) {
  GameObject* panel = Templates::Instantiate("Prefab/Test/Panel", &canvasObject->transform());
  panel->SetActive(true);
  GameObject* copy = GameObject::Instantiate(*panel, &canvasObject->transform());
  auto* ok = copy->transform().Find("Content/BtnOk");
  EXPECT_EQ(ok->gameObject().GetComponent<eng::Button>()->targetGraphic(), ok->gameObject().GetComponent<eng::Image>());
  auto* scroll = copy->transform().Find("Content/Scroll")->gameObject().GetComponent<eng::ScrollRect>();
  EXPECT_EQ(scroll->content(), copy->transform().Find("Content/Scroll/Viewport/List"));
  // Comparing with the original as well shows that the two trees really hold separate lists, and
  // that the check above did not pass on a shared node.
  EXPECT_NE(scroll->content(), panel->transform().Find("Content/Scroll/Viewport/List"));
  // Listeners added by code stay with the original.
  int clicks = 0;
  panel->transform().Find("Content/BtnOk")->gameObject().GetComponent<eng::Button>()->onClick.AddListener([&] {
    ++clicks;
  });
  // This second copy is taken after the listener was added, since the earlier one could not have
  // shown whether listeners are carried over.
  GameObject* copy2 = GameObject::Instantiate(*panel, &canvasObject->transform());
  eng::PointerEventData e;
  // The click handler is called directly, so the result depends on neither pointer position nor
  // raycasts, nor on a frame being stepped.
  copy2->transform().Find("Content/BtnOk")->gameObject().GetComponent<eng::Button>()->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);
}

struct BadTemplate {
  const char* name;
  const char* xml;
  const char* expected;  // a part of the message after "file:line: "
  int line;
};

// Joins the asset root set-up with a table row per test, so a row may also name templates from the
// data folder.
class BadTemplates : public TemplatesTest, public ::testing::WithParamInterface<BadTemplate> {};

// 20,000 nested nodes, one a line: far past what any screen needs.
const std::string& DeepTemplate() {
  static const std::string xml = [] {
    std::string s;
    for (int i = 0; i < 20000; ++i) s += "<Node>\n";
    for (int i = 0; i < 20000; ++i) s += "</Node>";
    return s;
  }();
  return xml;
}

TEST_P(BadTemplates, AreRefusedNamingFileAndLine) {
  const BadTemplate& c = GetParam();
  // Counts the roots beforehand, because the scene already holds the canvas and only a change
  // would betray a leftover.
  size_t rootsBefore = eng::SceneManager::GetActiveScene()->roots().size();
  try {
    auto doc = Templates::Parse(c.xml, "Bad.ui.xml");
    // Parsing and building share one try block, so a row passes whichever of the two steps raises
    // the error, as long as it is a TemplateError.
    Templates::Instantiate(*doc, &canvasObject->transform());
    FAIL() << "accepted";
  } catch (const TemplateError& e) {
    std::string msg = e.what();
    EXPECT_TRUE(msg.starts_with("Bad.ui.xml:" + std::to_string(c.line) + ": ")) << msg;
    EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
  }
  // Nothing half-built is left behind.
  EXPECT_EQ(canvasObject->children().size(), 0u);
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->roots().size(), rootsBefore);
}

// Each row's name becomes the suffix of its test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BadTemplates,
    ::testing::Values(
        BadTemplate{"unknownElement", "<Node name=\"A\">\n  <Imagee/>\n</Node>", "unknown element <Imagee>", 2},
        BadTemplate{"unknownComponentField", "<Node>\n\n  <Image colour=\"#fff\"/>\n</Node>",
                    "unknown attribute 'colour' of <Image>", 3},
        BadTemplate{"unknownNodeAttribute", "<Node>\n  <Node name=\"B\" sise=\"1,2\"/>\n</Node>",
                    "unknown attribute 'sise' of <Node>", 2},
        BadTemplate{"badValue", "<Node>\n  <Image color=\"blue\"/>\n</Node>", "Image.color", 2},
        BadTemplate{"badEnum", "<Node>\n  <Image type=\"Tiled9\"/>\n</Node>", "unknown value 'Tiled9'", 2},
        BadTemplate{"danglingReference",
                    "<Node>\n  <Node name=\"B\">\n    <Button targetGraphic=\"Nope#Image\"/>\n  </Node>\n</Node>",
                    "reference 'Nope#Image' finds no node", 3},
        BadTemplate{"wrongReferenceType", "<Node>\n  <Button targetGraphic=\".#Text\"/>\n</Node>", "finds no Text", 2},
        BadTemplate{"malformedXml", "<Node>\n  <Image>\n</Node>", "", 3},
        BadTemplate{"missingNestedTemplate", "<Node>\n  <Instance template=\"Prefab/Test/Missing\"/>\n</Node>",
                    "no template", 2},
        BadTemplate{"nestedTooDeep", DeepTemplate().c_str(), "nest deeper than 100 levels", 101}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplatesTest, ScenesAreTemplatesBuiltByTheSceneBuilder) {
  Templates::InstallSceneBuilder();
  eng::SceneManager::LoadScene("UiTest");
  // A frame is stepped before the lookup, so the test does not rely on the scene being ready when
  // LoadScene returns.
  Frame();
  eng::Scene* scene = eng::SceneManager::GetSceneByName("UiTest");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->roots().size(), 2u);
  EXPECT_EQ(scene->roots()[0]->transform().localPosition(), (eng::Vector3{1, 2, 0}));
  EXPECT_NE(scene->roots()[1]->transform().Find("Row/Label"), nullptr);
  EXPECT_TRUE(scene->roots()[1]->activeInHierarchy());
}

}  // namespace
