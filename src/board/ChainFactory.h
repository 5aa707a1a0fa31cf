#pragma once
// Turns chain kind ids into pooled chain pieces: six pools, one per template, and the map
// of the twenty chain ids onto them.
#include <map>
#include <memory>

#include "board/ChainPool.h"
#include "board/TemplateShelf.h"

namespace Game {

class ChainFactory {
 public:
  ChainFactory();
  ~ChainFactory();

  eng::Handle<eng::Transform> m_chainContainer;
  void SetChainContainer(eng::Transform* container) { m_chainContainer = container; }
  void SetTemplateLoader(ChainPool::TemplateLoader loader) { m_loader = std::move(loader); }

  // Makes the six pools and loads their templates. Must complete before any other call.
  eng::Routine InitFactoryChains();
  void InitFactoryChainsNow();

  // A pooled chain given its type (which turns its body); null for an unknown id.
  Chain* GenerateChain(int chainType);
  void ReleaseChain(Chain* chain);
  void ReleaseFactoryChains();
  ChainPool* pool(int chainType) const;

 private:
  void MakePools();
  void MapTypes();
  // The loader that was set, or the template files.
  ChainPool::TemplateLoader Loader();

  std::unique_ptr<ChainPool> m_lockTwoPool, m_lockOnePool, m_lockAngleUpPool, m_lockAngleDownPool, m_chainConnectPool,
      m_chainEndPool;
  std::map<int, ChainPool*> m_chainPoolDict;
  ChainPool::TemplateLoader m_loader;
  TemplateShelf m_shelf;
};

}  // namespace Game
