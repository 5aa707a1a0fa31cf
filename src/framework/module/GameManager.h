#pragma once
// Hands start-up over to the module system: preloads the start-up views and loads the
// start module ("Login"), and routes the views' click sounds to the audio manager.
#include <string>

#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace Game::Framework {

class GameManager : public MonoSingleton<GameManager> {
 public:
  std::string m_StartModule = "Login";

  void StartGame();
  eng::Routine WaitToStartModule();
  void OnUIAudioPlay(const std::string& clipPath);
  void OnUIAudioLoad(const std::string& clipPath);

 protected:
  void OnInit() override;
  void OnDestroy() override;
};

}  // namespace Game::Framework
