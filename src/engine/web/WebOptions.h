#pragma once
// Limits of one web transfer. A connection that takes longer than connectTimeout, a
// transfer that stays below lowSpeedBytes per second for lowSpeedTime, or one that runs
// longer than totalTimeout (0: no limit) ends with a network error, and so does a response
// body larger than maxBytes (0: no limit).
#include <functional>
#include <string>

namespace eng {

struct WebOptions {
  long connectTimeoutSeconds = 10;
  long lowSpeedBytes = 1;
  long lowSpeedTimeSeconds = 30;
  long totalTimeoutSeconds = 0;
  long long maxBytes = 0;
};

struct DownloadOptions {
  WebOptions web;
  // Whether a completed response's status lets the file replace the target; runs on the worker.
  std::function<bool(long status)> accept = [](long status) { return status == 200; };
  // When set, the received bytes must have this SHA-256 (lower-case hex) or they are refused.
  std::string sha256;
};

}  // namespace eng
