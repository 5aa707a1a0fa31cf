#pragma once
// The hall's level button, in one of three faces: normal (opens the map; shows the lives a
// level costs), unlock (the chapter's price) and lock (the chapter is not reached yet).
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/hall/TipsBtn.h"

namespace Game {

class LevelBtn : public TipsBtn {
 public:
  enum class Face { Normal, Unlock, Lock };

  eng::Text* textEnergy() const { return m_TextEnergy.get(); }
  eng::Text* textUnlockCount() const { return m_TextUnlockCount.get(); }
  eng::Image* imageUnlockIcon() const { return m_ImageUnlockIcon.get(); }
  void SetFace(Face face);
  // The shown face; Normal when the template lacks the faces.
  Face face() const;

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Text> m_TextEnergy;
  eng::Handle<eng::Text> m_TextUnlockCount;
  eng::Handle<eng::Image> m_ImageUnlockIcon;
  eng::Handle<eng::GameObject> m_ObjLock;
  eng::Handle<eng::GameObject> m_ObjNormal;
  eng::Handle<eng::GameObject> m_ObjUnlock;
};

}  // namespace Game
