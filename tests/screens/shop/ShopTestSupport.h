#pragma once
// The shop screens over their real templates, with the test fake as the native side: its
// store owns what it sold until consumed, and a purchase is answered by Answer().
#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "engine/native/FakeNativeSide.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/JavaObject.h"
#include "screens/support/ScreensTest.h"
#include "services/iap/InAppPurchasing.h"

namespace shoptest {

constexpr const char* kBilling = "com.orlenwick.iap.InAppPurchasing";
constexpr const char* kListener = "com.orlenwick.iap.PurchasingListener";

class ShopTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    fake->SetResult("com.engine.player.GamePlayerActivity", "currentActivity",
                    std::make_shared<eng::JavaObject>("android.app.Activity", 7));
    fake->SetAnswer(kBilling, "isPurchased", [this](const eng::NativeCall& c) {
      return eng::JavaValue(owned.count(std::get<std::string>(c.args.at(0))) > 0);
    });
    fake->SetAnswer(kBilling, "consume", [this](const eng::NativeCall& c) {
      owned.erase(std::get<std::string>(c.args.at(0)));
      return eng::JavaValue{};
    });
    eng::JavaBridge::SetNativeSide(fake);
  }
  void TearDown() override {
    fake->WaitForReports();
    ScreensTest::TearDown();
    eng::JavaBridge::SetNativeSide(nullptr);
  }

  // The store answers the purchase in flight: sold (and owned until consumed) or an error.
  void Sell(const std::string& product) {
    owned.insert(product);
    Report("onProductPurchasedCallback");
  }
  void Refuse(int code) { Report("onBillingErrorCallback", eng::MakeJavaArgs(code)); }
  void Report(const std::string& method, eng::JavaArgs args = {}) {
    fake->ReportLater(fake->LastProxy(kListener), method, std::move(args));
    fake->WaitForReports();
    Step(2);
  }
  size_t StoreCalls(const std::string& method) const { return fake->CallsTo(kBilling, method).size(); }
  int Diamonds() const { return eng::PlayerPrefs::GetInt("diamond", -1); }

  // Shows the view and lets its list build its cells.
  template <class T>
  T* ShowView(const std::string& name, Game::Framework::BundlePtr bundle = nullptr) {
    ui->Show(name, std::move(bundle));
    WaitShown(name);
    Step(2);
    return ui->GetView<T>(name);
  }

  // Templates load on a worker: wait in real time, so a busy machine cannot end it early.
  void WaitShown(const std::string& name) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ui->IsViewActive(name) && std::chrono::steady_clock::now() < until) Step();
    ASSERT_TRUE(ui->IsViewActive(name)) << name;
  }

  std::shared_ptr<eng::FakeNativeSide> fake = std::make_shared<eng::FakeNativeSide>();
  std::set<std::string> owned;
};

}  // namespace shoptest
