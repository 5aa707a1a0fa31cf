/*
 * Writes the error lines for the two catch branches of Call.
 */
#include "services/core/JavaGuard.h"

namespace Game::JavaGuard {

void LogFailure(const std::string& what, const std::exception& e) {
  eng::Log::Error("native call " + what + " failed: " + e.what());
}

// For thrown values not derived from std::exception, which offer no what() text.
void LogUnknownFailure(const std::string& what) { eng::Log::Error("native call " + what + " failed"); }

}  // namespace Game::JavaGuard
