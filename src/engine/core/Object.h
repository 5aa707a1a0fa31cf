#pragma once
// Base of everything that lives in a scene, and the weak handle that refers to it.
// A handle tests false once its object has been destroyed (at the end of the frame
// in which Destroy was called).
#include <memory>
#include <string>

namespace eng {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : m_life(std::make_shared<LifeToken>()) {}
  // A copy is a new object with its own life.
  Object(const Object&) : m_life(std::make_shared<LifeToken>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { m_life->alive = false; }

  const std::shared_ptr<LifeToken>& life() const { return m_life; }

 private:
  std::shared_ptr<LifeToken> m_life;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : m_ptr(p), m_life(p ? p->life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : m_ptr(o.raw()), m_life(o.token()) {}

  T* get() const { return (m_life && m_life->alive) ? m_ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    m_ptr = nullptr;
    m_life.reset();
  }

  // For conversions and clone re-pointing only.
  T* raw() const { return m_ptr; }
  const std::shared_ptr<LifeToken>& token() const { return m_life; }

 private:
  T* m_ptr = nullptr;
  std::shared_ptr<LifeToken> m_life;
};

}  // namespace eng
