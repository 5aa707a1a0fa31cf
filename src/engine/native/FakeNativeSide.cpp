/*
 * Funnels all four kinds of bridge call into Record, which logs the call, remembers its proxies
 * and runs the answer the test set. One non-recursive mutex guards the logs, answers, proxies and
 * reporter threads, and it is never held while an answer or a report runs.
 */
#include "engine/native/FakeNativeSide.h"

#include <chrono>

namespace eng {

void FakeNativeSide::SetAnswer(const std::string& className, const std::string& method, Answer fn) {
  std::lock_guard lock(m_mutex);
  m_answers[{className, method}] = std::move(fn);
}

std::vector<NativeCall> FakeNativeSide::calls() const {
  std::lock_guard lock(m_mutex);
  return m_calls;
}

std::vector<NativeCall> FakeNativeSide::CallsTo(const std::string& className, const std::string& method) const {
  std::vector<NativeCall> out;
  // calls() takes the lock and returns a copy, so the loop runs unlocked; locking here as well
  // would deadlock.
  for (auto& c : calls())
    if (c.className == className && c.method == method) out.push_back(c);
  return out;
}

std::shared_ptr<JavaProxy> FakeNativeSide::LastProxy(const std::string& interfaceName) const {
  std::lock_guard lock(m_mutex);
  auto it = m_proxies.find(interfaceName);
  return it == m_proxies.end() ? nullptr : it->second;
}

void FakeNativeSide::ReportLater(std::shared_ptr<JavaProxy> proxy, std::string method, JavaArgs args,
                                 double delaySeconds) {
  // The thread owns its copies of the proxy and arguments, so the caller's may go away during the
  // delay.
  std::thread t([proxy = std::move(proxy), method = std::move(method), args = std::move(args), delaySeconds] {
    if (delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delaySeconds));
    proxy->Invoke(method, args);
  });
  std::lock_guard lock(m_mutex);
  m_reporters.push_back(std::move(t));
}

void FakeNativeSide::WaitForReports() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(m_mutex);
    // Joining happens on a swapped-out list without the lock, because a report may call back into
    // this side and need the mutex to finish.
    threads.swap(m_reporters);
  }
  for (auto& t : threads) t.join();
}

JavaValue FakeNativeSide::Record(NativeCall call) {
  call.thread = std::this_thread::get_id();
  Answer answer;
  {
    std::lock_guard lock(m_mutex);
    // A later proxy replaces an earlier one with the same interface name; null proxies are
    // skipped.
    for (auto& a : call.args)
      if (auto* p = std::get_if<std::shared_ptr<JavaProxy>>(&a); p && *p) m_proxies[(*p)->interfaceName()] = *p;
    m_calls.push_back(call);
    auto it = m_answers.find({call.className, call.method});
    if (it != m_answers.end()) answer = it->second;
  }
  // Outside the lock: an answer may report through a proxy at once.
  return answer ? answer(call) : JavaValue{};
}

JavaValue FakeNativeSide::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
  return Record({NativeCall::Kind::Static, className, method, args});
}

JavaValue FakeNativeSide::GetStatic(const std::string& className, const std::string& field) {
  return Record({NativeCall::Kind::Field, className, field, {}});
}

std::int64_t FakeNativeSide::NewObject(const std::string& className, const JavaArgs& args) {
  std::int64_t id;
  {
    // The lock must end before Record, which takes the same mutex.
    std::lock_guard lock(m_mutex);
    id = m_nextId++;
  }
  Record({NativeCall::Kind::New, className, "<init>", args, id});
  return id;
}

JavaValue FakeNativeSide::CallInstance(const std::string& className, std::int64_t id, const std::string& method,
                                       const JavaArgs& args) {
  return Record({NativeCall::Kind::Instance, className, method, args, id});
}

}  // namespace eng
