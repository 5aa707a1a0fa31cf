#pragma once
// A bare editor board on a 750-unit container with its marker template, the factories
// loaded from the real bubble and chain templates, and a chain editor whose state texts are
// recorded.
#include <memory>
#include <string>
#include <vector>

#include "editor/ChainEditor.h"
#include "editor/EditBoard.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace editor_test {

struct EditorFixture {
  eng::App app;
  eng::RectTransform* container = nullptr;
  std::unique_ptr<Game::EditBoard> board;
  std::vector<std::string> states;
  std::unique_ptr<Game::ChainEditor> chains;

  EditorFixture() {
    eng::GameObject* root = eng::GameObject::CreateWith<eng::RectTransform>("BubbleContainer");
    container = static_cast<eng::RectTransform*>(&root->transform());
    container->SetPivot({0.5f, 1});
    container->SetSizeDelta({750, 400});
    eng::GameObject* empty = eng::GameObject::CreateWith<eng::RectTransform>("Empty", container);
    empty->SetActive(false);
    board = std::make_unique<Game::EditBoard>(container);
    board->bubbleFactory().InitFactoryBubblesNow();
    board->chainFactory().InitFactoryChainsNow();
    chains = std::make_unique<Game::ChainEditor>(*board, [this](const std::string& key) { states.push_back(key); });
  }

  // Fills the cells with a plain blue bubble.
  void Fill(std::initializer_list<std::pair<int, int>> cells, int type = 1) {
    for (auto [r, c] : cells) board->PlaceBubble(r, c, type);
  }
  int Kind(int r, int c) const {
    Game::Bubble* b = board->GetBubble(r, c);
    return b ? b->m_bubbleType : 0;
  }
  int ChainKind(int r, int c) const {
    Game::Chain* ch = board->GetChain(r, c);
    return ch ? ch->m_chainType : 0;
  }
  int ChainCount() const {
    int n = 0;
    for (int r = 0; r < Game::EditBoard::RowCount; ++r)
      for (int c = 0; c < Game::EditBoard::ColCount; ++c) n += board->GetChain(r, c) ? 1 : 0;
    return n;
  }
};

}  // namespace editor_test
