/*
 * Checks a byte queue built from 8192-byte blocks: bytes come out in the order they went in,
 * drained blocks are kept for reuse, and a bad range changes nothing. The last test checks how
 * system errors turn into Windows socket numbers.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "utilities/net/Circlebytes.h"

namespace Game::Utilities {
namespace {

// The seed makes one chunk differ from the next, so bytes from a wrong chunk are noticed.
std::vector<std::uint8_t> Pattern(std::size_t n, int seed = 0) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>((i * 7 + seed) & 0xff);
  return v;
}

TEST(Circlebytes, BlocksFillDrainAndMoveToTheCache) {
  Circlebytes ring;
  EXPECT_EQ(ring.BlocksInUse(), 1);
  EXPECT_EQ(ring.Length(), 0);
  const auto full = Pattern(8192);
  const std::uint8_t one[] = {0xAB};
  ring.Write(full, 0, 8192);
  ring.Write(one, 0, 1);
  // A new ring already holds one block. 8192 bytes fill it exactly, and one more byte needs a
  // second.
  EXPECT_EQ(ring.BlocksInUse(), 2);
  EXPECT_EQ(ring.Length(), 8193);

  std::vector<std::uint8_t> out(8193);
  ring.Read(out, 0, 8193);
  EXPECT_TRUE(std::equal(full.begin(), full.end(), out.begin()));
  EXPECT_EQ(out.back(), 0xAB);
  // The drained block goes to the cache, so a later write can use it without allocating.
  EXPECT_EQ(ring.BlocksInUse(), 1);
  EXPECT_EQ(ring.BlocksCached(), 1);
  EXPECT_EQ(ring.Length(), 0);

  // Odd sizes across many block edges keep the byte order; once warm no block is made.
  std::vector<std::uint8_t> got;
  std::vector<std::uint8_t> want;
  int seed = 0;
  for (int round = 0; round < 40; ++round) {
    const auto chunk = Pattern(static_cast<std::size_t>(3000 + round * 517), ++seed);
    ring.Write(chunk, 0, static_cast<int>(chunk.size()));
    want.insert(want.end(), chunk.begin(), chunk.end());
    // Leaves 0, 100 or 200 bytes behind in turn, so later reads and writes start in the middle of
    // a block. Chunks have at least 3000 bytes, so the size stays positive.
    std::vector<std::uint8_t> part(static_cast<std::size_t>(ring.Length() - (round % 3) * 100));
    ring.Read(part, 0, static_cast<int>(part.size()));
    got.insert(got.end(), part.begin(), part.end());
  }
  std::vector<std::uint8_t> tail(static_cast<std::size_t>(ring.Length()));
  ring.Read(tail, 0, static_cast<int>(tail.size()));
  got.insert(got.end(), tail.begin(), tail.end());
  EXPECT_EQ(got, want);
  const int blocks = ring.BlocksInUse() + ring.BlocksCached();
  for (int round = 0; round < 100; ++round) {
    const auto chunk = Pattern(20000, round);
    ring.Write(chunk, 0, 20000);
    std::vector<std::uint8_t> part(20000);
    ring.Read(part, 0, 20000);
    ASSERT_EQ(part, chunk);
  }
  // 20000 bytes cover three blocks, or four when they start near the end of one, so four is
  // allowed even if the warm count was lower.
  EXPECT_LE(ring.BlocksInUse() + ring.BlocksCached(), std::max(blocks, 4));
}

TEST(Circlebytes, BadReadsAndWritesChangeNothing) {
  Circlebytes ring;
  const auto bytes = Pattern(100);
  ring.Write(bytes, 0, 10);
  std::vector<std::uint8_t> out(100, 0);
  try {
    ring.Read(out, 0, 11);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Read From Empty or Length don't Enough : QueueCount : 1 Count : 11 Length : 10");
  }
  struct Case {
    int offset;
    int count;
  };
  // Both arrays hold 100 bytes: 95 + 6 ends one past the end, and offset 101 is refused even with
  // nothing to copy.
  for (const Case c : {Case{-1, 5}, Case{0, -1}, Case{95, 6}, Case{101, 0}}) {
    SCOPED_TRACE(testing::Message() << c.offset << " " << c.count);
    EXPECT_THROW(ring.Write(bytes, c.offset, c.count), std::out_of_range);
    EXPECT_THROW(ring.Read(out, c.offset, c.count), std::out_of_range);
  }
  EXPECT_EQ(ring.Length(), 10);
  // 90 + 10 ends exactly at the array's end and is allowed. The ten bytes also prove that the
  // refused calls took nothing from the ring.
  ring.Read(out, 90, 10);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 10, out.begin() + 90));
  EXPECT_EQ(out[89], 0);
}

}  // namespace
}  // namespace Game::Utilities

#include <asio/error.hpp>
#include <cerrno>

#include "utilities/net/ErrorCode.h"

namespace Game::Utilities {
namespace {

TEST(ErrorCode, SystemFailuresCarryTheirWindowsSocketsNumbers) {
  struct Case {
    std::error_code error;
    int number;
  };
  // An error with no socket number is expected as -1, here a full disk and asio's own
  // end-of-stream code, which is no system error.
  const Case cases[] = {
      {asio::error::connection_refused, 10061},
      {asio::error::connection_reset, 10054},
      {asio::error::broken_pipe, 10058},
      {asio::error::timed_out, 10060},
      {asio::error::operation_aborted, 995},
      {asio::error::host_unreachable, 10065},
      {asio::error::address_in_use, 10048},
      {asio::error::host_not_found, 11001},
      {std::error_code(ENOSPC, std::system_category()), -1},
      {asio::error::misc_errors::eof, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SocketErrorNumber(c.error), c.number) << c.error.message();
  }
}

}  // namespace
}  // namespace Game::Utilities
