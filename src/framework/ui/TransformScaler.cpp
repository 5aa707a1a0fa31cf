/*
 * Multiplies the node's local scale by factors blended between the design size and the screen's
 * aspect.
 */
#include "framework/ui/TransformScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/ScreenAdapt.h"

namespace Game::Framework {

using namespace ScreenAdapt;

ENG_REGISTER_COMPONENT(TransformScaler);

void TransformScaler::DescribeFields(eng::FieldList<TransformScaler>& f) {
  f.Add("match", &TransformScaler::m_Match);
  f.Add("size", &TransformScaler::m_Size);
  f.Add("linkXY", &TransformScaler::m_LinkXY);
}

void TransformScaler::Apply() {
  int W = eng::Screen::width(), H = eng::Screen::height();
  if (!enabled() || W <= 0 || H <= 0 || m_Size.x <= 0 || m_Size.y <= 0) return;
  int sx = static_cast<int>(m_Size.x), sy = static_cast<int>(m_Size.y);
  // For 750x1334 on 1125x2436, w is 616 and h is 1624: match 0 gives factors 1 and about 1.217,
  // match 1 about 0.821 and 1.
  int w = sy * W / H, h = sx * H / W;
  float fx = (static_cast<float>(sx) + m_Match * static_cast<float>(w - sx)) / static_cast<float>(sx);
  float fy = (static_cast<float>(sy) + (1 - m_Match) * static_cast<float>(h - sy)) / static_cast<float>(sy);
  if (m_LinkXY) fx = fy = std::max(fx, fy);
  // The factors multiply the current scale, so a second Apply compounds with the first.
  eng::Vector3 s = transform().localScale();
  transform().SetLocalScale({fx * s.x, fy * s.y, s.z});
}

}  // namespace Game::Framework
