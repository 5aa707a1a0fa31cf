// Every clip and skeleton file under assets/Anim/ reads, and every one-shot state ends
// with the "end" event its effect waits for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/AssetPaths.h"
#include "TestPaths.h"

using namespace eng;

namespace {

// The size is compared first because s.size() - tail.size() is unsigned and would wrap round for a
// string shorter than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(AnimContent, EveryFileUnderAnimReads) {
  std::filesystem::path root = std::filesystem::path(BUBBLES_SOURCE_DIR) / "assets" / "Anim";
  // Iterating over a missing directory would throw, so the test stops here first.
  ASSERT_TRUE(std::filesystem::exists(root));
  int files = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string path = entry.path().string();
    auto text = AssetPaths::ReadFile(path);
    if (EndsWith(path, ".anim.xml")) {
      ++files;
      ASSERT_TRUE(text) << path;
      std::shared_ptr<const AnimatorController> c;
      EXPECT_NO_THROW(c = AnimatorController::Parse(*text)) << path;
      // A file that failed to parse has been reported already, and c is still null, so its states
      // cannot be walked.
      if (!c) continue;
      for (auto& [name, clip] : c->states) {
        // A looping state, or one that leads to another, need not finish with "end"; only states
        // that stop by themselves are held to it.
        if (clip.loop || !clip.next.empty()) continue;
        // The event has to be the last in the list and lie within 0.0001 s of the clip's length.
        // The empty check must come before back().
        bool ends = !clip.events.empty() && clip.events.back().parameter == "end" &&
                    std::abs(clip.events.back().time - clip.length) < 1e-4f;
        EXPECT_TRUE(ends) << path << " state " << name;
      }
    } else if (EndsWith(path, ".skel.xml")) {
      ++files;
      ASSERT_TRUE(text) << path;
      EXPECT_NO_THROW(SkeletonData::Parse(*text)) << path;
    }
  }
  // Without this, a folder with no matching files would pass unnoticed.
  EXPECT_GT(files, 0);
}

class EndCounter : public Component, public IAnimationEventReceiver {
  ENG_COMPONENT(EndCounter)

 public:
  int ends = 0;
  // The comparison adds 1 for "end" and 0 for other events.
  void OnAnimationEvent(const std::string&, const std::string& parameter) override { ends += parameter == "end"; }
};

TEST(AnimContent, AnimatorReadsItsClipByAddressAndWarnsOfAMissingOne) {
  App app;
  std::vector<std::string> warnings;
  // The sink writes to a local vector, so the previous sink has to be back in place before the
  // test returns.
  auto previous = Log::SetSink([&](LogLevel level, const std::string& text) {
    if (level == LogLevel::Warning) warnings.emplace_back(text);
  });
  struct Case {
    const char* address;
    int ends;
    bool warned;
  };
  const Case cases[] = {{"Anim/Effect/Pop", 1, false}, {"Anim/Effect/NoSuchClip", 0, true}};
  for (const auto& c : cases) {
    warnings.clear();
    GameObject* go = GameObject::Create("Effect");
    auto* counter = go->AddComponent<EndCounter>();
    go->AddComponent<Animator>()->controller = c.address;  // set after the component woke
    // One second leaves time to notice an "end" that arrives twice, as exactly one is expected.
    app.StepSeconds(1);
    EXPECT_EQ(counter->ends, c.ends) << c.address;
    EXPECT_EQ(!warnings.empty(), c.warned) << c.address;
    if (c.warned && !warnings.empty()) {
      EXPECT_NE(warnings[0].find(c.address), std::string::npos);
    }
  }
  Log::SetSink(previous);
}

}  // namespace
