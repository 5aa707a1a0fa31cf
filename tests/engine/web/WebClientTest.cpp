/*
 * Runs the web client against a local HTTP server whose routes answer normally, with error
 * statuses, slowly, or by breaking off midway. Requests are started from the test thread and
 * complete only while the app is stepped, so most tests pass the request through Wait before
 * reading its results. The tests cover plain requests, downloads to a file with progress and
 * digest checks, and the ways a transfer can end without a full response. Files go to a temporary
 * folder, where counting the entries reveals leftovers.
 */
#include "engine/web/WebClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/support/LoopbackServer.h"
#include "support/TempDir.h"
#include "engine/web/Digest.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that no line-end translation alters the bytes compared. A file that
// cannot be opened gives an empty string, which then fails the comparison with the expected
// content.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WebClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The routes are registered before the server starts, so no request can arrive while the table
    // is still being filled.
    auto& s = m_server.server();
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("server broke", "text/plain");
    });
    s.Get("/partial", [](const httplib::Request&, httplib::Response& res) {
      res.status = 206;
      res.set_content("part", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    // 256 KiB in 4 KiB pieces, so progress passes through several values.
    s.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(m_big.size(), "application/octet-stream",
                               [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // The provider is called again with the new offset until the full
                                 // size is sent: 262144 bytes in pieces of 4096 take 64 calls. The
                                 // short pause after each piece spreads the transfer over at least
                                 // 12.8 ms, giving the client time to see intermediate values.
                                 sink.write(m_big.data() + offset, std::min<size_t>(length, 4096));
                                 std::this_thread::sleep_for(std::chrono::microseconds(200));
                                 return true;
                               });
    });
    // Announces 100000 bytes, sends 1000, then drops the connection.
    s.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100000, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
        // The first call has offset 0 and sends 1000 bytes; the next arrives with offset 1000, and
        // returning false there ends the response short of its announced length.
        if (offset > 0) return false;
        std::string piece(1000, 'd');
        sink.write(piece.data(), piece.size());
        return true;
      });
    });
    // Sends a little, then stalls until the server stops.
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100000, "application/octet-stream",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) {
                                   // Holds the server's handler here, so the client sees an open
                                   // connection on which nothing more arrives after the first
                                   // three bytes.
                                   m_server.Stall();
                                   return false;
                                 }
                                 sink.write("abc", 3);
                                 return true;
                               });
    });
    m_server.Start();
  }

  // Steps the app until the request is done, because completion is delivered by the app's frames.
  // A timeout is recorded as a failure but does not end the test, and the request is handed back
  // so calls can be chained.
  std::shared_ptr<eng::WebRequest> Wait(std::shared_ptr<eng::WebRequest> r) {
    EXPECT_TRUE(test::StepUntil(m_app, [&] { return r->IsDone(); }));
    return r;
  }

  // Declared before the server and therefore destroyed after it, since the /big handler reads this
  // buffer. The bytes run 7, 38, 69 and so on, wrapping at 256 (index 8 gives 255, index 9 gives
  // 30); as 31 is odd, every byte value occurs, including zero and line ends that a text-mode
  // write might alter.
  std::string m_big = [] {
    std::string b(256 * 1024, '\0');
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(i * 31 + 7);
    return b;
  }();
  eng::App m_app;
  test::LoopbackServer m_server;
  test::TempDir m_dir;
};

// Every completed response reports its status and body, whatever the status.
TEST_F(WebClientTest, GetReportsStatusAndBodyOfEveryCompletedResponse) {
  struct Case {
    const char* path;
    long status;
    const char* body;
  };
  for (const Case& c :
       {Case{"/hello", 200, "hello"}, Case{"/missing", 404, "no such page"}, Case{"/broken", 500, "server broke"}}) {
    // A default-constructed id matches no running thread, so the comparison below also fails if
    // the callback was not called.
    std::thread::id callbackThread;
    int calls = 0;
    auto r = Wait(eng::WebClient::Instance().Get(m_server.Url(c.path), [&](const eng::WebRequest&) {
      callbackThread = std::this_thread::get_id();
      ++calls;
    }));
    EXPECT_EQ(r->status(), c.status) << c.path;
    EXPECT_EQ(r->body(), c.body) << c.path;
    EXPECT_FALSE(r->networkError()) << c.path;
    EXPECT_TRUE(r->error().empty()) << c.path;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id()) << "completions arrive on the main thread";
  }
}

TEST_F(WebClientTest, CompletionNeverArrivesInsideTheCall) {
  bool called = false;
  auto r = eng::WebClient::Instance().Get(m_server.Url("/hello"), [&](const eng::WebRequest&) { called = true; });
  // Gives the transfer time to finish in the background while no frame is stepped; even then the
  // request must not count as done until Wait steps the app.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(called);
  EXPECT_FALSE(r->IsDone());
  Wait(r);
  EXPECT_TRUE(called);
}

TEST_F(WebClientTest, PostSendsItsBodyAndContentType) {
  auto r = Wait(eng::WebClient::Instance().Post(m_server.Url("/echo"), "a=1&b=%E4"));
  EXPECT_EQ(r->status(), 200);
  // The echo shows the form content type that the client sends by default, and the escape %E4
  // arriving as written, neither decoded nor escaped again.
  EXPECT_EQ(r->body(), "application/x-www-form-urlencoded|a=1&b=%E4");
}

TEST_F(WebClientTest, DownloadReportsProgressAndWritesTheFileIntoANewFolder) {
  fs::path target = m_dir.path() / "new" / "folder" / "big.bin";
  std::vector<float> progress;
  auto r = Wait(eng::WebClient::Instance().Download(m_server.Url("/big"), target.string(), {},
                                                    [&](float p) { progress.push_back(p); }));
  EXPECT_TRUE(r->error().empty()) << r->error();
  EXPECT_TRUE(r->fileWritten());
  EXPECT_EQ(ReadAll(target), m_big);
  // Fatal, because front() below needs at least one entry. Two or more reports in rising order,
  // the first below 1, show that progress is reported during the transfer and not just at its end.
  ASSERT_GE(progress.size(), 2u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.front(), 1.0f);
  // Nothing but the target is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator{}), 1);
}

// A download that fails in any way leaves an existing target as it was and no temporary file.
TEST_F(WebClientTest, FailedDownloadLeavesTheOldFileIntact) {
  struct Case {
    const char* path;
    std::string sha256;
    long status;
    bool network;
  };
  // The first three rows are turned down for their status, and 206 shows that a partial body is
  // refused although it lies in the success range. The dropped transfer counts as a network error
  // with status 0. The last row completes with 200 and fails only because its digest belongs to
  // other data.
  const Case cases[] = {
      {"/missing", "", 404, false},
      {"/broken", "", 500, false},
      {"/partial", "", 206, false},
      {"/drop", "", 0, true},
      {"/big", eng::Digest::Sha256Hex("something else"), 200, false},
  };
  for (const Case& c : cases) {
    fs::path target = m_dir.path() / "keep.txt";
    // Writes the old content afresh for each row. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before the download starts.
    std::ofstream(target) << "old";
    eng::DownloadOptions options;
    options.sha256 = c.sha256;
    auto r = Wait(eng::WebClient::Instance().Download(m_server.Url(c.path), target.string(), {}, {}, options));
    EXPECT_FALSE(r->error().empty()) << c.path;
    EXPECT_FALSE(r->fileWritten()) << c.path;
    EXPECT_EQ(r->status(), c.status) << c.path;
    EXPECT_EQ(r->networkError(), c.network) << c.path;
    EXPECT_EQ(ReadAll(target), "old") << c.path;
    // Only keep.txt may be in the folder; a temporary file left beside the target would raise the
    // count to 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), fs::directory_iterator{}), 1) << c.path;
  }
  // A refused status still hands its body to the caller.
  auto r = Wait(eng::WebClient::Instance().Download(m_server.Url("/missing"), (m_dir.path() / "x").string()));
  EXPECT_EQ(r->body(), "no such page");
}

TEST_F(WebClientTest, DownloadWithTheRightDigestIsKept) {
  eng::DownloadOptions options;
  options.sha256 = eng::Digest::Sha256Hex(m_big);
  fs::path target = m_dir.path() / "big.bin";
  auto r = Wait(eng::WebClient::Instance().Download(m_server.Url("/big"), target.string(), {}, {}, options));
  EXPECT_TRUE(r->fileWritten()) << r->error();
  EXPECT_EQ(ReadAll(target), m_big);
}

TEST_F(WebClientTest, StalledAndDroppedTransfersEndWithANetworkError) {
  eng::WebOptions quick;
  // Ends a transfer that stays below 10 bytes per second for one second, which /stall does after
  // its first three bytes.
  quick.lowSpeedBytes = 10;
  quick.lowSpeedTimeSeconds = 1;
  auto stalled = Wait(eng::WebClient::Instance().Get(m_server.Url("/stall"), {}, quick));
  EXPECT_TRUE(stalled->networkError());
  // Status 0 is expected although the server had begun to answer: a response that breaks off does
  // not count as completed.
  EXPECT_EQ(stalled->status(), 0);
  EXPECT_FALSE(stalled->error().empty());

  eng::WebOptions total;
  // Here just the limit on the whole transfer is set, so the same stalled route ends by a
  // different rule than above.
  total.totalTimeoutSeconds = 1;
  auto limited = Wait(eng::WebClient::Instance().Get(m_server.Url("/stall"), {}, total));
  EXPECT_TRUE(limited->networkError());

  auto cancelled = eng::WebClient::Instance().Get(m_server.Url("/stall"));
  // Cancelled before a frame has been stepped. The request still has to reach its done state
  // through Wait, like the others, and then carries its own error text.
  cancelled->Cancel();
  Wait(cancelled);
  EXPECT_TRUE(cancelled->networkError());
  EXPECT_EQ(cancelled->error(), "cancelled");

  auto dropped = Wait(eng::WebClient::Instance().Get(m_server.Url("/drop")));
  EXPECT_TRUE(dropped->networkError());

  // Stopped last, since the requests above need the server; the final one then finds nothing
  // listening at that address.
  m_server.Stop();
  auto refused = Wait(eng::WebClient::Instance().Get(m_server.Url("/hello")));
  EXPECT_TRUE(refused->networkError());
}

}  // namespace
