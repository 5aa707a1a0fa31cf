#pragma once
// One web transfer as the main thread sees it. The transfer runs on a worker; the request
// turns done on the main thread, in the frame loop, when its completion is delivered.
// A routine may co_await it (IsDone).
#include <atomic>
#include <string>

#include "engine/core/Delegate.h"

namespace eng {

class WebRequest {
 public:
  bool IsDone() const { return m_done; }
  // 0 to 1 while running, from the transfer's expected length (0 when it is unknown).
  float progress() const { return m_progress.load(); }
  // The results below are read once IsDone.
  // The HTTP status of a completed response; 0 when none arrived.
  long status() const { return m_status; }
  // The response body (GET and POST; for a download, its body when it was not accepted).
  const std::string& body() const { return m_body; }
  // Non-empty when the transfer failed (network error, time-out, refused download).
  const std::string& error() const { return m_error; }
  // True when no complete response arrived (connection failed, dropped, timed out).
  bool networkError() const { return m_networkError; }
  // Download only: the file now holds the received bytes.
  bool fileWritten() const { return m_fileWritten; }
  const std::string& url() const { return m_url; }
  // Asks the worker to stop; the request then completes with a network error.
  void Cancel() { m_cancel = true; }

 private:
  friend class WebClient;
  friend struct WebWork;
  std::string m_url;
  std::atomic<float> m_progress{0};
  std::atomic<bool> m_cancel{false};
  std::atomic<bool> m_finished{false};  // worker side
  bool m_done = false;                  // main-thread side
  long m_status = 0;
  std::string m_body;
  std::string m_error;
  bool m_networkError = false;
  bool m_fileWritten = false;
  Action<const WebRequest&> m_onDone;
  Action<float> m_onProgress;
  float m_lastProgress = -1;
};

}  // namespace eng
