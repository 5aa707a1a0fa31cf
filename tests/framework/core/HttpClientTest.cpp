/*
 * These tests drive the HTTP client against the fixture's local server. A request is started with
 * a callback, frames are stepped until the callback has run, and only then are the captured values
 * checked. Between them they cover plain GET and form POST, network failures, stalls, downloads to
 * disk, and the object that carries the handler.
 */
#include "framework/core/HttpClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "framework/support/ContentFixture.h"

using namespace Game::Framework;
namespace fs = std::filesystem;

namespace {

class HttpClientTest : public fwtest::ContentFixture {
 protected:
  // Both members stay unset until the callback runs, which tells "no answer yet" apart from an
  // answer whose error or body is an empty string.
  struct Reply {
    std::optional<std::string> error, text;
  };
  Reply Get(const std::string& path) {
    Reply r;
    HttpClient::Get(m_server.Url(path), [&](const std::string& e, const std::string& t) {
      r.error = e;
      r.text = t;
    });
    EXPECT_TRUE(StepUntil([&] { return r.error.has_value(); }));
    return r;
  }
  // Keeps the reports in order. The end is marked by a non-empty error or by a progress of 1, so
  // reports such as 0.2 and 0.7 with an empty error leave done false.
  struct Progress {
    std::vector<float> reports;
    std::optional<std::string> error;
    bool done = false;
  };
  Progress Download(const std::string& path, const std::string& file) {
    Progress p;
    HttpClient::Download(m_server.Url(path), file, [&](const std::string& e, float progress) {
      p.reports.push_back(progress);
      if (!e.empty() || progress >= 1.0f) {
        p.error = e;
        p.done = true;
      }
    });
    EXPECT_TRUE(StepUntil([&] { return p.done; }));
    return p;
  }
};

TEST_F(HttpClientTest, GetPassesErrorBodiesOnAndReportsNetworkFailures) {
  Set("ok", {"hello"});
  Set("broken", {"server says no", 500});
  auto ok = Get("/ok");
  EXPECT_EQ(*ok.error, "");
  EXPECT_EQ(*ok.text, "hello");
  // An HTTP error status is no network error: the caller judges the body.
  auto missing = Get("/nothing-here");
  EXPECT_EQ(*missing.error, "");
  EXPECT_EQ(*missing.text, "missing");
  EXPECT_EQ(*Get("/broken").text, "server says no");

  // The third and fourth fields make the server stall or cut the connection. The status is 200
  // here, so the failure has to come from the transfer itself.
  Set("dropped", {std::string(4000, 'x'), 200, false, true});
  EXPECT_NE(*Get("/dropped").error, "") << "a response cut short is a failure";

  Reply refused;
  HttpClient::Get("http://127.0.0.1:1/", [&](const std::string& e, const std::string& t) {
    refused.error = e;
    refused.text = t;
  });
  ASSERT_TRUE(StepUntil([&] { return refused.error.has_value(); }));
  EXPECT_NE(*refused.error, "");
  // A network failure still delivers a text, an empty one, so callers need not handle a missing
  // value.
  EXPECT_EQ(*refused.text, "");
}

TEST_F(HttpClientTest, PostSendsTheFormBody) {
  std::string received;
  m_server.server().Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
    // The handler stores the body before it fills in the response, so once the reply has reached
    // the test, received is set.
    received = req.body;
    res.set_content("got " + req.get_header_value("Content-Type"), "text/plain");
  });
  std::optional<std::string> text;
  HttpClient::Post(m_server.Url("/form"), "a=1&b=two", [&](const std::string&, const std::string& t) { text = t; });
  ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
  EXPECT_EQ(received, "a=1&b=two");
  EXPECT_EQ(*text, "got application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, StalledRequestEndsWithATimeOut) {
  Set("stall", {"", 200, true});
  HttpRequest request;
  request.url = m_server.Url("/stall");
  // One second of low speed ends the request, well inside the limit of 15 given to StepUntil
  // below.
  request.options.lowSpeedTimeSeconds = 1;
  std::optional<std::string> error;
  HttpClient::Request(request, [&](const std::string& e, const std::string&) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return error.has_value(); }, 15));
  EXPECT_NE(*error, "");
}

TEST_F(HttpClientTest, DownloadCreatesTheFolderAndReportsOneOnlyOnceWritten) {
  Set("file.bin", {std::string(200000, 'z'), 200, false, false, 5});
  std::string target = (m_data.path() / "new" / "deeper" / "file.bin").string();
  auto p = Download("/file.bin", target);
  EXPECT_EQ(*p.error, "");
  // With at least two reports, the loop below has an unfinished one to check. For three reports it
  // looks at indices 0 and 1 and leaves the last, which must be 1.
  ASSERT_GE(p.reports.size(), 2u);
  EXPECT_EQ(p.reports.back(), 1.0f);
  for (size_t i = 0; i + 1 < p.reports.size(); ++i) EXPECT_LT(p.reports[i], 1.0f) << "report " << i;
  EXPECT_EQ(fs::file_size(target), 200000u);
}

TEST_F(HttpClientTest, DownloadRefusesEveryStatusButOkAndKeepsTheOldFile) {
  struct Case {
    const char* what;
    fwtest::Answer answer;
  };
  const Case cases[] = {
      {"partial content", {"part", 206}},
      {"not modified", {"", 304}},
      {"not found", {"gone", 404}},
      {"server error", {"oops", 500}},
      {"dropped", {std::string(5000, 'd'), 200, false, true}},
  };
  std::string target = (m_data.path() / "kept.txt").string();
  // The cases share this target, so a file damaged by one of them would also show in those after
  // it.
  fwtest::WriteFile(target, "old");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set("case", c.answer);
    auto p = Download("/case", target);
    ASSERT_TRUE(p.error.has_value());
    EXPECT_NE(*p.error, "");
    EXPECT_EQ(p.reports.back(), 0.0f);
    EXPECT_EQ(*eng::AssetPaths::ReadFile(target), "old");
  }
  int files = 0;
  // Counts the target together with any neighbour whose name begins the same way, so the expected
  // 1 is the target itself.
  for (auto& e : fs::directory_iterator(m_data.path()))
    if (e.is_regular_file() && e.path().filename().string().starts_with("kept")) ++files;
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST_F(HttpClientTest, TheHandlerLivesOnOnePersistentObject) {
  HttpHandler* first = HttpClient::Instance();
  EXPECT_EQ(first->gameObject().name(), "HttpClient");
  EXPECT_EQ(HttpClient::Instance(), first);
  eng::Destroy(&first->gameObject());
  Step();
  // The new pointer isn't compared with the old one, because the allocator may reuse the address.
  // Being non-null and active is what shows a usable replacement.
  HttpHandler* second = HttpClient::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->gameObject().activeSelf());
}

}  // namespace
