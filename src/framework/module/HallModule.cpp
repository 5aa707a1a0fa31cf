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
#include "services/ad/AdManager.h"
#include "services/ad/AdsInterstitial.h"
#include "services/ad/AdsRewarded.h"

namespace Game {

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
  if (!ads) return;
  AdsRewarded* rewarded = ads->GetAdsRewarded(Framework::AdConst::Rewarded());
  AdsInterstitial* interstitial = ads->GetAdsInterstitial(Framework::AdConst::Interstitial());
  if (interstitial && !UserData::instance()->isAdRemove.value()) interstitial->Load();
  if (rewarded) rewarded->Load();
}

}  // namespace Game
