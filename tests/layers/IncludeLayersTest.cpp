// Holds every include of src/ to the layer order of the design, and shows on a small
// fixture tree that an upward include is caught with its file and line.
#include "IncludeLayers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestPaths.h"
#include "support/TempDir.h"

namespace {

// Makes the parent folders first, since ofstream does not create them. The temporary stream closes
// at the end of its statement, so the text is written before a search opens the file.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

TEST(IncludeLayers, SourceTreeKeepsTheLayerOrder) {
  const auto breaks = layers::FindBreaks(std::filesystem::path(BUBBLES_SOURCE_DIR) / "src");
  std::string all;
  // Gathers every break into the failure message, so one run lists them all.
  for (const auto& b : breaks) all += b.Describe() + "\n";
  EXPECT_TRUE(breaks.empty()) << all;
}

TEST(IncludeLayers, UpwardIncludeIsNamedAndCrossingsPass) {
  test::TempDir dir;
  const auto src = dir.path() / "src";
  Write(src / "board/Grid.h", "#pragma once\n#include \"engine/core/Log.h\"\n#include <vector>\n");
  // Data (3) to board (4) points upward and passes only through a named crossing, as does play (5)
  // to screens (6) below.
  Write(src / "data/Level.h", "#pragma once\n#include \"board/LevelConfig.h\"\n");
  Write(src / "play/Turn.cpp", "#include \"screens/level/GameView.h\"\n");
  Write(src / "engine/core/Log.h", "#pragma once\n// #include \"board/Grid.h\" is only a comment\n");
  Write(src / "services/ad/Provider.cpp",
        "#include \"services/ad/Provider.h\"\n\n  #  include \"data/system/Ads.h\"\n");
  Write(src / "screens/Loading.h", "#include \"framework/module/ModuleLoader.h\"\n");

  const auto breaks = layers::FindBreaks(src);
  ASSERT_EQ(breaks.size(), 2u);
  // Sorted by path, not by the order of writing: "screens" comes before "services".
  EXPECT_EQ(breaks[0].Describe(),
            "src/screens/Loading.h:1: includes \"framework/module/ModuleLoader.h\" from a higher layer");
  EXPECT_EQ(breaks[1].Describe(), "src/services/ad/Provider.cpp:3: includes \"data/system/Ads.h\" from a higher layer");
}

TEST(IncludeLayers, TheEngineNamesNoJavaClass) {
  const auto src = std::filesystem::path(BUBBLES_SOURCE_DIR) / "src";
  std::string all;
  for (const auto& m : layers::FindJavaClassNames(src, "engine")) all += m.Describe() + "\n";
  EXPECT_TRUE(all.empty()) << all;

  test::TempDir dir;
  Write(dir.path() / "src/engine/native/Side.cpp",
        "// answers the game's classes\nOn(\"com.example.ads.AdManager\", \"load\");\nLog(\"a.b\", \"v1.2.Final\");\n");
  const auto found = layers::FindJavaClassNames(dir.path() / "src", "engine");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Describe(), "src/engine/native/Side.cpp:2: names the Java class \"com.example.ads.AdManager\"");
}

TEST(IncludeLayers, LayersTable) {
  struct Case {
    const char* path;
    int layer;
  };
  // The two framework paths show that the module folder ranks apart from its parent, and SDL.h
  // stands for a path outside the layers.
  const Case cases[] = {
      {"engine/render/Renderer.h", 0},
      {"framework/ui/UIView.h", 1},
      {"framework/module/GameModule.h", 7},
      {"services/iap/InAppPurchasing.h", 2},
      {"utilities/net/Circlebytes.h", 2},
      {"data/player/UserData.h", 3},
      {"board/BubbleMap.h", 4},
      {"play/GameSystem.h", 5},
      {"screens/hall/HallView.h", 6},
      {"editor/GameEditView.h", 6},
      {"app/CommandLine.h", 7},
      {"SDL.h", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(layers::LayerOf(c.path), c.layer) << c.path;
}
