#pragma once
// The native side on a desktop: a phone's Java classes stood in for by answers that the
// code above the engine adds (AddAnswerer), answering from a thread of its own after a
// real delay, as a phone would. It never grants anything silently: an answer that would
// asks (a message box with a window; headless, the next scripted choice, else the answer
// that grants nothing) and logs what it was asked and what it answered. Scripts queue
// answers with "native-choice N" (0: the granting option). Its store keeps what it sold and
// was not consumed in a file of the data folder, as a real store keeps it across a restart
// of the game; "native-kill-at METHOD" ends the process the moment the game next calls that
// method of a store class, so a scenario can crash the game between two steps of a
// purchase; "native-delay SECONDS" sets how long each answer takes (real time).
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
  // Picks one of the options (index); runs on the desktop side's thread.
  using Chooser = std::function<int(const std::string& question, const std::vector<std::string>& options)>;
  // Answers one call of a class's method; objectId is 0 for static calls and fields.
  using Handler = std::function<JavaValue(const JavaArgs&, std::int64_t objectId)>;
  // Answers a method a class names by its caller's argument (no fixed method list).
  using AnyMethodHandler = std::function<JavaValue(const std::string& method, const JavaArgs&)>;
  // Adds the answers of some classes to a side; runs once a side, on the main thread.
  using Answerer = std::function<void(DesktopNativeSide&)>;

  DesktopNativeSide();
  ~DesktopNativeSide() override;

  // Every desktop side answers with these, also one made before the answerer was added
  // (the game assembly adds its classes when it loads, after the side exists). A second
  // answerer of the same name is ignored: a test process may load the assembly twice.
  static void AddAnswerer(const std::string& name, Answerer answerer);

  void SetReplyDelay(double seconds);
  void SetChooser(Chooser chooser);
  // The answers to the next questions, in order (headless scenarios).
  void PushScriptedChoice(int index);
  // Where the store keeps the products it owns; read now, written on every change. Empty:
  // kept in memory only.
  void SetStoreFile(std::string path);
  // The next call of that method of a store class kills the process before it is answered.
  void KillAt(std::string method);

  // For answerers. A class can be constructed once it answers "<init>".
  void On(const std::string& className, const std::string& method, Handler h);
  void OnAnyMethod(const std::string& className, AnyMethodHandler h);
  // The class sells: "native-kill-at" watches its methods.
  void MarkStoreClass(const std::string& className);
  // Runs fn on the desktop thread after the reply delay; later calls run after earlier ones.
  void Later(std::function<void()> fn);
  // Asks the chooser; the first option is the granting one, declineIndex grants nothing.
  int Ask(const std::string& question, const std::vector<std::string>& options, int declineIndex);
  void Report(const std::shared_ptr<JavaProxy>& proxy, const std::string& method, JavaArgs args = {});
  // The store's products, sold and not consumed since; a change is written to the store file.
  bool Owns(const std::string& product);
  void Own(const std::string& product);
  void Consume(const std::string& product);
  // Only when a window exists: a headless run has no clipboard.
  static void CopyToClipboard(const std::string& text);

  JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) override;
  JavaValue GetStatic(const std::string& className, const std::string& field) override;
  std::int64_t NewObject(const std::string& className, const JavaArgs& args) override;
  JavaValue CallInstance(const std::string& className, std::int64_t id, const std::string& method,
                         const JavaArgs& args) override;

 private:
  struct Task {
    std::chrono::steady_clock::time_point due;
    std::uint64_t order;
    std::function<void()> fn;
  };

  // Installs the answerers added since the last call.
  void CatchUpAnswerers();
  JavaValue Dispatch(const std::string& className, const std::string& method, const JavaArgs& args,
                     std::int64_t objectId);
  void Run();
  // Under m_mutex.
  void SaveOwned();

  std::map<std::pair<std::string, std::string>, Handler> m_handlers;
  std::map<std::string, AnyMethodHandler> m_anyMethod;
  std::set<std::string> m_storeClasses;
  size_t m_answerersInstalled = 0;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::vector<Task> m_tasks;
  std::uint64_t m_order = 0;
  bool m_stop = false;
  double m_delay = 0.3;
  Chooser m_chooser;
  std::vector<int> m_scripted;
  std::set<std::string> m_owned;  // sold, not consumed since
  std::string m_storeFile;
  std::string m_killAt;
  std::map<std::int64_t, std::string> m_objects;  // class by object id
  std::int64_t m_nextId = 2;                      // 1 is the host activity
  std::thread m_thread;
};

}  // namespace eng
