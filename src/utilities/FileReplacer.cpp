/*
 * Writes a temporary file, checks it and renames it over the target; a failed write or rename
 * removes the temporary file before throwing.
 */
#include "utilities/FileReplacer.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "engine/core/Format.h"

namespace Game::Utilities {

namespace fs = std::filesystem;

void FileReplacer::Write(const std::string& path, std::string_view bytes) {
  fs::path temp(path);
  // The process id keeps two processes apart: process 123 writes "a.csv" through "a.csv.123.tmp".
  temp += eng::Format(".{0}.tmp", static_cast<long>(::getpid()));
  auto fail = [&](const std::string& what) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw std::runtime_error(what);
  };
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(eng::Format("cannot create {0}", path));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes out buffered bytes so that the check below sees their errors.
    out.flush();
    if (!out) {
      out.close();
      fail(eng::Format("writing {0} failed", path));
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) fail(eng::Format("replacing {0} failed: {1}", path, ec.message()));
}

}  // namespace Game::Utilities
