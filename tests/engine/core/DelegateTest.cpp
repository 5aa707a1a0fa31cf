/*
 * Checks when two delegates count as equal and how an event uses that equality to remove handlers,
 * even from within a call.
 */
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"

using namespace eng;

namespace {

struct Target {
  int hits = 0;
  void OnTick() { ++hits; }
  void OnOther() { hits += 10; }
  void OnValue(int v) { hits += v; }
};

TEST(Delegate, EqualityFollowsMethodAndTarget) {
  Target a, b;
  Action<> a1 = ENG_METHOD(&a, OnTick);
  Action<> a2 = ENG_METHOD(&a, OnTick);
  Action<> other = ENG_METHOD(&a, OnOther);
  Action<> b1 = ENG_METHOD(&b, OnTick);
  // A copy of a lambda equals it, while lambda2, with the same body but made separately, does not.
  Action<> lambda = [] {};
  Action<> lambdaCopy = lambda;
  Action<> lambda2 = [] {};
  struct Case {
    const Action<>* x;
    const Action<>* y;
    bool equal;
  };
  const Case cases[] = {
      {&a1, &a2, true},      // made separately, same method and object
      {&a1, &other, false},  // other method
      {&a1, &b1, false},     // other object
      {&lambda, &lambdaCopy, true},
      {&lambda, &lambda2, false},
      {&lambda, &a1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(*c.x == *c.y, c.equal);
    if (c.equal) {
      EXPECT_EQ(c.x->Hash(), c.y->Hash()) << "hash agrees with equality";
    }
  }
  EXPECT_EQ(a1.MethodName(), "OnTick");
  a1();
  EXPECT_EQ(a.hits, 1);
}

TEST(Delegate, EventAddsAndRemovesByEqualityAndToleratesChangesDuringInvoke) {
  Target t;
  Event<int> ev;
  ev += Action<int>(ENG_METHOD(&t, OnValue));
  ev += Action<int>(ENG_METHOD(&t, OnValue));
  // Takes away one of the two equal handlers, not both, so one is left.
  ev -= Action<int>(ENG_METHOD(&t, OnValue));
  EXPECT_EQ(ev.size(), 1u);
  Action<int> self;
  // self is captured by reference, so the handler finds itself when it runs and leaves; the other
  // one still adds 2 once.
  self = [&](int) { ev -= self; };
  ev += self;
  ev.Invoke(2);
  EXPECT_EQ(t.hits, 2);
  EXPECT_EQ(ev.size(), 1u);
}

}  // namespace
