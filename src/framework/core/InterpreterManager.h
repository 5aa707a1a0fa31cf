#pragma once
// Hosts the game assembly when it runs from the signed bytes at "Dll/Game.bytes": loads
// them (refusing bytes whose signature does not check against the settings key), makes
// the registrations its code needs, and enters it at "Game.GameEngine".Start.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/templates/FieldList.h"
#include "framework/core/AppDomain.h"
#include "framework/core/Manager.h"

namespace Game::Framework {

class InterpreterManager : public Manager<InterpreterManager> {
  ENG_COMPONENT(InterpreterManager)

 public:
  static constexpr int kSignatureCount = 25;
  static constexpr int kConvertorCount = 12;

  static void DescribeFields(eng::FieldList<InterpreterManager>& f);

  InterpreterManager() = default;
  InterpreterManager(const InterpreterManager& o) : Manager<InterpreterManager>(o) {}

  // Null before LoadHotFixAssembly succeeded.
  AppDomain* appDomain() const { return m_AppDomain.get(); }
  eng::Routine LoadHotFixAssembly();
  void InitializeInterpreter();
  // Throws "type: {0} can not found", or when the registrations are incomplete.
  void StartGameEngine(const std::string& typeName, const std::string& methodName);

 private:
  static std::string Digest(const std::string& hex);
  std::unique_ptr<AppDomain> m_AppDomain;
};

}  // namespace Game::Framework
