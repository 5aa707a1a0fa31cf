#pragma once
namespace app {
// A few coloured bubbles and a title: what the window shows until the game's own scene exists.
void BuildDemoScene();
}  // namespace app
