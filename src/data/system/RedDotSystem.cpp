/*
 * Keeps a tree of on/off nodes in a map and pushes a node's change to its markers and then up
 * through its ancestors. Values come either from a registered check, run when it is added and
 * again on CheckChange, or directly through TriggerChange; both end in the same upward walk. Nodes
 * are made on first request, so features and screens may ask for a type before the table has been
 * read.
 */
#include "data/system/RedDotSystem.h"

#include <algorithm>

#include "data/config/ConfigDataManager.h"
#include "data/player/ShopData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game {

RedDotNode* RedDotSystem::GetRedNode(RedDotType type) {
  if (type == RedDotType::None) return nullptr;
  // The map holds unique_ptrs, so a node's address stays the same as others are added; parent and
  // children rely on that.
  auto& slot = m_DotNodeDict[type];
  if (!slot) {
    slot = std::make_unique<RedDotNode>();
    slot->dotType = type;
  }
  return slot.get();
}

void RedDotSystem::AddRedNode(RedDotType type, RedDotType parentType) {
  RedDotNode* node = GetRedNode(type);
  if (!node) return;
  RedDotNode* parent = GetRedNode(parentType);
  node->parent = parent;
  if (parent) parent->children.push_back(node);
}

void RedDotSystem::AddListener(RedDotType type, eng::Transform* marker) {
  RedDotNode* node = GetRedNode(type);
  if (!node || !marker) return;
  node->nodeList.emplace_back(marker);
  // Later pushes happen only on a change of value, so a new marker needs the current state now.
  marker->gameObject().SetActive(node->value);
}

void RedDotSystem::RemoveListener(RedDotType type, eng::Transform* marker) {
  auto it = m_DotNodeDict.find(type);
  if (it == m_DotNodeDict.end()) return;
  auto& list = it->second->nodeList;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& h) { return h.raw() == marker; });
  if (found != list.end()) list.erase(found);
}

void RedDotSystem::AddCheckFunction(RedDotType type, std::function<bool()> check) {
  RedDotNode* node = GetRedNode(type);
  if (!node) return;
  node->checkChangeFunc = std::move(check);
  if (node->checkChangeFunc) TriggerChange(node, node->checkChangeFunc());
}

void RedDotSystem::RemoveCheckFunction(RedDotType type, const std::function<bool()>&) {
  if (RedDotNode* node = GetRedNode(type)) node->checkChangeFunc = nullptr;
}

void RedDotSystem::CheckChange(RedDotType type) {
  RedDotNode* node = GetRedNode(type);
  if (node && node->checkChangeFunc) TriggerChange(node, node->checkChangeFunc());
}

void RedDotSystem::TriggerChange(RedDotType type, bool value) { TriggerChange(GetRedNode(type), value); }

void RedDotSystem::TriggerChange(RedDotNode* node, bool value) {
  // Walks up iteratively: each step changes one node and asks its parent again.
  while (node && node->value != value) {
    node->value = value;
    auto& list = node->nodeList;
    // Expired handles must go before the next loop, which dereferences every marker left.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& h) { return !h; }), list.end());
    for (const auto& marker : list) marker->gameObject().SetActive(value);
    RedDotNode* parent = node->parent;
    if (!parent) break;
    // The parent is recomputed from all its children: with A and B on, turning A off still gives
    // true here, so the parent is unchanged and the walk ends.
    value = std::any_of(parent->children.begin(), parent->children.end(), [](const RedDotNode* c) { return c->value; });
    node = parent;
  }
}

bool RedDotSystem::GetValue(RedDotType type) {
  if (type == RedDotType::None) return false;
  auto it = m_DotNodeDict.find(type);
  return it != m_DotNodeDict.end() && it->second->value;
}

void RedDotSystem::OnLoad() {
  for (const auto* row : Framework::ConfigDataManager::Instance().tables->RedDotConfig().DataList()) {
    if (row->Type() == RedDotType::None) {
      eng::Log::Warning("red-dot row " + std::to_string(row->Id()) + " names no type; skipped");
      continue;
    }
    AddRedNode(row->Type(), row->Parent());
  }
  // Runs the check at once, so it comes after the loop that links parents: linking alone does not
  // pass a value up.
  AddCheckFunction(RedDotType::Shop, [] { return ShopData::instance()->HasFreeExchangeItem(); });
}

void RedDotSystem::OnUnload() {
  m_DotNodeDict.clear();
  RemoveCheckFunction(RedDotType::Shop);
}

}  // namespace Game
