/*
 * Runs the update manager against the fixture's own server, from version comparison to content
 * that survives failed downloads. A test sets the local version, the remote manifest and the
 * published files, then Check starts the manager and steps frames until the recorder has seen a
 * closing report. If the versions allow it, a check goes straight on to the catalogue and
 * downloads what is new, so one call can end in a finished update. Codes are compared as numbers:
 * 5 closes a finished update and 6 a failed one, while 11 announces a bigger version or opens the
 * closing 11, 11, 5.
 */
#include "framework/core/HotUpdateManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/assets/RemoteCatalogue.h"
#include "engine/web/WebClient.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Engine.h"
#include "framework/core/HotUpdateHandler.h"
#include "framework/support/ContentFixture.h"
#include "TestPaths.h"

using namespace Game::Framework;
namespace fs = std::filesystem;

namespace {

// A copy of one event together with the frame in which it arrived, which lets a test measure the
// spacing between reports.
struct Report {
  AssetEvent code;
  float progress;
  std::string message;
  int frame;
  int current, total;
};

class Recorder : public IAssetsManagerListener {
 public:
  void OnUpdateCallback(const AssetEventData& e) override {
    reports.push_back({e.eventType, e.progress, e.message, static_cast<int>(eng::Time::frameCount()),
                       e.currentFileCount, e.totalFileCount});
  }
  std::vector<int> Codes() const {
    std::vector<int> out;
    for (auto& r : reports) out.push_back(static_cast<int>(r.code));
    return out;
  }
  // Tells whether the last report closes a run. Progress does not, and an 11 does when it stands
  // alone; after other reports it opens the closing 11, 11, 5 and more is to come. The decision
  // depends on the number of reports, so the list must be cleared before another run is awaited.
  bool Ended() const {
    if (reports.empty()) return false;
    switch (reports.back().code) {
      case AssetEvent::UpdateProgression: return false;
      case AssetEvent::BiggerVersionFound:  // the end of a check, or the first of 11, 11, 5
        return reports.size() == 1;
      default: return true;
    }
  }
  std::vector<Report> reports;
};

class HotUpdateManagerTest : public fwtest::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The game's own copy of the file, which a downloaded one has to take precedence over.
    Packaged("ConfigData/item.json", "{\"id\": 1}");
  }
  // Attaches the recorder on each call. A test that starts with instance() alone would have nobody
  // listening.
  HotUpdateManager* Manager() {
    auto* m = HotUpdateManager::instance();
    m->SetListener(&recorder);
    return m;
  }
  void Check() {
    Manager()->CheckHotUpdate();
    // A fatal assertion leaves just this helper, not the calling test, so callers still check the
    // recorded codes themselves.
    ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }));
    Step(3);  // nothing may follow an end
  }
  Recorder recorder;
};

TEST(CompareVersion, PartsCompareAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"1.2.0", "1.2.0", 0},  {"1.3.0", "1.2.9", 1}, {"1.2.9", "1.3.0", -1},
      {"1.10.0", "1.9.0", 1}, {"1.2", "1.2.0", -1},  // B has more parts
      {"1.2.0", "1.2", 0},                           // A's extra parts compare with 0
      {"1.2.1", "1.2", 1},    {"2", "10", -1},
  };
  for (const auto& c : cases) {
    // The size of the result carries no meaning, so it is reduced to -1, 0 or 1. "1.10.0" against
    // "1.9.0" gives 1 because 10 > 9, whereas a text comparison would say the opposite.
    int r = HotUpdateManager::CompareVersion(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
  // Rejected forms: nothing at all, an empty part in the middle or at the end, letters, a sign,
  // and a trailing space. Each throws instead of being read as some number.
  for (const char* bad : {"", "1..2", "1.x", "v1.2", "1.2.", "-1.0", "1.2 "})
    EXPECT_THROW(HotUpdateManager::CompareVersion(bad, "1.0"), std::invalid_argument) << '"' << bad << '"';
}

struct CheckCase {
  const char* what;
  const char* local;  // nullptr: no packaged manifest at all; "": one that is not JSON
  fwtest::Answer remote;
  std::vector<int> codes;
  // Whether the check went on past the manifests and requested catalog.json.
  bool catalogueAsked;
};

// The address is a filler. Test parameters are built before a fixture has its server, so the test
// body puts the real address in.
std::string RemoteJson(const std::string& version) {
  return nlohmann::json{{"packageUrl", "http://127.0.0.1:1"}, {"version", version}}.dump();
}

class VersionCheckTest : public HotUpdateManagerTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(VersionCheckTest, ReportsTheCodeOfEachOutcome) {
  const auto& c = GetParam();
  // A copy of the process-wide search roots. One case narrows them, and they are put back before
  // the expectations so later tests find the game's files again.
  auto roots = eng::AssetPaths::roots();
  // The null test must come first, since the next branch dereferences the pointer to look for an
  // empty string.
  if (!c.local) eng::AssetPaths::roots() = {m_packaged.str()};  // not even the game's own
  else if (!*c.local) Packaged("version.manifest", "garbage");
  else SetLocalVersion(c.local);
  auto remote = c.remote;
  // The remote manifest's address is not used for the catalogue: it stays on this server.
  auto json = nlohmann::json::parse(remote.body, nullptr, false);
  // Parsing with exceptions off turns "<html>" into a discarded value, which is not an object, so
  // broken bodies reach the manager unchanged.
  if (json.is_object() && json.contains("packageUrl")) {
    json["packageUrl"] = m_server.Url("");
    remote.body = json.dump();
  }
  SetRemoteManifest(remote);
  // Publishes a catalogue without files, so a check that gets this far finds nothing to download
  // and ends with 3.
  Publish({});
  Check();
  eng::AssetPaths::roots() = roots;
  EXPECT_EQ(recorder.Codes(), c.codes);
  EXPECT_EQ(Hits("Linux/catalog.json") > 0, c.catalogueAsked);
  EXPECT_FALSE(HotUpdateManager::instance()->checking());
  EXPECT_FALSE(HotUpdateManager::instance()->updating());
}

// An answer lists body, status, stall and drop, in that order. With local 1.2.0, remote 1.3.0 goes
// on to the catalogue and ends with 3, while 2.0.0 stops at 11 before the catalogue is requested.
// An older remote also ends with 3, but without that request.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, VersionCheckTest,
    ::testing::Values(CheckCase{"equal versions still look for content", "1.2.0", {RemoteJson("1.2.0")}, {3}, true},
                      CheckCase{"newer remote minor", "1.2.0", {RemoteJson("1.3.0")}, {3}, true},
                      CheckCase{
                          "newer remote major needs a new installation", "1.2.0", {RemoteJson("2.0.0")}, {11}, false},
                      CheckCase{"older remote", "1.3.0", {RemoteJson("1.2.9")}, {3}, false},
                      CheckCase{"numbers, not text", "1.10.0", {RemoteJson("1.9.0")}, {3}, false},
                      CheckCase{"malformed remote version", "1.2.0", {RemoteJson("1.x.0")}, {2}, false},
                      CheckCase{"remote not JSON", "1.2.0", {"<html>"}, {2}, false},
                      CheckCase{"remote without version", "1.2.0", {"{\"packageUrl\": \"x\"}"}, {2}, false},
                      CheckCase{"remote missing", "1.2.0", {"gone", 404}, {1}, false},
                      CheckCase{"remote dropped", "1.2.0", {std::string(3000, ' '), 200, false, true}, {1}, false},
                      CheckCase{"no local manifest", nullptr, {RemoteJson("1.2.0")}, {0}, false},
                      CheckCase{"unreadable local manifest", "", {RemoteJson("1.2.0")}, {0}, false}),
    [](const auto& info) {
      // GoogleTest accepts letters, digits and underscores in these names, so "older remote"
      // becomes "older_remote". The cast is needed because isalnum is undefined for negative
      // values.
      std::string n = info.param.what;
      for (auto& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(HotUpdateManagerTest, AFailedManifestDownloadKeepsTheSavedCopy) {
  SetLocalVersion("1.0.0");
  SetRemoteVersion("1.0.0");
  Publish({});
  Check();
  std::string saved = (fs::path(PathUtility::GetPersistentPath()) / "version.manifest").string();
  // Taken after a successful check has saved the remote manifest. The comparison at the end covers
  // the whole content, so a truncated or deleted file would fail it too.
  auto before = eng::AssetPaths::ReadFile(saved);
  ASSERT_TRUE(before);
  recorder.reports.clear();
  SetRemoteManifest({"down", 500});
  Check();
  EXPECT_EQ(recorder.Codes(), std::vector<int>{1});
  EXPECT_EQ(eng::AssetPaths::ReadFile(saved), before);
}

TEST_F(HotUpdateManagerTest, ASecondCheckWhileOneRunsIsRefused) {
  SetLocalVersion("1.0.0");
  // The stall keeps the request open, so the first check is still running when the second is asked
  // for.
  SetRemoteManifest({"", 200, true});
  Manager()->CheckHotUpdate();
  Step(5);
  EXPECT_TRUE(HotUpdateManager::instance()->checking());
  HotUpdateManager::instance()->CheckHotUpdate();
  EXPECT_EQ(log.Count("check already running"), 1);
  Step(5);
  m_server.Stop();  // the stalled answer ends with a dropped connection
  ASSERT_TRUE(StepUntil([&] { return recorder.Ended(); }));
  EXPECT_EQ(recorder.Codes(), std::vector<int>{1}) << "one check, one report";
}

TEST_F(HotUpdateManagerTest, AManagerGoneBeforeItsDownloadEndsHearsNothing) {
  SetLocalVersion("1.0.0");
  SetRemoteManifest({"", 200, true});
  HotUpdateHandler presenter;
  presenter.OnLoad();
  // Takes the presenter's place as listener, so a report from the destroyed manager would land in
  // the recorder.
  HotUpdateManager::instance()->SetListener(&recorder);
  Step(5);
  eng::Destroy(HotUpdateManager::instance()->gameObject());
  Step();
  EXPECT_FALSE(HotUpdateManager::HasInstance());
  // Lets the stalled answer finish after its manager is gone; the wait below gives a late
  // completion its chance to do harm.
  m_server.Release();
  ASSERT_TRUE(StepUntil([&] { return eng::WebClient::Instance().activeCount() == 0; }));
  Step(5);
  EXPECT_TRUE(recorder.reports.empty());
  // The presenter was bound to the manager that no longer exists. Its calls must not bring a new
  // singleton to life.
  presenter.CheckUpdate();  // its manager is gone: nothing to do, nothing made
  presenter.Retry();
  EXPECT_FALSE(HotUpdateManager::HasInstance());
  EXPECT_EQ(presenter.GetLocalVersion(), "");
}

TEST_F(HotUpdateManagerTest, UpdateReportsProgressOnceASecondThenFinishes) {
  SetLocalVersion("1.0.0");
  SetRemoteVersion("1.1.0");
  std::string item(60000, 'i');
  // The first answer is large and set up to arrive slowly, so that several progress reports fit
  // into the download.
  Publish({{"ConfigData/item.json", {item, 200, false, false, 60}}, {"LevelData/extra.xml", {"<level/>"}}});
  Check();

  auto codes = recorder.Codes();
  // At least two progress reports plus the three closing ones.
  ASSERT_GE(codes.size(), 5u);
  std::vector<int> tail(codes.end() - 3, codes.end());
  EXPECT_EQ(tail, (std::vector<int>{11, 11, 5}));
  std::vector<Report> progress(recorder.reports.begin(), recorder.reports.end() - 3);
  ASSERT_GE(progress.size(), 2u) << "the download spans several seconds of frames";
  for (size_t i = 0; i < progress.size(); ++i) {
    EXPECT_EQ(progress[i].code, AssetEvent::UpdateProgression);
    EXPECT_GE(progress[i].progress, 0.0f);
    // Progress stays strictly below 1 while files are coming in; the value 1 is kept for the
    // closing reports checked further down.
    EXPECT_LT(progress[i].progress, 1.0f);
    EXPECT_EQ(progress[i].total, 2);
    if (i > 0) {
      // One frame of tolerance, because a one-second interval need not end exactly on a frame
      // boundary.
      EXPECT_NEAR(progress[i].frame - progress[i - 1].frame, 60, 1) << "once a second at 60 frames a second";
      EXPECT_GE(progress[i].progress, progress[i - 1].progress);
    }
  }
  for (auto it = recorder.reports.end() - 3; it != recorder.reports.end(); ++it) {
    EXPECT_EQ(it->progress, 1.0f);
    EXPECT_EQ(it->current, 2);
  }
  // Drops what is already in memory, so the load below has to choose between the packaged and the
  // downloaded file again.
  eng::AssetCatalogue::UnloadAll();
  auto text = eng::AssetCatalogue::Load<std::string>("ConfigData/item");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, item) << "the downloaded copy wins";

  // A restart finds nothing more to fetch, and the presenter shows the player so.
  ResetApp();
  struct View : IHotUpdateView {
    void SetShown(Widget, bool) override {}
    void SetText(Widget w, const std::string& t) override {
      if (w == Widget::info) info = t;
    }
    void SetValue(Widget, float) override {}
    std::string info;
  } view;
  HotUpdateHandler presenter;
  presenter.SetHotUpdateView(&view);
  presenter.OnLoad();
  ASSERT_TRUE(StepUntil([&] { return view.info == "已经是最新版本"; }));
  // A single request over both runs: the restarted game recognised its downloaded copy and did not
  // fetch it again.
  EXPECT_EQ(Hits("Linux/ConfigData/item.json"), 1);
}

TEST_F(HotUpdateManagerTest, AFailedContentDownloadIsAFailureWithItsReason) {
  SetLocalVersion("1.0.0");
  SetRemoteVersion("1.0.0");
  Publish({{"ConfigData/item.json", {"{\"id\": 2}"}}});
  // Replaces the file's answer after publishing, so the catalogue still lists the file while its
  // download gets status 500.
  Set("Linux/ConfigData/item.json", {"nope", 500});
  Check();
  auto codes = recorder.Codes();
  ASSERT_EQ(codes.back(), 6);
  // Stops before the last entry, which is the failure itself. What comes earlier may be progress
  // reports (7) and nothing else.
  for (size_t i = 0; i + 1 < codes.size(); ++i) EXPECT_EQ(codes[i], 7) << "no 11, 11, 5 after a failure";
  EXPECT_NE(recorder.reports.back().message.find("500"), std::string::npos) << recorder.reports.back().message;
  EXPECT_FALSE(HotUpdateManager::instance()->updating());

  // The same update again, now that the server is well.
  recorder.reports.clear();
  Set("Linux/ConfigData/item.json", {"{\"id\": 2}"});
  // Starts the update directly, without another check, so it works from the manifest fetched by
  // the failed run.
  HotUpdateManager::instance()->HotUpdate();
  ASSERT_TRUE(
      StepUntil([&] { return recorder.Ended() && recorder.reports.back().code == AssetEvent::UpdateFinished; }));
  EXPECT_EQ(recorder.Codes().back(), 5);
}

TEST_F(HotUpdateManagerTest, UpdateWithoutARemoteManifestFails) {
  // No check has run, so there is no remote manifest to work from. The failure is reported within
  // the call, without stepping a frame.
  Manager()->HotUpdate();
  ASSERT_EQ(recorder.Codes(), std::vector<int>{6});
  EXPECT_EQ(recorder.reports[0].message, "更新文件清单下载失败");
}

TEST_F(HotUpdateManagerTest, TheRemotePathUsesThePlatformSetting) {
  EXPECT_EQ(PathUtility::GetAssetPlatformRoot(), "Linux");
  PathUtility::SetAssetPlatformRoot("Android");
  SetLocalVersion("1.0.0");
  // A jump to 3.0.0 ends the check at 11, so nothing but the manifest has to exist under this
  // platform's folder.
  Set("Android/version.manifest", {RemoteJson("3.0.0")});
  Check();
  // The platform setting belongs to the whole process and must not leak into later tests.
  PathUtility::SetAssetPlatformRoot("");
  EXPECT_EQ(recorder.Codes(), std::vector<int>{11});
  EXPECT_EQ(Hits("Android/version.manifest"), 1);
}

// Content updates that must keep what the player has: limits short enough for a test.
class ContentSafetyTest : public HotUpdateManagerTest {
 protected:
  void SetUp() override {
    HotUpdateManagerTest::SetUp();
    auto settings = std::make_shared<AppSettings>();
    // Below 100 bytes a second for one second a download is given up, and after five seconds in
    // any case. Without such short limits the stalled case would hold up the suite.
    settings->contentLowSpeedBytes = 100;
    settings->contentLowSpeedSeconds = 1;
    settings->contentTimeoutSeconds = 5;
    Engine::s_AppSettings = settings;
    SetLocalVersion("1.0.0");
    // Equal versions still look for content, so publishing other files is enough to trigger an
    // update.
    SetRemoteVersion("1.0.0");
  }
  void TearDown() override {
    // Static state: the short limits must be gone before another test uses the engine's settings.
    Engine::s_AppSettings.reset();
    HotUpdateManagerTest::TearDown();
  }
  std::string Text(const std::string& address) {
    eng::AssetCatalogue::UnloadAll();
    auto t = eng::AssetCatalogue::Load<std::string>(address);
    return t ? *t : "<none>";
  }
  // Runs a check and update to its end; the last code.
  int Update() {
    // Earlier reports would confuse Ended(), so the list starts empty. A result of -1 means that
    // no report came.
    recorder.reports.clear();
    Check();
    return recorder.reports.empty() ? -1 : static_cast<int>(recorder.reports.back().code);
  }
  // Three files whose contents carry the tag, for example "b2" for b.json with tag 2, so files of
  // different versions can be told apart.
  std::map<std::string, fwtest::Answer> Version(const std::string& tag) {
    return {{"ConfigData/a.json", {"a" + tag}}, {"ConfigData/b.json", {"b" + tag}}, {"ConfigData/c.json", {"c" + tag}}};
  }
  // Looks at all three files, so a mixture such as a2, b1, c1 fails.
  void ExpectVersion(const std::string& tag) {
    for (const char* f : {"a", "b", "c"}) EXPECT_EQ(Text(std::string("ConfigData/") + f), f + tag) << f;
  }
};

struct FailCase {
  const char* what;
  // What the server sends for b.json while a.json and c.json of the new version are served
  // properly.
  fwtest::Answer second;
  friend void PrintTo(const FailCase& c, std::ostream* os) { *os << c.what; }
};

class SecondFileFailsTest : public ContentSafetyTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(SecondFileFailsTest, KeepsThePreviousVersionWholeAndOfflineStartUsesIt) {
  Publish(Version("1"));
  ASSERT_EQ(Update(), 5);
  ExpectVersion("1");

  Publish(Version("2"));
  // Replaced after publishing, so the catalogue still describes "b2". A body such as "b tampered"
  // arrives with a good status and has to be caught by its digest.
  Set("Linux/ConfigData/b.json", GetParam().second);
  auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Update(), 6) << GetParam().what;
  // Real time, not frames: the five-second limit set by the fixture must end even the stalled
  // download.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "fails within its limits";
  ExpectVersion("1");
  EXPECT_FALSE(fs::exists(fs::path(PathUtility::GetPersistentPath()) / "staging")) << "no half version left";

  // A restart without a network still has the last good version, verified again.
  m_server.Stop();
  ResetApp();
  // Clears the process-wide overrides, so the downloaded version has to be found and checked from
  // disk again, as in a newly started game.
  eng::AssetPaths::ClearOverrides();
  // The code is 1 because the manifest cannot be fetched, yet the version stored earlier must be
  // served all the same.
  EXPECT_EQ(Update(), 1);
  ExpectVersion("1");
}

INSTANTIATE_TEST_SUITE_P(Failures, SecondFileFailsTest,
                         ::testing::Values(FailCase{"bad_digest", {"b tampered"}}, FailCase{"missing", {"gone", 404}},
                                           FailCase{"server_error", {"down", 500}},
                                           FailCase{"dropped", {std::string(3000, 'b'), 200, false, true}},
                                           FailCase{"stalled", {"", 200, true}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ContentSafetyTest, ADownloadedCopyIsVerifiedAgainAtStart) {
  Publish(Version("1"));
  ASSERT_EQ(Update(), 5);
  // A catalogue object built from the manager's own settings is used here just to learn where the
  // active version lies on disk.
  auto dir = fs::path(eng::RemoteCatalogue(HotUpdateManager::CatalogueSettings({})).ActiveVersionDir());
  // Changes the file behind the game's back, after the download was verified and put in place.
  fwtest::WriteFile(dir / "ConfigData/a.json", "a evil");
  m_server.Stop();
  ResetApp();
  eng::AssetPaths::ClearOverrides();
  EXPECT_EQ(Update(), 1);
  EXPECT_EQ(Text("ConfigData/a"), "<none>") << "no packaged copy: the altered file is not used";
  // The refusal concerns the altered file alone; its untouched neighbour from the same version
  // stays usable.
  EXPECT_EQ(Text("ConfigData/b"), "b1");
}

TEST_F(ContentSafetyTest, ADownloadedSettingsFileCannotChangeTheKeys) {
  // Read before anything is downloaded, so it holds the packaged keys to compare with later.
  auto packaged = AppSettings::Load();
  ASSERT_TRUE(packaged);
  ASSERT_FALSE(packaged->gameAssemblyKey.empty());
  std::string attacker(64, 'a');
  std::string downloaded =
      nlohmann::json{{"adRewarded", "changed"}, {"contentPublicKey", attacker}, {"gameAssemblyKey", attacker}}.dump();
  Publish({{"Config/AppSettings.json", {downloaded}}});
  ASSERT_EQ(Update(), 5);
  // Makes sure that the downloaded file is really in force; otherwise the packaged one would
  // satisfy the key checks below by itself.
  ASSERT_EQ(eng::AssetPaths::Resolve(AppSettings::kAddress, {".json"}).value_or(""),
            eng::RemoteCatalogue(HotUpdateManager::CatalogueSettings({})).FilePath("Config/AppSettings.json"))
      << "the downloaded copy is the one in use";

  AppSettings::RegisterLoader();
  eng::AssetCatalogue::UnloadAll();
  // Settings can be loaded through their own function or through the catalogue's registered
  // loader. Both routes must keep the packaged keys while accepting the changed advert id.
  std::vector<std::shared_ptr<AppSettings>> loads{AppSettings::Load(),
                                                  eng::AssetCatalogue::Load<AppSettings>(AppSettings::kAddress)};
  for (const auto& s : loads) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s->adRewarded, "changed") << "other settings may change";
    EXPECT_EQ(s->gameAssemblyKey, packaged->gameAssemblyKey);
    EXPECT_EQ(s->contentPublicKey, packaged->contentPublicKey);
  }
}

TEST_F(ContentSafetyTest, ThePublishingToolSignsAFolderTheUpdateApplies) {
  // The real settings' key and the development key that matches it.
  Engine::s_AppSettings = AppSettings::Load();
  HotUpdateManager::s_CataloguePublicKey.clear();
  test::TempDir content, published;
  fwtest::WriteFile(content.path() / "ConfigData/item.json", "{\"id\": 7}");
  fwtest::WriteFile(content.path() / "LevelData/extra.xml", "<level/>");
  // After the two options come the signing key, the content folder and the output folder, in that
  // order. The shell discards the tool's normal output, so the exit status alone decides.
  std::string command = std::string(BUBBLES_PUBLISH_CONTENT) + " --version 1.0.1 --package-url " + m_server.Url("") +
                        " " + BUBBLES_SOURCE_DIR + "/tools/keys/content-signing-dev.pem " + content.str() + " " +
                        published.str() + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // Serves each generated file under its path relative to the output folder; generic_string gives
  // forward slashes, as a URL needs.
  for (const auto& f : fs::recursive_directory_iterator(published.path()))
    if (f.is_regular_file())
      Set("Linux/" + f.path().lexically_relative(published.path()).generic_string(),
          {*eng::AssetPaths::ReadFile(f.path().string())});

  ASSERT_EQ(Update(), 5) << (recorder.reports.empty() ? "" : recorder.reports.back().message);
  EXPECT_EQ(Text("ConfigData/item"), "{\"id\": 7}");
  EXPECT_EQ(Text("LevelData/extra"), "<level/>");

  // A folder signed with another key is refused by the same settings.
  fwtest::SigningKey other;
  auto index = *eng::AssetPaths::ReadFile((published.path() / "catalog.json").string());
  // The index itself is unchanged and the signature is well formed, so the refusal comes from the
  // key that signed it.
  Set("Linux/catalog.sig", {other.SignHex(index)});
  EXPECT_EQ(Update(), 6);
}

}  // namespace

namespace {

TEST(Manifest, ThePackagedManifestReads) {
  // Reads the file straight from the source tree, so the test needs neither a fixture nor search
  // roots.
  auto text = eng::AssetPaths::ReadFile(std::string(BUBBLES_SOURCE_DIR) + "/assets/version.manifest");
  ASSERT_TRUE(text);
  std::string error;
  auto m = Manifest::Parse(*text, &error);
  ASSERT_TRUE(m) << error;
  EXPECT_FALSE(m->packageUrl.ends_with("/"));
}

}  // namespace
