#pragma once
// The advert manager's own client: settings of the advert module as a whole.
#include <string>

namespace Game {

class AdManagerClient {
 public:
  virtual ~AdManagerClient() = default;
  // Before the first load: the device gets test adverts.
  virtual void AddTestDevice(const std::string& deviceId) = 0;
};

}  // namespace Game
