#pragma once
// Bytes of pixels held in memory, by the owner that keeps them, with each owner's peak and
// the whole picture at the moment of the highest total. Set BUBBLES_MEMORY_REPORT to have
// the game print it when it ends. Any thread may count; sampling runs on the main thread.
#include <array>
#include <cstdint>
#include <string>

namespace eng {

enum class MemoryOwner {
  DecodedImages,    // sprites and textures decoded from content files
  GeneratedImages,  // shapes and circles made in code
  MeshBakes,        // sliced and scaled UI images composited at their drawn size
  Resamples,        // images resampled to their drawn size for the software renderer
  TextLines,        // rendered lines of text
  RendererCopies,   // the renderer's own copies of textures
  Frames,           // the frame buffer and captured frames
  Other,
  Count
};

class MemoryLedger {
 public:
  static constexpr size_t kOwners = static_cast<size_t>(MemoryOwner::Count);
  using Figures = std::array<int64_t, kOwners>;

  static void Add(MemoryOwner owner, int64_t bytes);
  static int64_t Bytes(MemoryOwner owner);
  static int64_t Total();
  // Notes the peaks; the frame loop calls it once a frame.
  static void Sample();
  static Figures Peaks();
  static Figures AtPeakTotal();
  static const char* Name(MemoryOwner owner);
  // A table of the figures, now and at their peaks, in MB.
  static std::string Report();
  // Whether the game was asked to print the report.
  static bool ReportWanted();
};

}  // namespace eng
