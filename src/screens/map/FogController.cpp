/*
 * Places motionless fog at fixed steps from a start height upward and holds a pooled object for
 * bands near the view. Start rebuilds the bands from scratch; after that OnViewScroll has
 * MapBands::Sync compare them with the new view position. Nothing drifts here, so a band's
 * position stands until the next Start.
 */
#include "screens/map/FogController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/map/MapBands.h"

namespace Game {

FogController::FogController(eng::Transform* fogSource) : m_cloudSource(fogSource) {
  if (!fogSource) return;
  Init(fogSource->parent());
  m_cloudPool = std::make_unique<Framework::TransformPool>(fogSource, fogSource->parent());
}

void FogController::Stop() {
  for (auto& fog : m_clouds)
    if (m_cloudPool) m_cloudPool->Release(fog.get());
  m_clouds.clear();
  m_cloudPositions.clear();
}

void FogController::Start(eng::Vector3 position, float height, float startPos) {
  // Stop also empties the position list, which the push_back loop below needs, or old bands would
  // stay in front of the new ones.
  Stop();
  m_viewHeight = height;
  m_StartPosY = startPos;
  m_currentViewPosition = position;
  auto* rect = dynamic_cast<eng::RectTransform*>(transform());
  eng::Vector2 size = rect ? rect->size() : eng::Vector2{};
  m_width = size.x;
  m_height = size.y;
  // The extra band covers the remainder: a height of 8000 with a start of 3000 gives 2 + 1 bands,
  // at 3000, 5000 and 7000.
  int bands = static_cast<int>((m_height - startPos) / m_dividerHeight) + 1;
  for (int k = 0; k < bands; ++k) m_cloudPositions.push_back(GetPosition(k));
  m_clouds.assign(bands, {});
  for (int k = 0; k < bands; ++k)
    if (IsNear(m_cloudPositions[k].y)) ShowFog(k);
}

void FogController::ShowFog(int band) {
  if (!m_cloudPool) return;
  eng::Transform* fog = m_cloudPool->Get();
  if (!fog) return;
  fog->gameObject().SetActive(true);
  fog->SetLocalPosition(m_cloudPositions[band]);
  m_clouds[band] = eng::Handle<eng::Transform>(fog);
}

void FogController::OnViewScroll(eng::Vector3 position) {
  m_currentViewPosition = position;
  MapBands::Sync(
      m_cloudPositions, m_clouds, m_cloudPool.get(), [this](float y) { return IsNear(y); },
      [this](int band) { ShowFog(band); });
}

bool FogController::IsNear(float y) const {
  float v = m_currentViewPosition.y;
  // The window reaches further down than up: at 5000 with a view height of 1000 it runs from 2500
  // to 6000.
  return v - m_viewHeight / 2 - m_dividerHeight <= y && y <= v + m_viewHeight;
}

}  // namespace Game
