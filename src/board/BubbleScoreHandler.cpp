/*
 * Plays score numbers on reusable clones of one template. PlayScore takes a number from the pool,
 * places and fills it, and sets the OnComplete that later hides it and returns it to the pool.
 */
#include "board/BubbleScoreHandler.h"

namespace Game {

BubbleScoreHandler::BubbleScoreHandler(eng::GameObject* source, int initCount)
    : m_source(source), m_scorePool([this] { return OnGetEffect(); }, [this](BubbleScore* s) { OnReleaseEffect(s); }) {
  if (source) source->SetActive(false);
  std::vector<BubbleScore*> made;
  for (int i = 0; i < initCount; ++i) made.push_back(m_scorePool.Get());
  for (auto* s : made) m_scorePool.Release(s);
}

BubbleScore* BubbleScoreHandler::OnGetEffect() {
  auto score = std::make_unique<BubbleScore>();
  if (m_source) {
    eng::GameObject* clone = eng::GameObject::Instantiate(*m_source, m_source->transform().parent());
    clone->transform().SetLocalScale(m_source->transform().localScale());
    clone->SetActive(false);
    score->Init(&clone->transform());
  }
  // The pool and the callbacks hold raw pointers; growth of m_all moves only the unique_ptrs, so
  // those stay valid.
  m_all.push_back(std::move(score));
  return m_all.back().get();
}

BubbleScore* BubbleScoreHandler::PlayScore(int score, eng::Vector3 localPosition) {
  BubbleScore* s = m_scorePool.Get();
  if (eng::Transform* t = s->transform()) {
    t->gameObject().SetActive(true);
    t->SetAsFirstSibling();
    t->SetLocalPosition(localPosition);
  }
  s->SetScore(score);
  // Must be set before the animation ends, or the number would stay out of the pool.
  s->OnComplete = [this, s] {
    if (eng::Transform* t = s->transform()) t->gameObject().SetActive(false);
    m_scorePool.Release(s);
  };
  return s;
}

}  // namespace Game
