#pragma once
// What the game's Java classes answer on a desktop: adverts that load and end as the
// viewer chooses, a store that sells only when the buyer says so and sells a product
// again only once it was consumed, analytics and device calls that log what a phone would
// do. Added to every desktop native side when the game assembly loads.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/native/DesktopNativeSide.h"

namespace Game {

class DesktopAnswers {
 public:
  // Adds the answers to the side; they keep their state for as long as the side lives.
  static void Install(eng::DesktopNativeSide& side);

  explicit DesktopAnswers(eng::DesktopNativeSide& side) : m_side(side) {}

 private:
  struct Object {
    std::map<std::string, std::string> strings;
    std::shared_ptr<eng::JavaProxy> listener;
  };

  void AnswerAdverts(const std::shared_ptr<DesktopAnswers>& self);
  void AnswerBilling(const std::shared_ptr<DesktopAnswers>& self);
  void AnswerServices(const std::shared_ptr<DesktopAnswers>& self);
  std::shared_ptr<eng::JavaProxy> Listener(const std::string& key);
  std::shared_ptr<eng::JavaProxy> ObjectListener(std::int64_t id);

  eng::DesktopNativeSide& m_side;
  std::mutex m_mutex;
  std::map<std::string, std::shared_ptr<eng::JavaProxy>> m_listeners;  // by ad unit or purpose
  std::map<std::string, bool> m_loaded;                                // ad units ready to show
  std::map<std::int64_t, Object> m_objects;
};

}  // namespace Game
