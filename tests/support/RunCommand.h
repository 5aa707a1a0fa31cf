#pragma once
// Runs a shell command for a test and collects what it prints (standard error folded in)
// with its exit status.
#include <array>
#include <cstdio>
#include <string>

namespace test {

struct CommandResult {
  int status = -1;  // as pclose gives it; 0 when the command exited with 0
  std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  run.status = pclose(pipe);
  return run;
}

}  // namespace test
