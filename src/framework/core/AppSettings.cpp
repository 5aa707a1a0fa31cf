/*
 * Turns the JSON settings text into an AppSettings object, for direct reads through Load and for
 * the asset catalogue through the registered loader. Both paths go through Parse and then, for the
 * main address only, overwrite the two verification keys with those of the packaged copy.
 * Current() prefers the object the engine holds and falls back to one read here and kept for the
 * life of the process.
 */
#include "framework/core/AppSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "framework/core/Engine.h"

namespace Game::Framework {

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  // A missing or null member leaves the default in place; a value of the wrong type makes get
  // throw, which Parse turns into a null result.
  if (it != j.end() && !it->is_null()) out = it->get<T>();
}

struct TrustAnchors {
  std::string contentPublicKey;
  std::string gameAssemblyKey;
};

// From the content roots only, never from a downloaded copy.
TrustAnchors PackagedAnchors() {
  TrustAnchors a;
  for (const auto& root : eng::AssetPaths::roots()) {
    auto text = eng::AssetPaths::ReadFile(root + "/" + AppSettings::kAddress + ".json");
    if (!text) continue;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    // The first root that holds the file decides: if its text is not a JSON object, the search
    // ends and both keys stay empty.
    if (!j.is_object()) break;
    auto key = [&](const char* name) {
      auto it = j.find(name);
      return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    a.contentPublicKey = key("contentPublicKey");
    a.gameAssemblyKey = key("gameAssemblyKey");
    break;
  }
  return a;
}

void KeepPackagedAnchors(AppSettings& s) {
  TrustAnchors a = PackagedAnchors();
  // Overwrites even with an empty string, so a key found only in a downloaded copy does not
  // survive.
  s.contentPublicKey = a.contentPublicKey;
  s.gameAssemblyKey = a.gameAssemblyKey;
}
}  // namespace

std::shared_ptr<AppSettings> AppSettings::Parse(std::string_view json, std::string* error) {
  try {
    auto j = nlohmann::json::parse(json);
    if (!j.is_object()) throw std::runtime_error("the settings are not a JSON object");
    auto s = std::make_shared<AppSettings>();
    Read(j, "isHotFix", s->isHotFix);
    Read(j, "isDLL", s->isDLL);
    Read(j, "isDebug", s->isDebug);
    Read(j, "adAppId", s->adAppId);
    Read(j, "adBanner", s->adBanner);
    Read(j, "adInterstitial", s->adInterstitial);
    Read(j, "adRewarded", s->adRewarded);
    Read(j, "adTestDevices", s->adTestDevices);
    Read(j, "purchaseKey", s->purchaseKey);
    Read(j, "downloadUrl", s->downloadUrl);
    Read(j, "updateUrl", s->updateUrl);
    Read(j, "contentPublicKey", s->contentPublicKey);
    Read(j, "platformName", s->platformName);
    Read(j, "editorFreeDiamonds", s->editorFreeDiamonds);
    Read(j, "supportEmail", s->supportEmail);
    Read(j, "privacyUrl", s->privacyUrl);
    Read(j, "gameAssemblyKey", s->gameAssemblyKey);
    Read(j, "contentLowSpeedBytes", s->contentLowSpeedBytes);
    Read(j, "contentLowSpeedSeconds", s->contentLowSpeedSeconds);
    Read(j, "contentTimeoutSeconds", s->contentTimeoutSeconds);
    Read(j, "contentIndexMaxBytes", s->contentIndexMaxBytes);
    return s;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

std::shared_ptr<AppSettings> AppSettings::Load(std::string_view address) {
  auto path = eng::AssetPaths::Resolve(address, {".json"});
  auto text = path ? eng::AssetPaths::ReadFile(*path) : std::nullopt;
  if (!text) {
    eng::Log::Error(eng::Format("settings asset {0} not found", address));
    return nullptr;
  }
  std::string error;
  auto settings = Parse(*text, &error);
  if (!settings) eng::Log::Error(eng::Format("settings asset {0} is unreadable: {1}", address, error));
  else if (address == kAddress) KeepPackagedAnchors(*settings);
  return settings;
}

const AppSettings& AppSettings::Current() {
  if (auto* loaded = Engine::appSettings()) return *loaded;
  // Initialised once, by the first call that finds no engine settings; a null from Load becomes an
  // object of defaults, so there is always something to refer to.
  static const std::shared_ptr<AppSettings> packaged = [] {
    auto s = Load();
    return s ? s : std::make_shared<AppSettings>();
  }();
  return *packaged;
}

}  // namespace Game::Framework

namespace Game::Framework {

void AppSettings::RegisterLoader() {
  static bool done = false;
  if (done) return;
  done = true;
  // The catalogue calls Parse directly and bypasses Load, so the key replacement is repeated here.
  eng::AssetCatalogue::RegisterLoader<AppSettings>({".json"}, [](const eng::AssetFile& f) {
    std::string error;
    auto s = Parse(f.bytes, &error);
    if (!s) eng::Log::Error(eng::Format("settings asset {0} is unreadable: {1}", f.address, error));
    else if (f.address == kAddress) KeepPackagedAnchors(*s);
    return s;
  });
}

}  // namespace Game::Framework
