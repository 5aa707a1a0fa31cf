#pragma once
// The red dots: a tree of nodes, one per red-dot type, built from the red-dot table at hall
// load. A parent is on exactly while one of its children is on. Features register a check
// for their node or set its value; screens register marker objects whose active state
// follows the node. Type None never has a node: calls with it are ignored (false).
#include <functional>
#include <map>
#include <memory>

#include "data/system/ISystem.h"
#include "data/system/RedDotNode.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class RedDotSystem : public Framework::MonoSingleton<RedDotSystem>, public ISystem {
 public:
  using RedDotType = cfg::RedDotType;

  // Null for None; otherwise made (without a parent) on first request.
  RedDotNode* GetRedNode(RedDotType type);
  void AddRedNode(RedDotType type) { GetRedNode(type); }
  void AddRedNode(RedDotType type, RedDotType parentType);

  void AddListener(RedDotType type, eng::Transform* marker);
  void RemoveListener(RedDotType type, eng::Transform* marker);
  // Replaces the check; a non-empty one is run and applied at once.
  void AddCheckFunction(RedDotType type, std::function<bool()> check);
  // Clears the check, whatever check is passed.
  void RemoveCheckFunction(RedDotType type, const std::function<bool()>& check = nullptr);
  void CheckChange(RedDotType type);
  void TriggerChange(RedDotType type, bool value);
  void TriggerChange(RedDotNode* node, bool value);
  bool GetValue(RedDotType type);

  // Builds the tree from the table and registers the shop's check.
  void OnLoad() override;
  // Drops every node, listener and check.
  void OnUnload() override;

 private:
  std::map<RedDotType, std::unique_ptr<RedDotNode>> m_DotNodeDict;
};

}  // namespace Game
