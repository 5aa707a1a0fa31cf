// Runs the level tools' own checks from the test suite: the rule checker over the committed
// layouts and the tools' unit tests. Their output names the level and the rule that fails.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include "TestPaths.h"

namespace {

struct CommandResult {
  int status = -1;
  std::string output;
};

CommandResult RunCommand(const std::string& command) {
  CommandResult run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  run.status = pclose(pipe);
  return run;
}

const std::string kTools = std::string(BUBBLES_SOURCE_DIR) + "/tools/levels";

}  // namespace

TEST(LevelTools, CommittedLayoutsKeepEveryContentRule) {
  CommandResult run = RunCommand("/usr/bin/python3 -B " + kTools + "/check_levels.py " BUBBLES_SOURCE_DIR "/assets/LevelData");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("0 problem(s)"), std::string::npos) << run.output;
}

TEST(LevelTools, CheckerGeneratorAndBotTestsPass) {
  CommandResult run = RunCommand("/usr/bin/python3 -B -m unittest discover -s " + kTools);
  EXPECT_EQ(run.status, 0) << run.output;
}
