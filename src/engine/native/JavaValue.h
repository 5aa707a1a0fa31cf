#pragma once
// Values that cross the Java bridge: arguments and results of the usual kinds, objects
// made on the native side and interface proxies implemented by the program.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace eng {

class JavaObject;
class JavaProxy;

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                               std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;
using JavaArgs = std::vector<JavaValue>;

// A failure on the Java side (missing class, method or object; a wrong argument).
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
JavaValue ToJava(T&& v) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, std::nullptr_t>) return JavaValue{};
  else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) return JavaValue(std::string(v));
  else if constexpr (std::is_same_v<D, bool>) return JavaValue(v);
  else if constexpr (std::is_same_v<D, long> || std::is_same_v<D, long long> || std::is_same_v<D, std::int64_t>)
    return JavaValue(static_cast<std::int64_t>(v));
  else if constexpr (std::is_integral_v<D>) return JavaValue(static_cast<std::int32_t>(v));
  else if constexpr (std::is_same_v<D, std::shared_ptr<JavaObject>> || std::is_same_v<D, std::shared_ptr<JavaProxy>> ||
                     std::is_same_v<D, JavaValue>)
    return JavaValue(std::forward<T>(v));
  else if constexpr (std::is_convertible_v<D, std::shared_ptr<JavaProxy>>)
    return JavaValue(std::shared_ptr<JavaProxy>(std::forward<T>(v)));
  else return JavaValue(std::forward<T>(v));
}

template <class... A>
JavaArgs MakeJavaArgs(A&&... a) {
  JavaArgs args;
  args.reserve(sizeof...(A));
  (args.push_back(ToJava(std::forward<A>(a))), ...);
  return args;
}

// Reads a value as T; numbers widen and narrow like Java's casts, and null reads as zero,
// false or an empty handle. Throws JavaException when the kinds do not fit.
template <class T>
T FromJava(const JavaValue& v) {
  if constexpr (std::is_void_v<T>) {
    return;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return std::visit(
        [](const auto& x) -> T {
          using X = std::decay_t<decltype(x)>;
          if constexpr (std::is_arithmetic_v<X>) return static_cast<T>(x);
          else if constexpr (std::is_same_v<X, std::monostate>) return T{};
          else throw JavaException("expected a number from the Java side");
        },
        v);
  } else {
    if (auto* p = std::get_if<T>(&v)) return *p;
    if (std::holds_alternative<std::monostate>(v) && !std::is_same_v<T, std::string>) return T{};
    throw JavaException("unexpected kind of value from the Java side");
  }
}

}  // namespace eng
