/*
 * Tests for loading packaged assets by address, for the request object that runs a finishing
 * function after its load, and for the paths and files of downloaded content. The fixture packages
 * two small text assets, and asynchronous results are observed by stepping frames until they
 * settle. The later tests write into the fixture's data folder and check which copy is chosen,
 * what a clear removes and how a file is hashed.
 */
#include "framework/core/ResManager.h"

#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "framework/core/AsyncRequest.h"
#include "framework/core/CoroutineManager.h"
#include "framework/support/ContentFixture.h"

using namespace Game::Framework;

namespace {

class ResManagerTest : public fwtest::ContentFixture {
 protected:
  // The assets are addressed without their extension, as "Config/a". No Config/b exists, which
  // gives the batch test its failing address.
  void SetUp() override {
    ContentFixture::SetUp();
    Packaged("Config/a.json", "A");
    Packaged("Config/c.json", "C");
  }
  bool Settle() {
    return StepUntil([] { return eng::AssetCatalogue::pendingCount() == 0; });
  }
};

TEST_F(ResManagerTest, BatchLoadsKeepOneSlotPerAddressAndNameTheFailedOne) {
  std::vector<std::string> each;
  // The callback runs once per address, with null for the failed one, hence the "-". The results
  // keep the order of the addresses: "A", null, "C". One failure makes the whole batch
  // unsuccessful, yet it still reaches IsDone.
  auto batch = ResManager::instance()->LoadAssetsAsync<std::string>(
      {"Config/a", "Config/b", "Config/c"}, [&](std::shared_ptr<std::string> s) { each.push_back(s ? *s : "-"); });
  ASSERT_TRUE(StepUntil([&] { return batch->IsDone(); }));
  auto results = batch->results();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(*results[0], "A");
  EXPECT_EQ(results[1], nullptr);
  EXPECT_EQ(*results[2], "C");
  EXPECT_EQ(each.size(), 3u);
  EXPECT_TRUE(log.Contains("Config/b"));
  EXPECT_FALSE(batch->succeeded());
  ResManager::instance()->Release(std::static_pointer_cast<eng::AssetHandle>(batch));
}

TEST_F(ResManagerTest, LoadsWithAndWithoutCallbacks) {
  EXPECT_EQ(*ResManager::instance()->Load<std::string>("Config/a"), "A");
  EXPECT_EQ(ResManager::instance()->Load<std::string>("Config/none"), nullptr);
  // An empty std::function throws when called, so this load passes only if the callback is tested
  // before use.
  ResManager::instance()->LoadAsync<std::string>("Config/c", std::function<void(std::shared_ptr<std::string>)>());
  std::shared_ptr<std::string> got;
  ResManager::instance()->LoadAsync<std::string>("Config/c", [&](std::shared_ptr<std::string> s) { got = s; });
  EXPECT_EQ(got, nullptr) << "never in the frame it starts";
  ASSERT_TRUE(Settle());
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(*got, "C");
}

TEST_F(ResManagerTest, AsyncRequestFinishesOnceAfterItsLoad) {
  auto request = std::make_shared<AsyncRequest<std::string>>();
  request->handle = ResManager::instance()->LoadAsync<std::string>("Config/a");
  request->bundle.stringValue = "!";
  int calls = 0;
  // Runs when the load has finished and its return value becomes Result: "A" from the asset plus
  // "!" from the bundle gives "A!".
  request->Event = [&](Bundle& b, const std::shared_ptr<eng::AssetHandle>& h) {
    ++calls;
    auto typed = std::static_pointer_cast<eng::AssetRequest<std::string>>(h);
    return *typed->result() + b.stringValue;
  };
  bool resumed = false;
  // The request and the flag are parameters, not captures, because a coroutine frame copies its
  // parameters while captures stay in the lambda object.
  auto waiter = [](std::shared_ptr<AsyncRequest<std::string>> r, bool* flag) -> eng::Routine {
    co_await r->Wait();
    *flag = true;
  };
  CoroutineManager::instance()->StartCoroutine(waiter(request, &resumed));
  bool sawLoadedButNotDone = false;
  ASSERT_TRUE(StepUntil([&] {
    // The condition is evaluated between frames, so it can catch the state in which the asset is
    // loaded but the finishing function has not yet run.
    if (request->PercentComplete() == 1.0f && !request->IsDone()) sawLoadedButNotDone = true;
    return resumed;
  }));
  EXPECT_TRUE(sawLoadedButNotDone);
  EXPECT_EQ(request->Result, "A!");
  // Further frames must not run the finishing function a second time.
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(request->MoveNext());
  request->ReleaseHandle();

  auto bare = std::make_shared<AsyncRequest<std::string>>();
  EXPECT_FALSE(bare->MoveNext()) << "without a finishing function it is done at the first advance";
  EXPECT_EQ(bare->Result, "");
}

TEST_F(ResManagerTest, PathsOfTheContentUpdate) {
  using P = PathUtility;
  EXPECT_EQ(P::GetPersistentPath(), m_data.str() + "/content");
  EXPECT_EQ(P::GetPersistentVersionPath(), m_data.str() + "/content/Linux/version.manifest");
  EXPECT_EQ(P::GetStreamingHotFixDllPath(), P::GetStreamingPath() + "/Linux/Game.dll");
  EXPECT_EQ(P::GetCatalogHotFixDllPath(), m_data.str() + "/AssetsData/Dll/Game.bytes");
  EXPECT_EQ(P::GetCatalogHotFixDllFilePath(), "Dll/Game.bytes");
  // The same call is made before and after x.txt is written to the persistent folder. First it
  // gives the streaming path, then the persistent one, so the choice depends on the file being
  // there at the time of the call.
  EXPECT_EQ(P::GetAssetsPath("x.txt"), P::GetStreamingPath() + "/x.txt");
  fwtest::WriteFile(std::filesystem::path(P::GetPersistentPath()) / "x.txt", "downloaded");
  EXPECT_EQ(P::GetAssetsPath("x.txt"), P::GetPersistentPath() + "/x.txt");
  fwtest::WriteFile(std::filesystem::path(P::GetPersistentAssetPlatformPath()) / "y.txt", "downloaded");
  EXPECT_EQ(P::GetAssetsPlatformPath("y.txt"), P::GetStreamingAssetPlatformPath() + "/y.txt")
      << "the persistent copy counts only with the content update on";
}

}  // namespace

#include "framework/core/MD5Utility.h"
#include "framework/core/VersionHandler.h"

namespace {

TEST_F(ResManagerTest, ClearingContentKeepsThePlayersPreferences) {
  eng::PlayerPrefs::SetInt("life", 5);
  eng::PlayerPrefs::Save();
  // Writing the manifest creates the content folder, without which the check that it is gone would
  // prove nothing. The preferences file lies in the data folder, outside the folder being cleared.
  fwtest::WriteFile(std::filesystem::path(PathUtility::GetPersistentPath()) / "version.manifest", "{}");
  VersionHandler::ClearPersistentAssets();
  EXPECT_FALSE(std::filesystem::exists(PathUtility::GetPersistentPath()));
  EXPECT_TRUE(std::filesystem::exists(eng::PlayerPrefs::StoreFile(m_data.str())));
  EXPECT_EQ(eng::PlayerPrefs::GetInt("life"), 5);
}

TEST_F(ResManagerTest, Md5OfAFile) {
  std::string file = (m_data.path() / "abc.txt").string();
  fwtest::WriteFile(file, "abc");
  // This is the well-known MD5 test value for "abc", in lower-case hex. A file that can't be read
  // yields nullopt and a log entry instead of a digest.
  EXPECT_EQ(MD5Utility::GetMD5HashFromFile(file), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5Utility::GetMD5HashFromFile(file + ".none"), std::nullopt);
  EXPECT_TRUE(log.Contains("错误信息："));
}

}  // namespace
