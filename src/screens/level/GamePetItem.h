#pragma once
// The in-level pet cell: the fight pet of the launcher bubble's colour, or empty.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"

namespace Game {

struct PetInfo;

class GamePetItem : public Framework::TfObject {
 public:
  void SetData(const PetInfo* petInfo);
  const PetInfo* petInfo() const { return m_PetInfo; }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::GameObject> m_ObjNormal;
  eng::Handle<eng::Text> m_TextLevel;
  eng::Handle<eng::Image> m_ImageIcon;
  eng::Handle<eng::Image> m_ImageQuality;
  const PetInfo* m_PetInfo = nullptr;
};

}  // namespace Game
