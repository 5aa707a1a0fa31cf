#pragma once
// The report codes of the content update.
#include <cstdint>
#include <string>

namespace Game::Framework {

enum class AssetEvent : int32_t {
  ErrorNoLocalManifest = 0,
  ErrorDownloadManifest = 1,
  ErrorParseManifest = 2,
  AlreadyUpToDate = 3,
  NewVersionFound = 4,
  UpdateFinished = 5,
  UpdateFailed = 6,
  UpdateProgression = 7,
  ErrorUpdating = 8,
  ErrorDecompress = 9,
  StorageOlder = 10,
  BiggerVersionFound = 11,
  UpdateCache = 11,
};

// The first name of a code ("BiggerVersionFound" for 11).
std::string AssetEventName(AssetEvent e);

}  // namespace Game::Framework
