/*
 * Checks the per-frame update list through the real singleton. A Steps object appends one letter
 * per call to a trace, and its hooks let A or B edit the list in the middle of a pass. Each table
 * case runs two frames: the first with the hooks, the second without them, so the second trace
 * shows which entries the edits left behind. A separate test covers an entry that throws and the
 * end of the list along with its game object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/core/UpdateManager.h"
#include "framework/support/FrameworkTest.h"

using namespace Game::Framework;

namespace {

// Records each call by name; a step may change the list from inside its own call.
class Steps {
 public:
  std::string trace;
  // Each hook runs after the letter is written, so an entry that removes itself still shows in
  // that pass. An empty hook is skipped.
  std::function<void(Steps&)> inA, inB;
  void A() {
    trace += "A";
    if (inA) inA(*this);
  }
  void B() {
    trace += "B";
    if (inB) inB(*this);
  }
  void C() { trace += "C"; }
  void D() { trace += "D"; }
  // Makes a new Action on each call, so RemoveUpdate and a repeated AddUpdate have to match by
  // object and method, not by identity.
  eng::Action<> a() { return ENG_METHOD(this, A); }
  eng::Action<> b() { return ENG_METHOD(this, B); }
  eng::Action<> c() { return ENG_METHOD(this, C); }
  eng::Action<> d() { return ENG_METHOD(this, D); }
};

struct PassCase {
  const char* name;
  std::function<void(Steps&)> inA;
  std::function<void(Steps&)> inB;
  const char* firstPass;
  const char* secondPass;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class UpdatePass : public fwtest::FrameworkTest, public ::testing::WithParamInterface<PassCase> {};

// A, B, C are listed in that order; A or B change the list during the pass.
TEST_P(UpdatePass, EveryEntryStillListedAtItsTurnRunsOnce) {
  const PassCase& c = GetParam();
  Steps s;
  s.inA = c.inA;
  s.inB = c.inB;
  UpdateManager* m = UpdateManager::instance();
  m->AddUpdate(s.a());
  m->AddUpdate(s.b());
  m->AddUpdate(s.c());
  Step();
  EXPECT_EQ(s.trace, c.firstPass);
  s.trace.clear();
  // With the hooks gone, the second pass can only replay the list as the first one left it.
  s.inA = s.inB = nullptr;
  Step();
  EXPECT_EQ(s.trace, c.secondPass);
}

// The flag sits behind a shared_ptr because std::function and PassCase copy the lambda; all copies
// must see the same flag.
auto Once(std::function<void(Steps&)> f) {
  auto done = std::make_shared<bool>(false);
  return [f, done](Steps& s) {
    if (!*done) {
      *done = true;
      f(s);
    }
  };
}

// In the self-removal case B moves up into A's place while A is still running. A loop that simply
// advanced its index would then miss B and give "AC" instead of "ABC".
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdatePass,
    ::testing::Values(PassCase{"Plain", nullptr, nullptr, "ABC", "ABC"},
                      PassCase{"AddDuringPassRunsInTheSamePass",
                               Once([](Steps& s) { UpdateManager::instance()->AddUpdate(s.d()); }), nullptr, "ABCD",
                               "ABCD"},
                      PassCase{"AddOfAListedActionIsIgnored",
                               [](Steps& s) { UpdateManager::instance()->AddUpdate(s.b()); }, nullptr, "ABC", "ABC"},
                      PassCase{"RemoveSelfDoesNotSkipTheNext",
                               [](Steps& s) { UpdateManager::instance()->RemoveUpdate(s.a()); }, nullptr, "ABC", "BC"},
                      PassCase{"RemoveAnEarlierOneDoesNotSkipTheNext", nullptr,
                               [](Steps& s) { UpdateManager::instance()->RemoveUpdate(s.a()); }, "ABC", "BC"},
                      PassCase{"RemoveALaterOneBeforeItsTurn",
                               [](Steps& s) { UpdateManager::instance()->RemoveUpdate(s.c()); }, nullptr, "AB", "AB"},
                      PassCase{"RemoveNotListedDoesNothing",
                               [](Steps& s) { UpdateManager::instance()->RemoveUpdate(s.d()); }, nullptr, "ABC",
                               "ABC"}),
    [](const auto& info) { return std::string(info.param.name); });

using UpdateManagerTest = fwtest::FrameworkTest;

TEST_F(UpdateManagerTest, UpdateListSurvivesAThrowingEntryAndStopsWithItsSingleton) {
  Steps s;
  int throws = 0;
  eng::Action<> thrower(
      [&] {
        ++throws;
        throw std::runtime_error("step failed");
      },
      "Thrower");
  UpdateManager* m = UpdateManager::instance();
  // The thrower is listed ahead of A, so A's letters appear only if the pass carries on after the
  // exception.
  m->AddUpdate(thrower);
  m->AddUpdate(s.a());
  Step(2);
  EXPECT_EQ(throws, 2);
  EXPECT_EQ(s.trace, "AA");
  EXPECT_TRUE(log.Contains("step failed"));

  eng::Destroy(m->gameObject());
  Step(3);
  EXPECT_EQ(s.trace, "AA");
  EXPECT_FALSE(UpdateManager::HasInstance());
}

}  // namespace
