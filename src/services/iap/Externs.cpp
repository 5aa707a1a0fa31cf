/*
 * Defines the bridge's entry points as no-ops that ignore their arguments.
 */
#include "services/iap/Externs.h"

namespace Game {

void Externs::setPurchasingCallback(PurchasingCallback) {}
void Externs::setNativeNotice(bool) {}
void Externs::purchase(const std::string&) {}

}  // namespace Game
