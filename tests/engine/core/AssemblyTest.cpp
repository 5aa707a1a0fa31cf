/*
 * Loads a plugin library by name and from bytes, creates its entry type by name and calls a method
 * on it, with the captured log as proof that the plugin's code ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Assembly.h"
#include "engine/core/Log.h"
#include "TestPaths.h"

using namespace eng;

namespace {

struct LogCapture {
  std::vector<std::string> lines;
  // Initialised after lines, which the sink writes to through this; the object must therefore stay
  // where it was built until the destructor puts the former sink back.
  Log::Sink previous = Log::SetSink([this](LogLevel, const std::string& s) { lines.push_back(s); });
  ~LogCapture() { Log::SetSink(previous); }
};

void RunEntry(Assembly& a) {
  TypeInfo* t = a.GetType("Plugin.Entry");
  ASSERT_NE(t, nullptr);
  auto obj = t->create();
  t->methods.at("Start")(obj.get());
}

// Each test runs in its own process (one library copy per process).
TEST(Assembly, OpensALibraryByNameAndCreatesItsEntryByName) {
  LogCapture log;
  auto a = Assembly::Load("bubbles_test_plugin");
  ASSERT_NE(a, nullptr) << Assembly::lastError();
  EXPECT_EQ(a->GetType("Plugin.Missing"), nullptr);
  RunEntry(*a);
  EXPECT_EQ(log.lines, std::vector<std::string>{"plugin entry started"});
}

TEST(Assembly, LoadsALibraryFromBytesInMemory) {
  LogCapture log;
  auto bytes = AssetPaths::ReadFile(BUBBLES_TEST_PLUGIN);
  ASSERT_TRUE(bytes);
  auto a = Assembly::LoadFromBytes(*bytes, "bubbles_test_plugin");
  ASSERT_NE(a, nullptr) << Assembly::lastError();
  RunEntry(*a);
  EXPECT_EQ(log.lines, std::vector<std::string>{"plugin entry started"});
}

TEST(Assembly, BytesThatAreNotALibraryAreRefused) {
  // Refusal is a null result with a text in lastError, not an exception.
  EXPECT_EQ(Assembly::LoadFromBytes("not a library", "junk"), nullptr);
  EXPECT_FALSE(Assembly::lastError().empty());
  EXPECT_EQ(Assembly::Load("no_such_library_here"), nullptr);
}

}  // namespace
