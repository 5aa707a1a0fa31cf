#pragma once
// Callable values with identity. Two delegates bound to the same method of the same
// object are equal (so a callback made anew finds the one registered earlier) and
// carry the method's name for log lines. A delegate made from a lambda is equal
// only to itself and its copies.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
struct DelegateIdentity {
  const void* target = nullptr;
  const std::type_info* methodType = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  uint64_t lambdaId = 0;
  bool operator==(const DelegateIdentity& o) const {
    if (lambdaId != 0 || o.lambdaId != 0) return lambdaId == o.lambdaId;
    return target == o.target && methodType && o.methodType && *methodType == *o.methodType && method == o.method;
  }
};
inline uint64_t NextLambdaId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
}  // namespace detail

// A method of an object, waiting to become a delegate of the matching signature.
template <class T, class M>
struct MethodRef {
  T* object;
  M method;
  std::string_view name;
};

template <class T, class M>
MethodRef<T, M> MakeMethod(T* object, M method, std::string_view name) {
  return {object, method, name};
}

// Binds a method of an object by name: ENG_METHOD(this, OnClick).
#define ENG_METHOD(obj, Method) ::eng::MakeMethod((obj), &std::remove_cvref_t<decltype(*(obj))>::Method, #Method)

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // From any callable (lambda, function): a fresh identity.
  template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                              !std::is_same_v<std::decay_t<F>, Delegate> &&
                                              !std::is_same_v<std::decay_t<F>, std::nullptr_t>>>
  Delegate(F f, std::string_view name = "<lambda>") : m_fn(std::move(f)), m_name(name) {
    m_id.lambdaId = detail::NextLambdaId();
  }

  // From a method of an object (see ENG_METHOD).
  template <class T, class M>
  Delegate(MethodRef<T, M> ref) : m_name(ref.name) {
    static_assert(std::is_member_function_pointer_v<M>);
    T* obj = ref.object;
    M m = ref.method;
    m_fn = [obj, m](Args... args) -> R { return (obj->*m)(std::forward<Args>(args)...); };
    m_id.target = static_cast<const void*>(obj);
    m_id.methodType = &typeid(M);
    static_assert(sizeof(M) <= sizeof(m_id.method));
    std::memcpy(m_id.method.data(), &m, sizeof(M));
  }

  template <class T, class M>
  static Delegate Bind(T* obj, M m, std::string_view name) {
    return Delegate(MakeMethod(obj, m, name));
  }

  R operator()(Args... args) const { return m_fn(std::forward<Args>(args)...); }
  R Invoke(Args... args) const { return m_fn(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(m_fn); }
  bool operator==(const Delegate& o) const {
    if (!m_fn || !o.m_fn) return !m_fn && !o.m_fn;
    return m_id == o.m_id;
  }
  bool operator==(std::nullptr_t) const { return !m_fn; }
  const std::string& MethodName() const { return m_name; }
  const void* Target() const { return m_id.target; }
  // Agrees with ==, so delegates can key hash maps (pending delayed actions).
  size_t Hash() const {
    if (!m_fn) return 0;
    if (m_id.lambdaId != 0) return std::hash<uint64_t>{}(m_id.lambdaId);
    size_t h = std::hash<const void*>{}(m_id.target);
    for (unsigned char b : m_id.method) h = h * 131 + b;
    return h;
  }

 private:
  std::function<R(Args...)> m_fn;
  detail::DelegateIdentity m_id;
  std::string m_name;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

struct DelegateHash {
  template <class Sig>
  size_t operator()(const Delegate<Sig>& d) const {
    return d.Hash();
  }
};

template <class R, class... Args>
using Func = Delegate<R(Args...)>;

// A multicast action: subscribers add and remove themselves by delegate equality.
// Invoking walks a snapshot, so a subscriber may add or remove during the call.
template <class... Args>
class Event {
 public:
  using Handler = Action<Args...>;
  void Add(Handler h) {
    if (h) m_handlers.push_back(std::move(h));
  }
  // Removes the last equal handler, as a multicast delegate does.
  void Remove(const Handler& h) {
    for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it) {
      if (*it == h) {
        m_handlers.erase(std::next(it).base());
        return;
      }
    }
  }
  Event& operator+=(Handler h) {
    Add(std::move(h));
    return *this;
  }
  Event& operator-=(const Handler& h) {
    Remove(h);
    return *this;
  }
  void Invoke(Args... args) const {
    auto snapshot = m_handlers;
    for (auto& h : snapshot) h(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }
  bool empty() const { return m_handlers.empty(); }
  size_t size() const { return m_handlers.size(); }
  explicit operator bool() const { return !m_handlers.empty(); }
  void Clear() { m_handlers.clear(); }
  bool Contains(const Handler& h) const {
    for (auto& x : m_handlers)
      if (x == h) return true;
    return false;
  }

 private:
  std::vector<Handler> m_handlers;
};

}  // namespace eng
