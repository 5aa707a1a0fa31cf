/*
 * Builds the scene and data sides of a list test. MakeScrollList nests a stretched viewport and a
 * fixed-column grid under a ScrollRect root, with one item node as the cell template.
 * CountingAdapter wraps nodes in Cells and notes in each Cell the index last given to it, so a
 * test can compare what a cell shows with where it sits. Set count before the list asks for it.
 */
#pragma once
// A scroll view with a grid content and one item template, and a counting adapter.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIListElement.h"
#include "framework/ui/UIListView.h"

namespace fwtest {

struct Cell : Game::Framework::UIListElement {
  int shown = -1;
  void OnBind() override {}
};

struct CountingAdapter : Game::Framework::UIListAdapter<Cell> {
  int count = 0;
  int updates = 0;
  int GetElementCount() override { return count; }
  void OnElementRepaint(int, Cell&) override {}
  // A list at rest must leave updates unchanged, which is how the tests detect needless refills.
  void OnElementUpdate(int index, Cell& c) override {
    c.shown = index;
    ++updates;
  }
  std::unique_ptr<Cell> OnElementBind(eng::RectTransform* node) override {
    auto c = std::make_unique<Cell>();
    c->Init(node);
    return c;
  }
};

// With these defaults 100 elements fill 50 rows, so the content is 20 + 20 + 50 * 100 + 49 * 10 =
// 5530 high.
struct ListGeometry {
  float viewportHeight = 500;
  float cell = 100;
  float spacing = 10;
  int columns = 2;
  int top = 20, bottom = 20;
  bool centred = false;
};

// Builds the nodes; the caller steps a frame so that the list wakes and starts.
inline eng::GameObject* MakeScrollList(const ListGeometry& g) {
  auto* root = eng::GameObject::CreateWith<eng::RectTransform>("List");
  auto& rootRt = static_cast<eng::RectTransform&>(root->transform());
  rootRt.SetSizeDelta({600, g.viewportHeight});
  auto* scroll = root->AddComponent<eng::ScrollRect>();
  auto* viewport = eng::GameObject::CreateWith<eng::RectTransform>("Viewport", &root->transform());
  auto& vp = static_cast<eng::RectTransform&>(viewport->transform());
  vp.SetAnchors({0, 0}, {1, 1});
  // Corner anchors with a zero size delta make the viewport exactly as large as the root.
  vp.SetSizeDelta({0, 0});
  auto* content = eng::GameObject::CreateWith<eng::RectTransform>("Content", &viewport->transform());
  auto* grid = content->AddComponent<eng::GridLayoutGroup>();
  grid->cellSize = {g.cell, g.cell};
  grid->spacing = {g.spacing, g.spacing};
  grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = g.columns;
  grid->padding.top = g.top;
  grid->padding.bottom = g.bottom;
  if (g.centred) grid->childAlignment = eng::TextAnchor::UpperCenter;
  // The template stays a child of the content, so a count of cells by children must subtract one.
  auto* item = eng::GameObject::CreateWith<eng::RectTransform>("Item", &content->transform());
  static_cast<eng::RectTransform&>(item->transform()).SetSizeDelta({g.cell, g.cell});
  scroll->SetViewport(&vp);
  scroll->SetContent(static_cast<eng::RectTransform*>(&content->transform()));
  return root;
}

}  // namespace fwtest
