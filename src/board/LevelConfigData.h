#pragma once
// Reads and writes the level layout files ("LevelData/guanqiaTable_{n}") and the pass-type
// table ("LevelData/passType"). Reading validates the layout: a broken file is an error
// naming the file, the row and the cell, never a half-read board. Writing goes through a
// temporary file and a rename, so a crash never leaves a torn file.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/LevelConfig.h"
#include "board/LevelDataRequest.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Routine.h"

namespace Game {

// A layout or pass-type table that cannot be read; the message names file, row and cell.
class LevelDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelConfigData {
 public:
  // Level number -> pass type, in the order the levels were first added.
  using PassTypes = std::vector<std::pair<int, int>>;

  // Loads the pass-type table once (a frame-stepped routine for the module loaders).
  static eng::Routine Init();
  // The same at once; returns the error text, empty on success. A broken table leaves
  // the published one untouched.
  static std::string LoadPassTypes();
  static int GetPassType(int level);
  static const std::optional<PassTypes>& GetAllPassTypes() { return s_allPassTypes; }
  static void SetPassType(int level, int passType);

  // The layout of a level from its file. A missing file is an error unless
  // missingIsEmpty (the editor's new level), which gives an empty layout of that level.
  static LevelConfig GetLevelData(int level, bool missingIsEmpty = false);
  // The same as a request waited on across frames (the editor passes missingIsEmpty).
  static std::shared_ptr<LevelDataRequest> GetLevelDataAsync(int level, bool missingIsEmpty = false);
  // Parses layout text; source names the file in error messages.
  static LevelConfig ParseLevelData(std::string_view text, int level, std::string_view source);
  static PassTypes ParsePassTypes(std::string_view text, std::string_view source);
  static std::string LevelDataToXml(const LevelConfig& config);
  static std::string PassTypesToXml(const PassTypes& passTypes);

  // The editor's save: the pass-type table first, then the layout.
  static void SaveLevelData(const LevelConfig& levelData);
  static void SaveAllPassTypes();
  // streaming assets folder + "/LevelData", made when missing.
  static std::string GetPath();
  // The folder the editor saves into; the asset catalogue reads it before the packaged
  // assets, so a level saved there is the one the game plays.
  static void SetStreamingAssetsPath(std::string path);
  static const std::string& streamingAssetsPath() { return s_streamingAssets; }
  // Writes UTF-8 text without a byte-order mark through a temporary file and a rename.
  static void StringToFile(const std::string& content, const std::string& filename);
  static std::string FileToString(const std::string& filename);
  // Forgets the loaded table (tests, content reload).
  static void Reset() { s_allPassTypes.reset(); }

 private:
  static inline std::optional<PassTypes> s_allPassTypes;
  static inline std::string s_streamingAssets = eng::AssetPaths::PackagedDir();
};

}  // namespace Game
