/*
 * Drives the update presenter from both ends. Events enter through UpdateCallback, either directly
 * from a test or from the manager, and come out as texts, values and visibility on a view and as
 * calls on a listener. OnLoad makes the presenter the manager's listener and starts a check;
 * OnUnload detaches it again. Most tests use fakes that store the last state, one group runs
 * against the fixture's server, and the final test binds real panel widgets.
 */
#include "framework/core/HotUpdateHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "framework/core/HotUpdateManager.h"
#include "framework/support/ContentFixture.h"

using namespace Game::Framework;
using W = IHotUpdateView::Widget;

namespace {

// Stores the last value set for each widget, so tests see the final state and not the steps that
// led to it.
class FakeView : public IHotUpdateView {
 public:
  void SetShown(Widget w, bool s) override { shown[w] = s; }
  void SetText(Widget w, const std::string& t) override { texts[w] = t; }
  void SetValue(Widget w, float v) override { values[w] = v; }
  // A widget that was never set counts as hidden.
  bool Shown(Widget w) const { return shown.count(w) && shown.at(w); }
  std::map<Widget, bool> shown;
  std::map<Widget, std::string> texts;
  std::map<Widget, float> values;
};

class FakeLogin : public IHotUpdateListener {
 public:
  void OnVersionUpToDate() override { ++upToDate; }
  void OnVersionUpdateFinish() override { ++finished; }
  int upToDate = 0, finished = 0;
};

// Leaves the file counts at their defaults; tests about progress fill them in afterwards.
AssetEventData Event(AssetEvent code, float progress = 0, const std::string& message = {}) {
  AssetEventData e;
  e.eventType = code;
  e.progress = progress;
  e.message = message;
  return e;
}

class HotUpdateHandlerTest : public fwtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    presenter.SetHotUpdateView(&view);
    presenter.SetHotUpdateListener(&login);
  }
  // The presenter is given pointers to the view and the listener, so they are declared before it
  // and destroyed after it.
  FakeView view;
  FakeLogin login;
  HotUpdateHandler presenter;
};

TEST_F(HotUpdateHandlerTest, EachCodeShowsItsTextAndButtons) {
  struct Case {
    AssetEvent code;
    const char* info;
    // The exact set of visible widgets: one that the presenter touched but that is not listed here
    // must have been hidden.
    std::set<W> shownAfter;
    int upToDate, finished;
  };
  const Case cases[] = {
      {AssetEvent::ErrorNoLocalManifest, "没有本地更新文件, 跳过更新", {}, 0, 0},
      {AssetEvent::ErrorDownloadManifest, "下载更新文件失败.", {W::btnCheck}, 0, 0},
      {AssetEvent::ErrorParseManifest, "下载更新文件失败.", {W::btnCheck}, 0, 0},
      {AssetEvent::AlreadyUpToDate, "已经是最新版本", {}, 1, 0},
      {AssetEvent::UpdateFinished, "更新完成,请重新启动。 ", {}, 0, 1},
      {AssetEvent::UpdateFailed, "更新失败, no space", {W::btnRetry}, 0, 0},
      {AssetEvent::ErrorUpdating, "资源更新错误: ", {}, 0, 0},
      {AssetEvent::ErrorDecompress, "", {}, 0, 0},
      {AssetEvent::BiggerVersionFound, "发现新版本，请下载新版本", {W::btnDownload}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(AssetEventName(c.code));
    // Fresh objects for each case, so a text or button left by the previous code cannot make this
    // one pass.
    FakeView v;
    FakeLogin l;
    HotUpdateHandler p;
    p.SetHotUpdateView(&v);
    p.SetHotUpdateListener(&l);
    // Each case carries the same message, yet it appears in the expected text of UpdateFailed
    // alone; the other codes must leave it out.
    p.UpdateCallback(Event(c.code, 0, "no space"));
    // Indexing creates an empty text for a widget that was never set, so the "" expected for
    // ErrorDecompress also holds when no text was written.
    EXPECT_EQ(v.texts[W::info], c.info);
    for (auto& [w, s] : v.shown) EXPECT_EQ(s, c.shownAfter.count(w) == 1) << static_cast<int>(w);
    for (W w : c.shownAfter) EXPECT_TRUE(v.Shown(w));
    EXPECT_EQ(l.upToDate, c.upToDate);
    EXPECT_EQ(l.finished, c.finished);
  }
}

TEST_F(HotUpdateHandlerTest, ProgressShowsTheBarAndRealFileCounts) {
  auto e = Event(AssetEvent::UpdateProgression, 0.4f);
  e.currentFileCount = 2;
  e.totalFileCount = 5;
  presenter.UpdateCallback(e);
  EXPECT_EQ(view.texts[W::info], "正在下载更新文件");
  EXPECT_TRUE(view.Shown(W::fileProgress));
  EXPECT_FLOAT_EQ(view.values[W::fileProgress], 0.4f);
  EXPECT_EQ(view.texts[W::labelFile], "2 / 5");
}

TEST_F(HotUpdateHandlerTest, RetryIsOfferedOnlyAfterAFailure) {
  presenter.OnLoad();  // binds the manager and starts a check that finds no local manifest
  // The check started above ends without a failure that can be retried, so this call must leave
  // the presenter idle.
  presenter.Retry();
  EXPECT_FALSE(presenter.updating()) << "no failure yet, nothing to retry";
  presenter.UpdateCallback(Event(AssetEvent::UpdateFailed, 0, "HTTP status 500"));
  EXPECT_TRUE(presenter.canRetry());
  EXPECT_TRUE(view.Shown(W::btnRetry));
  log.lines.clear();
  // Retry makes the presenter the manager's listener and starts an update. That update fails
  // inside the call, which is why the results are read without stepping a frame.
  presenter.Retry();
  EXPECT_EQ(HotUpdateManager::instance()->m_listener, &presenter);
  // Without a remote manifest the manager fails again at once, and retry is offered again.
  EXPECT_EQ(view.texts[W::info], "更新失败, 更新文件清单下载失败");
  EXPECT_TRUE(presenter.canRetry());
  EXPECT_FALSE(presenter.updating());
}

TEST_F(HotUpdateHandlerTest, ANewInstallationLeavesThePlayerAWayOn) {
  int storeOpened = 0;
  // The hook runs when the player chooses to download; the presenter itself just forwards the
  // request.
  presenter.onDownload = [&] { ++storeOpened; };
  presenter.UpdateCallback(Event(AssetEvent::BiggerVersionFound));
  ASSERT_TRUE(view.Shown(W::btnDownload));
  presenter.Download();
  EXPECT_EQ(storeOpened, 1);
  // An update's closing 11, 11, 5 must not leave the download button up.
  presenter.UpdateCallback(Event(AssetEvent::UpdateCache, 1));
  presenter.UpdateCallback(Event(AssetEvent::UpdateFinished, 1));
  EXPECT_FALSE(view.Shown(W::btnDownload));

  HotUpdateHandler bare;
  bare.Download();  // no hook, no view, no listener: nothing happens and nothing breaks
  bare.UpdateCallback(Event(AssetEvent::UpdateFinished, 1));
  bare.UpdateCallback(Event(AssetEvent::AlreadyUpToDate, 1));
}

TEST_F(HotUpdateHandlerTest, UnloadStopsTheReports) {
  presenter.OnLoad();
  auto* manager = HotUpdateManager::instance();
  EXPECT_EQ(manager->m_listener, &presenter);
  EXPECT_EQ(view.texts[W::info], "开始检查更新文件");
  EXPECT_FALSE(view.Shown(W::fileProgress));
  presenter.OnUnload();
  EXPECT_EQ(manager->m_listener, nullptr);
  // Ten frames give the running check time to end. Had its report still arrived, the text would
  // have changed.
  Step(10);
  EXPECT_EQ(view.texts[W::info], "开始检查更新文件") << "the check's end no longer reaches the panel";
}

class HotUpdateHandlerServerTest : public fwtest::ContentFixture {};

TEST_F(HotUpdateHandlerServerTest, CheckingWhileUpdatingOnlySaysSo) {
  SetLocalVersion("1.0.0");
  SetRemoteVersion("2.0.0");
  // The third value of the answer makes the file stall, which holds the update open for the calls
  // below. The jump from 1.0.0 to 2.0.0 is what brings up the download button first.
  Publish({{"ConfigData/item.json", {"{}", 200, true}}});
  FakeView view;
  HotUpdateHandler presenter;
  presenter.SetHotUpdateView(&view);
  presenter.OnLoad();
  ASSERT_TRUE(StepUntil([&] { return view.Shown(W::btnDownload); }));
  presenter.HotUpdate();  // the content of this version still updates; its file stalls
  EXPECT_TRUE(presenter.updating());
  EXPECT_FALSE(view.Shown(W::btnUpdate));
  Step(5);
  // During an update this changes the text and nothing more. The second HotUpdate below is refused
  // as well, with a log line.
  presenter.CheckUpdate();
  EXPECT_EQ(view.texts[W::info], "正在检查更新文件...");
  presenter.HotUpdate();
  EXPECT_EQ(log.Count("asset null or updating"), 1);
  // Detaches the presenter from the manager before it and the view, both local, go out of scope.
  presenter.OnUnload();
}

}  // namespace

#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"  // Slider.h needs it complete
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/HotUpdateViewWidgets.h"

namespace {

TEST_F(HotUpdateHandlerTest, ThePanelsWidgetsFollowTheReports) {
  // The retry button starts inactive, so finding it active later proves that the failure report
  // switched it on.
  auto doc = eng::Templates::Parse(R"(<Node name="Panel" anchors="stretch">
      <Node name="Info" size="600,60"><Text/></Node>
      <Node name="Files" size="200,60"><Text/></Node>
      <Node name="FileBar" size="600,30"><Slider/></Node>
      <Node name="BtnRetry" size="100,60" active="false"/>
    </Node>)",
                                   "inline");
  auto* panel = eng::Templates::Instantiate(*doc);
  // Dereferences the result of the search, so a path must exist in the template above.
  auto find = [&](const char* path) { return &panel->transform().Find(path)->gameObject(); };
  HotUpdateViewWidgets widgets;
  widgets.info = find("Info")->GetComponent<eng::Text>();
  widgets.labelFile = find("Files")->GetComponent<eng::Text>();
  widgets.fileProgress = find("FileBar")->GetComponent<eng::Slider>();
  // Just one button is bound. Reports that concern the others must skip them, as the last call of
  // this test shows.
  widgets.buttons[W::btnRetry] = find("BtnRetry");
  HotUpdateHandler p;
  p.SetHotUpdateView(&widgets);
  auto e = Event(AssetEvent::UpdateProgression, 0.5f);
  e.currentFileCount = 1;
  e.totalFileCount = 3;
  p.UpdateCallback(e);
  EXPECT_EQ(widgets.info->text(), "正在下载更新文件");
  EXPECT_EQ(widgets.labelFile->text(), "1 / 3");
  EXPECT_FLOAT_EQ(widgets.fileProgress->value(), 0.5f);
  p.UpdateCallback(Event(AssetEvent::UpdateFailed, 0, "disk full"));
  EXPECT_TRUE(find("BtnRetry")->activeSelf());
  EXPECT_EQ(widgets.info->text(), "更新失败, disk full");
  p.UpdateCallback(Event(AssetEvent::BiggerVersionFound));  // no download button bound: skipped
}

}  // namespace
