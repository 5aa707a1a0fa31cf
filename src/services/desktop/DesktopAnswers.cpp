/*
 * Registers the desktop's replies to the game's Java calls by class and method name. In adverts
 * and billing, a call with an outcome to report returns at once and queues a task with Later; the
 * task looks up the listener that an earlier create or constructor call stored and sends it events
 * with Report. Listeners, loaded flags and per-object data live in one object shared by the
 * handlers, and m_mutex guards them because calls and replies run on different threads. The lock
 * is released before a dialog is shown or a listener is called, so neither can block on it.
 */
#include "services/desktop/DesktopAnswers.h"

#include "engine/core/AssetPaths.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/native/JavaObject.h"
#include "engine/web/Digest.h"
#include "services/ad/AdManagerAndClient.h"
#include "services/analytics/GameAnalyticsAndClient.h"
#include "services/device/CommonUtil.h"
#include "services/device/EmailHandler.h"
#include "services/device/NativeUtility.h"
#include "services/device/SplashHandler.h"
#include "services/iap/PurchasingAndClient.h"

namespace Game {

namespace {
using eng::JavaArgs;
using eng::JavaValue;

constexpr const char* kAd = AdManagerAndClient::AdManagerClassName;
constexpr const char* kBilling = PurchasingAndClient::PurchasingClassName;
constexpr const char* kAnalytics = GameAnalyticsAndClient::AnalyticsClassName;
constexpr const char* kBundle = GameAnalyticsAndClient::BundleClassName;
constexpr const char* kUtil = CommonUtil::UtilClassName;
constexpr const char* kBillingCancelled = "1";
constexpr int kBillingAlreadyOwned = 7;
constexpr int kBillingError = 6;

// The game's classes are there as soon as its assembly is loaded.
const bool kAnswersAdded = [] {
  // Runs as part of static initialisation; the bool exists only to make that happen. Install
  // itself is just passed along here and runs later, when a side is set up.
  eng::DesktopNativeSide::AddAnswerer("game", &DesktopAnswers::Install);
  return true;
}();

std::string Str(const JavaArgs& a, size_t i) {
  return i < a.size() && std::holds_alternative<std::string>(a[i]) ? std::get<std::string>(a[i]) : std::string();
}
// Null when the argument is absent or is not a proxy. The bounds test also covers an index of
// a.size() - 1 on an empty list: the subtraction wraps to the largest size_t, which is not below
// 0.
std::shared_ptr<eng::JavaProxy> ProxyArg(const JavaArgs& a, size_t i) {
  return i < a.size() && std::holds_alternative<std::shared_ptr<eng::JavaProxy>>(a[i])
             ? std::get<std::shared_ptr<eng::JavaProxy>>(a[i])
             : nullptr;
}
// Every branch below appends at least one character (an empty string still adds its two quotes),
// so a non-empty out means a separator is due. The text gold, the number 3 and true come out as
// "gold", 3, true.
std::string Describe(const JavaArgs& args) {
  std::string out;
  for (const auto& a : args) {
    if (!out.empty()) out += ", ";
    std::visit(
        [&](const auto& x) {
          using X = std::decay_t<decltype(x)>;
          // bool comes before the arithmetic branch because std::is_arithmetic also holds for
          // bool, and std::to_string would print it as 1 or 0.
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
}  // namespace

void DesktopAnswers::Install(eng::DesktopNativeSide& side) {
  // The handlers capture self by value, so they share ownership and the object outlives this
  // function. It holds the side only by reference, so it must not be used once the side is gone.
  auto self = std::make_shared<DesktopAnswers>(side);
  self->AnswerAdverts(self);
  self->AnswerBilling(self);
  self->AnswerServices(self);
}

// Returns its own reference, so the listener stays alive during a report even if another create
// call replaces it. Takes m_mutex, which is not recursive: the caller must not hold it.
std::shared_ptr<eng::JavaProxy> DesktopAnswers::Listener(const std::string& key) {
  std::lock_guard lock(m_mutex);
  auto it = m_listeners.find(key);
  return it == m_listeners.end() ? nullptr : it->second;
}

std::shared_ptr<eng::JavaProxy> DesktopAnswers::ObjectListener(std::int64_t id) {
  std::lock_guard lock(m_mutex);
  // operator[] adds an empty entry for an unknown id, so the result is then null.
  return m_objects[id].listener;
}

void DesktopAnswers::AnswerAdverts(const std::shared_ptr<DesktopAnswers>& self) {
  auto& side = m_side;
  side.On(kAd, "addTestDevice", [](const JavaArgs&, std::int64_t) { return JavaValue{}; });
  // kind is copied into each lambda because the handlers run after the loop has ended. For unit
  // u1, createRewarded, isRewardedLoaded and loadRewarded all use the key Rewarded:u1, so one unit
  // id can serve several kinds without a clash.
  for (std::string kind : {"Rewarded", "Interstitial", "Banner"}) {
    side.On(kAd, "create" + kind, [self, kind](const JavaArgs& a, std::int64_t) {
      std::lock_guard lock(self->m_mutex);
      // The listener is read from the last argument, whatever lies between it and the unit.
      // Creating the same unit again replaces its listener.
      self->m_listeners[kind + ":" + Str(a, 0)] = ProxyArg(a, a.size() - 1);
      return JavaValue{};
    });
    side.On(kAd, "is" + kind + "Loaded", [self, kind](const JavaArgs& a, std::int64_t) {
      std::lock_guard lock(self->m_mutex);
      return JavaValue(self->m_loaded[kind + ":" + Str(a, 0)]);
    });
    side.On(kAd, "load" + kind, [self, kind](const JavaArgs& a, std::int64_t) {
      std::string key = kind + ":" + Str(a, 0);
      self->m_side.Later([self, key, kind] {
        {
          // The flag is set before the report, so a listener that asks at once whether the advert
          // is loaded gets true. The block ends the lock first, as Listener takes the same mutex.
          std::lock_guard lock(self->m_mutex);
          self->m_loaded[key] = true;
        }
        self->m_side.Report(self->Listener(key), kind == "Rewarded" ? "onRewardedAdLoaded" : "onAdLoaded");
      });
      return JavaValue{};
    });
  }
  side.On(kAd, "showRewarded", [self](const JavaArgs& a, std::int64_t) {
    std::string unit = Str(a, 0), key = "Rewarded:" + unit;
    self->m_side.Later([self, key, unit] {
      auto& side = self->m_side;
      auto listener = self->Listener(key);
      bool loaded;
      {
        // Showing uses up the load whatever the viewer then chooses. Reading and clearing under
        // one lock keeps two shows from both counting the same load.
        std::lock_guard lock(self->m_mutex);
        loaded = self->m_loaded[key];
        self->m_loaded[key] = false;
      }
      if (!loaded) return side.Report(listener, "onRewardedAdFailedToShow");
      int c = side.Ask("Rewarded advert " + unit + ": how does the viewer end it?",
                       {"Watches to the end (reward)", "Closes it early (no reward)", "It fails to show"}, 1);
      if (c == 2) return side.Report(listener, "onRewardedAdFailedToShow");
      // Answer 0 gives opened, earned, closed; answer 1 gives opened, closed; answer 2 has already
      // returned with only the failure. The reward precedes the close, so a listener that settles
      // up on closing already knows of it.
      side.Report(listener, "onRewardedAdOpened");
      if (c == 0) side.Report(listener, "onUserEarnedReward");
      side.Report(listener, "onRewardedAdClosed");
    });
    return JavaValue{};
  });
  for (std::string kind : {"Interstitial", "Banner"}) {
    side.On(kAd, "show" + kind, [self, kind](const JavaArgs& a, std::int64_t) {
      std::string key = kind + ":" + Str(a, 0);
      self->m_side.Later([self, key, kind] {
        auto listener = self->Listener(key);
        {
          // A banner keeps its loaded flag when shown, and its close is reported by hideBanner. An
          // interstitial loses the flag and reports its close straight after opening.
          std::lock_guard lock(self->m_mutex);
          if (kind == "Interstitial") self->m_loaded[key] = false;
        }
        eng::Log::InfoF("desktop native side: shows {0}", key);
        self->m_side.Report(listener, "onAdOpened");
        if (kind == "Interstitial") self->m_side.Report(listener, "onAdClosed");
      });
      return JavaValue{};
    });
  }
  side.On(kAd, "hideBanner", [self](const JavaArgs& a, std::int64_t) {
    std::string key = "Banner:" + Str(a, 0);
    self->m_side.Later([self, key] { self->m_side.Report(self->Listener(key), "onAdClosed"); });
    return JavaValue{};
  });
}

void DesktopAnswers::AnswerBilling(const std::shared_ptr<DesktopAnswers>& self) {
  auto& side = m_side;
  side.MarkStoreClass(kBilling);
  side.On(PurchasingAndClient::ActivityClassName, PurchasingAndClient::ActivityFieldName,
          [](const JavaArgs&, std::int64_t) {
            return JavaValue(std::make_shared<eng::JavaObject>("android.app.Activity", 1));
          });
  side.On(kBilling, "<init>", [self](const JavaArgs& a, std::int64_t id) {
    std::lock_guard lock(self->m_mutex);
    // Stored under the object's id, so purchase and restore reports reach the listener of the
    // object they were called on.
    self->m_objects[id].listener = ProxyArg(a, 1);
    return JavaValue{};
  });
  side.On(kBilling, "create", [](const JavaArgs&, std::int64_t) { return JavaValue{}; });
  side.On(kBilling, "purchase", [self](const JavaArgs& a, std::int64_t id) {
    std::string product = Str(a, 0);
    self->m_side.Later([self, product, id] {
      auto& side = self->m_side;
      auto listener = self->ObjectListener(id);
      // A store sells a product again only once it was consumed.
      if (side.Owns(product)) {
        side.Report(listener, "onBillingErrorCallback", eng::MakeJavaArgs(kBillingAlreadyOwned));
        return;
      }
      int answer =
          side.Ask("Purchase of " + product + ": what does the store answer?", {"Bought", "Cancelled", "Fails"}, 1);
      if (answer == 0) {
        // Ownership is noted before the report, because InAppPurchasing asks whether the product
        // is owned when the success arrives and pays nothing if it is not.
        side.Own(product);
        side.Report(listener, "onProductPurchasedCallback");
      } else {
        // Answer 2 sends 6. Answer 1 sends the cancelled code, which is kept as text and so goes
        // through std::stoi: "1" becomes 1.
        side.Report(listener, "onBillingErrorCallback",
                    eng::MakeJavaArgs(answer == 2 ? kBillingError : std::stoi(kBillingCancelled)));
      }
    });
    // True says only that the request was taken; the outcome comes through the listener.
    return JavaValue(true);
  });
  // Owned exactly what it sold and was not consumed since; no subscriptions on a desktop.
  side.On(kBilling, "isPurchased",
          [self](const JavaArgs& a, std::int64_t) { return JavaValue(self->m_side.Owns(Str(a, 0))); });
  for (const char* m : {"isSubscribed", "subscribe"})
    side.On(kBilling, m, [](const JavaArgs&, std::int64_t) { return JavaValue(false); });
  side.On(kBilling, "consume", [self](const JavaArgs& a, std::int64_t) {
    self->m_side.Consume(Str(a, 0));
    return JavaValue{};
  });
  for (const char* m : {"getProductListingDetails", "getSubscriptionListingDetails"})
    side.On(kBilling, m, [](const JavaArgs&, std::int64_t) { return JavaValue(std::string("{}")); });
  side.On(kBilling, "loadOwnerPurchasesFromGoogle", [self](const JavaArgs&, std::int64_t id) {
    self->m_side.Later(
        [self, id] { self->m_side.Report(self->ObjectListener(id), "onPurchaseHistoryRestoredCallback"); });
    return JavaValue{};
  });
}

void DesktopAnswers::AnswerServices(const std::shared_ptr<DesktopAnswers>& self) {
  auto& side = m_side;
  // Capturing m as a bare pointer is enough: it points to a string literal, which lasts for the
  // whole run.
  for (const char* m : {"startLevel", "finishLevel", "failLevel", "setPlayerLevel", "use", "buy"})
    side.On(kAnalytics, m, [m](const JavaArgs& a, std::int64_t) {
      eng::Log::InfoF("analytics: {0}({1})", m, Describe(a));
      return JavaValue{};
    });
  side.On(kAnalytics, "logEvent", [self](const JavaArgs& a, std::int64_t) {
    // Only the bundle's "value" entry is logged, found by the id under which putString stored it.
    // The pointer is tested as well as the type, since the argument can hold a null object; value
    // then stays empty.
    std::string value;
    if (a.size() > 1 && std::holds_alternative<std::shared_ptr<eng::JavaObject>>(a[1]) &&
        std::get<std::shared_ptr<eng::JavaObject>>(a[1])) {
      std::lock_guard lock(self->m_mutex);
      value = self->m_objects[std::get<std::shared_ptr<eng::JavaObject>>(a[1])->id()].strings["value"];
    }
    eng::Log::InfoF("analytics: logEvent(\"{0}\", value=\"{1}\")", Str(a, 0), value);
    return JavaValue{};
  });
  side.On(kBundle, "<init>", [](const JavaArgs&, std::int64_t) { return JavaValue{}; });
  side.On(kBundle, "putString", [self](const JavaArgs& a, std::int64_t id) {
    std::lock_guard lock(self->m_mutex);
    self->m_objects[id].strings[Str(a, 0)] = Str(a, 1);
    return JavaValue{};
  });
  side.On(SplashHandler::SplashClassName, "hideSplash", [](const JavaArgs&, std::int64_t) {
    eng::Log::Info("desktop native side: splash hidden");
    return JavaValue{};
  });
  // The desktop does not start a mail program: it shows where the mail would go.
  side.On(EmailHandler::EmailClassName, "openEmail", [](const JavaArgs& a, std::int64_t) {
    eng::Log::InfoF("desktop native side: would open a mail to {0}", Str(a, 0));
    return JavaValue{};
  });
  side.On(kUtil, "openQQChat", [](const JavaArgs& a, std::int64_t) {
    eng::Log::InfoF("desktop native side: would open a chat with {0}", Str(a, 0));
    return JavaValue{};
  });
  side.On(kUtil, "copyTextToClipboard", [](const JavaArgs& a, std::int64_t) {
    eng::DesktopNativeSide::CopyToClipboard(Str(a, 0));
    return JavaValue{};
  });
  side.On(kUtil, "getDeviceModel", [](const JavaArgs&, std::int64_t) { return JavaValue(std::string("Desktop")); });
  side.On(kUtil, "getDeviceId", [self](const JavaArgs& a, std::int64_t) {
    // The id is the first 32 of the digest's 64 hex digits, so it stays the same as long as the
    // data directory's path does.
    auto listener = ProxyArg(a, 0);
    // Digested on the caller's thread: OpenSSL state made on the reply thread outlives it.
    std::string id = eng::Digest::Sha256Hex(eng::LaunchOptions::DataDir()).substr(0, 32);
    self->m_side.Later(
        [self, listener, id] { self->m_side.Report(listener, "onDeviceIdCallback", eng::MakeJavaArgs(id)); });
    return JavaValue{};
  });
  side.On(kUtil, "getMD5FromAssets", [](const JavaArgs& a, std::int64_t) {
    auto path = eng::AssetPaths::Resolve(Str(a, 0), {});
    auto bytes = path ? eng::AssetPaths::ReadFile(*path) : std::nullopt;
    // An unresolved path and a file that could not be read both end here, with an empty value in
    // place of a digest.
    if (!bytes) return JavaValue{};
    return JavaValue(eng::Digest::Md5Hex(*bytes));
  });
  // The store page utility names its method by the caller's argument; none opens here.
  side.OnAnyMethod(NativeUtility::StoreClassName, [](const std::string& method, const JavaArgs&) {
    // The false below becomes the result of NativeUtility::OpenStore, which tells its caller that
    // no page opened.
    eng::Log::InfoF("desktop native side: store page {0}", method);
    return JavaValue(false);
  });
}

}  // namespace Game
