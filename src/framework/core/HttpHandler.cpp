/*
 * Runs web requests and file downloads as coroutines and hands the outcome to a callback. The
 * short forms fill in an HttpRequest and pass it to the general ones, which start a routine that
 * waits on the web client. The routines live on one persistent object, reached through
 * HttpClient::Instance.
 */
#include "framework/core/HttpHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/web/WebClient.h"
#include "framework/core/HttpClient.h"

namespace Game::Framework {

HttpHandler* HttpClient::Instance() {
  if (!m_instance) {
    eng::GameObject* go = eng::GameObject::Create("HttpClient");
    m_instance = go->AddComponent<HttpHandler>();
    // Without this a scene change would destroy the object and the routines running on it.
    eng::DontDestroyOnLoad(go);
  }
  return m_instance.get();
}

void HttpHandler::Get(const std::string& url, HttpResponse onResponse) {
  HttpRequest r;
  r.url = url;
  Request(r, std::move(onResponse));
}

void HttpHandler::Post(const std::string& url, const std::string& postData, HttpResponse onResponse) {
  HttpRequest r;
  r.method = HttpRequest::Method::Post;
  r.url = url;
  r.body = postData;
  Request(r, std::move(onResponse));
}

void HttpHandler::Request(const HttpRequest& request, HttpResponse onResponse) {
  StartCoroutine(StartRequest(request, std::move(onResponse)));
}

void HttpHandler::Download(const std::string& url, const std::string& filePath, HttpProgress onResponse) {
  HttpRequest r;
  r.url = url;
  Download(r, filePath, std::move(onResponse));
}

void HttpHandler::Download(const HttpRequest& request, const std::string& filePath, HttpProgress onResponse) {
  StartCoroutine(StartDownloadRequest(request, filePath, std::move(onResponse)));
}

// Takes its arguments by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
eng::Routine HttpHandler::StartRequest(HttpRequest request, HttpResponse onResponse) {
  auto& web = eng::WebClient::Instance();
  auto sent = request.method == HttpRequest::Method::Post
                  ? web.Post(request.url, request.body, {}, request.contentType, request.options)
                  : web.Get(request.url, {}, request.options);
  co_await sent;
  if (!onResponse) co_return;
  // Callers read an empty error as success, so a network error without a text gets one here.
  if (sent->networkError()) onResponse(sent->error().empty() ? "network error" : sent->error(), "");
  else onResponse("", sent->body());
}

eng::Routine HttpHandler::StartDownloadRequest(HttpRequest request, std::string filePath, HttpProgress onResponse) {
  eng::DownloadOptions options;
  options.web = request.options;
  // Any other status is refused, even another 2xx such as 204.
  options.accept = [](long status) { return status == 200; };
  auto sent = eng::WebClient::Instance().Download(request.url, filePath, {}, {}, options);
  // The callback runs once per frame while the transfer lasts, even if progress has not moved.
  while (!sent->IsDone()) {
    float p = sent->progress();
    // 1 only once the file is written.
    if (onResponse) onResponse("", p >= 1.0f ? 0.99f : p);
    co_await eng::NextFrame{};
  }
  co_await eng::NextFrame{};
  eng::Log::WarningF("download {0}: HTTP {1} {2}", request.url, sent->status(), sent->error());
  // All three must hold: a 200 whose file could not be written is still a failure.
  bool ok = !sent->networkError() && sent->status() == 200 && sent->fileWritten();
  if (!onResponse) co_return;
  if (!ok) {
    std::string error = sent->error();
    // A refused status may come without an error text, and an empty one would look like success; a
    // 404 then reads "HTTP status 404".
    if (error.empty()) error = "HTTP status " + std::to_string(sent->status());
    onResponse(error, 0.0f);
  } else {
    onResponse("", 1.0f);
  }
}

}  // namespace Game::Framework
