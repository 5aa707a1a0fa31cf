#pragma once
// The settings asset "Config/AppSettings": the three start-up flags and the values that
// belong to the build's accounts and servers (advert ids, test devices, store key,
// addresses), which must never be built into the code.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Framework {

class AppSettings {
 public:
  static constexpr const char* kAddress = "Config/AppSettings";

  bool isHotFix = false;  // the login screen runs the content update first
  bool isDLL = false;     // the game assembly runs interpreted from "Dll/Game.bytes"
  bool isDebug = false;   // the engine log is on

  std::string adAppId;
  std::string adBanner;
  std::string adInterstitial;
  std::string adRewarded;
  std::vector<std::string> adTestDevices;
  std::string purchaseKey;
  std::string downloadUrl;
  std::string updateUrl;
  std::string contentPublicKey;  // Ed25519 key (hex) that signs the content catalogue
  std::string gameAssemblyKey;   // Ed25519 key (hex) that signs "Dll/Game.bytes"
  std::string platformName;      // platform folder on the content server; empty: the running platform
  // The level authors' build (--editor) grants diamond packs without the store: for trying
  // out the shop only, never in a player's build.
  bool editorFreeDiamonds = false;
  std::string supportEmail;  // the settings screen's contact address
  std::string privacyUrl;    // the privacy policy page the settings screen opens
  // Limits of every content update transfer: one that stays below contentLowSpeedBytes a
  // second for contentLowSpeedSeconds, or runs longer than contentTimeoutSeconds, fails;
  // the signed index and the version manifest may not exceed contentIndexMaxBytes.
  long contentLowSpeedBytes = 1024;
  long contentLowSpeedSeconds = 20;
  long contentTimeoutSeconds = 600;
  long long contentIndexMaxBytes = 1 << 20;

  // Reads the JSON text; members that are missing keep their defaults. Null and the reason
  // in error when the text is not a JSON object or a member has the wrong type.
  static std::shared_ptr<AppSettings> Parse(std::string_view json, std::string* error = nullptr);
  // Reads the asset at the address; null (with an error logged) when missing or unreadable.
  // The trust anchors (contentPublicKey, gameAssemblyKey) always come from the packaged
  // asset: downloaded content may change other settings, never which keys it is checked by.
  static std::shared_ptr<AppSettings> Load(std::string_view address = kAddress);
  // The settings in force: the engine's loaded asset, else the packaged asset read once,
  // else empty settings (logged once).
  static const AppSettings& Current();
  // Lets the asset catalogue load the settings asset by type.
  static void RegisterLoader();
};

}  // namespace Game::Framework
