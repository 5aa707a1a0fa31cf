/*
 * Assets are loaded by address from a temporary folder placed in front of the other roots, both
 * blocking and over several frames. The catalogue, search paths and log sink are shared by the
 * whole process, so SetUp installs the test's own and TearDown puts things back. Tests of
 * asynchronous loads step an App, since results are handed over during its frames. Failed loads
 * are recognised by a null result and by a warning that quotes the address.
 */
#include "engine/assets/AssetCatalogue.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/support/StepUntil.h"
#include "support/TempDir.h"

namespace {

using eng::AssetCatalogue;

class AssetCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::AssetPaths::AddRootFront(m_root.str());
    m_oldSink = eng::Log::SetSink([this](eng::LogLevel level, const std::string& text) {
      if (level == eng::LogLevel::Warning) m_warnings.push_back(text);
    });
    Write("ConfigData/item.json", "\xEF\xBB\xBF{\"id\": 1}");
    Write("LevelData/guanqiaTable_1.xml", "<level n=\"1\"/>");
    Write("LevelData/guanqiaTable_2.xml", "<level n=\"2\"/>");
    Write("version.manifest", "{\"version\": \"1.2.0\"}");
    // The literal is split after \x7f because the E of ELF is a hex digit and would be read as
    // part of the escape. The length is given because the data contains a zero byte, where the
    // string would otherwise end.
    Write("Dll/Game.bytes", std::string("\x7f"
                                        "ELF\0\1",
                                        6));
  }
  void TearDown() override {
    // Without this, loaded assets and their reference counts would carry over, and the exact
    // counts expected by later tests would be wrong.
    AssetCatalogue::UnloadAll();
    eng::AssetPaths::RemoveRoot(m_root.str());
    eng::AssetPaths::ClearOverrides();
    eng::Log::SetSink(m_oldSink);
  }
  void Write(const std::string& rel, const std::string& text) {
    auto p = m_root.path() / rel;
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps the bytes exactly as given. Writing to an existing path replaces its
    // contents, which the reload test relies on.
    std::ofstream(p, std::ios::binary) << text;
  }
  bool Warned(const std::string& address) {
    // The quotes are part of the search, so a warning about "version.manifest" does not count as
    // one about "version".
    for (auto& w : m_warnings)
      if (w.find("\"" + address + "\"") != std::string::npos) return true;
    return false;
  }

  test::TempDir m_root;
  eng::Log::Sink m_oldSink;
  std::vector<std::string> m_warnings;
};

TEST_F(AssetCatalogueTest, BlockingLoadResolvesAddressesAndNamesFailures) {
  struct Case {
    const char* address;
    const char* text;
  };
  // A null text means that the load has to fail with a warning. "version" is such a case:
  // version.manifest exists, but that extension is not tried for it.
  const Case cases[] = {
      {"ConfigData/item", "{\"id\": 1}"},                // extension found, byte-order mark dropped
      {"version.manifest", "{\"version\": \"1.2.0\"}"},  // a dot names the file exactly
      {"ConfigData/missing", nullptr},
      {"version", nullptr},
      {"../etc/passwd", nullptr},
      {"/etc/ld.so.conf", nullptr},  // an absolute path would replace the root
      {"/etc/hostname", nullptr},
      {"//etc/passwd", nullptr},
  };
  for (const Case& c : cases) {
    auto text = AssetCatalogue::Load<std::string>(c.address);
    if (c.text) {
      ASSERT_TRUE(text) << c.address;
      EXPECT_EQ(*text, c.text);
    } else {
      EXPECT_FALSE(text) << c.address;
      EXPECT_TRUE(Warned(c.address)) << c.address;
    }
  }
  auto bytes = AssetCatalogue::Load<eng::AssetBytes>("Dll/Game.bytes");
  ASSERT_TRUE(bytes);
  // All six bytes arrive, including the zero byte in the middle.
  EXPECT_EQ(bytes->size(), 6u);
}

TEST_F(AssetCatalogueTest, AsyncLoadFinishesOnALaterFrameOnTheMainThread) {
  eng::App app;
  std::thread::id calledOn;
  std::shared_ptr<std::string> got;
  // The callback writes to locals by reference, so the test must not return before it has run.
  auto r = AssetCatalogue::LoadAsync<std::string>("LevelData/guanqiaTable_1", [&](std::shared_ptr<std::string> t) {
    calledOn = std::this_thread::get_id();
    got = t;
  });
  EXPECT_FALSE(r->IsDone());
  ASSERT_TRUE(test::StepUntil(app, [&] { return r->IsDone(); }));
  ASSERT_TRUE(r->IsDone());
  EXPECT_EQ(r->progress(), 1.0f);
  EXPECT_TRUE(r->succeeded());
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, "<level n=\"1\"/>");
  // The callback and the handle give out the same object, not two copies.
  EXPECT_EQ(got, r->result());
  EXPECT_EQ(calledOn, std::this_thread::get_id());

  // Even an asset already loaded is handed over on a later frame, not inside the call.
  bool called = false;
  auto again = AssetCatalogue::LoadAsync<std::string>("LevelData/guanqiaTable_1",
                                                      [&](std::shared_ptr<std::string>) { called = true; });
  EXPECT_FALSE(called);
  // A single frame is enough here because the asset is already in memory.
  app.Step();
  EXPECT_TRUE(called);
  EXPECT_EQ(again->result(), got);
  // Each of the two requests holds a reference of its own, even though they share one asset.
  EXPECT_EQ(AssetCatalogue::ReferenceCount<std::string>("LevelData/guanqiaTable_1"), 2);
}

struct Waiter : eng::Component {
  ENG_COMPONENT(Waiter)
 public:
  std::string text;
  // The address is taken by value so that the routine has its own copy after the caller's
  // temporary string is gone.
  eng::Routine Wait(std::string address) {
    auto r = AssetCatalogue::LoadAsync<std::string>(address);
    co_await r;
    // A failed load also leaves a non-empty text, so the loop waiting on it stops and the
    // comparison shows what went wrong.
    text = r->result() ? *r->result() : "<null>";
  }
};

TEST_F(AssetCatalogueTest, RoutineWaitsForAnAsyncLoad) {
  eng::App app;
  auto* waiter = eng::GameObject::Create("waiter")->AddComponent<Waiter>();
  waiter->StartCoroutine(waiter->Wait("LevelData/guanqiaTable_2"));
  // Starting the routine runs it only as far as the load, which cannot finish before a frame is
  // stepped.
  EXPECT_EQ(waiter->text, "");
  ASSERT_TRUE(test::StepUntil(app, [&] { return !waiter->text.empty(); }));
  EXPECT_EQ(waiter->text, "<level n=\"2\"/>");
}

TEST_F(AssetCatalogueTest, BatchKeepsOneSlotPerAddressInOrder) {
  eng::App app;
  std::vector<std::string> each;
  // The address in the middle does not exist. It must leave a null in slot 1 and not move the
  // third result forward.
  auto r = AssetCatalogue::LoadAssetsAsync<std::string>(
      {"LevelData/guanqiaTable_2", "LevelData/nope", "LevelData/guanqiaTable_1"},
      [&](std::shared_ptr<std::string> t) { each.push_back(t ? *t : "<null>"); });
  ASSERT_TRUE(test::StepUntil(app, [&] { return r->IsDone(); }));
  ASSERT_TRUE(r->IsDone());
  auto results = r->results();
  ASSERT_EQ(results.size(), 3u);
  ASSERT_TRUE(results[0] && results[2]);
  EXPECT_EQ(*results[0], "<level n=\"2\"/>");
  EXPECT_FALSE(results[1]);
  EXPECT_EQ(*results[2], "<level n=\"1\"/>");
  // One failed address makes the whole batch unsuccessful, although the other two results are
  // still delivered.
  EXPECT_FALSE(r->succeeded());
  EXPECT_TRUE(Warned("LevelData/nope"));
  // The callback also runs for the address that failed, with a null asset.
  EXPECT_EQ(each.size(), 3u);
}

TEST_F(AssetCatalogueTest, ReferencesAreCountedUntilReleased) {
  auto a = AssetCatalogue::Load<std::string>("ConfigData/item");
  auto b = AssetCatalogue::Load<std::string>("ConfigData/item");
  EXPECT_EQ(a, b) << "a loaded asset is shared";
  EXPECT_EQ(AssetCatalogue::ReferenceCount<std::string>("ConfigData/item"), 2);
  AssetCatalogue::Release(a);
  EXPECT_EQ(AssetCatalogue::ReferenceCount<std::string>("ConfigData/item"), 1);
  // a and b still point to the asset after this. What decides whether the next load reads the file
  // is the catalogue's own count, not whether such pointers exist.
  AssetCatalogue::Release(b);
  EXPECT_EQ(AssetCatalogue::ReferenceCount<std::string>("ConfigData/item"), 0);
  // Once every reference is gone the next load reads the file again.
  Write("ConfigData/item.json", "{\"id\": 2}");
  EXPECT_EQ(*AssetCatalogue::Load<std::string>("ConfigData/item"), "{\"id\": 2}");

  eng::App app;
  auto h = AssetCatalogue::LoadAsync<std::string>("ConfigData/item");
  ASSERT_TRUE(test::StepUntil(app, [&] { return h->IsDone(); }));
  // The blocking load above holds one reference although its pointer was discarded, and the
  // asynchronous one adds the second.
  EXPECT_EQ(AssetCatalogue::ReferenceCount<std::string>("ConfigData/item"), 2);
  h->Release();
  h->Release();  // a handle gives its reference back once
  EXPECT_EQ(AssetCatalogue::ReferenceCount<std::string>("ConfigData/item"), 1);
}

TEST_F(AssetCatalogueTest, RegisteredLoadersAndVerifiedOverridesTakePart) {
  struct Template {
    std::string xml;
  };
  // The loader receives the file's bytes and refuses one by returning null, which the caller sees
  // as a failed load with a warning. Only text that begins with <Node is accepted.
  AssetCatalogue::RegisterLoader<Template>({".ui.xml"}, [](const eng::AssetFile& f) {
    return f.bytes.find("<Node") == 0 ? std::make_shared<Template>(Template{f.bytes}) : nullptr;
  });
  Write("Prefab/View/StartView.ui.xml", "<Node name=\"StartView\"/>");
  Write("Prefab/View/Broken.ui.xml", "<oops/>");
  // The address leaves out .ui.xml, which is found from the extensions given at registration.
  auto t = AssetCatalogue::Load<Template>("Prefab/View/StartView");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->xml, "<Node name=\"StartView\"/>");
  EXPECT_FALSE(AssetCatalogue::Load<Template>("Prefab/View/Broken"));
  EXPECT_TRUE(Warned("Prefab/View/Broken"));

  test::TempDir content;
  std::ofstream(content.path() / "item.json") << "{\"id\": 99}";
  // An override is keyed by the relative path with its extension, while loading still uses the
  // short address. The file in the root holds id 1, so 99 can only come from the override.
  eng::AssetPaths::SetOverride("ConfigData/item.json", (content.path() / "item.json").string());
  EXPECT_EQ(*AssetCatalogue::Load<std::string>("ConfigData/item"), "{\"id\": 99}");

  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  // The picture is written as a real PNG of 4 by 2 pixels, so the width checked below has passed
  // through the image decoder.
  ASSERT_EQ(IMG_SavePNG(s, (m_root.path() / "bubble.png").c_str()), 0);
  SDL_FreeSurface(s);
  auto sprite = AssetCatalogue::Load<eng::Sprite>("bubble");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture->width(), 4);
}

}  // namespace
