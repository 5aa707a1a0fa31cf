/*
 * Answers HTTP requests from a table that the test fills, and counts the requests for each path.
 * The table and the counters are shared between the test and the server's threads, so both are
 * used under one mutex. Publish lists each file with its size and hash and signs that list with a
 * key made for the fixture, whose public half SetUp hands to HotUpdateManager. SetUp also changes
 * process-wide settings, such as the data folder and asset roots, which TearDown has to put back
 * for the next test.
 */
#pragma once
// A content server on the loopback for the content update: the remote version manifest
// under "/Linux/version.manifest" and a signed catalogue of content files under "/Linux/",
// with a packaged root and a data folder of the test's own.
#include <openssl/evp.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/LaunchOptions.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/support/LoopbackServer.h"
#include "engine/support/StepUntil.h"
#include "support/TempDir.h"
#include "engine/web/Digest.h"
#include "framework/core/HotUpdateManager.h"
#include "framework/core/PathUtility.h"
#include "framework/support/FrameworkTest.h"

namespace fwtest {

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
  // A copy would free the same key twice.
  SigningKey(const SigningKey&) = delete;
  SigningKey& operator=(const SigningKey&) = delete;
  std::string PublicHex() const {
    unsigned char raw[32];
    // Goes in as the size of the buffer and comes back as the number of bytes written; 32 bytes
    // become 64 hex digits.
    size_t len = sizeof raw;
    EVP_PKEY_get_raw_public_key(m_key, raw, &len);
    return eng::Digest::ToHex(std::string_view(reinterpret_cast<char*>(raw), len));
  }
  std::string SignHex(const std::string& message) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // No digest is named because Ed25519 does its own hashing, and it takes the whole message in a
    // single call.
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
    unsigned char sig[64];
    size_t len = sizeof sig;
    EVP_DigestSign(ctx, sig, &len, reinterpret_cast<const unsigned char*>(message.data()), message.size());
    EVP_MD_CTX_free(ctx);
    return eng::Digest::ToHex(std::string_view(reinterpret_cast<char*>(sig), len));
  }

 private:
  // Must start as null, since EVP_PKEY_keygen allocates a new key only then.
  EVP_PKEY* m_key = nullptr;
};

// Replaces an existing file. Binary mode keeps the bytes as given, and the temporary stream closes
// at the end of its statement, so the file is complete on return.
inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// How the server answers one path.
struct Answer {
  // Stays the first field, because callers write just {text} for a plain answer. If several of the
  // flags below are set, stall wins over drop, and drop over slowChunks.
  std::string body;
  int status = 200;
  bool stall = false;  // holds the response until the server stops
  bool drop = false;   // sends half of the body, then closes
  int slowChunks = 0;  // sends the body in this many pieces, 25 ms apart
};

class ContentFixture : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    eng::LaunchOptions::current().dataDir = m_data.str();
    eng::PlayerPrefs::Open(m_data.str());
    eng::AssetPaths::AddRootFront(m_packaged.str());
    Game::Framework::HotUpdateManager::s_CataloguePublicKey = m_key.PublicHex();
    // The group captures the path without its leading slash, which is the form of the keys in Set
    // and Hits. The handler is in place before the server starts.
    m_server.server().Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    m_server.Start();
  }
  void TearDown() override {
    // Comes first: it releases stalled answers and ends the serving before the app and the
    // settings go.
    m_server.Stop();
    FrameworkTest::TearDown();
    eng::AssetCatalogue::UnloadAll();
    eng::AssetPaths::ClearOverrides();
    eng::AssetPaths::RemoveRoot(m_packaged.str());
    eng::PlayerPrefs::Close();
    eng::LaunchOptions::current().dataDir.clear();
    Game::Framework::HotUpdateManager::s_CataloguePublicKey.clear();
  }

  void SetLocalVersion(const std::string& version) {
    WriteFile(m_packaged.path() / "version.manifest",
              nlohmann::json{{"packageUrl", m_server.Url("")}, {"version", version}}.dump());
  }
  void SetRemoteManifest(Answer a) { Set("Linux/version.manifest", std::move(a)); }
  void SetRemoteVersion(const std::string& version) {
    SetRemoteManifest({nlohmann::json{{"packageUrl", m_server.Url("")}, {"version", version}}.dump()});
  }
  // May be called while the server runs; the new answer counts from the next request for that
  // path.
  void Set(const std::string& path, Answer a) {
    std::lock_guard lock(m_mutex);
    m_answers[path] = std::move(a);
  }
  void Packaged(const std::string& name, const std::string& bytes) { WriteFile(m_packaged.path() / name, bytes); }
  // Serves content files and a signed index naming them (under "/Linux/").
  void Publish(const std::map<std::string, Answer>& files) {
    nlohmann::json list = nlohmann::json::array();
    for (auto& [name, a] : files) {
      // Size and hash come from the full body even if the answer is set to drop or fail. To serve
      // bytes that do not match the index, call Set for the same path after Publish.
      list.push_back({{"name", name}, {"size", a.body.size()}, {"sha256", eng::Digest::Sha256Hex(a.body)}});
      Set("Linux/" + name, a);
    }
    // Dumped once, so that the signature covers the very bytes that are served.
    std::string index = nlohmann::json{{"files", list}}.dump();
    Set("Linux/catalog.json", {index});
    Set("Linux/catalog.sig", {m_key.SignHex(index)});
  }
  // Counts requests that got a 404 as well, and gives 0 for a path that was never asked for.
  int Hits(const std::string& path) {
    std::lock_guard lock(m_mutex);
    return m_hits[path];
  }
  bool StepUntil(const std::function<bool()>& done, double seconds = 20) {
    return test::StepUntil(app(), done, seconds);
  }

  SigningKey m_key;
  test::LoopbackServer m_server;
  test::TempDir m_packaged, m_data;

 private:
  void Serve(const httplib::Request& req, httplib::Response& res) {
    Answer a;
    {
      std::lock_guard lock(m_mutex);
      ++m_hits[req.matches[1]];
      auto it = m_answers.find(req.matches[1]);
      if (it == m_answers.end()) {
        res.status = 404;
        res.set_content("missing", "text/plain");
        return;
      }
      // Copied so that the lock ends here; a stalled or slow answer then blocks neither other
      // requests nor Set.
      a = it->second;
    }
    if (a.stall) {
      m_server.Stall();
      res.status = 503;
      return;
    }
    res.status = a.status;
    if (a.drop) {
      // Held by a shared pointer because the provider runs after this method has returned and its
      // local answer is gone.
      auto half = std::make_shared<std::string>(a.body.substr(0, a.body.size() / 2));
      // Announces the full length but delivers half. With 10 bytes, the first call writes 5 and
      // returns true; the next starts at offset 5 and returns false, which ends the transfer
      // early.
      res.set_content_provider(a.body.size(), "application/octet-stream",
                               [half](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset < half->size()) sink.write(half->data() + offset, half->size() - offset);
                                 return offset < half->size();
                               });
      return;
    }
    if (a.slowChunks > 0) {
      auto body = std::make_shared<std::string>(a.body);
      // The added 1 makes room for the remainder: 10 bytes in 4 pieces give a piece of 3, sent as
      // 3, 3, 3 and 1. A small body may need fewer pieces than asked: 8 bytes go as 3, 3 and 2.
      size_t piece = std::max<size_t>(1, body->size() / a.slowChunks + 1);
      res.set_content_provider(body->size(), "application/octet-stream",
                               [body, piece](size_t offset, size_t, httplib::DataSink& sink) {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(25));
                                 size_t n = std::min(piece, body->size() - offset);
                                 sink.write(body->data() + offset, n);
                                 return true;
                               });
      return;
    }
    res.set_content(a.body, "application/octet-stream");
  }

  // This and the two maps are destroyed before m_server, which is declared earlier, so the server
  // must have been stopped by then.
  std::mutex m_mutex;
  std::map<std::string, Answer> m_answers;
  std::map<std::string, int> m_hits;
};

}  // namespace fwtest
