// The socket, ring and CSV utilities: framed frames per second from 1 and 8 clients into
// one server, the byte ring's throughput (and that it allocates nothing once warm), and
// parsing a 100,000 x 10 CSV table.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "utilities/csv/CsvUtility.h"
#include "utilities/net/Circlebytes.h"
#include "utilities/net/SocketClientHandler.h"
#include "utilities/net/SocketServerHandler.h"

namespace {

// Holds the count that the replaced operator new raises and that ByteRing reads before and after
// its loop. FramedServer sends from one thread per client and waits on Counter, the receiving end,
// until every frame has arrived. CsvParse writes a generated table to a temporary file and times
// reading it back. The server and CSV benchmarks silence the log first, so log output does not
// enter their times.
std::atomic<long> g_allocations{0};

}  // namespace

// Counts every allocation of the program, so a loop can show it makes none.
void* operator new(std::size_t size) {
  // Relaxed order is enough for a plain tally: no other data is published through it.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like running out of memory here, so an empty
  // request asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both forms of delete must be replaced along with new, because memory from malloc may only go
// back through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Game::Utilities;

// Used as a function-local static: the sink is set on first use and stays in place afterwards.
struct QuietLog {
  QuietLog() {
    eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
  }
};

// Frames may be received on another thread than the one polling frames(), so both totals are
// atomic. The bytes are added before the release on the frame count, so whoever sees a frame
// through the acquire load also sees its bytes.
class Counter : public ISocketServer {
 public:
  void Receive(std::span<const std::uint8_t> bytes) override {
    m_bytes.fetch_add(static_cast<long>(bytes.size()), std::memory_order_relaxed);
    m_frames.fetch_add(1, std::memory_order_release);
  }
  long frames() const { return m_frames.load(std::memory_order_acquire); }

 private:
  std::atomic<long> m_frames{0};
  std::atomic<long> m_bytes{0};
};

void FramedServer(benchmark::State& state) {
  static QuietLog quiet;
  const int clients = static_cast<int>(state.range(0));
  const auto size = static_cast<std::size_t>(state.range(1));
  // About 4 MiB per client and iteration, at least 200 frames.
  const int perClient = static_cast<int>(std::max<std::size_t>(200, (4u << 20) / (size + 4)));
  Counter counter;
  // Port 0 lets the system pick a free port, which the clients then read from LocalEndPoint.
  SocketServerHandler server(&counter, "127.0.0.1", 0);
  // Declared after the server and the counter, so the clients are destroyed first, then the
  // server, and last the counter it points to.
  std::vector<std::unique_ptr<SocketClientHandler>> handlers;
  for (int i = 0; i < clients; ++i) {
    handlers.push_back(std::make_unique<SocketClientHandler>("127.0.0.1", server.LocalEndPoint().port()));
  }
  while (static_cast<int>(server.Clients().size()) < clients) std::this_thread::yield();
  const std::vector<std::uint8_t> payload(size, 0x5A);
  long target = 0;
  for (auto _ : state) {
    // Counter is never reset, so the target grows along with it: 8 clients with 4080 frames each
    // wait for 32640, then for 65280.
    target += static_cast<long>(clients) * perClient;
    std::vector<std::thread> senders;
    for (auto& h : handlers) {
      // The client pointer is copied because h changes with each pass of the loop; the other
      // captures outlive the join.
      senders.emplace_back([&, client = h.get()] {
        for (int f = 0; f < perClient; ++f) client->SendMessage(payload);
      });
    }
    // Joining shows only that every SendMessage has returned; the wait on the frame count keeps
    // the iteration open until the last frame is received.
    for (auto& t : senders) t.join();
    while (counter.frames() < target) std::this_thread::yield();
  }
  const double frames = static_cast<double>(target);
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["MB/s"] = benchmark::Counter(frames * static_cast<double>(size) / 1e6, benchmark::Counter::kIsRate);
}
// Wall time is used because the sending runs on other threads, which the main thread's CPU time
// would miss.
BENCHMARK(FramedServer)
    ->ArgNames({"clients", "bytes"})
    ->ArgsProduct({{1, 8}, {16, 1024, 32767}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void ByteRing(benchmark::State& state) {
  const auto chunk = static_cast<int>(state.range(0));
  Circlebytes ring;
  std::vector<std::uint8_t> in(static_cast<std::size_t>(chunk), 0x33);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(chunk));
  // Warm: the ring holds up to four chunks at once, at every offset within a block.
  for (int round = 0; round < 64; ++round) {
    for (int i = 0; i < 4; ++i) ring.Write(in, 0, chunk);
    for (int i = 0; i < 4; ++i) ring.Read(out, 0, chunk);
  }
  // Taken once the vectors exist and the ring is warm, so their allocations are not counted.
  const long before = g_allocations.load();
  for (auto _ : state) {
    for (int i = 0; i < 4; ++i) ring.Write(in, 0, chunk);
    // Reading back all four chunks empties the ring again, so it never holds more than 4 * chunk
    // bytes, 262144 for the largest chunk.
    for (int i = 0; i < 4; ++i) ring.Read(out, 0, chunk);
    benchmark::DoNotOptimize(out.data());
  }
  const long made = g_allocations.load() - before;
  state.SetBytesProcessed(static_cast<long>(state.iterations()) * 4 * chunk);
  state.counters["GB/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 4 * chunk / 1e9, benchmark::Counter::kIsRate);
  state.counters["allocs"] = static_cast<double>(made);
}
BENCHMARK(ByteRing)->ArgName("chunk")->Arg(1024)->Arg(8192)->Arg(65536);

// The rows depend only on r, so every run parses the same text. Row 3 reads
// row3,3,3.25,3.125,True,pet3,9,0.3,FALSE,note; the mixed spellings of the flags are part of the
// input.
std::string CsvTable(int rows) {
  std::string text =
      "id,level,speed,weight,wild,name,count,rate,flag,note\r\n"
      "string,int,float,double,bool,string,int,double,bool,string\r\n";
  for (int r = 0; r < rows; ++r) {
    text += "row" + std::to_string(r) + "," + std::to_string(r % 120) + "," + std::to_string(r % 17) + ".25," +
            std::to_string(r) + ".125," + (r % 2 ? "True" : "False") + ",pet" + std::to_string(r % 20) + "," +
            std::to_string(r * 3) + ",0." + std::to_string(r % 1000) + "," + (r % 3 ? "true" : "FALSE") + ",note\r\n";
  }
  return text;
}

void CsvParse(benchmark::State& state) {
  static QuietLog quiet;
  const std::string text = CsvTable(100000);
  const auto path = std::filesystem::temp_directory_path() / "bubbles_bench_table.csv";
  {
    // The inner scope closes the stream, so the whole table is flushed before the first parse.
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  for (auto _ : state) {
    auto csv = CsvUtility::GetCsvInStreaming(path.string());
    benchmark::DoNotOptimize(csv.get());
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<long>(state.iterations()) * static_cast<long>(text.size()));
  state.counters["MB/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(text.size()) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(CsvParse)->Unit(benchmark::kMillisecond);

}  // namespace
