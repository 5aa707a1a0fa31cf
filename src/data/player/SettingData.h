#pragma once
// The player's settings have no data of their own: the volumes are stored by the audio
// manager ("bgm", "sfx") and the language by the localisation ("KEY_LANGUAGE").
#include "framework/core/Singleton.h"

namespace Game {

class SettingData : public Framework::Singleton<SettingData> {};

}  // namespace Game
