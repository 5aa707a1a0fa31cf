/*
 * Exercises the event bus, which queues posts and delivers them when a frame is stepped. Receivers
 * write "name:text," into one shared trace, so a single string shows who got what and in which
 * order. Typed events are keyed by their C++ type, named ones by a string with an optional Bundle.
 * The tests cover queue order, events posted from callbacks, list changes during a delivery,
 * exceptions and the loss of the bus itself. A last test covers the Bundle alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/event/EventManager.h"
#include "framework/event/LifeChangeEvent.h"
#include "framework/event/ToastEvent.h"
#include "framework/support/FrameworkTest.h"

using namespace Game::Framework;
using Game::Event::LifeChangeEvent;
using Game::Event::ToastEvent;

namespace {

// A receiver as views are: it makes a new callback each time it registers or unregisters.
class Receiver {
 public:
  // The trace is borrowed, not owned, and is shared by several receivers so that their relative
  // order can be checked.
  explicit Receiver(std::string name, std::string* trace) : m_name(std::move(name)), m_trace(trace) {}
  // Hooks run after the trace entry is written, so a receiver that throws or unregisters itself
  // still shows that it was called.
  std::function<void(Receiver&)> onToast, onNamed;

  void OnToast(const ToastEvent& e) {
    *m_trace += m_name + ":" + e.text + ",";
    if (onToast) onToast(*this);
  }
  void OnNamed(BundlePtr b) {
    *m_trace += m_name + ":" + (b ? b->stringValue : std::string("null")) + ",";
    if (onNamed) onNamed(*this);
  }
  void OnLife(const LifeChangeEvent&) { *m_trace += m_name + ":life,"; }

  // Adds one typed and one named registration. A second call adds another pair rather than
  // replacing the first.
  void Listen() {
    EventManager::instance()->Register<ToastEvent>(ENG_METHOD(this, OnToast));
    EventManager::instance()->Register("Named", ENG_METHOD(this, OnNamed));
  }
  void StopToast() { EventManager::instance()->UnRegister<ToastEvent>(ENG_METHOD(this, OnToast)); }
  void StopNamed() { EventManager::instance()->UnRegister("Named", ENG_METHOD(this, OnNamed)); }

 private:
  std::string m_name;
  std::string* m_trace;
};

class EventManagerTest : public fwtest::FrameworkTest {
 protected:
  // Asks for the instance each time instead of keeping a pointer, which would dangle once a test
  // destroys the bus.
  EventManager& bus() { return *EventManager::instance(); }
  static BundlePtr Text(const std::string& s) {
    auto b = std::make_shared<Bundle>();
    b->stringValue = s;
    return b;
  }
  void Toast(const std::string& text) { bus().Post(ToastEvent{text}); }
  std::string trace;
};

TEST_F(EventManagerTest, PostWithoutCallbacksIsDroppedAndLogged) {
  bus().Post("DialogQuit");
  Toast("lost");
  EXPECT_EQ(log.Count("eventName : DialogQuit had not been registered,post was canceled"), 1);
  EXPECT_EQ(log.Count("eventName : Game.Event.ToastEvent had not been registered,post was canceled"), 1);
  Receiver r("r", &trace);
  r.Listen();  // later in the same frame: the lost events stay lost
  Step();
  EXPECT_EQ(trace, "");
  // The first pair of stops removes the real registrations without a complaint. The second pair
  // finds nothing, and each logs one line.
  r.StopToast();
  r.StopNamed();
  r.StopToast();
  r.StopNamed();
  EXPECT_EQ(log.Count("eventName : Game.Event.ToastEvent had not been registered"), 1);
  EXPECT_EQ(log.Count("eventName : Named had not been registered"), 1);
}

TEST_F(EventManagerTest, DeliveryAtFrameEndNamedFirstInPostOrder) {
  Receiver a("a", &trace), b("b", &trace);
  a.Listen();
  b.Listen();
  // Posts are interleaved as t1, n1, n2, t2. The named events go first and the typed ones after
  // them, each group in post order, and each event reaches a before b because a registered first.
  Toast("t1");
  bus().Post("Named", Text("n1"));
  bus().Post("Named", Text("n2"));
  Toast("t2");
  EXPECT_EQ(trace, "") << "never during the post";
  Step();
  EXPECT_EQ(trace, "a:n1,b:n1,a:n2,b:n2,a:t1,b:t1,a:t2,b:t2,");
  trace.clear();
  Step();
  EXPECT_EQ(trace, "") << "delivered once";
}

// One row for each pairing of named and typed events. Since named events are delivered before
// typed ones, only a typed event posted by a named callback is still in time for the running
// dispatch; the other three pairings wait for the next frame.
struct ChainCase {
  const char* name;
  bool fromNamed;     // the first event is named (else typed)
  bool postsNamed;    // its callback posts a named event (else typed)
  bool sameDispatch;  // the second event arrives in the same frame
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class EventChain : public EventManagerTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(EventChain, EventPostedByACallbackArrivesWhenItShould) {
  const ChainCase& c = GetParam();
  Receiver r("r", &trace);
  r.Listen();
  bool posted = false;
  auto post = [&](Receiver&) {
    // The second event may reach this same hook, as in NamedPostsNamed. Without the flag it would
    // post again on every delivery.
    if (posted) return;
    posted = true;
    if (c.postsNamed) bus().Post("Named", Text("second"));
    else Toast("second");
  };
  (c.fromNamed ? r.onNamed : r.onToast) = post;
  if (c.fromNamed) bus().Post("Named", Text("first"));
  else Toast("first");
  Step();
  EXPECT_EQ(trace, c.sameDispatch ? "r:first,r:second," : "r:first,");
  // For the same-frame case this step shows that the second event is not repeated; for the others
  // it is the frame that brings it.
  Step();
  EXPECT_EQ(trace, "r:first,r:second,");
}

INSTANTIATE_TEST_SUITE_P(Cases, EventChain,
                         ::testing::Values(ChainCase{"NamedPostsTyped", true, false, true},
                                           ChainCase{"NamedPostsNamed", true, true, false},
                                           ChainCase{"TypedPostsTyped", false, false, false},
                                           ChainCase{"TypedPostsNamed", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventManagerTest, CallbacksAreEqualByMethodAndOwner) {
  Receiver a("a", &trace), b("b", &trace);
  a.Listen();
  b.Listen();
  a.StopToast();  // a newly made callback finds the registered one
  Toast("t");
  Step();
  EXPECT_EQ(trace, "b:t,");

  // Twice registered is called twice; one UnRegister removes one registration.
  trace.clear();
  // b now holds two registrations of each kind and then gives up one named one. That leaves one
  // call for "n" and two for "t"; a lost its toast registration above and gets only "n".
  b.Listen();
  b.StopNamed();
  bus().Post("Named", Text("n"));
  Toast("t");
  Step();
  EXPECT_EQ(trace, "a:n,b:n,b:t,b:t,");
}

TEST_F(EventManagerTest, UnregisteredBeforeDispatchIsSkippedSilently) {
  Receiver a("a", &trace);
  a.Listen();
  Toast("t");
  bus().Post("Named", Text("n"));
  a.StopToast();
  a.StopNamed();
  // Compared after the step: an event that had a receiver when posted but has none at dispatch
  // must add no log line, unlike a post with no callbacks.
  size_t lines = log.lines.size();
  Step();
  EXPECT_EQ(trace, "");
  EXPECT_EQ(log.lines.size(), lines);
  EXPECT_EQ(bus().CallbackCount<ToastEvent>(), 0u);
  EXPECT_EQ(bus().CallbackCount("Named"), 0u);
}

// Removing during a delivery skips nobody that is still registered at its turn.
TEST_F(EventManagerTest, RemovalDuringDeliverySkipsNoOneElse) {
  Receiver a("a", &trace), b("b", &trace), c("c", &trace);
  a.Listen();
  b.Listen();
  c.Listen();
  // a leaves during t1, so t2 reaches only b and c, while b and c still get t1. For the named
  // event b removes c before its turn, so "c:n" is missing.
  a.onToast = [](Receiver& self) { self.StopToast(); };
  b.onNamed = [&](Receiver&) { c.StopNamed(); };
  bus().Post("Named", Text("n"));
  Toast("t1");
  Toast("t2");
  Step();
  EXPECT_EQ(trace, "a:n,b:n,a:t1,b:t1,c:t1,b:t2,c:t2,");
}

TEST_F(EventManagerTest, ThrowingCallbackIsLoggedAndTheDispatchGoesOn) {
  Receiver a("a", &trace), b("b", &trace);
  a.Listen();
  b.Listen();
  a.onToast = [](Receiver&) { throw std::runtime_error("receiver failed"); };
  a.onNamed = [](Receiver&) { throw std::runtime_error("receiver failed"); };
  bus().Post("Named", Text("n"));
  Toast("t");
  Step();
  EXPECT_EQ(trace, "a:n,b:n,a:t,b:t,");
  // One error for each throw: a fails once on the named event and once on the typed one, and b is
  // reached both times.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
  trace.clear();
  Step();
  EXPECT_EQ(trace, "") << "nothing delivered twice";
}

TEST_F(EventManagerTest, CallbackAddedDuringTypedDeliveryGetsTheSameEvent) {
  Receiver a("a", &trace), b("b", &trace);
  EventManager::instance()->Register<ToastEvent>(ENG_METHOD(&a, OnToast));
  a.onToast = [&](Receiver&) {
    // Registers b only while a is alone, so b is added once. The list grows from one to two during
    // the delivery, and b still gets the event being delivered.
    if (bus().CallbackCount<ToastEvent>() == 1) bus().Register<ToastEvent>(ENG_METHOD(&b, OnToast));
  };
  bus().Register<LifeChangeEvent>(ENG_METHOD(&a, OnLife));
  Toast("t");
  bus().Post(LifeChangeEvent{});
  Step();
  EXPECT_EQ(trace, "a:t,b:t,a:life,");
}

TEST_F(EventManagerTest, DestroyingTheBusStopsTheDispatchAndForgetsEverything) {
  Receiver a("a", &trace);
  a.Listen();
  Toast("t");
  eng::Destroy(bus().gameObject());
  Step();
  // Must come before the next bus() call, which makes a new instance.
  EXPECT_FALSE(EventManager::HasInstance());
  EXPECT_EQ(bus().CallbackCount<ToastEvent>(), 0u) << "a fresh bus";
}

TEST(BundleTest, MapsAreMadeOnFirstReadAndKept) {
  Bundle b;
  EXPECT_EQ(b.intValue, 0);
  EXPECT_FALSE(b.boolValue);
  EXPECT_FALSE(b.objectValue.has_value());
  EXPECT_FALSE(b.callback);
  EXPECT_FALSE(b.HasDicts());
  // Reading is what creates the map, so HasDicts turns true here. Later reads return the same
  // object, which keeps this reference valid.
  auto& first = b.intDict();
  first["level"] = 12;
  EXPECT_TRUE(b.HasDicts());
  EXPECT_EQ(&b.intDict(), &first);
  EXPECT_EQ(b.intDict().at("level"), 12);
  EXPECT_TRUE(b.stringDict().empty());
}

}  // namespace
