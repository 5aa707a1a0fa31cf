/*
 * Runs the localisation layer against small tables written by the fixture, with real asynchronous
 * loads. Placing an I18n component picks a language and starts its load; once the table arrives,
 * I18nText and I18nImage elements take their content from it. The language, the table and the set
 * of live elements are static, so each test resets them on both sides. Tests must settle pending
 * loads before checking texts that depend on a table. The last test reads the tables shipped with
 * the project instead.
 */
#include "framework/i18n/I18n.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "framework/audio/UIAudioClipPlayer.h"
#include "framework/i18n/I18nImage.h"
#include "framework/i18n/I18nText.h"
#include "framework/support/ContentFixture.h"
#include "TestPaths.h"

using namespace Game::Framework;
using L = SystemLanguage;

namespace {

class I18nTest : public fwtest::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // Clears static state that an earlier test could have left. The device language is set
    // separately below, so results don't depend on the machine.
    I18n::Reset();
    // "count" is a bare number on purpose, and the French file is not JSON, so that a load can
    // succeed while its parsing fails.
    Packaged("I18n/en.json", R"({"开始": "Start", "背包已满": "Bag full", "count": 3})");
    Packaged("I18n/zh.json", R"({"开始": "开始", "背包已满": "背包已满"})");
    Packaged("I18n/fr.json", "not json at all");
    I18n::s_DeviceLanguage = L::English;
  }
  void TearDown() override {
    I18n::Reset();
    I18n::s_DeviceLanguage.reset();
    ContentFixture::TearDown();
  }
  // The component as a template would place it: fields set before it wakes.
  I18n* Place(std::vector<LanguageInfo> infos) {
    auto* go = eng::GameObject::Create("I18n");
    // Inactive while it is filled in: on an active object the component would wake inside
    // AddComponent, before it had any languages to choose from.
    go->SetActive(false);
    auto* i18n = go->AddComponent<I18n>();
    i18n->m_languageInfos = std::move(infos);
    go->SetActive(true);
    return i18n;
  }
  // The order matters: the first entry stands in when the wanted language is not in the list.
  std::vector<LanguageInfo> Offered() {
    return {{L::ChineseSimplified, "I18n/zh"}, {L::English, "I18n/en"}, {L::French, "I18n/fr"}};
  }
  // The placeholder "<template>" shows whether the component wrote the text at all. The id is set
  // after AddComponent, so callers step a frame before they read the label.
  eng::Text* Label(const std::string& key) {
    auto* go = eng::GameObject::CreateWith<eng::RectTransform>("Label");
    auto* text = go->AddComponent<eng::Text>();
    text->SetText("<template>");
    go->AddComponent<I18nText>()->id = key;
    return text;
  }
  // Steps frames until no asset load is pending; callers assert the result, so a stuck load fails
  // the test there.
  bool Settle() {
    return StepUntil([] { return eng::AssetCatalogue::pendingCount() == 0; });
  }
};

TEST_F(I18nTest, FirstRunUsesTheDeviceLanguageWhenOfferedElseTheFirst) {
  struct Case {
    L device;
    const char* start;
    L chosen;
  };
  const Case cases[] = {
      {L::English, "Start", L::English},
      {L::German, "开始", L::ChineseSimplified},
      {L::Chinese, "开始", L::ChineseSimplified},  // Chinese itself is not offered
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.device));
    // Makes each row a first run again; otherwise the language and table of the row before would
    // remain.
    I18n::Reset();
    I18n::s_DeviceLanguage = c.device;
    Place(Offered());
    EXPECT_EQ(I18n::GetValue("开始"), "开始") << "the key itself until a table arrives";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(I18n::GetValue("开始"), c.start);
    EXPECT_EQ(I18n::CurrentLanguage(), c.chosen);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(I18n::KEY_LANGUAGE)) << "only the player's choice is stored";
  }
}

TEST_F(I18nTest, ASwitchUpdatesLiveTextsAndIsStored) {
  // Made before any language is placed, so it first shows its own key and depends on the later
  // refresh.
  auto* early = Label("开始");
  Step();
  EXPECT_EQ(early->text(), "开始");
  Place(Offered());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(early->text(), "Start") << "the first table refreshes texts that started before it";

  int updates = 0;
  eng::Action<> counter([&] { ++updates; });
  I18n::onLanguageUpdate += counter;
  I18n::SetCurrentLanguage(L::Chinese);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(early->text(), "开始");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(I18n::CurrentLanguage(), L::Chinese);
  EXPECT_EQ(eng::PlayerPrefs::GetInt(I18n::KEY_LANGUAGE), 6);

  // Any refresh would overwrite this hand-made edit, so its survival proves that none took place.
  early->SetText("edited");
  I18n::SetCurrentLanguage(L::Chinese);
  Step(3);
  EXPECT_EQ(early->text(), "edited") << "the same language does nothing";

  auto* late = Label("背包已满");
  Step();
  EXPECT_EQ(late->text(), "背包已满") << "an element made after a switch shows the new language at once";

  // A destroyed element leaves the live set.
  size_t live = I18n::liveCount();
  // The element leaves the live count by the end of the next frame, hence the step before the
  // check.
  eng::Destroy(&late->gameObject());
  Step();
  EXPECT_EQ(I18n::liveCount(), live - 1);

  // Restart: the stored choice wins over the device language (English); Chinese itself is
  // not offered, so the first offered language stands in.
  I18n::Reset();
  Place(Offered());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(I18n::CurrentLanguage(), L::ChineseSimplified);
  EXPECT_EQ(I18n::GetValue("开始"), "开始");
}

TEST_F(I18nTest, BrokenTablesAndMissingKeys) {
  Place(Offered());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(I18n::GetValue("开始"), "Start");
  EXPECT_EQ(I18n::GetValue("count"), "3") << "a number is taken as its JSON text";

  I18n::SetCurrentLanguage(L::French);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(log.Contains("I18n/fr"));
  EXPECT_EQ(I18n::GetValue("开始"), "Start") << "a table that is not JSON leaves the previous one";

  // Asked twice and logged once, so a label that is read again and again can't flood the log.
  EXPECT_EQ(I18n::GetValue("no such key"), "");
  EXPECT_EQ(I18n::GetValue("no such key"), "");
  EXPECT_EQ(log.Count("localisation key \"no such key\" has no text"), 1);

  auto* label = Label("");
  Step();
  EXPECT_EQ(label->text(), "<template>");
  // SetId acts at once, without a frame between the call and the check, unlike the id field set
  // before the component starts.
  label->gameObject().GetComponent<I18nText>()->SetId("");
  EXPECT_EQ(label->text(), "<template>") << "an empty id leaves the text alone";
  label->gameObject().GetComponent<I18nText>()->SetId("背包已满");
  EXPECT_EQ(label->text(), "Bag full");
}

TEST_F(I18nTest, ALoadForALanguageNoLongerChosenIsDropped) {
  Place(Offered());
  ASSERT_TRUE(Settle());
  // Two switches with no frame between them. The Chinese load may finish after English is chosen
  // again, and its table must not replace the English one.
  I18n::SetCurrentLanguage(L::ChineseSimplified);
  I18n::SetCurrentLanguage(L::English);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(I18n::GetValue("开始"), "Start");
  EXPECT_EQ(I18n::CurrentLanguage(), L::English);

  I18n::SetCurrentLanguage(L::Japanese);  // not offered: nothing changes but the choice
  ASSERT_TRUE(Settle());
  EXPECT_EQ(I18n::GetValue("开始"), "Start");
}

TEST_F(I18nTest, ImagesComeFromTheTableAtTheirNativeSize) {
  // Built in code with no text asset; the sprites and fonts are enough for Init to succeed.
  auto table = std::make_shared<I18nLanguage>();
  auto texture = eng::Texture::Circle(40);
  // The sprite's name is the key that I18nImage looks up through its id.
  table->m_sprites.push_back(eng::Sprite::FromTexture(texture, "btn_start"));
  table->m_fonts.push_back({"title", "Fonts/title"});
  ASSERT_TRUE(table->Init());
  I18n::SetCurrent(table);
  auto* go = eng::GameObject::CreateWith<eng::RectTransform>("Icon");
  auto* image = go->AddComponent<eng::Image>();
  go->AddComponent<I18nImage>()->id = "btn_start";
  Step();
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name, "btn_start");
  auto* rect = static_cast<eng::RectTransform*>(&go->transform());
  // The texture is 40 pixels wide and high, and the element takes on that size although none was
  // set on it.
  EXPECT_EQ(rect->sizeDelta().x, 40);
  EXPECT_EQ(rect->sizeDelta().y, 40);
  EXPECT_EQ(I18n::GetFont("title"), "Fonts/title");
  EXPECT_EQ(I18n::GetFont("none"), "");
}

TEST_F(I18nTest, TemplatesPlaceTheLanguagesTheTextsAndTheButtonSounds) {
  std::vector<std::string> announced;
  // Subscribed before Instantiate, because the announcement comes while the template is being
  // built. It is removed right after, since the lambda refers to a local vector.
  eng::Action<const std::string&> onLoad([&](const std::string& p) { announced.push_back(p); });
  UIAudioClipPlayer::onAudioLoadEvent += onLoad;
  auto doc = eng::Templates::Parse(R"(<Node name="Panel" anchors="stretch">
      <I18n languages="10:I18n/en;40:I18n/zh"/>
      <Node name="Title" size="300,60"><Text text="x"/><I18nText id="开始"/></Node>
      <Node name="Btn" size="100,60"><UIAudioClipPlayer m_ClipPath="Audio/click"/></Node>
    </Node>)",
                                   "inline");
  auto* panel = eng::Templates::Instantiate(*doc);
  UIAudioClipPlayer::onAudioLoadEvent -= onLoad;
  ASSERT_TRUE(Settle());
  EXPECT_EQ(I18n::CurrentLanguage(), L::English);
  EXPECT_EQ(panel->transform().Find("Title")->gameObject().GetComponent<eng::Text>()->text(), "Start");
  EXPECT_EQ(announced, std::vector<std::string>{"Audio/click"});

  std::vector<LanguageInfo> infos;
  std::string error;
  // In turn: a language that is not a number, no separator or path, an empty path, and 99 as the
  // language number. Each must be refused with an error text.
  for (const char* bad : {"en:I18n/en", "10", "10:", "99:I18n/x"}) {
    EXPECT_FALSE(I18n::ParseLanguageInfos(bad, infos, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(I18nLanguageTable, ThePackagedTablesLoad) {
  for (const char* file : {"/assets/I18n/en.json", "/assets/I18n/zh.json"}) {
    SCOPED_TRACE(file);
    I18nLanguage table;
    auto text = eng::AssetPaths::ReadFile(std::string(BUBBLES_SOURCE_DIR) + file);
    ASSERT_TRUE(text);
    table.m_textAsset = std::make_shared<std::string>(*text);
    std::string error;
    ASSERT_TRUE(table.Init(&error)) << error;
    // Guards against a file that parses but yields hardly any entries.
    EXPECT_GT(table.size(), 10u);
  }
}

}  // namespace
