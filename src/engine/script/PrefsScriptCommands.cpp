// Scenario commands that carry the stored progress from one run of the game to the next:
//   prefs-keep NAME                 writes every stored value to NAME in the data folder
//   expect-prefs-kept NAME [KEY...] every value kept under NAME is stored again, unchanged,
//                                   and no other key appeared; the keys named may differ
// NAME is a plain file name, so a script cannot write outside the data folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/LaunchOptions.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsRequestLog.h"
#include "engine/script/ScriptDriver.h"

namespace eng {
namespace {

using Line = ScriptDriver::Line;
using Values = std::map<std::string, std::string>;

bool KeptPath(const Line& line, std::filesystem::path& path, std::string& error) {
  const std::string& name = line.args.empty() ? std::string() : line.args[0];
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    error = "expected a plain file name, found '" + name + "'";
    return false;
  }
  path = std::filesystem::path(LaunchOptions::DataDir()) / name;
  return true;
}

Values Current() {
  PlayerPrefs::Save();
  Values now;
  for (const std::string& key : PlayerPrefs::Keys()) now[key] = PlayerPrefs::AsText(key);
  return now;
}

std::string Keep(const Line& line, ScriptDriver&) {
  std::filesystem::path path;
  std::string error;
  if (!KeptPath(line, path, error)) return error;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& [key, value] : Current())
    out << PrefsRequestLog::Escape(key) << '\t' << PrefsRequestLog::Escape(value) << '\n';
  return out ? std::string() : "cannot write " + path.string();
}

std::string ExpectKept(const Line& line, ScriptDriver&) {
  std::filesystem::path path;
  std::string error;
  if (!KeptPath(line, path, error)) return error;
  std::ifstream in(path, std::ios::binary);
  if (!in) return "nothing was kept under " + path.filename().string();
  Values kept;
  for (std::string row; std::getline(in, row);) {
    size_t tab = row.find('\t');
    if (tab == std::string::npos) continue;
    kept[PrefsRequestLog::Unescape(row.substr(0, tab))] = PrefsRequestLog::Unescape(row.substr(tab + 1));
  }
  auto ignored = [&](const std::string& key) {
    return std::find(line.args.begin() + 1, line.args.end(), key) != line.args.end();
  };
  Values now = Current();
  std::string changes;
  for (const auto& [key, value] : kept) {
    if (ignored(key)) continue;
    auto it = now.find(key);
    if (it == now.end()) changes += "\n  " + key + ": " + value.substr(0, 80) + " -> (gone)";
    else if (it->second != value)
      changes += "\n  " + key + ": " + value.substr(0, 80) + " -> " + it->second.substr(0, 80);
  }
  for (const auto& [key, value] : now)
    if (!ignored(key) && !kept.count(key)) changes += "\n  " + key + ": (new) " + value.substr(0, 80);
  return changes.empty() ? std::string() : "stored values changed:" + changes;
}

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("prefs-keep", Keep);
  ScriptDriver::Register("expect-prefs-kept", ExpectKept);
  return true;
}();

}  // namespace
}  // namespace eng
