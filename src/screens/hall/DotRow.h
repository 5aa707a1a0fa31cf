#pragma once
// A row of dots, one per child of the row, each painted by a widget of type Dot: the part
// the plain and the three-state dot bars share.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/pool/TfObject.h"

namespace Game {

template <class Dot>
class DotRow : public Framework::TfObject {
 public:
  // Shows the first value dots; above the number of dots it logs and changes nothing.
  void SetMax(int value) {
    eng::Transform* root = transform();
    if (!root) return;
    if (value > root->childCount()) {
      eng::Log::Error("value out of range");
      return;
    }
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject().SetActive(i < value);
    Repaint();
  }
  // Dots below value on; above max it logs and lights them all.
  void SetValue(int value) {
    m_Value = value;
    if (value > m_Max) eng::Log::Error("value out of range");
    Repaint();
  }
  int value() const { return m_Value; }
  int max() const { return m_Max; }

 protected:
  void OnInit() override {
    m_TabList.clear();
    eng::Transform* root = transform();
    for (int i = 0; root && i < root->childCount(); ++i)
      m_TabList.emplace_back(root->GetChild(i)->gameObject().template GetComponent<Dot>());
    m_Value = 0;
    m_Max = static_cast<int>(m_TabList.size());
  }
  // Paints every dot for the current value; runs after each change of value or maximum.
  virtual void Repaint() = 0;

  std::vector<eng::Handle<Dot>> m_TabList;
  int m_Value = 0;
  int m_Max = 0;
};

}  // namespace Game
