/*
 * Answers calls from the engine's Java bridge with handlers looked up by class and method name,
 * and runs delayed replies on one worker thread. Each bridge entry point first installs newly
 * added answerers, then goes through Dispatch to a handler, which can queue its reply with Later
 * and put a question with Ask. m_mutex guards the task list, scripted choices, owned products and
 * object ids, and is released before handlers, choosers and tasks run, because those may call back
 * into this object. The handler tables are outside that lock. Script commands registered at load
 * time steer the same object.
 */
#include "engine/native/DesktopNativeSide.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/native/JavaBridge.h"
#include "engine/script/ScriptDriver.h"

namespace eng {

namespace {
// A function-local static is built on first use, so AddAnswerer also works during static
// initialisation of another source file.
std::mutex& AnswererMutex() {
  static std::mutex m;
  return m;
}
struct NamedAnswerer {
  std::string name;
  DesktopNativeSide::Answerer answerer;
};
std::vector<NamedAnswerer>& Answerers() {
  static std::vector<NamedAnswerer> a;
  return a;
}

// A message box when a window exists; otherwise no interactive answer.
int AskWithMessageBox(const std::string& question, const std::vector<std::string>& options) {
  // Each button's id is its option's index, so the id SDL writes back needs no translation. The
  // text pointers borrow from options, which must stay alive until the box closes.
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (size_t i = 0; i < options.size(); ++i) buttons.push_back({0, static_cast<int>(i), options[i].c_str()});
  SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                          nullptr,
                          "Desktop native side",
                          question.c_str(),
                          static_cast<int>(buttons.size()),
                          buttons.data(),
                          nullptr};
  int chosen = -1;
  if (SDL_ShowMessageBox(&data, &chosen) != 0) return -1;
  return chosen;
}
// Script command "native-choice N": the desktop side's answer to its next question.
const bool kChoiceCommand = [] {
  ScriptDriver::Register("native-choice", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    // The cast gives null when another kind of native side is installed, such as a test's, and the
    // command then reports that instead of acting.
    auto desktop = std::dynamic_pointer_cast<DesktopNativeSide>(JavaBridge::nativeSide());
    if (!desktop) return "native-choice: the native side is not the desktop one";
    if (line.args.size() != 1) return "native-choice takes one option number";
    try {
      desktop->PushScriptedChoice(std::stoi(line.args[0]));
    } catch (const std::exception&) {
      return "native-choice: not a number: " + line.args[0];
    }
    return {};
  });
  ScriptDriver::Register("native-delay", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    auto desktop = std::dynamic_pointer_cast<DesktopNativeSide>(JavaBridge::nativeSide());
    if (!desktop) return "native-delay: the native side is not the desktop one";
    // A wrong argument count and a failed conversion both fall through to the usage message at the
    // end.
    try {
      if (line.args.size() == 1) {
        desktop->SetReplyDelay(std::stod(line.args[0]));
        return {};
      }
    } catch (const std::exception&) {}
    return "native-delay takes the seconds of real time before each answer";
  });
  ScriptDriver::Register("native-kill-at", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    auto desktop = std::dynamic_pointer_cast<DesktopNativeSide>(JavaBridge::nativeSide());
    if (!desktop) return "native-kill-at: the native side is not the desktop one";
    if (line.args.size() != 1) return "native-kill-at takes one billing method name";
    desktop->KillAt(line.args[0]);
    return {};
  });
  return true;
}();
}  // namespace

DesktopNativeSide::DesktopNativeSide() {
  // Started in the constructor body, when every member Run uses has already been initialised.
  m_thread = std::thread([this] { Run(); });
}

DesktopNativeSide::~DesktopNativeSide() {
  {
    std::lock_guard lock(m_mutex);
    // Set under the mutex so that the worker cannot check the flag, miss the notification and then
    // sleep forever. A task already running finishes before the join returns; tasks still queued
    // are dropped.
    m_stop = true;
  }
  m_cv.notify_all();
  m_thread.join();
}

void DesktopNativeSide::AddAnswerer(const std::string& name, Answerer answerer) {
  std::lock_guard lock(AnswererMutex());
  auto& all = Answerers();
  if (std::none_of(all.begin(), all.end(), [&](const NamedAnswerer& a) { return a.name == name; }))
    all.push_back({name, std::move(answerer)});
}

// Answerers are only ever appended, so a count is enough to remember the position: with 2
// installed and 3 in the list, only index 2 runs. The count advances before the call, and the call
// happens outside the list's lock, so an answerer may itself add another one.
void DesktopNativeSide::CatchUpAnswerers() {
  for (;;) {
    Answerer next;
    {
      std::lock_guard lock(AnswererMutex());
      if (m_answerersInstalled >= Answerers().size()) return;
      next = Answerers()[m_answerersInstalled++].answerer;
    }
    next(*this);
  }
}

void DesktopNativeSide::SetReplyDelay(double seconds) {
  std::lock_guard lock(m_mutex);
  m_delay = seconds;
}

void DesktopNativeSide::SetChooser(Chooser chooser) {
  std::lock_guard lock(m_mutex);
  m_chooser = std::move(chooser);
}

void DesktopNativeSide::PushScriptedChoice(int index) {
  std::lock_guard lock(m_mutex);
  m_scripted.push_back(index);
}

void DesktopNativeSide::SetStoreFile(std::string path) {
  std::lock_guard lock(m_mutex);
  m_storeFile = std::move(path);
  // The file replaces whatever was owned before. It holds one product per line; blank lines are
  // skipped, and a file that cannot be opened leaves the set empty.
  m_owned.clear();
  std::ifstream in(m_storeFile);
  for (std::string product; std::getline(in, product);)
    if (!product.empty()) m_owned.insert(product);
}

void DesktopNativeSide::KillAt(std::string method) {
  // An empty name turns the kill off, since Dispatch ignores an empty m_killAt.
  std::lock_guard lock(m_mutex);
  m_killAt = std::move(method);
}

void DesktopNativeSide::SaveOwned() {
  if (m_storeFile.empty()) return;
  // Whole or not at all: a crash while writing keeps the last list.
  std::string temp = m_storeFile + ".new";
  {
    // This scope closes the stream before the rename below moves the file into place.
    std::ofstream out(temp, std::ios::trunc);
    for (const auto& product : m_owned) out << product << "\n";
    if (!out) {
      Log::Warning("desktop native side: the store's list could not be written to " + temp);
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, m_storeFile, ec);
  if (ec) Log::Warning("desktop native side: the store's list could not be kept: " + ec.message());
}

void DesktopNativeSide::On(const std::string& className, const std::string& method, Handler h) {
  // Binding the same pair again replaces its handler. No lock is taken, so this must not overlap a
  // Dispatch on another thread.
  m_handlers[{className, method}] = std::move(h);
}

void DesktopNativeSide::OnAnyMethod(const std::string& className, AnyMethodHandler h) {
  m_anyMethod[className] = std::move(h);
}

void DesktopNativeSide::MarkStoreClass(const std::string& className) { m_storeClasses.insert(className); }

void DesktopNativeSide::Later(std::function<void()> fn) {
  {
    std::lock_guard lock(m_mutex);
    // The due time is fixed here, so a later SetReplyDelay does not move tasks already queued.
    auto due = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(m_delay));
    m_tasks.push_back({due, m_order++, std::move(fn)});
  }
  // Wakes the worker even if it is waiting for another task, because the new one may be due
  // sooner.
  m_cv.notify_all();
}

void DesktopNativeSide::Run() {
  std::unique_lock lock(m_mutex);
  while (!m_stop) {
    if (m_tasks.empty()) {
      m_cv.wait(lock);
      continue;
    }
    // Picks the earliest due time, and the lower order number on a tie: tasks due at 5.0, 4.2 and
    // 4.2 with orders 0, 1 and 2 run as 1, 2, 0.
    auto next = std::min_element(m_tasks.begin(), m_tasks.end(), [](const Task& a, const Task& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (auto due = next->due; due > std::chrono::steady_clock::now()) {
      // By value: the task list may grow while this thread waits.
      m_cv.wait_until(lock, due);
      continue;
    }
    // The task is taken out of the list before unlocking, because a Later call during fn can
    // reallocate the vector and invalidate the iterator. Running unlocked also lets fn call Later,
    // Own or Ask without deadlock.
    auto fn = std::move(next->fn);
    m_tasks.erase(next);
    lock.unlock();
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Warning(std::string("desktop native side: ") + e.what());
    }
    lock.lock();
  }
}

// Tries a scripted choice, then the chooser, then a message box, moving on while the result is
// negative. Anything out of range becomes declineIndex: with two options and declineIndex 1, a
// scripted 5 gives 1. declineIndex itself is not checked and must be a valid index, since it is
// used to read options for the log.
int DesktopNativeSide::Ask(const std::string& question, const std::vector<std::string>& options, int declineIndex) {
  int chosen = -1;
  Chooser chooser;
  {
    std::lock_guard lock(m_mutex);
    if (!m_scripted.empty()) {
      chosen = m_scripted.front();
      m_scripted.erase(m_scripted.begin());
    }
    // Copied so that the chooser runs without the mutex and may call back into this object.
    chooser = m_chooser;
  }
  if (chosen < 0 && chooser) chosen = chooser(question, options);
  if (chosen < 0 && !LaunchOptions::current().headless && SDL_WasInit(SDL_INIT_VIDEO))
    chosen = AskWithMessageBox(question, options);
  if (chosen < 0 || chosen >= static_cast<int>(options.size())) chosen = declineIndex;
  Log::InfoF("desktop native side: {0} -> {1}", question, options[static_cast<size_t>(chosen)]);
  return chosen;
}

void DesktopNativeSide::Report(const std::shared_ptr<JavaProxy>& proxy, const std::string& method, JavaArgs args) {
  if (proxy) proxy->Invoke(method, args);
}

bool DesktopNativeSide::Owns(const std::string& product) {
  std::lock_guard lock(m_mutex);
  return m_owned.count(product) > 0;
}

void DesktopNativeSide::Own(const std::string& product) {
  std::lock_guard lock(m_mutex);
  m_owned.insert(product);
  // Saving before the mutex is released keeps changes reaching the file in the order they were
  // made to the set.
  SaveOwned();
}

void DesktopNativeSide::Consume(const std::string& product) {
  std::lock_guard lock(m_mutex);
  m_owned.erase(product);
  SaveOwned();
}

void DesktopNativeSide::CopyToClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

JavaValue DesktopNativeSide::Dispatch(const std::string& className, const std::string& method, const JavaArgs& args,
                                      std::int64_t objectId) {
  // The kill check comes before the handler lookup, so the watched call has no effect of its own
  // before the process ends.
  if (m_storeClasses.count(className)) {
    bool kill;
    {
      std::lock_guard lock(m_mutex);
      kill = !m_killAt.empty() && m_killAt == method;
    }
    if (kill) {
      Log::InfoF("desktop native side: killed at {0}, as the script asked", method);
      // SIGKILL cannot be caught and runs no destructors or exit handlers, so buffered C output
      // has to be flushed first.
      std::fflush(nullptr);
      std::raise(SIGKILL);
    }
  }
  // A handler bound to the exact method wins over the class's any-method handler, which receives
  // the method name but no object id.
  auto it = m_handlers.find({className, method});
  if (it == m_handlers.end()) {
    if (auto any = m_anyMethod.find(className); any != m_anyMethod.end()) return any->second(method, args);
    throw JavaException("no method " + className + "." + method + " on the desktop native side");
  }
  return it->second(args, objectId);
}

JavaValue DesktopNativeSide::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
  CatchUpAnswerers();
  return Dispatch(className, method, args, 0);
}

JavaValue DesktopNativeSide::GetStatic(const std::string& className, const std::string& field) {
  CatchUpAnswerers();
  // A field read is looked up like a method of that name, so On serves both.
  return Dispatch(className, field, {}, 0);
}

std::int64_t DesktopNativeSide::NewObject(const std::string& className, const JavaArgs& args) {
  CatchUpAnswerers();
  // Checked before an id is taken, so an unknown class leaves no object behind.
  if (!m_handlers.count({className, "<init>"}))
    throw JavaException("no class " + className + " on the desktop native side");
  std::int64_t id;
  {
    std::lock_guard lock(m_mutex);
    id = m_nextId++;
    // Recorded before the constructor handler runs, so that handler can already make instance
    // calls on the new id.
    m_objects[id] = className;
  }
  Dispatch(className, "<init>", args, id);
  return id;
}

JavaValue DesktopNativeSide::CallInstance(const std::string& className, std::int64_t id, const std::string& method,
                                          const JavaArgs& args) {
  CatchUpAnswerers();
  {
    std::lock_guard lock(m_mutex);
    if (!m_objects.count(id)) throw JavaException("no object " + std::to_string(id) + " of " + className);
  }
  return Dispatch(className, method, args, id);
}

}  // namespace eng
