/*
 * Shows the reward of the current online row and keeps its countdown running until it can be
 * claimed. UpdateInfo picks the row, fills in the reward and starts UpdateTime, which rewrites the
 * time, slider and button on each pass and leaves its loop once CheckOnline agrees. A click on the
 * get button claims and calls UpdateInfo again, so the view moves to whichever row is then
 * current, or hides when there is none.
 */
#include "screens/panels/OnlineView.h"

#include "data/config/RedDotType.h"
#include "data/player/OnlineData.h"
#include "data/system/OnlineSystem.h"
#include "data/system/RedDotSystem.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "screens/panels/ItemIcon.h"

namespace Game {

GAME_REGISTER_VIEW(OnlineView);
ENG_REGISTER_VIEW_BINDINGS(OnlineView, "Prefab/View/OnlineView", OnlineView::kBindings);

namespace {
constexpr float kStep = 0.1f;
// Negative time shows as 00:00:00; 3725 seconds show as 01:02:05.
std::string Clock(int64_t seconds) {
  return eng::DateTime(seconds > 0 ? seconds * eng::TimeSpan::kTicksPerSecond : 0).ToString("HH:mm:ss");
}
// A missing row counts as 0 seconds, so progress starts from zero when there is no previous row.
int64_t WholeSeconds(const cfg::OnlineConfigItem* row) {
  return row ? static_cast<int64_t>(OnlineData::RequiredSeconds(*row)) : 0;
}
}  // namespace

void OnlineView::OnInit() {
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  m_BtnGet = Bind<eng::Button>("Content/BtnGet");
  m_BtnGet->onClick.AddListener(ENG_METHOD(this, OnGetClick));
  m_TextState = Bind<eng::Text>("Content/BtnGet/TextLimit");
  m_SliderTime = Bind<eng::Slider>("Content/Slider");
  m_TextTime = Bind<eng::Text>("Content/TextTime");
  m_TextAllTime = Bind<eng::Text>("Content/TextAllTime");
  m_TextReward = Bind<eng::Text>("Content/TextCount");
  m_ImageReward = Bind<eng::Image>("Content/IconCoin");
  m_Icon.Bind(m_ImageReward.get());
}

void OnlineView::OnShow() {
  Framework::UITween::ScaleIn(this);
  UpdateInfo();
}

void OnlineView::OnHide() { StopUpdate(); }

void OnlineView::StopUpdate() {
  if (m_UpdateRoutine) StopCoroutine(m_UpdateRoutine);
  m_UpdateRoutine = {};
}

// Tells whether the get button is showing, not whether the view is.
bool OnlineView::getShown() const { return m_BtnGet && m_BtnGet->gameObject().activeSelf(); }

float OnlineView::Progress(float onlineSeconds, float previous, float threshold) {
  float span = threshold - previous;
  // Guards the division below. With thresholds 300 and 900, 450 seconds online give 150 / 600 =
  // 0.25.
  if (span <= 0) return 1.0f;
  float p = (onlineSeconds - previous) / span;
  return p < 0 ? 0.0f : p > 1 ? 1.0f : p;
}

void OnlineView::UpdateInfo() {
  // The old loop read its thresholds when it started, so it must end before another row is shown.
  StopUpdate();
  OnlineData* data = OnlineData::instance();
  data->CountTime();
  const cfg::OnlineConfigItem* cur = data->GetCurrentCfg();
  if (!cur) {
    Hide();
    return;
  }
  m_TextReward->SetText(std::to_string(cur->RewardCount()));
  ItemIcon::Load(m_Icon, cur->Reward());
  m_UpdateRoutine = StartCoroutine(UpdateTime());
}

eng::Routine OnlineView::UpdateTime() {
  OnlineData* data = OnlineData::instance();
  const int64_t currentOnlineTime = WholeSeconds(data->GetCurrentCfg());
  const int64_t previous = WholeSeconds(data->GetPreCfg());
  m_TextAllTime->SetText(eng::Format(Framework::I18n::GetValue("30005"), Clock(currentOnlineTime)));
  while (true) {
    data->CountTime();
    float online = data->onlineTime.value();
    // The cast drops the fraction: 300 needed and 120.4 played leave 179.6, shown as 00:02:59.
    m_TextTime->SetText(Clock(static_cast<int64_t>(static_cast<float>(currentOnlineTime) - online)));
    m_SliderTime->SetValueWithoutNotify(
        Progress(online, static_cast<float>(previous), static_cast<float>(currentOnlineTime)));
    // The same due test as the claim and the red dot, so the button never offers a refused claim.
    if (OnlineSystem::instance()->CheckOnline()) {
      RedDotSystem::instance()->CheckChange(cfg::RedDotType::Online);
      m_TextState->SetText(Framework::I18n::GetValue("领 取"));
      m_BtnGet->gameObject().SetActive(true);
      break;
    }
    m_TextState->SetText(Framework::I18n::GetValue("时间未到"));
    m_BtnGet->gameObject().SetActive(false);
    co_await eng::WaitForSeconds{kStep};
  }
  m_UpdateRoutine = {};
}

void OnlineView::OnGetClick() {
  // The claim comes before the refresh, because UpdateInfo asks for the current row afresh.
  OnlineSystem::instance()->ReceiveReward(m_ImageReward->transform().position());
  UpdateInfo();
}

}  // namespace Game
