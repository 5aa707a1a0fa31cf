#pragma once
// The progress and outcome of a remote catalogue step (update check or download); it turns
// done on the main thread, and a routine may co_await it.
#include <functional>
#include <string>

namespace eng {

class CatalogueOperation {
 public:
  bool IsDone() const { return m_done; }
  bool ok() const { return m_ok; }
  float progress() const { return m_done ? 1.0f : m_progress; }
  const std::string& error() const { return m_error; }
  // Downloads: how many files are in place so far.
  int filesDone() const { return m_filesDone; }

 private:
  friend class RemoteCatalogue;
  void Finish(bool ok, std::string error = {}) {
    m_ok = ok;
    m_error = std::move(error);
    m_done = true;
    if (m_onDone) m_onDone(*this);
  }
  bool m_done = false;
  bool m_ok = false;
  float m_progress = 0;
  int m_filesDone = 0;
  std::string m_error;
  std::function<void(const CatalogueOperation&)> m_onDone;
};

}  // namespace eng
