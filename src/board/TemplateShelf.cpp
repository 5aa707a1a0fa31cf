/*
 * Builds templates on first request and hands out the same object afterwards, until Clear.
 */
#include "board/TemplateShelf.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"

namespace Game {

const eng::GameObject* TemplateShelf::Load(const std::string& address) {
  auto it = m_loaded.find(address);
  if (it != m_loaded.end() && it->second) return it->second.get();
  if (!eng::Templates::Exists(address)) return nullptr;
  if (!m_root) {
    m_root = eng::GameObject::Create("TemplateShelf");
    // Switched off before any template is built under it, so none becomes active in the scene.
    m_root->SetActive(false);
  }
  try {
    eng::GameObject* built = eng::Templates::Instantiate(address, &m_root->transform());
    // Stored only after a successful build, so a failed address is tried again on the next Load.
    m_loaded[address] = built;
    return built;
  } catch (const std::exception& e) {
    eng::Log::ErrorF("template {0} does not build: {1}", address, e.what());
    return nullptr;
  }
}

void TemplateShelf::Clear() {
  if (m_root) eng::Destroy(m_root.get());
  // A null root makes the next Load create a new one.
  m_root = nullptr;
  m_loaded.clear();
}

}  // namespace Game
