#pragma once
namespace eng {
class Renderer;
// Draws every active Renderer2D of the loaded scenes through the main camera.
void RenderWorld(Renderer& renderer);
}  // namespace eng
