#pragma once
// The pet list's data: the instance ids of the pets and eggs of the current class, each
// resolved through the pet data when its cell paints or is tapped. In choosing mode a tap
// puts the pet into the fight slot of its type.
#include <memory>
#include <vector>

#include "data/player/PetInfo.h"
#include "engine/core/Delegate.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/pet/PetItem.h"

namespace Game {

class PetListAdapter : public Framework::UIListAdapter<PetItem> {
 public:
  // Taking the fight-slot index, after a pet entered it.
  eng::Action<int> OnFightItemChange;

  void SetData(const std::vector<PetInfo*>& list);
  void EnableChoose(bool enable) { m_EnableChoose = enable; }
  bool chooseEnabled() const { return m_EnableChoose; }
  const std::vector<int>& data() const { return m_Data; }

  int GetElementCount() override { return static_cast<int>(m_Data.size()); }
  void OnElementUpdate(int index, PetItem& item) override;
  void OnElementRepaint(int, PetItem&) override {}
  std::unique_ptr<PetItem> OnElementBind(eng::RectTransform* node) override;

  void OnItemClick(PetItem& item);
  void OnPetChoose(PetItem& item);

 private:
  std::vector<int> m_Data;
  bool m_EnableChoose = false;
};

}  // namespace Game
