/*
 * Checks that the adapter components pass engine notices on to function fields that callers
 * assign. Most tests bind actions that append short marks to one string, so a single comparison
 * covers which actions ran, how often and in what order. Notices are either raised by calling the
 * handler methods directly or, for lifecycle and update actions, by changing the object's state
 * and stepping frames. Unset fields, late binding, copying and removal are covered too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/adapter/AnimationEventAdapter.h"
#include "framework/adapter/Collision2DAdapter.h"
#include "framework/adapter/ComponentAdapter.h"
#include "framework/adapter/LateUpdateAdapter.h"
#include "framework/adapter/MouseEventAdapter.h"
#include "framework/adapter/PointerClickAdapter.h"
#include "framework/adapter/PointerDownUpAdapter.h"
#include "framework/adapter/PointerDragAdapter.h"
#include "framework/adapter/PointerEnterExitAdapter.h"
#include "framework/adapter/PointerEventAdapter.h"
#include "framework/adapter/Trigger2DAdapter.h"
#include "framework/adapter/UpdateAdapter.h"
#include "framework/support/FrameworkTest.h"

using namespace Game::Framework;

namespace {

using AdapterTest = fwtest::FrameworkTest;

TEST_F(AdapterTest, ComponentAdapterForwardsTheLifecycleInOrder) {
  eng::GameObject* go = eng::GameObject::Create("Node");
  // Deactivated before the component is added, so that it does not wake until the actions below
  // are bound; an action assigned after the wake would be missed.
  go->SetActive(false);
  auto* a = go->AddComponent<ComponentAdapter>();
  std::string trace;
  bool awakeSeen = false, startSeen = false;
  a->awake = [&] {
    trace += "w";
    // Read inside the action to show that the flag is already set when the action runs, not only
    // after it returns.
    awakeSeen = a->IsAwake();
  };
  a->start = [&] {
    trace += "s";
    startSeen = a->IsStart();
  };
  a->onEnable = [&] { trace += "e"; };
  a->onDisable = [&] { trace += "d"; };
  a->update = [&] { trace += "u"; };
  a->lateUpdate = [&] { trace += "l"; };
  a->onDestroy = [&] { trace += "x"; };
  go->SetActive(true);
  Step();
  EXPECT_TRUE(awakeSeen);
  EXPECT_TRUE(startSeen);
  go->SetActive(false);
  Step();
  eng::Destroy(go);
  Step();
  // Activation and the first step give w, e, s, u, l, and deactivation gives d. The second step
  // adds nothing because the object is inactive, and destruction adds x without a second d.
  EXPECT_EQ(trace,
            "wesuld"
            "x");
}

TEST_F(AdapterTest, LateBinderCatchesUpAndUnsetFieldsDoNothing) {
  eng::GameObject* go = eng::GameObject::Create("Node");
  auto* a = go->AddComponent<ComponentAdapter>();
  Step();  // woke and started with nothing assigned
  int late = 0;
  a->awake = [&] { ++late; };
  a->start = [&] { ++late; };
  Step();
  EXPECT_EQ(late, 0) << "an action assigned after the wake or start never runs";
  EXPECT_TRUE(a->IsAwake());
  EXPECT_TRUE(a->IsStart());

  // A copy starts unbound: the actions were the original's users'.
  a->update = [&] { ++late; };
  // Copied while three actions are set. One step then lets the original's update raise the count
  // to 1; a copy that had taken over the actions would push it higher through its own wake, start
  // and update.
  eng::GameObject* copy = eng::GameObject::Instantiate(*go);
  Step();
  EXPECT_EQ(late, 1) << "only the original's update";
  EXPECT_FALSE(copy->GetComponent<ComponentAdapter>()->update);
}

// Each single-purpose adapter forwards every one of its notices to its own field.
TEST_F(AdapterTest, SinglePurposeAdaptersForwardEachNotice) {
  eng::GameObject* go = eng::GameObject::Create("Node");
  std::string trace;
  // Builds an action that appends its mark. The parameter pack accepts whatever arguments a
  // field's signature passes, so one helper serves all the adapters. The mark is captured as a
  // pointer, which is fine for string literals, and the trace by reference.
  auto mark = [&](const char* s) { return [&trace, s](auto&&...) { trace += s; }; };
  eng::PointerEventData e;
  eng::Collision2D col;

  auto* mouse = go->AddComponent<MouseEventAdapter>();
  mouse->OnMouseDown();  // unset: nothing
  mouse->onMouseDown = mark("md,");
  mouse->onMouseUp = mark("mu,");
  mouse->onMouseEnter = mark("me,");
  mouse->onMouseExit = mark("mx,");
  mouse->onMouseDrag = mark("mg,");
  mouse->onMouseUpAsButton = mark("mb,");
  // Calls go through the interface to show that the adapter implements the one the engine uses for
  // mouse notices, and not merely methods of the same names.
  eng::IMouseHandler* mh = mouse;
  mh->OnMouseDown();
  mh->OnMouseUp();
  mh->OnMouseEnter();
  mh->OnMouseExit();
  mh->OnMouseDrag();
  mh->OnMouseUpAsButton();

  auto* click = go->AddComponent<PointerClickAdapter>();
  // Writes the click count into the trace, which shows that the event data itself reaches the
  // action: the 2 set below must come out as click2.
  click->onPointerClick = [&](eng::PointerEventData& d) { trace += "click" + std::to_string(d.clickCount) + ","; };
  e.clickCount = 2;
  static_cast<eng::IPointerClickHandler*>(click)->OnPointerClick(e);

  auto* du = go->AddComponent<PointerDownUpAdapter>();
  du->onPointerDown = mark("pd,");
  du->onPointerMove = mark("pm,");
  du->onPointerUp = mark("pu,");
  du->OnPointerDown(e);
  du->OnPointerMove(e);
  du->OnPointerUp(e);

  auto* drag = go->AddComponent<PointerDragAdapter>();
  drag->onBeginDrag = mark("db,");
  drag->onDrag = mark("dd,");
  drag->onEndDrag = mark("de,");
  drag->OnBeginDrag(e);
  drag->OnDrag(e);
  drag->OnEndDrag(e);

  auto* ee = go->AddComponent<PointerEnterExitAdapter>();
  ee->onPointerEnter = mark("ee,");
  ee->onPointerExit = mark("ex,");
  ee->OnPointerEnter(e);
  ee->OnPointerExit(e);

  auto* pe = go->AddComponent<PointerEventAdapter>();
  pe->onEnter = mark("pe,");
  pe->onExit = mark("px,");
  pe->OnPointerEnter(e);
  pe->OnPointerExit(e);

  auto* c2 = go->AddComponent<Collision2DAdapter>();
  c2->onCollisionEnter2D = mark("ce,");
  c2->onCollisionStay2D = mark("cs,");
  c2->onCollisionExit2D = mark("cx,");
  c2->OnCollisionEnter2D(col);
  c2->OnCollisionStay2D(col);
  c2->OnCollisionExit2D(col);

  auto* up = go->AddComponent<UpdateAdapter>();
  up->update = mark("u,");
  auto* late = go->AddComponent<LateUpdateAdapter>();
  late->lateUpdate = mark("l,");
  auto* trig = go->AddComponent<Trigger2DAdapter>();
  // For the trigger adapter only the starting state is checked: its field is empty until someone
  // assigns it.
  EXPECT_FALSE(trig->onTriggerEnter2D);
  // The update adapters are driven by a real frame instead of direct calls, which puts u before l
  // at the end of the trace.
  Step();

  EXPECT_EQ(trace, "md,mu,me,mx,mg,mb,click2,pd,pm,pu,db,dd,de,ee,ex,pe,px,ce,cs,cx,u,l,");
}

TEST_F(AdapterTest, AnimationEventsRunTheActionMappedToTheirName) {
  eng::GameObject* go = eng::GameObject::Create("Anim");
  auto* a = go->AddComponent<AnimationEventAdapter>();
  std::string trace;
  a->Add("end", [&] { trace += "first,"; });
  a->Add("end", [&] { trace += "end,"; });  // replaces
  a->Add("mid", [&] { trace += "mid,"; });
  a->Add("none", nullptr);
  eng::IAnimationEventReceiver* r = a;
  // The first argument is the function name and the second the key of the action. Only InvokeEvent
  // leads to the lookup, so the OtherFunction call below runs nothing even though mid is mapped.
  r->OnAnimationEvent("InvokeEvent", "end");
  r->OnAnimationEvent("InvokeEvent", "mid");
  r->OnAnimationEvent("OtherFunction", "mid");
  a->InvokeEvent("never-added");
  a->InvokeEvent("none");
  a->Remove("mid");
  // Removing a name that is already gone must be harmless, as must invoking it afterwards.
  a->Remove("mid");
  a->InvokeEvent("mid");
  // Only two calls leave a mark: end, through its replacement action, and mid, once, before it was
  // removed.
  EXPECT_EQ(trace, "end,mid,");
}

}  // namespace
