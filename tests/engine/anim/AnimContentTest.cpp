// Every clip and skeleton file under assets/Anim/ reads, and every one-shot state ends
// with the "end" event its effect waits for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/AssetPaths.h"

using namespace eng;

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(AnimContent, EveryFileUnderAnimReads) {
  std::filesystem::path root = std::filesystem::path(BUBBLES_SOURCE_DIR) / "assets" / "Anim";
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
      if (!c) continue;
      for (auto& [name, clip] : c->states) {
        if (clip.loop || !clip.next.empty()) continue;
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
  EXPECT_GT(files, 0);
}

}  // namespace
