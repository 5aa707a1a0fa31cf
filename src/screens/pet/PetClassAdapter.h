#pragma once
// The class filter dialog's list: the classes in their fixed order and the marked one. A
// tap on another class marks it and posts the change; a tap on the marked one does nothing.
#include <memory>
#include <vector>

#include "framework/ui/UIListAdapter.h"
#include "screens/pet/PetClassItem.h"

namespace Game {

class PetClassAdapter : public Framework::UIListAdapter<PetClassItem> {
 public:
  void SetData(std::vector<int> list) { m_Data = std::move(list); }
  void SetSelectIndex(int index) { m_SelectIndex = index; }
  int selectIndex() const { return m_SelectIndex; }

  int GetElementCount() override { return static_cast<int>(m_Data.size()); }
  void OnElementUpdate(int index, PetClassItem& item) override;
  void OnElementRepaint(int, PetClassItem&) override {}
  std::unique_ptr<PetClassItem> OnElementBind(eng::RectTransform* node) override;
  void OnItemToggle(PetClassItem& item);

 private:
  std::vector<int> m_Data;
  int m_SelectIndex = 0;
};

}  // namespace Game
