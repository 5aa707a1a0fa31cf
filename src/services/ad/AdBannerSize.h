/*
 * Offers the sizes as plain C strings instead of an enum, so the compiler does not stop a caller
 * from passing a text outside this list.
 */
#pragma once
// Banner size names of the advert network; each equals its own name.
namespace Game {

// Compare these by content, since == on two const char* values compares addresses.
struct AdBannerSize {
  static constexpr const char* BANNER = "BANNER";
  static constexpr const char* FULL_BANNER = "FULL_BANNER";
  static constexpr const char* LARGE_BANNER = "LARGE_BANNER";
  static constexpr const char* LEADERBOARD = "LEADERBOARD";
  static constexpr const char* MEDIUM_RECTANGLE = "MEDIUM_RECTANGLE";
  static constexpr const char* WIDE_SKYSCRAPER = "WIDE_SKYSCRAPER";
  static constexpr const char* SMART_BANNER = "SMART_BANNER";
  static constexpr const char* FLUID = "FLUID";
  static constexpr const char* INVALID = "INVALID";
  static constexpr const char* zzabc = "zzabc";
  static constexpr const char* SEARCH = "SEARCH";
  static constexpr const char* ADAPTIVE = "ADAPTIVE";
};

}  // namespace Game
