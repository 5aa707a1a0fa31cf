#pragma once
// The base of the objects a screen hands its logic to; it knows the view it serves, which
// outlives it.
namespace Game::Framework {

template <class T>
class UIPresenter {
 public:
  virtual ~UIPresenter() = default;
  void Init(T* view) { m_View = view; }
  T* view() const { return m_View; }

 protected:
  T* m_View = nullptr;
};

}  // namespace Game::Framework
