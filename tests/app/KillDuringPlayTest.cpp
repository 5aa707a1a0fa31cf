// The game killed with SIGKILL at random moments of a scripted play-through (the main road
// into level 2): after the kill the store holds every value the game asked it to keep up to
// the frame before the kill, checked against the game's own log of those requests, and no
// stored list is torn.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestPaths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsRequestLog.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Request {
  long frame = 0;
  char kind = 0;
  std::string key, value;
};

// The complete lines of the request log; a torn last line is a request that was never made.
std::vector<Request> ReadLog(const std::string& path) {
  std::vector<Request> out;
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    std::string line = text.substr(start, nl - start);
    std::vector<std::string> cols;
    std::stringstream ss(line);
    for (std::string c; std::getline(ss, c, '\t');) cols.push_back(c);
    while (cols.size() < 4) cols.emplace_back();
    out.push_back({std::stol(cols[0]), cols[1][0], eng::PrefsRequestLog::Unescape(cols[2]),
                   eng::PrefsRequestLog::Unescape(cols[3])});
  }
  return out;
}

// A stored value as the log writes it; nullopt when the key is absent.
using Value = std::optional<std::pair<char, std::string>>;

Value Stored(const std::string& key, char kindHint) {
  if (!eng::PlayerPrefs::HasKey(key)) return std::nullopt;
  if (eng::PlayerPrefs::HasString(key)) return std::make_pair('s', eng::PlayerPrefs::GetString(key));
  if (kindHint == 'f') {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(eng::PlayerPrefs::GetFloat(key)));
    return std::make_pair('f', std::string(text));
  }
  return std::make_pair('i', std::to_string(eng::PlayerPrefs::GetInt(key)));
}

std::string Show(const Value& v) { return v ? std::string(1, v->first) + ":" + v->second.substr(0, 120) : "(absent)"; }

struct Outcome {
  double seconds = 0;
  bool killed = false;
  int exitCode = -1;  // when not killed
};

// Runs the play-through in dir and kills it after delay (never, for a negative delay).
Outcome PlayAndKill(const test::TempDir& dir, double delay) {
  std::string log = (dir.path() / "requests.log").string();
  std::string data = (dir.path() / "data").string();
  auto begin = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // What is stored does not depend on the picture's size, and a small picture keeps the
    // 21 runs short under the sanitizers.
    execl(BUBBLES_BINARY, BUBBLES_BINARY, "--headless", "--seed", "1", "--size", "188x334", "--script",
          BUBBLES_TEST_DATA_DIR "/play-through.script", "--data-dir", data.c_str(), "--shots", dir.str().c_str(),
          "--prefs-log", log.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Outcome run;
  int status = 0;
  while (true) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    double ran = std::chrono::duration<double>(Clock::now() - begin).count();
    if (delay >= 0 && ran >= delay) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      run.killed = WIFSIGNALED(status);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!run.killed && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  return run;
}

// Compares the store left in dir with the request log: each logged key holds the value it
// had after the last frame before the final one, or a value asked for in the final frame
// (which may or may not have committed).
void CheckStore(const test::TempDir& dir) {
  std::vector<Request> log = ReadLog((dir.path() / "requests.log").string());
  if (log.empty()) return;
  const long last = log.back().frame;
  std::map<std::string, Value> settled;
  std::map<std::string, std::vector<Value>> lastFrame;
  std::map<std::string, char> kinds;
  std::set<std::string> keys;
  for (const Request& r : log) {
    if (r.kind == 'D') {
      // A clear of everything: every key seen so far is absent afterwards.
      for (const auto& k : keys)
        (r.frame == last ? lastFrame[k].push_back(std::nullopt) : void(settled[k] = std::nullopt));
      continue;
    }
    keys.insert(r.key);
    if (r.kind != 'd') kinds[r.key] = r.kind;
    Value v = r.kind == 'd' ? Value{} : Value{std::make_pair(r.kind, r.value)};
    if (r.frame == last) lastFrame[r.key].push_back(v);
    else settled[r.key] = v;
  }
  eng::PlayerPrefs::Open((dir.path() / "data").string());
  for (const auto& key : keys) {
    Value stored = Stored(key, kinds.count(key) ? kinds[key] : 'i');
    std::vector<Value> allowed{settled.count(key) ? settled[key] : Value{}};
    for (const Value& v : lastFrame[key]) allowed.push_back(v);
    bool ok = false;
    for (const Value& a : allowed) ok = ok || a == stored;
    std::string choices;
    for (const Value& a : allowed) choices += " " + Show(a);
    EXPECT_TRUE(ok) << key << " holds " << Show(stored) << ", expected one of" << choices;
    if (stored && stored->first == 's' && !stored->second.empty() &&
        (stored->second[0] == '[' || stored->second[0] == '{')) {
      EXPECT_TRUE(nlohmann::json::accept(stored->second)) << key << " is not whole: " << Show(stored);
    }
  }
  eng::PlayerPrefs::Close();
}

TEST(KillDuringPlayTest, EveryRequestedValueUpToTheFrameBeforeTheKillIsStored) {
  // How long an undisturbed run takes on this machine sets the range of the kill moments.
  double full = 0;
  {
    test::TempDir dir;
    Outcome run = PlayAndKill(dir, -1);
    ASSERT_FALSE(run.killed);
    ASSERT_EQ(run.exitCode, 0) << "the play-through failed a step";
    full = run.seconds;
    std::vector<Request> log = ReadLog((dir.path() / "requests.log").string());
    bool won = false;
    for (const Request& r : log) won = won || (r.key == "KeyCurrentLevel" && r.value == "2");
    ASSERT_TRUE(won) << "the play-through never stored level 1 won";
    CheckStore(dir);
  }
  std::mt19937 random(20261226);
  std::uniform_real_distribution<double> moment(0.05 * full, full);
  constexpr int kRuns = 20, kAtOnce = 5;
  for (int batch = 0; batch < kRuns; batch += kAtOnce) {
    std::vector<std::unique_ptr<test::TempDir>> dirs;
    std::vector<std::thread> runs;
    std::vector<double> delays;
    for (int i = 0; i < kAtOnce; ++i) {
      dirs.push_back(std::make_unique<test::TempDir>());
      delays.push_back(moment(random));
    }
    std::vector<Outcome> results(kAtOnce);
    for (int i = 0; i < kAtOnce; ++i) runs.emplace_back([&, i] { results[i] = PlayAndKill(*dirs[i], delays[i]); });
    for (auto& t : runs) t.join();
    for (int i = 0; i < kAtOnce; ++i) {
      SCOPED_TRACE("run " + std::to_string(batch + i) + ", killed after " + std::to_string(delays[i]) + " s");
      // A run slowed by the machine may finish before its moment; one that fails a step must not.
      EXPECT_TRUE(results[i].killed || results[i].exitCode == 0) << "ended with " << results[i].exitCode;
      CheckStore(*dirs[i]);
    }
    // The game starts again on what the first kill of each batch left.
    auto restart =
        test::RunCommand(std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ") + BUBBLES_BINARY +
                         " --headless --size 188x334 --frames 90 --data-dir " + (dirs[0]->path() / "data").string());
    EXPECT_EQ(restart.status, 0) << restart.output.substr(0, 2000);
  }
}

}  // namespace
