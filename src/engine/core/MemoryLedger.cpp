/*
 * Keeps one running byte count per owner in atomics and, under a mutex, the highest values seen at
 * sampling moments. Add moves the counts without a lock; Sample copies them and raises the peaks,
 * so a rise and fall between two samples leaves no mark. Report samples first, then sets the
 * current figures beside both kinds of peak.
 */
#include "engine/core/MemoryLedger.h"

#include <atomic>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace eng {

namespace {

// Constant-initialised with no destructor to run: textures held by other statics count
// themselves out at exit, in any order.
constinit std::array<std::atomic<int64_t>, MemoryLedger::kOwners> g_bytes{};

struct LedgerState {
  std::mutex mutex;  // guards the peaks
  MemoryLedger::Figures peaks{};
  MemoryLedger::Figures atPeakTotal{};
  int64_t peakTotal = 0;
};

LedgerState& State() {
  static LedgerState s;
  return s;
}

// Each count is loaded on its own, so while other threads add, the copy may mix slightly different
// moments.
MemoryLedger::Figures Now() {
  MemoryLedger::Figures f{};
  for (size_t i = 0; i < MemoryLedger::kOwners; ++i) f[i] = g_bytes[i].load(std::memory_order_relaxed);
  return f;
}

}  // namespace

// A negative amount counts bytes out. Relaxed order is enough because no other data is published
// through these counters.
void MemoryLedger::Add(MemoryOwner owner, int64_t bytes) {
  g_bytes[static_cast<size_t>(owner)].fetch_add(bytes, std::memory_order_relaxed);
}

int64_t MemoryLedger::Bytes(MemoryOwner owner) {
  return g_bytes[static_cast<size_t>(owner)].load(std::memory_order_relaxed);
}

int64_t MemoryLedger::Total() {
  int64_t t = 0;
  for (int64_t b : Now()) t += b;
  return t;
}

void MemoryLedger::Sample() {
  Figures now = Now();
  int64_t total = 0;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  for (size_t i = 0; i < kOwners; ++i) {
    total += now[i];
    s.peaks[i] = std::max(s.peaks[i], now[i]);
  }
  // Own peaks and the highest total are separate records. Samples of (10, 0) and then (0, 8) leave
  // own peaks of 10 and 8, but a peak total of 10 with the picture (10, 0). An equal total keeps
  // the earlier picture.
  if (total > s.peakTotal) {
    s.peakTotal = total;
    s.atPeakTotal = now;
  }
}

MemoryLedger::Figures MemoryLedger::Peaks() {
  // The returned copy is made before the lock is released, so it cannot mix two samples.
  std::lock_guard lock(State().mutex);
  return State().peaks;
}

MemoryLedger::Figures MemoryLedger::AtPeakTotal() {
  std::lock_guard lock(State().mutex);
  return State().atPeakTotal;
}

const char* MemoryLedger::Name(MemoryOwner owner) {
  switch (owner) {
    case MemoryOwner::DecodedImages: return "decoded images";
    case MemoryOwner::GeneratedImages: return "generated images";
    case MemoryOwner::MeshBakes: return "mesh bakes";
    case MemoryOwner::Resamples: return "resamples";
    case MemoryOwner::TextLines: return "text lines";
    case MemoryOwner::RendererCopies: return "renderer copies";
    case MemoryOwner::Frames: return "frames";
    default: return "other";
  }
}

std::string MemoryLedger::Report() {
  Sample();
  Figures now = Now(), peaks = Peaks(), atPeak = AtPeakTotal();
  std::string out = "pixels in memory, MB: owner | now | own peak | at the highest total\n";
  Figures sums{};
  char line[160];
  for (size_t i = 0; i < kOwners; ++i) {
    std::snprintf(line, sizeof line, "  %-17s %8.2f %8.2f %8.2f\n", Name(static_cast<MemoryOwner>(i)),
                  static_cast<double>(now[i]) / 1048576.0, static_cast<double>(peaks[i]) / 1048576.0,
                  static_cast<double>(atPeak[i]) / 1048576.0);
    out += line;
    // Slots 0 and 1 serve here as two plain sums, not as owners. Own peaks are not summed, since
    // they may come from different moments; the total row leaves that column blank.
    sums[0] += now[i];
    sums[1] += atPeak[i];
  }
  std::snprintf(line, sizeof line, "  %-17s %8.2f %8s %8.2f\n", "total", static_cast<double>(sums[0]) / 1048576.0, "",
                static_cast<double>(sums[1]) / 1048576.0);
  out += line;
#if defined(__GLIBC__)
  // The heap as a whole, for what is not pixels (and what the allocator keeps unreturned).
  struct mallinfo2 mi = mallinfo2();
  std::snprintf(line, sizeof line, "heap MB: in use %.2f, free in arenas %.2f, mapped blocks %.2f\n",
                static_cast<double>(mi.uordblks) / 1048576.0, static_cast<double>(mi.fordblks) / 1048576.0,
                static_cast<double>(mi.hblkhd) / 1048576.0);
  out += line;
#endif
  return out;
}

bool MemoryLedger::ReportWanted() {
  // Read once, at the first call; later changes to the environment have no effect. Unset, empty
  // and "0" mean no.
  static const bool wanted = [] {
    const char* v = std::getenv("BUBBLES_MEMORY_REPORT");
    return v && *v && std::string(v) != "0";
  }();
  return wanted;
}

}  // namespace eng
