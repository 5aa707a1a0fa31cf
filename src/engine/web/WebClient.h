#pragma once
// HTTP GET, POST and downloads with libcurl. Each transfer runs on its own worker thread;
// completions and progress reports are delivered on the main thread once a frame (the
// App's input phase). Every completed response reports its status and body: the caller
// decides which statuses count as failure. A download writes into a temporary file beside
// the target and renames it over the target only when the caller accepts the status (and
// the digest matches, when one is given); otherwise the temporary file is deleted and the
// target stays untouched.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/web/WebOptions.h"
#include "engine/web/WebRequest.h"

namespace eng {

class WebClient : public AppService {
 public:
  WebClient();
  ~WebClient() override;

  // The running App's client.
  static WebClient& Instance() { return App::Current().Service<WebClient>(); }

  std::shared_ptr<WebRequest> Get(const std::string& url, Action<const WebRequest&> onDone = {},
                                  const WebOptions& options = {});
  // Posts body as is with the given content type (a form by default).
  std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body,
                                   Action<const WebRequest&> onDone = {},
                                   const std::string& contentType = "application/x-www-form-urlencoded",
                                   const WebOptions& options = {});
  std::shared_ptr<WebRequest> Download(const std::string& url, const std::string& filePath,
                                       Action<const WebRequest&> onDone = {}, Action<float> onProgress = {},
                                       DownloadOptions options = {});

  // Delivers finished transfers and progress; the App calls it once a frame.
  void Pump();
  int activeCount() const { return static_cast<int>(m_jobs.size()); }

 private:
  struct Job {
    std::shared_ptr<WebRequest> request;
    std::thread worker;
  };
  std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request, std::function<void(WebRequest&)> work);

  std::vector<Job> m_jobs;
  int m_hook = 0;
};

}  // namespace eng
