// Runs the level tools' own checks from the test suite: the level tool's rule check over the
// committed layouts and the tools' unit tests. Their output names the level and the rule.
#include <gtest/gtest.h>

#include <string>

#include "TestPaths.h"
#include "support/RunCommand.h"

namespace {

using test::CommandResult;
using test::RunCommand;

const std::string kTools = std::string(BUBBLES_SOURCE_DIR) + "/tools/levels";

}  // namespace

TEST(LevelTools, CommittedLayoutsKeepEveryContentRule) {
  CommandResult run = RunCommand(std::string(BUBBLES_LEVEL_BOT) + " --check --levels 1-280");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("\"errors\":[\""), std::string::npos) << run.output;
}

TEST(LevelTools, GeneratorAndContentTestsPass) {
  CommandResult run = RunCommand("LEVEL_BOT=" + std::string(BUBBLES_LEVEL_BOT) +
                                 " /usr/bin/python3 -B -m unittest discover -s " + kTools);
  EXPECT_EQ(run.status, 0) << run.output;
}
