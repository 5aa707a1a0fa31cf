#pragma once
// Plays the hatching: the egg cracks and the pet, or the piece of a species already owned,
// appears. The pet list learns of the change once: when the animation ends, or when the
// view is closed before that.
#include "engine/anim/Animator.h"
#include "engine/templates/ViewBindings.h"
#include "framework/adapter/AnimationEventAdapter.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIView.h"
#include "screens/pet/PetBornInfo.h"

namespace Game {

class PetBornResultView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/EgeRoot/Icon", eng::BindingKind::Component, "Image"},
      {"Content/PetRoot/Image", eng::BindingKind::Component, "Image"},
      {"BtnEmpty", eng::BindingKind::Component, "Button"},
  };

  void OnPlayEnd();
  const PetBornInfo& info() const { return m_PetBornInfo; }
  eng::Animator* animator() const { return m_Anim; }
  eng::Image* imagePet() const { return m_ImagePet.image(); }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void PostChange();
  void PlaySound();

  PetBornInfo m_PetBornInfo;
  bool m_ChangePosted = true;
  eng::Animator* m_Anim = nullptr;
  Framework::AnimationEventAdapter* m_AnimEvent = nullptr;
  Framework::SpriteSlot m_ImageEge, m_ImagePet;
};

}  // namespace Game
