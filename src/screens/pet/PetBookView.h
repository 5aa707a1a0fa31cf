#pragma once
// The pet book: five headers, one per pet type, with the open type's species listed
// directly under its header inside the book's scroll view.
#include <array>
#include <memory>
#include <vector>

#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/pet/PetBookItem.h"
#include "screens/pet/PetBookListAdapter.h"
#include "screens/pet/PetClassicItem.h"

namespace Game {

class PetBookView : public Framework::UIView {
 public:
  // The language handler is static: a view destroyed while shown must not leave it behind.
  ~PetBookView() override;

  static constexpr eng::Binding kBindings[] = {
      {"Content/ScrollView/Viewport/Content/Item", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView/Viewport/Content/PetList", eng::BindingKind::Component, "ScrollRect"},
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
  };

  void UpdatePetList();
  void OnClassicClick(int index);

  int openIndex() const { return m_Index; }
  const std::vector<std::unique_ptr<PetClassicItem>>& headers() const { return m_ClassicItems; }
  Framework::UIListView<PetBookItem>& list() { return *m_List; }
  PetBookListAdapter& adapter() { return *m_ListAdapter; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void PaintHeaders();
  void OnLanguageUpdate();

  const std::array<int, 5> m_PetTypes{1, 2, 3, 4, 5};
  std::vector<std::unique_ptr<PetClassicItem>> m_ClassicItems;
  int m_Index = 0;
  std::unique_ptr<Framework::UIListView<PetBookItem>> m_List;
  std::unique_ptr<PetBookListAdapter> m_ListAdapter;
};

}  // namespace Game
