#pragma once
// The class filter dialog over the pet screen: the ten classes with the current one
// marked; choosing another posts the change and the dialog stays open until closed.
#include <memory>
#include <vector>

#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/pet/PetClassAdapter.h"
#include "screens/pet/PetClassItem.h"

namespace Game {

class PetClassView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView", eng::BindingKind::Component, "ScrollRect"},
  };

  PetClassView();
  PetClassAdapter& adapter() { return *m_ListAdapter; }
  Framework::UIListView<PetClassItem>& list() { return *m_List; }
  const std::vector<int>& classes() const { return m_Classes; }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  std::vector<int> m_Classes;
  std::unique_ptr<Framework::UIListView<PetClassItem>> m_List;
  std::unique_ptr<PetClassAdapter> m_ListAdapter;
};

}  // namespace Game
