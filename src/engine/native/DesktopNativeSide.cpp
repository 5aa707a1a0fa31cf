#include "engine/native/DesktopNativeSide.h"

#include <SDL.h>
#include <openssl/evp.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/JavaObject.h"
#include "engine/script/ScriptDriver.h"
#include "engine/web/Digest.h"

namespace eng {

namespace {
constexpr const char* kAd = "com.orlenwick.ad.AdManager";
constexpr const char* kBilling = "com.orlenwick.iap.InAppPurchasing";
constexpr const char* kAnalytics = "com.orlenwick.analytics.Analytics";
constexpr const char* kBundle = "android.os.Bundle";
constexpr const char* kUtil = "com.orlenwick.util.CommonUtil";
constexpr const char* kBillingCancelled = "1";
constexpr int kBillingAlreadyOwned = 7;
constexpr int kBillingError = 6;

std::string Str(const JavaArgs& a, size_t i) {
  return i < a.size() && std::holds_alternative<std::string>(a[i]) ? std::get<std::string>(a[i]) : std::string();
}
std::shared_ptr<JavaProxy> ProxyArg(const JavaArgs& a, size_t i) {
  return i < a.size() && std::holds_alternative<std::shared_ptr<JavaProxy>>(a[i])
             ? std::get<std::shared_ptr<JavaProxy>>(a[i])
             : nullptr;
}
std::string Describe(const JavaArgs& args) {
  std::string out;
  for (const auto& a : args) {
    if (!out.empty()) out += ", ";
    std::visit(
        [&](const auto& x) {
          using X = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<X, std::string>) out += "\"" + x + "\"";
          else if constexpr (std::is_same_v<X, bool>) out += x ? "true" : "false";
          else if constexpr (std::is_arithmetic_v<X>) out += std::to_string(x);
          else if constexpr (std::is_same_v<X, std::monostate>) out += "null";
          else out += "<object>";
        },
        a);
  }
  return out;
}

// A message box when a window exists; otherwise no interactive answer.
int AskWithMessageBox(const std::string& question, const std::vector<std::string>& options) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (size_t i = 0; i < options.size(); ++i)
    buttons.push_back({0, static_cast<int>(i), options[i].c_str()});
  SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, nullptr, "Desktop native side", question.c_str(),
                          static_cast<int>(buttons.size()), buttons.data(), nullptr};
  int chosen = -1;
  if (SDL_ShowMessageBox(&data, &chosen) != 0) return -1;
  return chosen;
}
// Script command "native-choice N": the desktop side's answer to its next question.
const bool kChoiceCommand = [] {
  ScriptDriver::Register("native-choice", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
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
    try {
      if (line.args.size() == 1) {
        desktop->SetReplyDelay(std::stod(line.args[0]));
        return {};
      }
    } catch (const std::exception&) {
    }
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
  RegisterAdverts();
  RegisterBilling();
  RegisterServices();
  m_thread = std::thread([this] { Run(); });
}

DesktopNativeSide::~DesktopNativeSide() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_cv.notify_all();
  m_thread.join();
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
  m_owned.clear();
  std::ifstream in(m_storeFile);
  for (std::string product; std::getline(in, product);)
    if (!product.empty()) m_owned.insert(product);
}

void DesktopNativeSide::KillAt(std::string method) {
  std::lock_guard lock(m_mutex);
  m_killAt = std::move(method);
}

void DesktopNativeSide::SaveOwned() {
  if (m_storeFile.empty()) return;
  // Whole or not at all: a crash while writing keeps the last list.
  std::string temp = m_storeFile + ".new";
  {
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
  m_handlers[{className, method}] = std::move(h);
}

void DesktopNativeSide::Later(std::function<void()> fn) {
  {
    std::lock_guard lock(m_mutex);
    auto due = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(m_delay));
    m_tasks.push_back({due, m_order++, std::move(fn)});
  }
  m_cv.notify_all();
}

void DesktopNativeSide::Run() {
  std::unique_lock lock(m_mutex);
  while (!m_stop) {
    if (m_tasks.empty()) {
      m_cv.wait(lock);
      continue;
    }
    auto next = std::min_element(m_tasks.begin(), m_tasks.end(), [](const Task& a, const Task& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (auto due = next->due; due > std::chrono::steady_clock::now()) {
      // By value: the task list may grow while this thread waits.
      m_cv.wait_until(lock, due);
      continue;
    }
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

int DesktopNativeSide::Ask(const std::string& question, const std::vector<std::string>& options, int declineIndex) {
  int chosen = -1;
  Chooser chooser;
  {
    std::lock_guard lock(m_mutex);
    if (!m_scripted.empty()) {
      chosen = m_scripted.front();
      m_scripted.erase(m_scripted.begin());
    }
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

std::shared_ptr<JavaProxy> DesktopNativeSide::Listener(const std::string& key) {
  std::lock_guard lock(m_mutex);
  auto it = m_listeners.find(key);
  return it == m_listeners.end() ? nullptr : it->second;
}

void DesktopNativeSide::RegisterAdverts() {
  On(kAd, "addTestDevice", [](const JavaArgs&, std::int64_t) { return JavaValue{}; });
  for (std::string kind : {"Rewarded", "Interstitial", "Banner"}) {
    On(kAd, "create" + kind, [this, kind](const JavaArgs& a, std::int64_t) {
      std::lock_guard lock(m_mutex);
      m_listeners[kind + ":" + Str(a, 0)] = ProxyArg(a, a.size() - 1);
      return JavaValue{};
    });
    On(kAd, "is" + kind + "Loaded", [this, kind](const JavaArgs& a, std::int64_t) {
      std::lock_guard lock(m_mutex);
      return JavaValue(m_loaded[kind + ":" + Str(a, 0)]);
    });
    On(kAd, "load" + kind, [this, kind](const JavaArgs& a, std::int64_t) {
      std::string key = kind + ":" + Str(a, 0);
      Later([this, key, kind] {
        {
          std::lock_guard lock(m_mutex);
          m_loaded[key] = true;
        }
        Report(Listener(key), kind == "Rewarded" ? "onRewardedAdLoaded" : "onAdLoaded");
      });
      return JavaValue{};
    });
  }
  On(kAd, "showRewarded", [this](const JavaArgs& a, std::int64_t) {
    std::string unit = Str(a, 0), key = "Rewarded:" + unit;
    Later([this, key, unit] {
      auto listener = Listener(key);
      bool loaded;
      {
        std::lock_guard lock(m_mutex);
        loaded = m_loaded[key];
        m_loaded[key] = false;
      }
      if (!loaded) return Report(listener, "onRewardedAdFailedToShow");
      int c = Ask("Rewarded advert " + unit + ": how does the viewer end it?",
                  {"Watches to the end (reward)", "Closes it early (no reward)", "It fails to show"}, 1);
      if (c == 2) return Report(listener, "onRewardedAdFailedToShow");
      Report(listener, "onRewardedAdOpened");
      if (c == 0) Report(listener, "onUserEarnedReward");
      Report(listener, "onRewardedAdClosed");
    });
    return JavaValue{};
  });
  for (std::string kind : {"Interstitial", "Banner"}) {
    On(kAd, "show" + kind, [this, kind](const JavaArgs& a, std::int64_t) {
      std::string key = kind + ":" + Str(a, 0);
      Later([this, key, kind] {
        auto listener = Listener(key);
        {
          std::lock_guard lock(m_mutex);
          if (kind == "Interstitial") m_loaded[key] = false;
        }
        Log::InfoF("desktop native side: shows {0}", key);
        Report(listener, "onAdOpened");
        if (kind == "Interstitial") Report(listener, "onAdClosed");
      });
      return JavaValue{};
    });
  }
  On(kAd, "hideBanner", [this](const JavaArgs& a, std::int64_t) {
    std::string key = "Banner:" + Str(a, 0);
    Later([this, key] { Report(Listener(key), "onAdClosed"); });
    return JavaValue{};
  });
}

void DesktopNativeSide::RegisterBilling() {
  On(kPlayerClass, kActivityField, [](const JavaArgs&, std::int64_t) {
    return JavaValue(std::make_shared<JavaObject>("android.app.Activity", 1));
  });
  On(kBilling, "<init>", [this](const JavaArgs& a, std::int64_t id) {
    std::lock_guard lock(m_mutex);
    m_objects[id].listener = ProxyArg(a, 1);
    return JavaValue{};
  });
  On(kBilling, "create", [](const JavaArgs&, std::int64_t) { return JavaValue{}; });
  On(kBilling, "purchase", [this](const JavaArgs& a, std::int64_t id) {
    std::string product = Str(a, 0);
    Later([this, product, id] {
      std::shared_ptr<JavaProxy> listener;
      bool owned;
      {
        std::lock_guard lock(m_mutex);
        listener = m_objects[id].listener;
        owned = m_owned.count(product) > 0;
      }
      // A store sells a product again only once it was consumed.
      if (owned) {
        Report(listener, "onBillingErrorCallback", MakeJavaArgs(kBillingAlreadyOwned));
        return;
      }
      int answer = Ask("Purchase of " + product + ": what does the store answer?", {"Bought", "Cancelled", "Fails"}, 1);
      if (answer == 0) {
        {
          std::lock_guard lock(m_mutex);
          m_owned.insert(product);
          SaveOwned();
        }
        Report(listener, "onProductPurchasedCallback");
      } else {
        Report(listener, "onBillingErrorCallback", MakeJavaArgs(answer == 2 ? kBillingError : std::stoi(kBillingCancelled)));
      }
    });
    return JavaValue(true);
  });
  // Owned exactly what it sold and was not consumed since; no subscriptions on a desktop.
  On(kBilling, "isPurchased", [this](const JavaArgs& a, std::int64_t) {
    std::lock_guard lock(m_mutex);
    return JavaValue(m_owned.count(Str(a, 0)) > 0);
  });
  for (const char* m : {"isSubscribed", "subscribe"})
    On(kBilling, m, [](const JavaArgs&, std::int64_t) { return JavaValue(false); });
  On(kBilling, "consume", [this](const JavaArgs& a, std::int64_t) {
    std::lock_guard lock(m_mutex);
    m_owned.erase(Str(a, 0));
    SaveOwned();
    return JavaValue{};
  });
  for (const char* m : {"getProductListingDetails", "getSubscriptionListingDetails"})
    On(kBilling, m, [](const JavaArgs&, std::int64_t) { return JavaValue(std::string("{}")); });
  On(kBilling, "loadOwnerPurchasesFromGoogle", [this](const JavaArgs&, std::int64_t id) {
    Later([this, id] {
      std::shared_ptr<JavaProxy> listener;
      {
        std::lock_guard lock(m_mutex);
        listener = m_objects[id].listener;
      }
      Report(listener, "onPurchaseHistoryRestoredCallback");
    });
    return JavaValue{};
  });
}

void DesktopNativeSide::RegisterServices() {
  for (const char* m : {"startLevel", "finishLevel", "failLevel", "setPlayerLevel", "use", "buy"})
    On(kAnalytics, m, [m](const JavaArgs& a, std::int64_t) {
      Log::InfoF("analytics: {0}({1})", m, Describe(a));
      return JavaValue{};
    });
  On(kAnalytics, "logEvent", [this](const JavaArgs& a, std::int64_t) {
    std::string value;
    if (a.size() > 1 && std::holds_alternative<std::shared_ptr<JavaObject>>(a[1]) &&
        std::get<std::shared_ptr<JavaObject>>(a[1])) {
      std::lock_guard lock(m_mutex);
      value = m_objects[std::get<std::shared_ptr<JavaObject>>(a[1])->id()].strings["value"];
    }
    Log::InfoF("analytics: logEvent(\"{0}\", value=\"{1}\")", Str(a, 0), value);
    return JavaValue{};
  });
  On(kBundle, "<init>", [](const JavaArgs&, std::int64_t) { return JavaValue{}; });
  On(kBundle, "putString", [this](const JavaArgs& a, std::int64_t id) {
    std::lock_guard lock(m_mutex);
    m_objects[id].strings[Str(a, 0)] = Str(a, 1);
    return JavaValue{};
  });
  On("com.orlenwick.splash.SplashHandler", "hideSplash", [](const JavaArgs&, std::int64_t) {
    Log::Info("desktop native side: splash hidden");
    return JavaValue{};
  });
  // The desktop does not start a mail program: it shows where the mail would go.
  On("com.orlenwick.email.EmailHandler", "openEmail", [](const JavaArgs& a, std::int64_t) {
    Log::InfoF("desktop native side: would open a mail to {0}", Str(a, 0));
    return JavaValue{};
  });
  On(kUtil, "openQQChat", [](const JavaArgs& a, std::int64_t) {
    Log::InfoF("desktop native side: would open a chat with {0}", Str(a, 0));
    return JavaValue{};
  });
  On(kUtil, "copyTextToClipboard", [](const JavaArgs& a, std::int64_t) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(Str(a, 0).c_str());
    return JavaValue{};
  });
  On(kUtil, "getDeviceModel", [](const JavaArgs&, std::int64_t) { return JavaValue(std::string("Desktop")); });
  On(kUtil, "getDeviceId", [this](const JavaArgs& a, std::int64_t) {
    auto listener = ProxyArg(a, 0);
    // Digested on the caller's thread: OpenSSL state made on the reply thread outlives it.
    std::string id = Digest::Sha256Hex(LaunchOptions::DataDir()).substr(0, 32);
    Later([this, listener, id] { Report(listener, "onDeviceIdCallback", MakeJavaArgs(id)); });
    return JavaValue{};
  });
  On(kUtil, "getMD5FromAssets", [](const JavaArgs& a, std::int64_t) {
    auto path = AssetPaths::Resolve(Str(a, 0), {});
    auto bytes = path ? AssetPaths::ReadFile(*path) : std::nullopt;
    if (!bytes) return JavaValue{};
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes->data(), bytes->size(), md, &len, EVP_md5(), nullptr);
    return JavaValue(Digest::ToHex(std::string_view(reinterpret_cast<char*>(md), len)));
  });
}

JavaValue DesktopNativeSide::Dispatch(const std::string& className, const std::string& method, const JavaArgs& args,
                                      std::int64_t objectId) {
  if (className == kBilling) {
    bool kill;
    {
      std::lock_guard lock(m_mutex);
      kill = !m_killAt.empty() && m_killAt == method;
    }
    if (kill) {
      Log::InfoF("desktop native side: killed at {0}, as the script asked", method);
      std::fflush(nullptr);
      std::raise(SIGKILL);
    }
  }
  auto it = m_handlers.find({className, method});
  if (it == m_handlers.end()) {
    // The store page utility names its method by the caller's argument; none opens here.
    if (className == "com.orlenwick.util.StoreUtil") {
      Log::InfoF("desktop native side: store page {0}", method);
      return JavaValue(false);
    }
    throw JavaException("no method " + className + "." + method + " on the desktop native side");
  }
  return it->second(args, objectId);
}

JavaValue DesktopNativeSide::CallStatic(const std::string& className, const std::string& method,
                                        const JavaArgs& args) {
  return Dispatch(className, method, args, 0);
}

JavaValue DesktopNativeSide::GetStatic(const std::string& className, const std::string& field) {
  return Dispatch(className, field, {}, 0);
}

std::int64_t DesktopNativeSide::NewObject(const std::string& className, const JavaArgs& args) {
  if (!m_handlers.count({className, "<init>"})) throw JavaException("no class " + className + " on the desktop native side");
  std::int64_t id;
  {
    std::lock_guard lock(m_mutex);
    id = m_nextId++;
    m_objects[id].className = className;
  }
  Dispatch(className, "<init>", args, id);
  return id;
}

JavaValue DesktopNativeSide::CallInstance(const std::string& className, std::int64_t id, const std::string& method,
                                          const JavaArgs& args) {
  {
    std::lock_guard lock(m_mutex);
    if (!m_objects.count(id)) throw JavaException("no object " + std::to_string(id) + " of " + className);
  }
  return Dispatch(className, method, args, id);
}

}  // namespace eng
