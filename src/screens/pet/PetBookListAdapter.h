#pragma once
// The pet book's species of one type; a tap opens an owned species' page.
#include <memory>
#include <vector>

#include "data/config/PetConfigItem.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/pet/PetBookItem.h"

namespace Game {

class PetBookListAdapter : public Framework::UIListAdapter<PetBookItem> {
 public:
  void SetData(std::vector<const cfg::PetConfigItem*> list) { m_Data = std::move(list); }
  int GetElementCount() override { return static_cast<int>(m_Data.size()); }
  void OnElementUpdate(int index, PetBookItem& item) override;
  void OnElementRepaint(int, PetBookItem&) override {}
  std::unique_ptr<PetBookItem> OnElementBind(eng::RectTransform* node) override;
  void OnItemClick(PetBookItem& item);

 private:
  std::vector<const cfg::PetConfigItem*> m_Data;
};

}  // namespace Game
