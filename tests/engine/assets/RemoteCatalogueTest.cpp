/*
 * Checks the way from a published index to usable files: a local server offers an index, its
 * signature and the files, and a catalogue verifies them, downloads what differs and lays it over
 * a packaged asset root. The fixture keeps the served bytes in a map that the server handler reads
 * on each request, so a test can change what is offered between two operations. Serve comes first
 * and Publish after it, because the index is built from the map as it stands at that moment. Asset
 * roots and overrides are static state of the engine, so TearDown takes them back.
 */
#include "engine/assets/RemoteCatalogue.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/support/LoopbackServer.h"
#include "support/TempDir.h"
#include "engine/web/Digest.h"

namespace {

using eng::Digest;

// A development signing key made for the test run.
class SigningKey {
 public:
  SigningKey() {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &m_key);
    EVP_PKEY_CTX_free(ctx);
  }
  ~SigningKey() { EVP_PKEY_free(m_key); }
  std::string PublicHex() const {
    unsigned char raw[32];
    size_t len = sizeof raw;
    EVP_PKEY_get_raw_public_key(m_key, raw, &len);
    return Digest::ToHex(std::string_view(reinterpret_cast<char*>(raw), len));
  }
  std::string SignHex(const std::string& message) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Ed25519 hashes the message itself, so no digest type is given here, and the whole message
    // must go through the one-shot EVP_DigestSign call below; this key type has no update step.
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
    unsigned char sig[64];
    size_t len = sizeof sig;
    EVP_DigestSign(ctx, sig, &len, reinterpret_cast<const unsigned char*>(message.data()), message.size());
    EVP_MD_CTX_free(ctx);
    return Digest::ToHex(std::string_view(reinterpret_cast<char*>(sig), len));
  }

 private:
  EVP_PKEY* m_key = nullptr;
};

class RemoteCatalogueTest : public ::testing::Test {
 public:  // the cases of a table arrange the fixture
  void SetUp() override {
    eng::AssetPaths::AddRootFront(m_packaged.str());
    Write(m_packaged.path() / "ConfigData/item.json", "{\"id\": 1}");
    Write(m_packaged.path() / "ConfigData/shop.json", "{\"shop\": 1}");
    // Differs from the packaged copy only in the id. Both are 9 bytes long, so size alone cannot
    // tell them apart and the digest has to.
    Serve("ConfigData/item.json", "{\"id\": 2}");
    Serve("ConfigData/shop.json", "{\"shop\": 1}");  // unchanged
    Serve("LevelData/new.xml", "<level/>");
    m_server.server().Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      auto it = m_files.find(req.matches[1]);
      if (it == m_files.end()) {
        res.status = 404;
        return;
      }
      if (m_drip.count(it->first)) {
        // Two bytes a second, for as long as the client listens.
        auto body = std::make_shared<std::string>(it->second);
        // The provider runs after this handler has returned, so it holds the body through a shared
        // pointer. The full length is announced at once and each call sends the next two bytes
        // from offset; min keeps a last odd byte from reading past the end.
        res.set_content_provider(body->size(), "application/octet-stream",
                                 [body](size_t offset, size_t, httplib::DataSink& sink) {
                                   std::this_thread::sleep_for(std::chrono::seconds(1));
                                   return sink.write(body->data() + offset, std::min<size_t>(2, body->size() - offset));
                                 });
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
    m_server.Start();
  }
  void TearDown() override {
    eng::AssetCatalogue::UnloadAll();
    eng::AssetPaths::ClearOverrides();
    eng::AssetPaths::RemoveRoot(m_packaged.str());
  }
  static void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  void Serve(const std::string& name, const std::string& bytes) { m_files[name] = bytes; }
  // Publishes an index of the served files; digestOf may give a file a false digest.
  void Publish(const std::map<std::string, std::string>& digestOf = {}, const SigningKey* signer = nullptr) {
    nlohmann::json files = nlohmann::json::array();
    for (auto& [name, bytes] : m_files) {
      // A second Publish finds the earlier index and signature in the map; listing them would make
      // the index describe itself.
      if (name.starts_with("catalog.")) continue;
      auto d = digestOf.count(name) ? digestOf.at(name) : Digest::Sha256Hex(bytes);
      files.push_back({{"name", name}, {"size", bytes.size()}, {"sha256", d}});
    }
    std::string index = nlohmann::json{{"files", files}}.dump();
    m_files["catalog.json"] = index;
    // The signature covers the exact bytes served as catalog.json. Settings hands out the public
    // half of m_key, so an index signed by another signer does not match it.
    m_files["catalog.sig"] = (signer ? *signer : m_key).SignHex(index);
  }
  eng::RemoteCatalogueSettings Settings() {
    return {m_server.Url(""), m_key.PublicHex(), (m_data.path() / "content").string()};
  }
  bool Run(const std::shared_ptr<eng::CatalogueOperation>& op) {
    return test::StepUntil(m_app, [&] { return op->IsDone(); });
  }
  // Unloads first so that the text comes from the file that wins now and not from an earlier load.
  // A failed load gives a marker text, which cannot be mistaken for an empty file.
  std::string Text(const std::string& address) {
    eng::AssetCatalogue::UnloadAll();
    auto t = eng::AssetCatalogue::Load<std::string>(address);
    return t ? *t : "<none>";
  }

  SigningKey m_key;
  std::map<std::string, std::string> m_files;
  std::set<std::string> m_drip;
  eng::App m_app;
  // Declared after m_files and m_drip, so it is destroyed before the maps that its handler reads.
  test::LoopbackServer m_server;
  test::TempDir m_packaged, m_data;
};

TEST_F(RemoteCatalogueTest, ChangedFilesDownloadAndThenWinOverThePackagedOnes) {
  Publish();
  eng::RemoteCatalogue catalogue(Settings());
  auto check = catalogue.CheckForUpdates();
  ASSERT_TRUE(Run(check));
  ASSERT_TRUE(check->ok()) << check->error();
  ASSERT_EQ(catalogue.pendingFiles().size(), 2u) << "the unchanged file is not fetched";
  // 9 bytes for item.json and 8 for new.xml, 17 together; shop.json adds nothing.
  EXPECT_EQ(catalogue.DownloadSize(),
            static_cast<long long>(m_files["ConfigData/item.json"].size() + m_files["LevelData/new.xml"].size()));
  EXPECT_EQ(Text("ConfigData/item"), "{\"id\": 1}") << "nothing changes before the download";

  auto download = catalogue.DownloadUpdates();
  ASSERT_TRUE(Run(download));
  ASSERT_TRUE(download->ok()) << download->error();
  EXPECT_EQ(Text("ConfigData/item"), "{\"id\": 2}");
  EXPECT_EQ(Text("LevelData/new"), "<level/>");
  EXPECT_EQ(Text("ConfigData/shop"), "{\"shop\": 1}");

  // After a restart the stored index brings the same files back; a second check finds nothing.
  eng::AssetPaths::ClearOverrides();
  eng::RemoteCatalogue restarted(Settings());
  // Two files, not three: shop.json matched the packaged copy and was never downloaded.
  EXPECT_EQ(restarted.ApplyLocal(), 2);
  EXPECT_EQ(Text("ConfigData/item"), "{\"id\": 2}");
  auto again = restarted.CheckForUpdates();
  ASSERT_TRUE(Run(again));
  EXPECT_TRUE(again->ok());
  EXPECT_TRUE(restarted.pendingFiles().empty());

  // A downloaded copy altered on disk is no longer used.
  Write(restarted.FilePath("ConfigData/item.json"), "{\"id\": 666}");
  // Only new.xml still matches the stored index, so item.json falls back to the packaged text.
  EXPECT_EQ(restarted.ApplyLocal(), 1);
  EXPECT_EQ(Text("ConfigData/item"), "{\"id\": 1}");
}

TEST_F(RemoteCatalogueTest, FileFailingItsDigestIsNeverUsed) {
  Publish({{"ConfigData/item.json", Digest::Sha256Hex("what the server should have sent")}});
  eng::RemoteCatalogue catalogue(Settings());
  // The check passes, because the signature covers the index with the false digest in it; the
  // mismatch can show only once the bytes arrive.
  ASSERT_TRUE(Run(catalogue.CheckForUpdates()));
  auto download = catalogue.DownloadUpdates();
  ASSERT_TRUE(Run(download));
  EXPECT_FALSE(download->ok());
  EXPECT_FALSE(std::filesystem::exists(catalogue.FilePath("ConfigData/item.json")));
  EXPECT_EQ(Text("ConfigData/item"), "{\"id\": 1}");
  // new.xml has a true digest, yet it does not count either: a download that failed in part
  // applies nothing.
  EXPECT_EQ(catalogue.ApplyLocal(), 0);
}

TEST_F(RemoteCatalogueTest, IndexThatIsNotGenuineOrUnsafeIsRefused) {
  SigningKey stranger;
  Publish({}, &stranger);
  eng::RemoteCatalogue catalogue(Settings());
  auto check = catalogue.CheckForUpdates();
  ASSERT_TRUE(Run(check));
  EXPECT_FALSE(check->ok());
  EXPECT_TRUE(catalogue.pendingFiles().empty());

  // A signed index may still not point outside the content folder.
  Serve("../../escape.txt", "x");
  Publish();
  auto signedCheck = catalogue.CheckForUpdates();
  ASSERT_TRUE(Run(signedCheck));
  // The check itself succeeds: the entry with the bad path is left out and does not make the whole
  // index fail.
  EXPECT_TRUE(signedCheck->ok());
  for (auto& e : catalogue.pendingFiles()) EXPECT_EQ(e.name.find(".."), std::string::npos);

  // With the signature gone the server answers 404 for it, while the index is still there; an
  // index without a signature must fail the check.
  m_files.erase("catalog.sig");
  auto missing = catalogue.CheckForUpdates();
  ASSERT_TRUE(Run(missing));
  EXPECT_FALSE(missing->ok());
}

// One way for a transfer to run into a limit. arrange may change both the served files and the
// settings, failsAtCheck says whether the index or a later file download breaks the limit, and
// what doubles as the test name, so it may hold only letters, digits and underscores.
struct LimitCase {
  const char* what;
  std::function<void(RemoteCatalogueTest&, eng::RemoteCatalogueSettings&)> arrange;
  bool failsAtCheck;
  const char* reason;  // part of the error
  friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }
};

class TransferLimitTest : public RemoteCatalogueTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TransferLimitTest, FailsWithinItsLimitAndChangesNothing) {
  const auto& c = GetParam();
  auto settings = Settings();
  settings.limits.lowSpeedBytes = 100;
  settings.limits.lowSpeedTimeSeconds = 1;
  settings.limits.totalTimeoutSeconds = 30;
  // Runs after the common limits are set, so a case can override them, and before the catalogue is
  // built from the settings.
  c.arrange(*this, settings);
  eng::RemoteCatalogue catalogue(settings);
  auto started = std::chrono::steady_clock::now();
  auto check = catalogue.CheckForUpdates();
  ASSERT_TRUE(Run(check));
  std::string error = check->error();
  if (!c.failsAtCheck) {
    ASSERT_TRUE(check->ok()) << check->error();
    auto download = catalogue.DownloadUpdates();
    ASSERT_TRUE(Run(download));
    EXPECT_FALSE(download->ok());
    error = download->error();
  } else {
    EXPECT_FALSE(check->ok());
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The bound lies well under the 30 second total set above, so in the first drip case it shows
  // that the low speed limit ended the transfer.
  EXPECT_LT(seconds, 8.0) << c.what;
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  EXPECT_EQ(catalogue.ApplyLocal(), 0);
  EXPECT_EQ(Text("ConfigData/item"), "{\"id\": 1}");
}

INSTANTIATE_TEST_SUITE_P(Limits, TransferLimitTest,
                         ::testing::Values(LimitCase{"drip_below_the_low_speed_limit",
                                                     [](RemoteCatalogueTest& t, eng::RemoteCatalogueSettings&) {
                                                       // At two bytes a second 4000 bytes would take 2000
                                                       // seconds; the rate is far under the 100 bytes set
                                                       // as the low speed limit.
                                                       t.Serve("ConfigData/item.json", std::string(4000, 'x'));
                                                       t.Publish();
                                                       t.m_drip.insert("ConfigData/item.json");
                                                     },
                                                     false, "ConfigData/item.json"},
                                           LimitCase{"drip_above_the_low_speed_limit_meets_the_total_limit",
                                                     [](RemoteCatalogueTest& t, eng::RemoteCatalogueSettings& s) {
                                                       // Two bytes a second now stay above the floor of 1,
                                                       // so the 2 second total has to end the transfer.
                                                       s.limits.lowSpeedBytes = 1;
                                                       s.limits.totalTimeoutSeconds = 2;
                                                       t.Serve("ConfigData/item.json", std::string(4000, 'x'));
                                                       t.Publish();
                                                       t.m_drip.insert("ConfigData/item.json");
                                                     },
                                                     false, "ConfigData/item.json"},
                                           LimitCase{"file_larger_than_its_index_entry",
                                                     [](RemoteCatalogueTest& t, eng::RemoteCatalogueSettings&) {
                                                       t.Serve("ConfigData/item.json", "{\"id\": 2}");
                                                       t.Publish();
                                                       // Served without a new Publish: the index still says
                                                       // 9 bytes while 8 MiB are on offer.
                                                       t.Serve("ConfigData/item.json", std::string(8 << 20, 'x'));
                                                     },
                                                     false, "larger than 9 bytes"},
                                           LimitCase{"index_larger_than_the_setting",
                                                     [](RemoteCatalogueTest& t, eng::RemoteCatalogueSettings& s) {
                                                       s.indexMaxBytes = 4096;
                                                       // A SHA-256 digest is 64 hex digits, so 100 entries
                                                       // take 6400 bytes in digests alone, over the 4096
                                                       // allowed.
                                                       for (int i = 0; i < 100; ++i)
                                                         t.Serve("LevelData/pad" + std::to_string(i) + ".xml",
                                                                 "<level/>");
                                                       t.Publish();
                                                     },
                                                     true, "larger than 4096 bytes"}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
