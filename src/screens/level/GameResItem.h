#pragma once
// One in-level resource cell: icon, count and the pets' "+" bonus. The win screen uses it
// too, with the signed count.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"

namespace Game {

class GameResItem : public Framework::TfObject {
 public:
  void SetSprite(int id);
  void SetTextCount(int value, bool addTag);
  void SetTextAdd(int value);
  eng::Text* textCount() const { return m_TextCount.get(); }
  eng::Text* textAdd() const { return m_TextAdd.get(); }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Text> m_TextAdd;
  eng::Handle<eng::Text> m_TextCount;
  eng::Handle<eng::Image> m_ImageIcon;
};

}  // namespace Game
