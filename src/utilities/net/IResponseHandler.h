#pragma once
// The answer side of a request sent with AsyncSocketClient::Get; it has no operations.

namespace Game::Utilities {

class IResponseHandler {
 public:
  virtual ~IResponseHandler() = default;
};

}  // namespace Game::Utilities
