#pragma once
// The store's public key (Base64 of an RSA key in SubjectPublicKeyInfo form) with which the
// native billing module checks purchases; read from the settings asset.
#include <string>

#include "framework/core/AppSettings.h"

namespace Game::Framework {

struct PurchaseConst {
  static const std::string& Key() { return AppSettings::Current().purchaseKey; }
};

}  // namespace Game::Framework
