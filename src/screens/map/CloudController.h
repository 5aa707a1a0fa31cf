#pragma once
// The map's drifting clouds: the content is cut into bands 1200 high, each with one cloud
// drifting right at its own speed and coming back in from the left. Drift is tracked for
// every band, but a band holds a cloud object only while it is near the view.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/core/MonoAdapterObject.h"
#include "framework/pool/TransformPool.h"

namespace Game {

class CloudController : public Framework::MonoAdapterObject {
 public:
  static constexpr float kMargin = 250;  // how far past either side a cloud travels

  // Binds to the template's parent (the content) and pools the template there.
  explicit CloudController(eng::Transform* cloudSource);

  void Start(eng::Vector3 position, float height);
  void OnViewScroll(eng::Vector3 position);
  void Stop();

  int GetRandomSpeed() const;
  eng::Vector3 GetRandomPosition(int index) const;
  eng::Vector3 GetRandomScale() const;
  eng::Vector3 GetStartPosition(int index) const;

  int bandCount() const { return static_cast<int>(m_cloudPositions.size()); }
  eng::Transform* cloud(int band) const { return m_clouds[band].get(); }
  eng::Vector3 bandPosition(int band) const { return m_cloudPositions[band]; }
  float speed(int band) const { return m_speeds[band]; }
  bool IsNear(float y) const;
  // One drift step of dt seconds (the drift routine runs it every frame).
  void Drift(float dt);

 private:
  void MakeBands();
  void ShowCloud(int band);
  eng::Routine Moving();

  float m_dividerHeight = 1200;
  float m_width = 0, m_height = 0;
  eng::Handle<eng::Transform> m_cloudSource;
  std::unique_ptr<Framework::TransformPool> m_cloudPool;
  std::vector<eng::Vector3> m_cloudPositions;
  std::vector<eng::Handle<eng::Transform>> m_clouds;
  std::vector<float> m_speeds;
  eng::RoutineHandle m_movingRoutine;
  eng::Vector3 m_currentViewPosition{};
  float m_viewHeight = 0;
};

}  // namespace Game
