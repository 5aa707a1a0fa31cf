#pragma once
// The six quality rows of a species' book page (row index = quality); rows take no taps.
#include <memory>

#include "data/config/PetConfigItem.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/pet/PetBookDetailItem.h"

namespace Game {

class PetBookDetailListAdapter : public Framework::UIListAdapter<PetBookDetailItem> {
 public:
  static constexpr int kQualityCount = 6;

  void SetData(const cfg::PetConfigItem* row) { m_PetCfg = row; }
  int GetElementCount() override { return m_PetCfg ? kQualityCount : 0; }
  void OnElementUpdate(int, PetBookDetailItem& item) override {
    if (m_PetCfg) item.SetData(*m_PetCfg);
  }
  void OnElementRepaint(int, PetBookDetailItem&) override {}
  std::unique_ptr<PetBookDetailItem> OnElementBind(eng::RectTransform* node) override {
    auto item = std::make_unique<PetBookDetailItem>();
    item->Init(node);
    return item;
  }

 private:
  const cfg::PetConfigItem* m_PetCfg = nullptr;
};

}  // namespace Game
