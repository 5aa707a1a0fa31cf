/*
 * Keeps the launcher's slots loaded and moves bubbles between them. After Fire empties the current
 * slot, a refill slides the waiting bubbles up and makes new ones, serving the queue before any
 * chosen colour. The shots left limit the refills: the current slot needs at least 1, the prepared
 * slot 2, and the third slot 3 plus super emit. A skill bubble pushes the others back one slot and
 * costs no shot. The factory must be set before InitLevel, or the preset bubbles are dropped.
 */
#include "play/LevelEmitController.h"

#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TransformTweens.h"
#include "play/LevelScope.h"
#include "play/PlayRandom.h"

namespace Game {

LevelEmitController::LevelEmitController(eng::Transform* container, LevelScope* scope)
    : m_emitContainer(container), m_scope(scope) {
  m_controllerView = std::make_unique<EmitControllerView>(container, scope);
  m_controllerView->OnChangeEmitBubble = [this] { OnChangeEmitBubble(); };
  // Reads m_playSfx when a sound is due, so it can be set or replaced after construction.
  m_controllerView->m_playSfx = [this](const std::string& s) {
    if (m_playSfx) m_playSfx(s);
  };
}

LevelEmitController::~LevelEmitController() = default;

eng::Transform* LevelEmitController::PointOf(Slot slot) const {
  switch (slot) {
    case Slot::Current: return m_controllerView->emitPoint.get();
    case Slot::Prepare: return m_controllerView->preparePoint.get();
    default: return m_controllerView->thirdPoint.get();
  }
}

// The strategy is fetched first because it also supplies the preset types. These join the back of
// the queue, behind anything still in it.
void LevelEmitController::InitLevel(int level) {
  m_emitAdapter = m_emitAdapterManager.GetAdapter(level);
  InitBubbleQueue(m_emitAdapter->GetPreSetBubbleTypes(level));
}

BubblePtr LevelEmitController::NewBubble(int type) {
  if (!m_bubbleFactory) return nullptr;
  BubblePtr b = m_bubbleFactory->MakeBoundBubble(type);
  if (b) b->m_isEmitBubble = true;
  return b;
}

void LevelEmitController::InitBubbleQueue(const std::vector<int>& types) {
  for (int type : types) {
    BubblePtr b = NewBubble(type);
    // A type that yields no bubble is skipped, and the rest keep their order.
    if (!b) continue;
    Park(b);
  }
}

// Empties the caller's slot but keeps the bubble with its type, so it can be served again later.
// Release, by contrast, gives its transform back to the factory.
void LevelEmitController::Park(BubblePtr& b) {
  if (!b) return;
  if (eng::Transform* t = b->transform()) t->gameObject().SetActive(false);
  m_bubbleQueue.push_back(std::move(b));
  b.reset();
}

// The colour matters only once the queue is empty: with 3 and 5 queued, three calls asking for 2
// give 3, 5 and then 2.
BubblePtr LevelEmitController::GenerateNextBubble(int color) {
  if (!m_bubbleQueue.empty()) {
    BubblePtr b = m_bubbleQueue.front();
    m_bubbleQueue.erase(m_bubbleQueue.begin());
    // Parked bubbles are inactive, so they are switched on again before they reach a slot.
    if (eng::Transform* t = b->transform()) t->gameObject().SetActive(true);
    return b;
  }
  // No queued bubble and no colour (a recovery after a skill bubble): a strategy colour,
  // or a random one, since the factory has no bubble of type 0.
  if (color <= 0) color = PlayRandom::Range(1, 6);
  return NewBubble(color);
}

void LevelEmitController::Place(const BubblePtr& b, Slot slot) {
  eng::Transform* point = PointOf(slot);
  if (!b || !b->transform() || !point) return;  // no slot: the launcher went with its scene
  eng::Transform* t = b->transform();
  // Position and scale are set after the parent because they are relative to it. The slot point's
  // local position is copied as it stands, so the points must be measured from this same parent.
  t->SetParent(m_controllerView->transform.get(), false);
  t->SetLocalPosition(point->localPosition());
  float s = ScaleOf(slot);
  t->SetLocalScale({s, s, s});
  if (slot == Slot::Current) m_controllerView->ShowBubbleLight(b->m_bubbleType);
}

void LevelEmitController::MoveTo(const BubblePtr& b, Slot slot, float seconds, bool scale) {
  eng::Transform* point = PointOf(slot);
  if (!b || !b->transform() || !point) return;
  eng::Transform* t = b->transform();
  // Own tags both tweens with the level's id, so LevelScope::Stop ends them with the rest of the
  // level's motion.
  if (scale) LevelScope::Own(eng::DOScale(*t, ScaleOf(slot), seconds));
  auto move = LevelScope::Own(eng::DOLocalMove(*t, point->localPosition(), seconds));
  if (slot == Slot::Current) {
    // The bubble may be fired or swapped away during the move. The weak pointer avoids keeping it
    // alive, and the comparison stops an old tween from lighting the launcher in the wrong colour.
    std::weak_ptr<Bubble> weak = b;
    move->OnComplete([this, weak] {
      auto bubble = weak.lock();
      if (bubble && bubble == m_currentEmitBubble) m_controllerView->ShowBubbleLight(bubble->m_bubbleType);
    });
  }
}

BubblePtr LevelEmitController::ChooseAndMake(BubbleMap& board, const Bubble* current, const Bubble* prepared) {
  // A queued bubble comes first and ignores the colour; the strategy is still asked, as
  // the random source then advances the same way whatever the queue holds.
  int color = m_emitAdapter ? m_emitAdapter->GetNextColor(board, current, prepared) : PlayRandom::Range(1, 6);
  return GenerateNextBubble(color);
}

void LevelEmitController::InitEmitBubble(BubbleMap& board, std::function<void()> onEnd) {
  // The fill may run after the intro, long after this call returns, so the board must outlive it.
  BubbleMap* map = &board;
  auto fill = [this, map, onEnd] {
    // Slots fill front to back so that each choice can see the bubbles already loaded. With 2
    // shots left, the current and prepared slots fill and the third stays empty.
    if (m_leftCount > 0 && !m_currentEmitBubble) {
      m_currentEmitBubble = ChooseAndMake(*map, m_currentEmitBubble.get(), m_prepareEmitBubble.get());
      Place(m_currentEmitBubble, Slot::Current);
    }
    if (m_leftCount > 1 && !m_prepareEmitBubble) {
      m_prepareEmitBubble = ChooseAndMake(*map, m_currentEmitBubble.get(), m_prepareEmitBubble.get());
      Place(m_prepareEmitBubble, Slot::Prepare);
    }
    if (m_isSuperEmit && m_leftCount > 2 && !m_thirdEmitBubble) {
      m_thirdEmitBubble = ChooseAndMake(*map, m_currentEmitBubble.get(), m_prepareEmitBubble.get());
      Place(m_thirdEmitBubble, Slot::Third);
    }
    if (onEnd) onEnd();
  };
  // The intro runs as a routine on the scope. With no active scope the slots fill at once and
  // onEnd runs before this method returns.
  if (m_scope && m_scope->gameObject().activeInHierarchy()) {
    m_scope->Run(m_controllerView->DoShowInitEffect(fill));
  } else {
    fill();
  }
}

void LevelEmitController::Release(BubblePtr& b) {
  if (!b) return;
  if (m_bubbleFactory && b->transform()) {
    // A parked bubble is inactive, so it is switched on before the factory takes its transform
    // back.
    b->transform()->gameObject().SetActive(true);
    m_bubbleFactory->ReleaseBubbleEntity(b->m_bubbleType, b->transform());
  }
  b.reset();
}

void LevelEmitController::Reset() {
  m_isSuperEmit = false;
  m_isCurrentItem = false;
  m_controllerView->HidePropsParticle();
  m_controllerView->HideBubbleLight();
  if (eng::Transform* third = m_controllerView->thirdPoint.get()) third->gameObject().SetActive(false);
  for (auto& b : m_bubbleQueue) Release(b);
  // Release nulls the pointers but leaves the elements in place, so the queue still has to be
  // cleared.
  m_bubbleQueue.clear();
  Release(m_currentEmitBubble);
  Release(m_prepareEmitBubble);
  Release(m_thirdEmitBubble);
}

// Drops the launcher's reference without returning the bubble to the factory, so a caller that
// still needs the bubble must hold its own pointer first. A skill bubble clears its flag instead
// of using a shot.
void LevelEmitController::Fire() {
  if (m_isCurrentItem) {
    m_isCurrentItem = false;
  } else {
    --m_leftCount;
    m_controllerView->SetEmitCount(m_leftCount);
  }
  m_controllerView->HideBubbleLight();
  m_currentEmitBubble.reset();
}

// The current slot must be empty on entry, since a prepared bubble overwrites it without a
// Release. The prepared bubble moves first to make room for the third.
void LevelEmitController::SlideUp() {
  if (m_prepareEmitBubble) {
    m_currentEmitBubble = std::move(m_prepareEmitBubble);
    m_prepareEmitBubble.reset();
    MoveTo(m_currentEmitBubble, Slot::Current, MoveTime, true);
  }
  if (m_thirdEmitBubble) {
    m_prepareEmitBubble = std::move(m_thirdEmitBubble);
    m_thirdEmitBubble.reset();
    // No scale tween is needed, as the third and prepared slots share the 0.88 scale.
    MoveTo(m_prepareEmitBubble, Slot::Prepare, MoveTime, false);
  }
}

void LevelEmitController::PrepareNextBubble(BubbleMap& board) {
  SlideUp();
  std::vector<int> colors = board.GetAllBubbleColors();
  if (m_leftCount > 0 && !m_currentEmitBubble) {
    m_currentEmitBubble = ChooseAndMake(board, nullptr, m_prepareEmitBubble.get());
    Place(m_currentEmitBubble, Slot::Current);
  }
  if (m_leftCount > 1 && !m_prepareEmitBubble) {
    m_prepareEmitBubble = ChooseAndMake(board, m_currentEmitBubble.get(), nullptr);
    Place(m_prepareEmitBubble, Slot::Prepare);
  }
  if (m_isSuperEmit && m_leftCount > 2 && !m_thirdEmitBubble) {
    m_thirdEmitBubble = ChooseAndMake(board, m_currentEmitBubble.get(), m_prepareEmitBubble.get());
    Place(m_thirdEmitBubble, Slot::Third);
  }
  // Runs after the refill so that it also corrects bubbles just served. If the board holds only
  // colour 3 and the slots hold 3 and 5, the 5 is released and replaced by a 3.
  if (colors.size() == 1) ForceChangeBubble(colors.front());
}

void LevelEmitController::PrepareNextBubbleQuick() {
  // No board is available to choose from, so one random colour serves all slots that the queue
  // does not fill in this call.
  int x = PlayRandom::Range(1, 6);
  if (m_leftCount > 0) {
    if (m_prepareEmitBubble) {
      m_currentEmitBubble = std::move(m_prepareEmitBubble);
      m_prepareEmitBubble.reset();
      MoveTo(m_currentEmitBubble, Slot::Current, QuickMoveTime, true);
    } else {
      m_currentEmitBubble = GenerateNextBubble(x);
      Place(m_currentEmitBubble, Slot::Current);
    }
  }
  if (m_leftCount > 1) {
    if (m_thirdEmitBubble) {
      m_prepareEmitBubble = std::move(m_thirdEmitBubble);
      m_thirdEmitBubble.reset();
      MoveTo(m_prepareEmitBubble, Slot::Prepare, QuickMoveTime, false);
    } else {
      m_prepareEmitBubble = GenerateNextBubble(x);
      Place(m_prepareEmitBubble, Slot::Prepare);
    }
  }
  if (m_isSuperEmit && m_leftCount > 2) {
    // The slot is free here: with more than 2 shots left, the step above has already moved any
    // third bubble down.
    m_thirdEmitBubble = GenerateNextBubble(x);
    Place(m_thirdEmitBubble, Slot::Third);
  }
}

// Passes colour 0, so once the queue is empty the new bubbles get random colours and the strategy
// is not asked.
void LevelEmitController::RecoverNextBubble() {
  SlideUp();
  if (m_leftCount > 0 && !m_currentEmitBubble) {
    m_currentEmitBubble = GenerateNextBubble(0);
    Place(m_currentEmitBubble, Slot::Current);
  }
  if (m_leftCount > 1 && !m_prepareEmitBubble) {
    m_prepareEmitBubble = GenerateNextBubble(0);
    Place(m_prepareEmitBubble, Slot::Prepare);
  }
  if (m_isSuperEmit && m_leftCount > 2 && !m_thirdEmitBubble) {
    m_thirdEmitBubble = GenerateNextBubble(0);
    Place(m_thirdEmitBubble, Slot::Third);
  }
}

void LevelEmitController::ForceChangeBubble(int color) {
  // Queued bubbles of another colour would bring back a colour the board no longer has:
  // they go back to the factory instead of being served.
  for (auto it = m_bubbleQueue.begin(); it != m_bubbleQueue.end();) {
    if ((*it)->m_bubbleType != color) {
      Release(*it);
      it = m_bubbleQueue.erase(it);
    } else {
      ++it;
    }
  }
  struct Entry {
    BubblePtr* bubble;
    Slot slot;
  };
  // The queue now holds nothing but this colour, so a replacement matches whether it is queued or
  // new. Empty slots stay empty.
  for (Entry e : {Entry{&m_currentEmitBubble, Slot::Current}, Entry{&m_prepareEmitBubble, Slot::Prepare},
                  Entry{&m_thirdEmitBubble, Slot::Third}}) {
    BubblePtr& b = *e.bubble;
    if (!b || b->m_bubbleType == color) continue;
    Release(b);
    b = GenerateNextBubble(color);
    Place(b, e.slot);
  }
}

void LevelEmitController::OnChangeEmitBubble() {
  if (m_playSfx) m_playSfx("Audio/game/switchBOB");
  // The sound has already played, but with one shot or none there is nothing to rotate.
  if (m_leftCount <= 1) return;
  // With a skill bubble loaded, a tap asks for its cancellation instead of a rotation; unloading
  // it is left to the callback.
  if (m_isCurrentItem) {
    if (OnCancelProps) OnCancelProps();
    return;
  }
  m_controllerView->HideBubbleLight();
  // Three bubbles rotate: A, B, C becomes B, C, A. Two simply swap.
  if (m_thirdEmitBubble) {
    BubblePtr oldCurrent = m_currentEmitBubble;
    m_currentEmitBubble = m_prepareEmitBubble;
    m_prepareEmitBubble = m_thirdEmitBubble;
    m_thirdEmitBubble = oldCurrent;
    MoveTo(m_thirdEmitBubble, Slot::Third, MoveTime, true);
  } else {
    std::swap(m_currentEmitBubble, m_prepareEmitBubble);
  }
  MoveTo(m_currentEmitBubble, Slot::Current, MoveTime, true);
  // Scaling is needed here because in a swap the old current bubble shrinks from 1.04 to 0.88.
  MoveTo(m_prepareEmitBubble, Slot::Prepare, MoveTime, true);
  if (OnEmitBubbleChange) OnEmitBubbleChange(m_currentEmitBubble.get());
}

// The third slot is filled only in super emit, so it is empty when the mode is first switched on.
// With 2 shots or fewer it stays empty until a later refill finds enough.
void LevelEmitController::ChangeToSuper(BubbleMap& board) {
  m_isSuperEmit = true;
  if (eng::Transform* third = m_controllerView->thirdPoint.get()) third->gameObject().SetActive(true);
  if (m_leftCount > 2) {
    m_thirdEmitBubble = ChooseAndMake(board, m_currentEmitBubble.get(), m_prepareEmitBubble.get());
    Place(m_thirdEmitBubble, Slot::Third);
  }
}

void LevelEmitController::AddPropsEmitBubble(int bubbleType) {
  if (m_isCurrentItem) return;
  m_isCurrentItem = true;
  // Works from back to front so that each slot is free before the next bubble moves in. In super
  // emit, A, B, C becomes skill, A, B with C queued; otherwise A, B becomes skill, A with B
  // queued.
  Park(m_thirdEmitBubble);
  if (m_prepareEmitBubble) {
    if (m_isSuperEmit) {
      m_thirdEmitBubble = std::move(m_prepareEmitBubble);
      MoveTo(m_thirdEmitBubble, Slot::Third, MoveTime, false);
    } else {
      Park(m_prepareEmitBubble);
    }
    m_prepareEmitBubble.reset();
  }
  if (m_currentEmitBubble) {
    m_prepareEmitBubble = std::move(m_currentEmitBubble);
    MoveTo(m_prepareEmitBubble, Slot::Prepare, MoveTime, true);
  }
  // Made directly, because GenerateNextBubble would serve a queued bubble instead.
  m_currentEmitBubble = NewBubble(bubbleType);
  Place(m_currentEmitBubble, Slot::Current);
}

// Undoes AddPropsEmitBubble: from skill, A with only B queued, A slides back to current and B
// returns from the queue. After the skill bubble is fired, Fire has cleared the flag and this does
// nothing.
void LevelEmitController::RemovePropsEmitBubble() {
  if (!m_isCurrentItem) return;
  m_isCurrentItem = false;
  Release(m_currentEmitBubble);
  RecoverNextBubble();
}

void LevelEmitController::SetEmitCount(int count) {
  m_leftCount = count;
  m_controllerView->SetEmitCount(count);
}

// Changes the count and its display but loads no bubbles; slots the new shots allow are filled by
// the next refill.
void LevelEmitController::AddEmitCount(int count) {
  m_controllerView->ShowPropsParticle();
  m_leftCount += count;
  m_controllerView->DoAnimEmitCountChange(m_leftCount);
}

void LevelEmitController::DelEmitCount(int count) {
  m_controllerView->ShowPropsParticle();
  m_leftCount = std::max(0, m_leftCount - count);
  m_controllerView->DoAnimEmitCountChange(m_leftCount);
  // Mirrors the refill limits by emptying slots that no longer have a shot behind them: going from
  // 3 shots to 1 releases the third and prepared bubbles and keeps the current one.
  if (m_leftCount <= 2) Release(m_thirdEmitBubble);
  if (m_leftCount <= 1) Release(m_prepareEmitBubble);
  if (m_leftCount <= 0) {
    Release(m_currentEmitBubble);
    m_controllerView->HideBubbleLight();
  }
}

void LevelEmitController::ShowBubbleParticle(float localRotation) {
  if (!m_currentEmitBubble) return;
  m_controllerView->ShowBubbleParticle(m_currentEmitBubble->m_bubbleType, localRotation);
}

}  // namespace Game
