/*
 * Builds the palette buttons by cloning one hidden template button and moves a highlight to the
 * chosen entry. OnInit must find the template before LoadBubbles runs, otherwise no buttons are
 * made. An entry's position in the types list serves as its index for the callback, the highlight
 * list and Choose.
 */
#include "editor/ChooseView.h"

#include <string>

#include "board/BubbleFactory.h"
#include "board/ChainFactory.h"
#include "engine/ui/Button.h"

namespace Game {

void ChooseView::OnInit() {
  if (eng::Transform* t = transform()->Find("ListView/Content/BtnBubble")) {
    m_SourceBtn = &t->gameObject();
    t->gameObject().SetActive(false);
  }
}

void ChooseView::LoadBubbles(BubbleFactory& bubbleFactory, ChainFactory& chainFactory, std::span<const int> types) {
  eng::GameObject* source = m_SourceBtn.get();
  if (!source) return;
  eng::Transform* content = source->transform().parent();
  for (size_t i = 0; i < types.size(); ++i) {
    const int id = types[i];
    eng::GameObject* button = eng::GameObject::Instantiate(*source, content);
    button->SetName("Bubble_" + std::to_string(id));
    button->transform().SetLocalScale(source->transform().localScale());
    // The template was switched off in OnInit, so the copy is switched on explicitly.
    button->SetActive(true);
    eng::GameObject* select = nullptr;
    if (eng::Transform* s = button->transform().Find("Select")) {
      select = &s->gameObject();
      select->SetActive(false);
    }
    // Added even when there is no Select child, so that highlight positions keep matching button
    // indices.
    m_bubbleSelects.emplace_back(select);
    const int index = static_cast<int>(i);
    if (auto* b = button->GetComponent<eng::Button>()) b->onClick.AddListener([this, index] { Choose(index); });

    // The icon is a real piece, kept on the button for the life of the view.
    eng::Transform* piece = nullptr;
    if (id >= 1000) {
      if (Chain* chain = chainFactory.GenerateChain(id)) piece = chain->transform();
    } else if (BubblePtr bubble = bubbleFactory.MakeBoundBubble(id)) {
      piece = bubble->transform();
    }
    // A kind the factories return nothing for still keeps its button, only without an icon.
    if (!piece) continue;
    piece->SetParent(&button->transform(), false);
    piece->SetLocalPosition({0, 0, 0});
    const float scale = id == 27 ? 50.0f : 150.0f;
    piece->SetLocalScale({scale, scale, scale});
  }
  // Marks the starting entry, index 0 unless Choose ran earlier, without calling OnBubbleChoose.
  if (m_currentIndex < buttonCount())
    if (eng::GameObject* s = m_bubbleSelects[m_currentIndex].get()) s->SetActive(true);
}

void ChooseView::Choose(int index) {
  // The callback runs first, while currentIndex() still gives the previous entry.
  if (OnBubbleChoose) OnBubbleChoose(index);
  if (m_currentIndex < buttonCount())
    if (eng::GameObject* s = m_bubbleSelects[m_currentIndex].get()) s->SetActive(false);
  if (index >= 0 && index < buttonCount())
    if (eng::GameObject* s = m_bubbleSelects[index].get()) s->SetActive(true);
  m_currentIndex = index;
}

bool ChooseView::IsHighlighted(int index) const {
  if (index < 0 || index >= buttonCount()) return false;
  eng::GameObject* s = m_bubbleSelects[index].get();
  return s && s->activeSelf();
}

}  // namespace Game
