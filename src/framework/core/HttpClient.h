#pragma once
// The static face of HttpHandler: the handler lives on a persistent object "HttpClient",
// made on first use (and again if that object was destroyed).
#include <string>

#include "engine/core/Object.h"
#include "framework/core/HttpHandler.h"

namespace Game::Framework {

class HttpClient {
 public:
  static HttpHandler* Instance();
  static void Get(const std::string& url, HttpResponse onResponse) { Instance()->Get(url, std::move(onResponse)); }
  static void Post(const std::string& url, const std::string& postData, HttpResponse onResponse) {
    Instance()->Post(url, postData, std::move(onResponse));
  }
  static void Download(const std::string& url, const std::string& filePath, HttpProgress onResponse) {
    Instance()->Download(url, filePath, std::move(onResponse));
  }
  static void Download(const HttpRequest& request, const std::string& filePath, HttpProgress onResponse) {
    Instance()->Download(request, filePath, std::move(onResponse));
  }
  static void Request(const HttpRequest& request, HttpResponse onResponse) {
    Instance()->Request(request, std::move(onResponse));
  }

 private:
  static inline eng::Handle<HttpHandler> m_instance;
};

}  // namespace Game::Framework
