#pragma once
// The fog over the part of a chapter far beyond the newest level: bands 2000 high from a
// start height to the content's top, with a fog object only while a band is near the view.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/MonoAdapterObject.h"
#include "framework/pool/TransformPool.h"

namespace Game {

class FogController : public Framework::MonoAdapterObject {
 public:
  explicit FogController(eng::Transform* fogSource);

  void Start(eng::Vector3 position, float height, float startPos);
  void OnViewScroll(eng::Vector3 position);
  void Stop();
  eng::Vector3 GetPosition(int index) const { return {0, m_StartPosY + m_dividerHeight * index, 0}; }

  int bandCount() const { return static_cast<int>(m_cloudPositions.size()); }
  eng::Transform* fog(int band) const { return m_clouds[band].get(); }
  bool IsNear(float y) const;

 private:
  void ShowFog(int band);

  float m_dividerHeight = 2000;
  float m_width = 0, m_height = 0;
  float m_StartPosY = 0;
  eng::Handle<eng::Transform> m_cloudSource;
  std::unique_ptr<Framework::TransformPool> m_cloudPool;
  std::vector<eng::Vector3> m_cloudPositions;
  std::vector<eng::Handle<eng::Transform>> m_clouds;
  eng::Vector3 m_currentViewPosition{};
  float m_viewHeight = 0;
};

}  // namespace Game
