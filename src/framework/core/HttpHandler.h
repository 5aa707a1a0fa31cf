#pragma once
// Hosts the request routines of HttpClient on its own persistent scene object, so every
// callback comes back on the main thread in a routine step.
// Responses: onResponse(error, text). An empty error is success; an HTTP error status
// (404, 500) is not a network error and its body is passed on as a success. Every failure
// (refused connection, time-out, dropped transfer) reaches the callback.
// Downloads: onResponse(error, progress). Progress once a frame (1 is shown as 0.99 until
// the file is there), then (empty, 1) once the file holds the body, or (error, 0) on a
// network error or any status but 200; a failed download leaves an existing file as it was.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/core/HttpRequest.h"

namespace eng {
class WebRequest;
}

namespace Game::Framework {

using HttpResponse = std::function<void(const std::string& error, const std::string& text)>;
using HttpProgress = std::function<void(const std::string& error, float progress)>;

class HttpHandler : public eng::Component {
  ENG_COMPONENT(HttpHandler)

 public:
  void Get(const std::string& url, HttpResponse onResponse);
  void Post(const std::string& url, const std::string& postData, HttpResponse onResponse);
  void Request(const HttpRequest& request, HttpResponse onResponse);
  void Download(const std::string& url, const std::string& filePath, HttpProgress onResponse);
  // A download with the request's own limits (time-outs, largest response).
  void Download(const HttpRequest& request, const std::string& filePath, HttpProgress onResponse);

  // The two routines, made but not started.
  eng::Routine StartRequest(HttpRequest request, HttpResponse onResponse);
  eng::Routine StartDownloadRequest(HttpRequest request, std::string filePath, HttpProgress onResponse);
};

}  // namespace Game::Framework
