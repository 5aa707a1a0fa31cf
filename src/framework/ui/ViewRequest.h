#pragma once
// A view load a routine can wait on (co_await request): done once the template arrived and
// the views were made; result() holds them in the order asked for.
#include <vector>

namespace Game::Framework {

class UIView;

template <class R>
class ViewRequest {
 public:
  bool IsDone() const { return m_done; }
  const R& result() const { return m_result; }
  void Finish(R result) {
    m_result = std::move(result);
    m_done = true;
  }

 private:
  R m_result{};
  bool m_done = false;
};

using ViewLoadRequest = ViewRequest<UIView*>;
using ViewsLoadRequest = ViewRequest<std::vector<UIView*>>;

}  // namespace Game::Framework
