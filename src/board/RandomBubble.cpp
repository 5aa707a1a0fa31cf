/*
 * Gives a bubble a random plain colour and redraws it after each shot. OnInit collects the colour
 * looks from the scene object, Init draws the first colour from the level's list, and OnFireEnd
 * draws the next one. The colour number and the visible look are separate state: after a shot the
 * number changes first and the look follows when the returned event runs.
 */
#include "board/RandomBubble.h"

#include <random>
#include <string>

#include "board/BubbleEffectController.h"
#include "board/BubbleMap.h"
#include "board/EffectType.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Game {

RandomBubble::RandomBubble() {
  // Both ends of the distribution are included, so the colour is 1 to 5. It holds only until Init
  // draws from the board's source.
  static thread_local std::mt19937 rng{std::random_device{}()};
  m_bubbleType = 19;
  m_isActive = true;
  m_color = std::uniform_int_distribution<int>(1, 5)(rng);
}

const std::vector<int>& RandomBubble::DrawableColors(const std::vector<int>& levelColors) {
  static const std::vector<int> s_allColors{1, 2, 3, 4, 5};
  if (!levelColors.empty()) return levelColors;
  eng::Log::Warning("the level has no plain colours: a random colour comes from all five");
  return s_allColors;
}

void RandomBubble::OnInit() {
  Bubble::OnInit();
  m_colors.clear();
  // Old looks are dropped before the null check, so a bubble without a scene object ends with an
  // empty map and ShowLook does nothing visible.
  m_currentColor = nullptr;
  eng::Transform* t = transform();
  if (!t) return;
  for (int n = 1; n <= 5; ++n) {
    if (eng::Transform* look = t->Find("Body/Color" + std::to_string(n))) {
      look->gameObject().SetActive(false);
      m_colors[n] = look;
    }
  }
  ShowLook(m_color);
}

void RandomBubble::ShowLook(int color) {
  if (m_currentColor) m_currentColor->gameObject().SetActive(false);
  auto it = m_colors.find(color);
  // A colour without a look leaves nothing shown, since the previous look is already hidden.
  m_currentColor = it == m_colors.end() ? nullptr : it->second;
  if (m_currentColor) m_currentColor->gameObject().SetActive(true);
}

// Colours come from the board's random source, so a seeded board replays the same level.
void RandomBubble::Init(BubbleMap& m) {
  m_randomColors = &m.GetLevelAllColors();
  const std::vector<int>& colors = DrawableColors(*m_randomColors);
  // The list size is passed as the upper bound, so Random must exclude it: with three colours the
  // index is 0, 1 or 2.
  InitColor(colors[m.Random(0, static_cast<int>(colors.size()))]);
}

void RandomBubble::InitColor(int color) {
  m_color = color;
  ShowLook(color);
}

BubbleEventPtr RandomBubble::OnFireEnd(BubbleMap& m) {
  m_randomColors = &m.GetLevelAllColors();
  const std::vector<int>& colors = DrawableColors(*m_randomColors);
  const int next = colors[m.Random(0, static_cast<int>(colors.size()))];  // a fresh draw every shot
  m_color = next;                                                         // the next aim and match already see it
  // The shared pointer keeps the bubble alive until the effect calls back; the board is held by
  // reference and must outlive the event.
  auto self = std::static_pointer_cast<RandomBubble>(shared_from_this());
  auto e = MakeBubbleEvent();
  e->action = [self, &m, next] {
    auto swap = [self, next] { self->ShowLook(next); };
    if (m.bubbleEffectController)
      m.bubbleEffectController->PlayEffect(false, EffectType::RandomFog, self->WorldPosition(m), swap);
    else swap();
  };
  return e;
}

}  // namespace Game
