#pragma once
// The native side on a desktop: the advert, billing, analytics, device, splash, e-mail and
// store-page classes that the services call, answering from a thread of its own after a
// real delay, as a phone would. It never grants a purchase or a reward silently: it asks
// (a message box with a window; headless, the next scripted choice, else the answer that
// grants nothing) and logs what it was asked and what it answered. Scripts queue answers
// with "native-choice N" (0: the granting option). Its store keeps what it sold and was not
// consumed in a file of the data folder, as a real store keeps it across a restart of the
// game; "native-kill-at METHOD" ends the process the moment the game next calls that
// billing method, so a scenario can crash the game between two steps of a purchase;
// "native-delay SECONDS" sets how long each answer takes (real time).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/native/JavaProxy.h"
#include "engine/native/NativeSide.h"

namespace eng {

class DesktopNativeSide : public NativeSide {
 public:
  // The engine player's class and its static field holding the host activity.
  static constexpr const char* kPlayerClass = "com.engine.player.GamePlayerActivity";
  static constexpr const char* kActivityField = "currentActivity";

  // Picks one of the options (index); runs on the desktop side's thread.
  using Chooser = std::function<int(const std::string& question, const std::vector<std::string>& options)>;

  DesktopNativeSide();
  ~DesktopNativeSide() override;

  void SetReplyDelay(double seconds);
  void SetChooser(Chooser chooser);
  // The answers to the next questions, in order (headless scenarios).
  void PushScriptedChoice(int index);
  // Where the store keeps the products it owns; read now, written on every change. Empty:
  // kept in memory only.
  void SetStoreFile(std::string path);
  // The next call of that billing method kills the process before it is answered.
  void KillAt(std::string method);

  JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) override;
  JavaValue GetStatic(const std::string& className, const std::string& field) override;
  std::int64_t NewObject(const std::string& className, const JavaArgs& args) override;
  JavaValue CallInstance(const std::string& className, std::int64_t id, const std::string& method,
                         const JavaArgs& args) override;

 private:
  using Handler = std::function<JavaValue(const JavaArgs&, std::int64_t objectId)>;
  struct Task {
    std::chrono::steady_clock::time_point due;
    std::uint64_t order;
    std::function<void()> fn;
  };
  struct Object {
    std::string className;
    std::map<std::string, std::string> strings;
    std::shared_ptr<JavaProxy> listener;
  };

  void RegisterAdverts();
  void RegisterBilling();
  void RegisterServices();
  void On(const std::string& className, const std::string& method, Handler h);
  // Runs fn on the desktop thread after the reply delay; later calls run after earlier ones.
  void Later(std::function<void()> fn);
  // Asks the chooser; the first option is the granting one, declineIndex grants nothing.
  int Ask(const std::string& question, const std::vector<std::string>& options, int declineIndex);
  void Report(const std::shared_ptr<JavaProxy>& proxy, const std::string& method, JavaArgs args = {});
  std::shared_ptr<JavaProxy> Listener(const std::string& key);
  JavaValue Dispatch(const std::string& className, const std::string& method, const JavaArgs& args,
                     std::int64_t objectId);
  void Run();
  // Under m_mutex.
  void SaveOwned();

  std::map<std::pair<std::string, std::string>, Handler> m_handlers;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::vector<Task> m_tasks;
  std::uint64_t m_order = 0;
  bool m_stop = false;
  double m_delay = 0.3;
  Chooser m_chooser;
  std::vector<int> m_scripted;
  std::map<std::string, std::shared_ptr<JavaProxy>> m_listeners;  // by ad unit or purpose
  std::map<std::string, bool> m_loaded;                           // ad units ready to show
  std::set<std::string> m_owned;                                  // sold, not consumed since
  std::string m_storeFile;
  std::string m_killAt;
  std::map<std::int64_t, Object> m_objects;
  std::int64_t m_nextId = 2;  // 1 is the host activity
  std::thread m_thread;
};

}  // namespace eng
