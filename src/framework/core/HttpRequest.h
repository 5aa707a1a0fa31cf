#pragma once
// A prepared HTTP request for HttpClient::Request: GET, or a form POST of body.
#include <string>

#include "engine/web/WebOptions.h"

namespace Game::Framework {

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::string body;
  std::string contentType = "application/x-www-form-urlencoded";
  eng::WebOptions options;  // connect and low-speed time-outs on by default
};

}  // namespace Game::Framework
