/*
 * Runs the dialog of a won level: a score that counts up, stars that pop in one after another, an
 * optional new-record mark and the collected resources. Show copies the results from GameData,
 * resets what the last run left and starts two routines side by side, one for the score and one
 * for the stars. The buttons lock the dialog and call back without hiding it. Close stops the
 * routines, tweens and particles before hiding, so the dialog should be closed through it.
 */
#include "screens/level/WinView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/player/GameData.h"
#include "engine/core/Format.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/NumberUtil.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(WinView);
ENG_REGISTER_VIEW_BINDINGS(WinView, "Prefab/View/WinView", WinView::kBindings);

namespace {

void PlaySfx(const std::string& clip) {
  if (Framework::AudioManager::HasInstance()) Framework::AudioManager::instance()->PlaySfx(clip);
}

void SetAlpha(eng::Image* image, float a) {
  // The colour is read back first so that only its alpha changes.
  eng::Color c = image->color();
  c.a = a;
  image->SetColor(c);
}

}  // namespace

// ---- Star ----

void WinView::Star::Init(eng::Image* image, Framework::UIView* host) {
  m_image = eng::Handle<eng::Image>(image);
  // The star is not a view itself, so its routine runs on the host, which must outlive it.
  m_host = host;
  eng::Transform* particle = image ? image->gameObject().transform().Find("StarParticle") : nullptr;
  m_particle = eng::Handle<eng::Transform>(particle);
  if (particle) particle->gameObject().SetActive(false);
}

void WinView::Star::PlayParticle() {
  // Ends an earlier run first, so its timer cannot switch the new particle off too soon.
  StopParticle();
  if (!m_particle || !m_host) return;
  m_particlePlayRoutine = m_host->StartCoroutine(ParticleOnce());
}

void WinView::Star::StopParticle() {
  if (m_particlePlayRoutine && m_host) m_host->StopCoroutine(m_particlePlayRoutine);
  m_particlePlayRoutine = {};
  if (eng::Transform* p = m_particle.get()) p->gameObject().SetActive(false);
}

eng::Routine WinView::Star::ParticleOnce() {
  m_particle->gameObject().SetActive(true);
  // The 0.3 seconds on top let the effect finish before its node is switched off.
  co_await eng::WaitForSeconds{kStarParticleSeconds + 0.3f};
  // Fetched again after the wait, as the node may have been destroyed meanwhile.
  if (eng::Transform* p = m_particle.get()) p->gameObject().SetActive(false);
  m_particlePlayRoutine = {};
}

// ---- the dialog ----

void WinView::OnInit() {
  m_TextLife = Bind<eng::Text>("Content/Life/Text");
  m_SwitchBg = Bind<Framework::SwitchLayout>("Content");
  m_btnConfirm = Bind<eng::Button>("Content/BtnConfirm");
  m_btnClose = Bind<eng::Button>("Content/Close");
  m_btnConfirm->onClick.AddListener(ENG_METHOD(this, OnBtnConfirm));
  m_btnClose->onClick.AddListener(ENG_METHOD(this, OnBtnClose));
  m_textScore = Bind<eng::Text>("Content/Score/Text");
  for (int i = 0; i < 3; ++i) m_stars[i].Init(Bind<eng::Image>("Content/Stars/Stars" + std::to_string(i)), this);
  m_tfNewRecord = Bind<eng::Image>("Content/NewRecord");
  const auto& ids = GameData::instance()->GetGameResIds();
  if (eng::Transform* root = BindNode("Content/RewardRoot")) {
    // The shorter of nodes and ids decides, so UpdateRes can index the ids by item as long as that
    // list does not shrink.
    int n = std::min<int>(root->childCount(), static_cast<int>(ids.size()));
    m_ListGameRes.resize(n);
    for (int i = 0; i < n; ++i) {
      m_ListGameRes[i].Init(root->GetChild(i));
      m_ListGameRes[i].SetSprite(ids[i]);
    }
  }
}

void WinView::Show(eng::Action<> nextCallback, eng::Action<> closeCallback) {
  m_tfNewRecord->gameObject().SetActive(false);
  m_btnConfirm->gameObject().SetActive(true);
  GameData* data = GameData::instance();
  m_TextLife->SetText(eng::Format("+{0}", data->lifeGranted));
  const int stars = data->starCount();
  const bool newRecord = data->newRecord;
  const int score = data->score;
  // Three stars select layout 0, fewer select layout 1.
  m_SwitchBg->SetActiveIndex(stars < 3 ? 1 : 0);
  UIView::Show();
  Framework::UITween::ScaleIn(this);
  // The buttons are still locked if the last run was left through one of them.
  Lock(false);
  m_nextLevelCallback = std::move(nextCallback);
  m_closeCallback = std::move(closeCallback);
  m_scoreShowRoutine = StartCoroutine(ScoreShow(score));
  // StarShow only switches on the stars earned, so those of an earlier win have to be hidden here.
  for (auto& star : m_stars)
    if (star.image()) star.image()->gameObject().SetActive(false);
  m_starShowRoutine = StartCoroutine(StarShow(stars, newRecord));
  UpdateRes();
}

void WinView::UpdateRes() {
  GameData* data = GameData::instance();
  const auto& ids = data->GetGameResIds();
  // A test play from the editor collects but pays nothing: the dialog says what was paid.
  const bool paid = !data->isEditorModel;
  for (size_t i = 0; i < m_ListGameRes.size(); ++i) {
    m_ListGameRes[i].SetTextCount(paid ? data->GetGameRes(ids[i]) : 0, true);
    m_ListGameRes[i].SetTextAdd(paid ? data->GetGameResPlus(ids[i]) : 0);
  }
}

eng::Routine WinView::ScoreShow(int score) {
  // Each step is 4 percent of the score, so the count takes about 25 steps whatever its size: 1000
  // goes 40, 80 and on to 1000. A score of 0 skips the loop and leaves the text at 0.
  const float step = score * 0.02f * 2;
  m_textScore->SetText("0");
  float shown = 0;
  while (shown < score) {
    // Capped at the score, so rounding in the float steps cannot overshoot the final number.
    shown = std::min(shown + step, static_cast<float>(score));
    m_textScore->SetText(std::to_string(static_cast<int>(std::lround(shown))));
    co_await eng::WaitForSeconds{kScoreStepSeconds};
  }
  m_scoreShowRoutine = {};
}

void WinView::PopIn(eng::Image* image, eng::Ease ease, eng::Action<> landed) {
  eng::Transform& t = image->gameObject().transform();
  t.SetLocalScale({3, 3, 1});
  SetAlpha(image, 0.5f);
  // The image falls from three times its size to normal while its alpha goes from 0.5 to 1 in the
  // same time. The ease is set on the scale alone, and landed runs when the scale is done.
  eng::DOScale(t, {1, 1, 1}, kStarSeconds)->SetEase(ease)->OnComplete(std::move(landed));
  // The fade reaches the image through a handle: if the image is gone, the getter reports 1 and
  // the setter does nothing.
  eng::Handle<eng::Image> handle(image);
  eng::TweenTo<float>(
      eng::Handle<eng::Object>(image), [handle] { return handle ? handle->color().a : 1.0f; },
      [handle](const float& a) {
        if (handle) SetAlpha(handle.get(), a);
      },
      1.0f, kStarSeconds);
}

eng::Routine WinView::StarShow(int count, bool newRecord) {
  co_await eng::WaitFrames{1};
  // A count of 2 pops in stars 0 and 1, kStarInterval apart; counts above 3 stop at the third
  // star.
  for (int i = 0; i < count && i < 3; ++i) {
    eng::Image* image = m_stars[i].image();
    // A missing image is passed over without waiting, so the next star follows at once.
    if (!image) continue;
    image->gameObject().SetActive(true);
    // The index is captured by value, because the loop may have moved on by the time the star
    // lands.
    PopIn(image, eng::Ease::OutQuad, eng::Action<>([this, i] {
            PlaySfx("Audio/game/star_get");
            m_stars[i].PlayParticle();
          }));
    co_await eng::WaitForSeconds{kStarInterval};
  }
  // Reached after the last star's interval, so the record mark follows the stars; with no stars it
  // comes after the single frame above.
  if (newRecord) {
    m_tfNewRecord->gameObject().SetActive(true);
    PopIn(m_tfNewRecord, eng::Ease::InQuad, eng::Action<>([] { PlaySfx("Audio/game/combo2"); }));
  } else {
    m_tfNewRecord->gameObject().SetActive(false);
  }
  m_starShowRoutine = {};
}

void WinView::Lock(bool locked) {
  m_btnConfirm->SetInteractable(!locked);
  m_btnClose->SetInteractable(!locked);
}

// Both lead out of the level; a second tap before the dialog goes must not lead twice.
void WinView::OnBtnConfirm() {
  // Without a callback the tap is ignored and the buttons stay usable, since locking them would
  // leave no way out.
  if (!m_nextLevelCallback) return;
  Lock(true);
  m_nextLevelCallback();
}

void WinView::OnBtnClose() {
  if (!m_closeCallback) return;
  Lock(true);
  m_closeCallback();
}

void WinView::Close() {
  // Stopped so that neither routine goes on changing the text or popping in stars once the dialog
  // is closed.
  if (m_scoreShowRoutine) StopCoroutine(m_scoreShowRoutine);
  if (m_starShowRoutine) StopCoroutine(m_starShowRoutine);
  m_scoreShowRoutine = m_starShowRoutine = {};
  eng::Tweens::Kill(&m_tfNewRecord->gameObject());
  for (auto& star : m_stars) {
    if (star.image()) eng::Tweens::Kill(&star.image()->gameObject());
    // The particle has its own routine on this view, which the two stops above do not cover.
    star.StopParticle();
  }
  Hide();
}

void WinView::OnHide() {
  // Dropped on any hide, so a callback from one win cannot be run by a later tap.
  m_nextLevelCallback = nullptr;
  m_closeCallback = nullptr;
}

}  // namespace Game
