/*
 * Keeps as many pooled dots as the line's length needs and moves them along it. SetPoints measures
 * the segments and adds or removes dots; Show starts a routine that places the dots every frame
 * until Hide stops it. Positions are computed from game time and the dot's index, not stored, so
 * new points can arrive while the line is shown without restarting the march.
 */
#include "board/DotPolyLine.h"

#include <cmath>
#include <random>
#include <string>

#include "engine/core/App.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

void DotPolyLine::LineDot::OnInit() {
  m_colors.clear();
  // A missing child stays as a null entry, so that the index still equals the colour number.
  for (int i = 0; i <= 5; ++i)
    m_colors.push_back(transform() ? transform()->Find("Color" + std::to_string(i)) : nullptr);
}

void DotPolyLine::LineDot::SetColor(int color) {
  if (color < 1 || color > 5) {
    static thread_local std::mt19937 rng{std::random_device{}()};
    color = std::uniform_int_distribution<int>(1, 5)(rng);
  }
  m_shownColor = color;
  for (int i = 0; i < static_cast<int>(m_colors.size()); ++i)
    if (m_colors[i]) m_colors[i]->gameObject().SetActive(i == color);
}

DotPolyLine::DotPolyLine(eng::Transform* transform)
    : m_transform(transform), m_dotPool([this] { return OnGetDot(); }, [this](LineDot* d) { OnReleaseDot(d); }) {
  eng::Transform* src = transform ? transform->Find("LinePoint") : nullptr;
  if (src) {
    m_dotSource = &src->gameObject();
    m_dotSource->SetActive(false);
  }
}

DotPolyLine::~DotPolyLine() {
  // The routine runs on this object and must end before it does; without a current application
  // there is no scheduler to ask.
  if (m_updateDotsRoutine && eng::App::TryCurrent()) eng::App::Current().routines().Stop(m_updateDotsRoutine);
}

DotPolyLine::LineDot* DotPolyLine::OnGetDot() {
  auto dot = std::make_unique<LineDot>();
  if (m_dotSource) {
    eng::GameObject* clone = eng::GameObject::Instantiate(*m_dotSource, m_transform.get());
    clone->transform().SetLocalScale(m_dotSource->transform().localScale());
    clone->SetActive(false);
    dot->Init(&clone->transform());
  }
  m_allDots.push_back(std::move(dot));
  return m_allDots.back().get();
}

void DotPolyLine::SetLineColor(int color) {
  m_color = color;
  // With a colour outside 1 to 5 each dot draws its own, giving a mixed line.
  for (LineDot* d : m_dots) d->SetColor(color);
}

void DotPolyLine::SetPoints(const std::vector<eng::Vector3>& points) {
  if (points.size() < 2) return;
  m_points = points;
  m_lengths.clear();
  m_lineLength = 0;
  for (size_t i = 0; i + 1 < m_points.size(); ++i) {
    float len = eng::Vector3::Distance(m_points[i], m_points[i + 1]);
    m_lengths.push_back(len);
    m_lineLength += len;
  }
  m_realLength = (m_isStaticLength && m_lineLength >= m_staticLength) ? m_staticLength : m_lineLength;
  // The smallest whole number of dots not below length / spacing; the tolerance keeps
  // rounding noise of the lengths from adding a dot.
  int wanted = static_cast<int>(std::ceil(m_realLength / m_divider - 1e-4f));
  while (static_cast<int>(m_dots.size()) > wanted) {
    LineDot* d = m_dots.front();
    m_dots.erase(m_dots.begin());
    // Releasing a dot does not hide its node, so it is moved far out of the way.
    if (eng::Transform* t = d->transform()) t->SetLocalPosition({0, 2000, 0});
    m_dotPool.Release(d);
  }
  while (static_cast<int>(m_dots.size()) < wanted) {
    LineDot* d = m_dotPool.Get();
    d->SetColor(m_color);
    // A reused dot may still be active from its last use, so its visibility is set either way.
    if (eng::Transform* t = d->transform()) t->gameObject().SetActive(m_isShow);
    m_dots.push_back(d);
  }
}

bool DotPolyLine::placementRunning() const {
  return m_updateDotsRoutine && eng::App::TryCurrent() && eng::App::Current().routines().IsRunning(m_updateDotsRoutine);
}

void DotPolyLine::Show() {
  if (m_isShow) return;
  m_isShow = true;
  if (placementRunning()) eng::App::Current().routines().Stop(m_updateDotsRoutine);
  for (LineDot* d : m_dots)
    if (eng::Transform* t = d->transform()) t->gameObject().SetActive(true);
  ++m_placementStarts;
  if (m_transform && m_transform->gameObject().activeInHierarchy() && eng::App::TryCurrent())
    m_updateDotsRoutine = m_transform->StartCoroutine(UpdateLineDots());
}

void DotPolyLine::Hide() {
  m_isShow = false;
  if (placementRunning()) eng::App::Current().routines().Stop(m_updateDotsRoutine);
  for (LineDot* d : m_dots)
    if (eng::Transform* t = d->transform()) t->gameObject().SetActive(false);
}

void DotPolyLine::PlaceDots() {
  for (int i = 0; i < static_cast<int>(m_dots.size()); ++i)
    if (eng::Transform* t = m_dots[i]->transform()) t->SetLocalPosition(GetPoint(i));
}

eng::Routine DotPolyLine::UpdateLineDots() {
  while (m_isShow) {
    PlaceDots();
    co_await eng::NextFrame{};
  }
}

eng::Vector3 DotPolyLine::GetPoint(int index) const { return GetPoint(index, eng::Time::time()); }

eng::Vector3 DotPolyLine::GetPoint(int index, float t) const {
  if (m_dots.empty() || m_points.size() < 2) return {};
  // The dots circle a loop of count times spacing: with 7 dots it is 3.5 long, and at 3.2 seconds
  // dot 1 is at 3.7, which wraps to 0.2.
  float a = std::fmod(t * m_Speed + m_divider * index, m_divider * static_cast<float>(m_dots.size()));
  float before = 0;
  for (size_t i = 0; i < m_lengths.size(); ++i) {
    // The loop can be up to one spacing longer than the line. On a line of 3.2 a dot at 3.4 steps
    // back to 2.9, onto the dot behind it, instead of leaving the end.
    if (a > m_realLength) a -= m_divider;
    float end = before + m_lengths[i];
    // With segments 3 and 4 long, a distance of 5 passes the first and lands 2 into the second.
    if (end >= a) {
      eng::Vector3 dir = (m_points[i + 1] - m_points[i]).normalized();
      return m_points[i] + dir * (a - before);
    }
    before = end;
  }
  return {};
}

}  // namespace Game
