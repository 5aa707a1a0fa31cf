// level_bot: plays level layouts with the greedy bot on the game's own board and shot code,
// checks them against the content rules, or finds where an aim lands. One JSON object per
// line on standard output, so the level generator and the report read it line by line.
//
//   level_bot [--dir DIR | --file PATH] [--levels 1-280,300] [--seeds 1-5] [--shots N]
//             [--check] [--aim DEGREES]
//
// --file plays one layout file as the (single) level given by --levels. --shots replaces
// the layout's shot count. --check prints the broken rules instead of playing; --aim the
// landing cell of one shot at that angle on the opening board.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/LevelConfigData.h"
#include "engine/core/Log.h"
#include "levels/bot/LevelBot.h"
#include "support/LevelRules.h"

namespace {

std::vector<int> ParseList(const std::string& text) {
  std::vector<int> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    const size_t dash = item.find('-', 1);
    const int lo = std::stoi(item.substr(0, dash));
    const int hi = dash == std::string::npos ? lo : std::stoi(item.substr(dash + 1));
    if (hi < lo) throw std::invalid_argument("empty range " + item);
    for (int v = lo; v <= hi; ++v) out.push_back(v);
    start = end + 1;
  }
  return out;
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') out.push_back('\\');
    if (static_cast<unsigned char>(ch) < 0x20) continue;
    out.push_back(ch);
  }
  return out + "\"";
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "level_bot: %s\nusage: level_bot [--dir DIR | --file PATH] [--levels LIST] [--seeds LIST] "
               "[--shots N] [--check] [--aim DEGREES]\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = std::string(BUBBLES_SOURCE_DIR) + "/assets/LevelData";
  std::string file;
  std::vector<int> levels, seeds{1};
  int shots = 0;
  bool check = false;
  std::optional<float> aim;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
        return argv[++i];
      };
      if (arg == "--dir") dir = value();
      else if (arg == "--file") file = value();
      else if (arg == "--levels") levels = ParseList(value());
      else if (arg == "--seeds") seeds = ParseList(value());
      else if (arg == "--shots") shots = std::stoi(value());
      else if (arg == "--check") check = true;
      else if (arg == "--aim") aim = std::stof(value());
      else throw std::invalid_argument("unknown argument " + arg);
    }
  } catch (const std::exception& e) {
    return Usage(e.what());
  }
  if (levels.empty()) return Usage("no level given (--levels)");
  if (!file.empty() && levels.size() != 1) return Usage("--file plays exactly one level");

  eng::Log::SetEnabled(false);  // the board's own notes would drown the results
  level_bot::LevelBot bot;
  int status = 0;
  for (int level : levels) {
    const std::string path = file.empty() ? dir + "/guanqiaTable_" + std::to_string(level) + ".xml" : file;
    Game::LevelConfig cfg;
    try {
      cfg = Game::LevelConfigData::ParseLevelData(Game::LevelConfigData::FileToString(path), level, path);
    } catch (const std::exception& e) {
      std::printf("{\"level\":%d,\"errors\":[%s]}\n", level, Quoted(std::string("file: ") + e.what()).c_str());
      status = 1;
      continue;
    }
    if (check) {
      std::vector<std::string> errors = level_rules::Check(cfg);
      if (errors.empty())
        for (std::string& e : bot.CheckOnBoard(cfg)) errors.push_back(std::move(e));
      std::string list;
      for (const std::string& e : errors) list += (list.empty() ? "" : ",") + Quoted(e);
      std::printf("{\"level\":%d,\"errors\":[%s]}\n", level, list.c_str());
      status = status || !errors.empty();
    } else if (aim) {
      auto landing = bot.LandingAt(cfg, *aim);
      if (landing) std::printf("{\"level\":%d,\"landing\":[%d,%d]}\n", level, landing->x, landing->y);
      else std::printf("{\"level\":%d,\"landing\":null}\n", level);
    } else {
      for (int seed : seeds) {
        level_bot::Outcome o = bot.Play(cfg, seed, shots);
        std::printf(
            "{\"level\":%d,\"seed\":%d,\"won\":%s,\"shots\":%d,\"allowed\":%d,\"score\":%d,\"stars\":%d,\"left\":%d}\n",
            o.level, o.seed, o.won ? "true" : "false", o.shotsUsed, o.shotsAllowed, o.score, o.stars, o.bubblesLeft);
        std::fflush(stdout);
      }
    }
  }
  return status;
}
