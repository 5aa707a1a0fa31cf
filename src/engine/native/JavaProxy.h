#pragma once
// A Java interface implemented by the program: the native side reports through it by
// method name, on whatever thread it likes. Calls on one proxy are serialised, so a
// proxy's own state needs no further lock; moving work to the main thread is the
// implementer's business. A method the proxy does not bind is ignored, as Java would
// answer null for it.
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/native/JavaValue.h"

namespace eng {

class JavaProxy {
 public:
  explicit JavaProxy(std::string interfaceName) : m_interfaceName(std::move(interfaceName)) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  const std::string& interfaceName() const { return m_interfaceName; }

  // Called by the native side, from any thread.
  JavaValue Invoke(const std::string& method, const JavaArgs& args);
  template <class... A>
  requires(!(sizeof...(A) == 1 && (std::is_same_v<std::decay_t<A>, JavaArgs> && ...))) JavaValue
      Invoke(const std::string& method, A&&... a) {
    return Invoke(method, MakeJavaArgs(std::forward<A>(a)...));
  }

 protected:
  using Method = std::function<JavaValue(const JavaArgs&)>;
  // Binds a method by its Java name; done by the constructor of a subclass.
  void Bind(const std::string& method, Method fn) { m_methods[method] = std::move(fn); }
  void Bind(const std::string& method, std::function<void()> fn) {
    m_methods[method] = [fn = std::move(fn)](const JavaArgs&) {
      fn();
      return JavaValue{};
    };
  }

 private:
  std::string m_interfaceName;
  std::map<std::string, Method> m_methods;
  std::recursive_mutex m_mutex;
};

}  // namespace eng
