#pragma once
// A native side for tests: records every call with its arguments and thread, answers each
// with whatever the test set (a value, a JavaException, nothing), and keeps the proxies it
// was handed so the test can report through them from any thread, late, twice or never.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/native/JavaProxy.h"
#include "engine/native/NativeSide.h"

namespace eng {

struct NativeCall {
  enum class Kind { Static, Field, New, Instance };
  Kind kind = Kind::Static;
  std::string className;
  std::string method;  // "<init>" for a construction, the field name for a field read
  JavaArgs args;
  std::int64_t objectId = 0;
  std::thread::id thread;
};

class FakeNativeSide : public NativeSide {
 public:
  using Answer = std::function<JavaValue(const NativeCall&)>;
  ~FakeNativeSide() override { WaitForReports(); }

  // Answers calls of className.method (any kind) with fn; unanswered calls give null.
  void SetAnswer(const std::string& className, const std::string& method, Answer fn);
  void SetResult(const std::string& className, const std::string& method, JavaValue value) {
    SetAnswer(className, method, [value](const NativeCall&) { return value; });
  }

  std::vector<NativeCall> calls() const;
  std::vector<NativeCall> CallsTo(const std::string& className, const std::string& method) const;
  // The proxy of that interface passed in the latest call that carried one, or null.
  std::shared_ptr<JavaProxy> LastProxy(const std::string& interfaceName) const;

  // Reports through the proxy on a thread of the fake's own after delaySeconds of real time.
  void ReportLater(std::shared_ptr<JavaProxy> proxy, std::string method, JavaArgs args = {}, double delaySeconds = 0);
  // Waits for every report started by ReportLater.
  void WaitForReports();

  JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) override;
  JavaValue GetStatic(const std::string& className, const std::string& field) override;
  std::int64_t NewObject(const std::string& className, const JavaArgs& args) override;
  JavaValue CallInstance(const std::string& className, std::int64_t id, const std::string& method,
                         const JavaArgs& args) override;

 private:
  JavaValue Record(NativeCall call);

  mutable std::mutex m_mutex;
  std::vector<NativeCall> m_calls;
  std::map<std::pair<std::string, std::string>, Answer> m_answers;
  std::map<std::string, std::shared_ptr<JavaProxy>> m_proxies;
  std::int64_t m_nextId = 1;
  std::vector<std::thread> m_reporters;
};

}  // namespace eng
