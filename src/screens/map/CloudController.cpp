/*
 * Gives each horizontal band of the content one drifting position and lends a pooled cloud object
 * to the bands near the view. Start draws random positions and speeds and launches the Moving
 * routine, which runs Drift once a frame, while OnViewScroll passes the near test and ShowCloud to
 * MapBands::Sync. Positions, objects and speeds lie in three vectors with the band as shared
 * index, so MakeBands sizes them together.
 */
#include "screens/map/CloudController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "screens/map/MapRandom.h"
#include "screens/map/MapBands.h"

namespace Game {

namespace {
eng::Vector2 ContentSize(eng::Transform* content) {
  auto* rect = dynamic_cast<eng::RectTransform*>(content);
  return rect ? rect->size() : eng::Vector2{};
}
}  // namespace

CloudController::CloudController(eng::Transform* cloudSource) : m_cloudSource(cloudSource) {
  if (!cloudSource) return;
  Init(cloudSource->parent());
  m_cloudPool = std::make_unique<Framework::TransformPool>(cloudSource, cloudSource->parent());
}

// Objects go back to the pool but positions and band counts stay; Start overwrites the positions
// anyway.
void CloudController::Stop() {
  if (m_movingRoutine) StopCoroutine(m_movingRoutine);
  m_movingRoutine = {};
  for (auto& cloud : m_clouds) {
    if (m_cloudPool) m_cloudPool->Release(cloud.get());
    cloud = {};
  }
}

void CloudController::MakeBands() {
  eng::Vector2 size = ContentSize(transform());
  m_width = size.x;
  m_height = size.y;
  // The cast drops a partial band: a content height of 5000 gives 4 bands of 1200.
  int bands = static_cast<int>(m_height / m_dividerHeight);
  m_cloudPositions.assign(bands, eng::Vector3{});
  m_clouds.assign(bands, {});
  m_speeds.assign(bands, 0);
}

void CloudController::Start(eng::Vector3 position, float height) {
  // This has to run before MakeBands, which replaces the handles through which the pool gets its
  // objects back.
  Stop();
  // The bands follow the content: a chapter of another height gets its own.
  if (m_cloudPositions.empty() || ContentSize(transform()).y != m_height) MakeBands();
  m_viewHeight = height;
  m_currentViewPosition = position;
  for (int i = 0; i < bandCount(); ++i) {
    m_speeds[i] = static_cast<float>(GetRandomSpeed());
    m_cloudPositions[i] = GetRandomPosition(i);
    if (IsNear(m_cloudPositions[i].y)) ShowCloud(i);
  }
  if (transform() && gameObject()->activeInHierarchy()) m_movingRoutine = StartCoroutine(Moving());
}

void CloudController::ShowCloud(int band) {
  if (!m_cloudPool) return;
  eng::Transform* cloud = m_cloudPool->Get();
  if (!cloud) return;
  cloud->gameObject().SetActive(true);
  cloud->SetLocalPosition(m_cloudPositions[band]);
  cloud->SetLocalScale(GetRandomScale());
  m_clouds[band] = eng::Handle<eng::Transform>(cloud);
}

void CloudController::OnViewScroll(eng::Vector3 position) {
  m_currentViewPosition = position;
  MapBands::Sync(
      m_cloudPositions, m_clouds, m_cloudPool.get(), [this](float y) { return IsNear(y); },
      [this](int band) { ShowCloud(band); });
}

bool CloudController::IsNear(float y) const {
  // With the view at 3000 and a view height of 1000, bands from 2000 to 4000 count as near, both
  // ends included.
  float v = m_currentViewPosition.y;
  return v - m_viewHeight <= y && y <= v + m_viewHeight;
}

void CloudController::Drift(float dt) {
  for (int i = 0; i < bandCount(); ++i) {
    eng::Vector3& p = m_cloudPositions[i];
    // At a width of 1000 a cloud travels past x 750, then re-enters at -750 with a new speed and
    // height.
    if (p.x > m_width / 2 + kMargin) {
      p = GetStartPosition(i);
      m_speeds[i] = static_cast<float>(GetRandomSpeed());
    } else {
      p.x += m_speeds[i] * dt;
    }
    if (eng::Transform* cloud = m_clouds[i].get()) cloud->SetLocalPosition(p);
  }
}

eng::Routine CloudController::Moving() {
  while (true) {
    Drift(eng::Time::deltaTime());
    co_await eng::NextFrame{};
  }
}

int CloudController::GetRandomSpeed() const { return 50 + Framework::RandomSource::Range(-10, 10); }

eng::Vector3 CloudController::GetRandomPosition(int index) const {
  // Band 2 draws a height from 2400 up to 3400, and x spans the full width so that clouds do not
  // all enter together.
  return {MapRandom::Range(-m_width / 2, m_width / 2), MapRandom::Range(0, 1000) + m_dividerHeight * index, 0};
}

eng::Vector3 CloudController::GetRandomScale() const {
  return {MapRandom::Range(50, 60), MapRandom::Range(50, 60), 10};
}

eng::Vector3 CloudController::GetStartPosition(int index) const {
  return {-m_width / 2 - kMargin, MapRandom::Range(0, m_dividerHeight) + m_dividerHeight * index, 0};
}

}  // namespace Game
