/*
 * Maps each chain id to one of six pools and hands pieces out and back through that map. Setup has
 * a fixed order: the pools are made, each loads its template, and the ids are mapped last, so
 * until then GenerateChain finds no pool and returns null. Both setup calls follow this path, one
 * as a routine and one at once.
 */
#include "board/ChainFactory.h"

#include "board/ConnectChain.h"
#include "board/EndChain.h"
#include "board/LockAngleChain.h"
#include "board/LockOneChain.h"
#include "board/LockTwoChain.h"

namespace Game {

ChainFactory::ChainFactory() = default;
ChainFactory::~ChainFactory() = default;

void ChainFactory::MakePools() {
  // The map holds bare pointers into the pools replaced below, so it is emptied first. Replacing a
  // pool also frees the chains it owns; none may still be in use.
  m_chainPoolDict.clear();
  m_lockTwoPool = std::make_unique<ChainPoolOf<LockTwoChain>>(m_chainContainer.get(), "ChainLockTwo");
  m_lockOnePool = std::make_unique<ChainPoolOf<LockOneChain>>(m_chainContainer.get(), "ChainLockOne");
  m_lockAngleUpPool = std::make_unique<ChainPoolOf<LockAngleChain>>(m_chainContainer.get(), "ChainLockAngleUp");
  m_lockAngleDownPool = std::make_unique<ChainPoolOf<LockAngleChain>>(m_chainContainer.get(), "ChainLockAngleDown");
  m_chainConnectPool = std::make_unique<ChainPoolOf<ConnectChain>>(m_chainContainer.get(), "ChainConnect");
  m_chainEndPool = std::make_unique<ChainPoolOf<EndChain>>(m_chainContainer.get(), "ChainEnd");
}

void ChainFactory::MapTypes() {
  for (int id : {1300, 1400, 1600, 1500, 1700, 1800}) m_chainPoolDict[id] = m_lockOnePool.get();
  for (int id : {1000, 1200, 1100}) m_chainPoolDict[id] = m_lockTwoPool.get();
  m_chainPoolDict[1900] = m_lockAngleUpPool.get();
  m_chainPoolDict[2000] = m_lockAngleDownPool.get();
  for (int id : {2100, 2200, 2300}) m_chainPoolDict[id] = m_chainConnectPool.get();
  for (int id : {2400, 2500, 2600, 2700, 2800, 2900}) m_chainPoolDict[id] = m_chainEndPool.get();
}

eng::Routine ChainFactory::InitFactoryChains() {
  MakePools();
  for (ChainPool* p : {m_lockTwoPool.get(), m_lockOnePool.get(), m_lockAngleUpPool.get(), m_lockAngleDownPool.get(),
                       m_chainConnectPool.get(), m_chainEndPool.get()})
    co_await p->Init(Loader());
  MapTypes();
}

void ChainFactory::InitFactoryChainsNow() {
  MakePools();
  for (ChainPool* p : {m_lockTwoPool.get(), m_lockOnePool.get(), m_lockAngleUpPool.get(), m_lockAngleDownPool.get(),
                       m_chainConnectPool.get(), m_chainEndPool.get()}) {
    eng::Routine r = p->Init(Loader());
    // Init has no wait inside, so a single step carries it to its end.
    r.Advance(true);
  }
  MapTypes();
}

ChainPool::TemplateLoader ChainFactory::Loader() {
  if (m_loader) return m_loader;
  // The loader captures this factory and its shelf, so it must not outlive them.
  return [this](const std::string& address) { return m_shelf.Load(address); };
}

ChainPool* ChainFactory::pool(int chainType) const {
  auto it = m_chainPoolDict.find(chainType);
  return it == m_chainPoolDict.end() ? nullptr : it->second;
}

Chain* ChainFactory::GenerateChain(int chainType) {
  ChainPool* p = pool(chainType);
  if (!p) return nullptr;
  Chain* chain = p->GetChain();
  // The stored type also decides which pool takes the piece back, so it must not change to another
  // pool's id while the piece is out. The up and down angle pools share one class, and the pool's
  // own type check could not tell their pieces apart.
  chain->SetChainType(chainType);
  return chain;
}

void ChainFactory::ReleaseChain(Chain* chain) {
  if (!chain) return;
  if (ChainPool* p = pool(chain->m_chainType)) p->ReleaseChain(chain);
}

void ChainFactory::ReleaseFactoryChains() {
  // The pools are null if setup never ran, hence the test in the loop.
  for (auto* p : {m_lockTwoPool.get(), m_lockOnePool.get(), m_lockAngleUpPool.get(), m_lockAngleDownPool.get(),
                  m_chainConnectPool.get(), m_chainEndPool.get()})
    if (p) p->Destroy();
  m_shelf.Clear();
}

}  // namespace Game
