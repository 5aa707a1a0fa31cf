/*
 * Fills and animates the in-level head-up panel. OnInit resolves the nodes once and hides the goal
 * icons and particles; the setters write straight into those nodes, so they must run after it.
 * SetPassType picks the icon that LevelProcessCountChange later pulses, and DoShowInfo slides both
 * panels in after making them visible. The particle effects share PlayParticleForOnce, which
 * switches them off by timer, with OnHide as the earlier end.
 */
#include "screens/level/GameView.h"

#include <string>

#include "data/player/GameData.h"
#include "engine/motion/TransformTweens.h"
#include "framework/ui/ViewFactory.h"
#include "screens/level/MaskView.h"
#include "screens/level/MenuView.h"

namespace Game {

GAME_REGISTER_VIEW(GameView);
ENG_REGISTER_VIEW_BINDINGS(GameView, "Prefab/View/GameView", GameView::kBindings);

void GameView::StarItem::OnInit() {
  m_tab = eng::Handle<Framework::Tab>(transform() ? transform()->gameObject().GetComponent<Framework::Tab>() : nullptr);
}

void GameView::StarItem::SetActive(bool lit) {
  if (Framework::Tab* tab = m_tab.get()) tab->SetActive(lit);
}

bool GameView::StarItem::lit() const {
  Framework::Tab* tab = m_tab.get();
  return tab && tab->isOn();
}

GameView::GameView() = default;
GameView::~GameView() = default;

void GameView::OnInit() {
  dragonFlyEndRoot = BindNode("Content/DragonFlyEndPosition");
  starFlyEndRoot = BindNode("Content/StarFlyEndPosition");
  m_infoView = BindNode("InfoView");
  m_scoreProcess = BindNode("InfoView/ScoreProcess");
  m_dragonProcess = BindNode("InfoView/LevelProcess");
  m_textLevelProcessCount = Bind<eng::Text>("InfoView/LevelProcess/Count");
  m_textAllLevelProcessCount = Bind<eng::Text>("InfoView/LevelProcess/AllCount");
  m_TextLevel = Bind<eng::Text>("InfoView/LevelProcess/LevelRoot/Level");
  m_textScore = Bind<eng::Text>("InfoView/ScoreProcess/Score");
  m_imgStarProcess = Bind<eng::Slider>("InfoView/ScoreProcess/StarProcess/Process");
  m_starProcessRect = dynamic_cast<eng::RectTransform*>(&m_imgStarProcess->transform());
  for (int i = 0; i < 3; ++i) {
    std::string path = "InfoView/ScoreProcess/StarProcess/Star" + std::to_string(i);
    Bind<Framework::Tab>(path);
    m_stars[i].Init(BindNode(path));
  }
  m_dragonIcon = BindNode("InfoView/LevelProcess/ImageDragon");
  m_clearIcon = BindNode("InfoView/LevelProcess/ImageClear");
  m_bossIcon = BindNode("InfoView/LevelProcess/ImageBoss");
  // No goal icon shows until SetPassType turns one on.
  for (eng::Transform* icon : {m_dragonIcon, m_clearIcon, m_bossIcon})
    if (icon) icon->gameObject().SetActive(false);
  m_dragonParticle = BindNode("InfoView/LevelProcess/Particle");
  m_starParticle = BindNode("InfoView/ScoreProcess/StarProcess/StarParticle");
  for (eng::Transform* fx : {m_dragonParticle, m_starParticle})
    if (fx) fx->gameObject().SetActive(false);
}

MenuView* GameView::menuView() { return GetChildView<MenuView>("MenuView"); }
MaskView* GameView::maskView() { return GetChildView<MaskView>("MaskView"); }

// The level number is read again at each show, so a view shown for another level doesn't keep the
// old one.
void GameView::OnShow() { m_TextLevel->SetText(std::to_string(GameData::instance()->level)); }

void GameView::OnHide() {
  // A play-once effect cut short by the hide would otherwise stay lit over the next level.
  for (eng::Transform* fx : {m_dragonParticle, m_starParticle})
    if (fx) fx->gameObject().SetActive(false);
}

// Hides the icon chosen before, then shows the new one: 1 takes the clear icon, 2 the boss icon
// and any other value the dragon icon.
void GameView::SetPassType(int passType) {
  if (m_passIcon) m_passIcon->gameObject().SetActive(false);
  m_passIcon = passType == 1 ? m_clearIcon : passType == 2 ? m_bossIcon : m_dragonIcon;
  if (m_passIcon) m_passIcon->gameObject().SetActive(true);
}

void GameView::SetScore(int score, float starProcess, int starCount) {
  SetScore(score, starProcess);
  for (int i = 0; i < 3; ++i) m_stars[i].SetActive(i < starCount);
}

void GameView::SetScore(int score, float starProcess) {
  m_textScore->SetText(std::to_string(score));
  m_imgStarProcess->SetValue(starProcess);
}

void GameView::SetStarProcessPosition(float star1Process, float star2Process) {
  const float fractions[2] = {star1Process, star2Process};
  eng::Vector3 slider = m_starProcessRect->localPosition();
  float width = m_starProcessRect->rect().width;
  for (int k = 0; k < 2; ++k) {
    if (eng::Transform* marker = m_stars[k].transform())
      marker->SetLocalPosition({slider.x + width * (fractions[k] - 0.5f), -20.0f, slider.z});
  }
}

// Lights the first starCount stars and plays the effect on the newest one. While the particle node
// is bound, starCount has to be 1 to 3, because at(starCount - 1) throws outside the array.
void GameView::SetStarCount(int starCount) {
  if (m_starParticle) {
    m_starParticle->SetLocalPosition(m_stars.at(starCount - 1).transform()->localPosition());
    PlayParticleForOnce(m_starParticle);
  }
  for (int i = 0; i < 3; ++i) m_stars[i].SetActive(i < starCount);
}

void GameView::LevelProcessCountChange(int passType, int count) {
  m_textLevelProcessCount->SetText(std::to_string(count));
  // Pass type 1 changes the number only. Without an icon from SetPassType there is no pulse and no
  // particle either.
  if (passType == 1 || !m_passIcon) return;
  // End the previous pulse first, so that quick count changes don't leave two tweens working on
  // the same scale.
  if (m_passPulse) m_passPulse->Kill(true);
  m_passPulse = eng::DOPunchScale(*m_passIcon, {1.05f, 0.95f, 0}, 0.5f, 10, 1)->SetEase(eng::Ease::OutBack);
  if (m_dragonParticle) PlayParticleForOnce(m_dragonParticle);
}

void GameView::SetAllLevelProcessCount(int count) { m_textAllLevelProcessCount->SetText(std::to_string(count)); }
void GameView::SetSaveLevelProcessCount(int count) { m_textLevelProcessCount->SetText(std::to_string(count)); }

void GameView::ShowInfo() { m_infoView->gameObject().SetActive(true); }
void GameView::HideInfo() { m_infoView->gameObject().SetActive(false); }

void GameView::DoShowInfo() {
  ShowInfo();
  // The panels have their laid-out sizes only from the next frame.
  Post(eng::Action<>(ENG_METHOD(this, SlideInPanels)));
}

void GameView::SlideInPanels() {
  SlideIn(m_scoreProcess, -1);
  SlideIn(m_dragonProcess, 1);
}

void GameView::SlideIn(eng::RectTransform* panel, float dx) {
  if (!panel) return;
  // Finish a slide still running before reading the position. Otherwise a point halfway would
  // become the new resting place and the panel would drift with each call.
  eng::DOComplete(*panel);
  eng::Vector3 p = panel->localPosition();
  // Start dx panel widths away and return to p: at x 100 with width 300, a dx of -1 starts at
  // -200.
  panel->SetLocalPosition({p.x + dx * panel->rect().width, p.y, p.z});
  eng::DOLocalMove(*panel, p, 0.5f)->SetEase(eng::Ease::OutBack);
}

void GameView::PlayParticleForOnce(eng::Transform* effect) {
  if (!effect || !sceneObject() || !sceneObject()->activeInHierarchy()) return;
  eng::Handle<eng::Transform> fx(effect);
  // The handle is a parameter, not a capture: parameters are copied into the coroutine frame,
  // while captures would die with the temporary lambda at the first suspension.
  StartCoroutine([](eng::Handle<eng::Transform> fx) -> eng::Routine {
    if (!fx) co_return;
    // Off and on again restarts an effect that is still active.
    fx->gameObject().SetActive(false);
    fx->gameObject().SetActive(true);
    co_await eng::WaitForSeconds(kEffectSeconds);
    // Test the handle again, since the node may have been destroyed during the wait.
    if (fx) fx->gameObject().SetActive(false);
  }(fx));
}

}  // namespace Game
