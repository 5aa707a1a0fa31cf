#pragma once
// The dotted aim line: dots 0.5 units apart that march along the polyline at one unit per
// second, coloured like the launcher's bubble. Dots are pooled clones of "LinePoint".
// The line keeps its own copy of the points it is given.
#include <memory>
#include <vector>

#include "board/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/pool/TfObject.h"

namespace Game {

class DotPolyLine {
 public:
  // One dot; its children "Color0" to "Color5" show the colour whose index they carry.
  class LineDot : public Framework::TfObject {
   public:
    // Finds the six colour children.
    void OnInit() override;
    // A colour outside 1 to 5 takes a random one.
    void SetColor(int color);
    int color() const { return m_shownColor; }
    std::vector<eng::Handle<eng::Transform>> m_colors;

   private:
    int m_shownColor = 0;
  };

  explicit DotPolyLine(eng::Transform* transform);
  ~DotPolyLine();

  void SetStaticLength(float length) { m_staticLength = length; }
  void EnableStaticLength() { m_isStaticLength = true; }
  void DisableStaticLength() { m_isStaticLength = false; }
  void SetLineColor(int color);
  // Copies the points; fewer than two points change nothing.
  void SetPoints(const std::vector<eng::Vector3>& points);
  void Show();
  void Hide();
  // Where dot index is at game time t (seconds).
  eng::Vector3 GetPoint(int index, float t) const;
  eng::Vector3 GetPoint(int index) const;

  bool isShow() const { return m_isShow; }
  int dotCount() const { return static_cast<int>(m_dots.size()); }
  const std::vector<LineDot*>& dots() const { return m_dots; }
  float lineLength() const { return m_lineLength; }
  float realLength() const { return m_realLength; }
  const std::vector<eng::Vector3>& points() const { return m_points; }
  int placementStarts() const { return m_placementStarts; }
  bool placementRunning() const;

  static constexpr float m_divider = 0.5f;
  static constexpr float m_Speed = 2 * m_divider;

 private:
  LineDot* OnGetDot();
  void OnReleaseDot(LineDot*) {}
  eng::Routine UpdateLineDots();
  void PlaceDots();

  eng::Handle<eng::Transform> m_transform;
  eng::Handle<eng::GameObject> m_dotSource;
  std::vector<std::unique_ptr<LineDot>> m_allDots;  // owns every dot made
  ObjectPool<LineDot*> m_dotPool;
  std::vector<LineDot*> m_dots;
  std::vector<eng::Vector3> m_points;
  int m_color = 0;
  float m_lineLength = 0;
  std::vector<float> m_lengths;
  bool m_isStaticLength = false;
  float m_staticLength = 720;
  float m_realLength = 0;
  bool m_isShow = false;
  eng::RoutineHandle m_updateDotsRoutine;
  int m_placementStarts = 0;
};

}  // namespace Game
