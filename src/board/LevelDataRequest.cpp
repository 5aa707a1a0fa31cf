/*
 * Loads the layout inside the constructor and keeps a standard exception as error text; IsDone
 * merely waits for the frame counter to move on.
 */
#include "board/LevelDataRequest.h"

#include "board/LevelConfigData.h"
#include "engine/core/Time.h"

namespace Game {

LevelDataRequest::LevelDataRequest(int level, bool missingIsEmpty)
    : m_level(level), m_startFrame(eng::Time::frameCount()) {
  try {
    m_result = LevelConfigData::GetLevelData(level, missingIsEmpty);
  } catch (const std::exception& e) {
    m_error = e.what();
  }
}

bool LevelDataRequest::IsDone() const { return eng::Time::frameCount() > m_startFrame; }

}  // namespace Game
