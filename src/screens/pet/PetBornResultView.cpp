/*
 * Plays the hatching result and announces the pet change once per showing. OnShow copies the
 * result from the bundle, loads the two pictures, starts the clip and schedules the sound. The
 * clip's "end" event and OnHide both lead to PostChange, where m_ChangePosted lets only the first
 * through.
 */
#include "screens/pet/PetBornResultView.h"

#include <any>

#include "data/player/PetData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/event/EventManager.h"
#include "framework/event/PetInfoChangeEvent.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/UISound.h"
#include "screens/pet/PetRows.h"

namespace Game {

GAME_REGISTER_VIEW(PetBornResultView);
ENG_REGISTER_VIEW_BINDINGS(PetBornResultView, "Prefab/View/PetBornResultView", PetBornResultView::kBindings);

void PetBornResultView::OnInit() {
  m_ImageEge.Bind(Bind<eng::Image>("Content/EgeRoot/Icon"));
  m_ImagePet.Bind(Bind<eng::Image>("Content/PetRoot/Image"));
  Bind<eng::Button>("BtnEmpty")->onClick.AddListener([this] { Hide(); });
  m_Anim = sceneObject()->GetComponent<eng::Animator>();
  m_AnimEvent = sceneObject()->GetOrAddComponent<Framework::AnimationEventAdapter>();
  m_AnimEvent->Add("end", ENG_METHOD(this, OnPlayEnd));
}

void PetBornResultView::OnShow() {
  const PetBornInfo* info = bundle ? std::any_cast<PetBornInfo>(&bundle->objectValue) : nullptr;
  // A missing bundle or another stored type gives a default result, whose ids are all 0.
  m_PetBornInfo = info ? *info : PetBornInfo{};
  // Rearms the announcement for this showing. The flag starts as true, so a hide before the first
  // show posts nothing.
  m_ChangePosted = false;
  if (const cfg::ItemConfigItem* egg = PetRows::Item(m_PetBornInfo.egeId)) m_ImageEge.Load(egg->Icon());
  // A hatched pet is found by instance id and its picture by baseId; a piece has petId 0 and takes
  // its icon from the item table.
  if (m_PetBornInfo.petId != 0) {
    const PetInfo* pet = PetData::instance()->GetPetById(m_PetBornInfo.petId);
    if (const cfg::PetConfigItem* row = pet ? PetRows::Pet(pet->baseId) : nullptr) m_ImagePet.Load(row->FullIcon());
  } else if (const cfg::ItemConfigItem* piece = PetRows::Item(m_PetBornInfo.itemId)) {
    m_ImagePet.Load(piece->Icon());
  }
  if (m_Anim) {
    m_Anim->SetEnabled(true);
    m_Anim->Play("PetBorn");
  }
  PostDelay(ENG_METHOD(this, PlaySound), 0.2f);
}

void PetBornResultView::OnHide() {
  if (m_Anim) m_Anim->SetEnabled(false);
  // Covers closing before the clip ends; after a finished clip this call does nothing.
  PostChange();
}

void PetBornResultView::OnPlayEnd() { PostChange(); }

void PetBornResultView::PostChange() {
  if (m_ChangePosted) return;
  m_ChangePosted = true;
  Framework::EventManager::instance()->Post(Event::PetInfoChangeEvent{});
}

void PetBornResultView::PlaySound() { UISound::Play("Audio/upgrade"); }

}  // namespace Game
