#pragma once
// The level map screen's presenter: the screen keeps its logic itself for now.
#include "framework/ui/UIPresenter.h"

namespace Game {

class LevelView;

class LevelViewPresenter : public Framework::UIPresenter<LevelView> {};

}  // namespace Game
