/*
 * Draws one chapter page: the progress bar at once, the star map when its template has loaded.
 * Fill and Release both drop the old star and raise the generation, so the latest call decides
 * what the page shows.
 */
#include "screens/hall/StarMapItem.h"

#include "data/player/MapData.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/templates/TemplateDocument.h"
#include "engine/templates/Templates.h"

namespace Game {

void StarMapItem::OnInit() {
  eng::Transform* root = transform();
  eng::Transform* bar = root ? root->Find("Progress/Image") : nullptr;
  m_ImageProgress = eng::Handle<eng::Image>(bar ? bar->gameObject().GetComponent<eng::Image>() : nullptr);
}

void StarMapItem::DropStar() {
  if (m_ObjStar) eng::Destroy(m_ObjStar.get());
  // Cleared so that a second drop has nothing to destroy.
  m_ObjStar = {};
}

void StarMapItem::Fill(int chapterIndex) {
  DropStar();
  // Raised before the range check, so even an index without a chapter cancels a load under way.
  int generation = ++*m_Generation;
  auto& chapters = MapData::instance()->GetAllMapInfos();
  if (chapterIndex < 0 || chapterIndex >= static_cast<int>(chapters.size())) return;
  const MapInfo& c = chapters[static_cast<size_t>(chapterIndex)];
  if (eng::Image* bar = imageProgress()) {
    bar->gameObject().SetActive(true);
    bar->SetFillAmount(c.GetProgress());
  }
  if (auto* progress = transform() ? transform()->Find("Progress") : nullptr) progress->gameObject().SetActive(true);
  bool reached = MapData::instance()->IsMapUnlock(c);
  // The item alone owns the counter, so a failed lock in the callback means the item is gone and
  // its members must not be touched.
  std::weak_ptr<int> alive = m_Generation;
  eng::Handle<eng::Transform> parent(transform());
  eng::AssetCatalogue::LoadAsync<eng::TemplateDocument>(
      eng::Format("Prefab/LevelStarMap/Star{0}", c.id),
      [this, alive, generation, parent, reached](std::shared_ptr<eng::TemplateDocument> doc) {
        auto gen = alive.lock();
        // If page 3 is filled while page 2 still loads, the first callback holds generation 1,
        // finds 2 and returns.
        if (!gen || *gen != generation || !parent || !doc) return;
        eng::GameObject* star = eng::Templates::Instantiate(*doc, parent.get());
        star->transform().SetSiblingIndex(0);
        m_ObjStar = eng::Handle<eng::GameObject>(star);
        // The tint uses the unlock state read when Fill ran; a later unlock shows after the next
        // fill.
        if (eng::Transform* image = star->transform().Find("Root/Image"))
          if (auto* img = image->gameObject().GetComponent<eng::Image>())
            img->SetColor(reached ? kReached : kNotReached);
      });
}

void StarMapItem::Release() {
  ++*m_Generation;
  if (auto* progress = transform() ? transform()->Find("Progress") : nullptr) progress->gameObject().SetActive(false);
  DropStar();
}

}  // namespace Game
