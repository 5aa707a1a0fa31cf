/*
 * Runs the pet book as an accordion: one header per pet type and a single list that moves under
 * the open header. OnInit builds the headers, and m_Index says which is open. OnShow and
 * OnClassicClick both load that type's pets into the adapter, repaint the list and reposition it.
 */
#include "screens/pet/PetBookView.h"

#include "data/player/PetData.h"
#include "engine/ui/Button.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(PetBookView);
ENG_REGISTER_VIEW_BINDINGS(PetBookView, "Prefab/View/PetBookView", PetBookView::kBindings);

PetBookView::~PetBookView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate)); }

void PetBookView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener([this] { Hide(); });
  m_ListAdapter = std::make_unique<PetBookListAdapter>();
  m_List = std::make_unique<Framework::UIListView<PetBookItem>>();
  m_List->Init(BindNode("Content/ScrollView/Viewport/Content/PetList"));
  m_List->SetShowAll(true);
  m_List->SetListAdapter(m_ListAdapter.get());
  eng::Transform* header = BindNode("Content/ScrollView/Viewport/Content/Item");
  for (size_t i = 0; i < m_PetTypes.size(); ++i) {
    // The first type uses the prefab's own header; the others are clones, each put last so that
    // the headers stand in type order.
    eng::Transform* node = header;
    if (i > 0) {
      eng::GameObject* clone = eng::GameObject::Instantiate(header->gameObject(), header->parent());
      clone->SetName("Item" + std::to_string(i));
      clone->transform().SetAsLastSibling();
      node = &clone->transform();
    }
    auto item = std::make_unique<PetClassicItem>();
    item->Init(node);
    // Copied per pass, so each button keeps its own position in m_PetTypes.
    int index = static_cast<int>(i);
    if (eng::Button* b = item->btn()) b->onClick.AddListener([this, index] { OnClassicClick(index); });
    m_ClassicItems.push_back(std::move(item));
  }
}

void PetBookView::OnShow() {
  // Each opening starts at the first type, whatever was open before.
  m_Index = 0;
  PaintHeaders();
  UpdatePetList();
  m_List->transform()->SetSiblingIndex(m_Index + 1);
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, OnLanguageUpdate));
}

void PetBookView::OnHide() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate)); }

void PetBookView::OnLanguageUpdate() {
  // A language change leaves the open type and the adapter's data as they are; only the display is
  // renewed.
  PaintHeaders();
  m_List->Refresh();
}

void PetBookView::PaintHeaders() {
  PetData* data = PetData::instance();
  for (size_t i = 0; i < m_ClassicItems.size(); ++i)
    m_ClassicItems[i]->SetData(static_cast<int>(i) == m_Index, m_PetTypes[i], data->GetProgress(m_PetTypes[i]));
}

void PetBookView::UpdatePetList() {
  m_ListAdapter->SetData(PetData::instance()->GetPetConfigList(m_PetTypes[static_cast<size_t>(m_Index)]));
  m_List->Repaint();
}

void PetBookView::OnClassicClick(int index) {
  if (index < 0 || index >= static_cast<int>(m_PetTypes.size())) return;
  m_Index = index;
  UpdatePetList();
  // Headers up to the open one come first, so with index 2 the list takes sibling index 3, after
  // headers 0, 1 and 2. Tapping the open header again reloads its list and doesn't close it.
  m_List->transform()->SetSiblingIndex(index + 1);
  PaintHeaders();
}

}  // namespace Game
