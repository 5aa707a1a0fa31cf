/*
 * Chooses the hall's loading view, starts and stops its feature systems, and opens its first
 * screen. Both the view and the screen hang on one test of the module recorded as being left.
 * GetLoader sets the view before the manager starts the load, and OnLoad follows once the loader
 * is done.
 */
#include "framework/module/HallModule.h"

#include "data/player/MailData.h"
#include "data/player/UserData.h"
#include "data/system/AchievementSystem.h"
#include "data/system/LevelSystem.h"
#include "data/system/OnlineSystem.h"
#include "data/system/PetSystem.h"
#include "data/system/RedDotSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/constant/AdConst.h"
#include "framework/module/ModuleOpenData.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "screens/map/LevelOpenData.h"
#include "screens/shop/DiamondGrant.h"
#include "screens/startup/LoadingCloudView.h"
#include "screens/startup/LoadingView.h"
#include "services/ad/AdManager.h"
#include "services/ad/AdsInterstitial.h"
#include "services/ad/AdsRewarded.h"

namespace Game {

namespace {
bool FromGame() { return Framework::ModuleOpenData::instance()->formModule == "Game"; }
}  // namespace

Framework::ModuleLoader* HallModule::GetLoader() {
  // The module manager asks for the loader at unload as well as at load, so a missing UI manager
  // is allowed for here and leaves the loading view unchanged.
  if (auto* ui = Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr) {
    // The casts give both branches the one type the conditional needs.
    Framework::ILoadingView* view = FromGame() ? static_cast<Framework::ILoadingView*>(ui->GetView<LoadingCloudView>())
                                               : static_cast<Framework::ILoadingView*>(ui->GetView<LoadingView>());
    Framework::ModuleLoader::SetLoadingView(view);
  }
  return m_HallLoader.get();
}

void HallModule::OnLoad(Framework::BundlePtr) {
  RedDotSystem::instance()->OnLoad();
  // The mail check goes in after every red-dot load, so it survives hall reloads.
  MailData::RegisterRedDot();
  LevelSystem::instance()->OnLoad();
  OnlineSystem::instance()->OnLoad();
  PetSystem::instance()->OnLoad();
  AchievementSystem::instance()->OnLoad();
  AchievementSystem::instance()->UpdateAll();
  PetSystem::instance()->StartEnergyUpdate();
  PetSystem::instance()->CheckFightPet();
  // Purchases a crash or a closed diamond page left paid but ungranted.
  DiamondGrant::OfferAtStartup();
  auto* ui = Framework::UIManager::instance();
  ui->Show(Framework::ViewConst::EffectView, nullptr);
  if (FromGame()) {
    // Set before Show, so that the level map can find it when it opens.
    LevelOpenData::instance()->openType = LevelOpenType::Game;
    ui->Show(Framework::ViewConst::LevelView, nullptr);
  } else {
    ui->Show(Framework::ViewConst::HallMenuView, nullptr);
  }
  Framework::AudioManager::instance()->PlayBgm("Audio/bg_main");
  LoadAd();
}

void HallModule::OnUnload(Framework::BundlePtr) {
  RedDotSystem::instance()->OnUnload();
  LevelSystem::instance()->OnUnload();
  AchievementSystem::instance()->OnUnload();
  OnlineSystem::instance()->OnUnload();
  PetSystem::instance()->OnUnload();
}

void HallModule::LoadAd() {
  AdManager* ads = AdManager::Instance();
  // Without an advert manager the hall still opens, with nothing preloaded.
  if (!ads) return;
  AdsRewarded* rewarded = ads->GetAdsRewarded(Framework::AdConst::Rewarded());
  AdsInterstitial* interstitial = ads->GetAdsInterstitial(Framework::AdConst::Interstitial());
  // The isAdRemove flag stops only the interstitial preload; rewarded adverts are loaded whatever
  // it says.
  if (interstitial && !UserData::instance()->isAdRemove.value()) interstitial->Load();
  if (rewarded) rewarded->Load();
}

}  // namespace Game
