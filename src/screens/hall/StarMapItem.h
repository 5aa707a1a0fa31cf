#pragma once
// One chapter page of the hall's pager: the chapter's star-map object (loaded by address,
// first child of the page) and its exploration bar.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "screens/hall/PageItem.h"

namespace Game {

class StarMapItem : public PageItem {
 public:
  eng::Image* imageProgress() const { return m_ImageProgress.get(); }
  eng::GameObject* objStar() const { return m_ObjStar.get(); }

  // Shows chapter page i: destroys the earlier star-map object and loads this one's.
  void Fill(int chapterIndex);
  void Release();

  static constexpr eng::Color kReached{1, 1, 1, 1};
  static constexpr eng::Color kNotReached{0, 0, 0, 1};

 protected:
  void OnInit() override;

 private:
  void DropStar();

  eng::Handle<eng::Image> m_ImageProgress;
  eng::Handle<eng::GameObject> m_ObjStar;
  // Bumped by every fill and release, so a load that arrives for an earlier page is dropped.
  std::shared_ptr<int> m_Generation = std::make_shared<int>(0);
};

}  // namespace Game
