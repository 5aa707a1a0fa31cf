/*
 * Runs the framed socket client and server over loopback, against Python peers and raw sockets.
 * Client frames start with a two-byte length and the bytes 6F 00, server frames with a four-byte
 * length, both little-endian, and the payload follows. Payloads arrive on a receiving thread, so
 * the tests collect them under a lock and poll with WaitFor. AsyncSocketClient and
 * AsyncSocketServer work one level higher: a coder, which must be set first, turns typed messages
 * into payloads.
 */
#include <gtest/gtest.h>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <sys/socket.h>
#include <thread>

#include "utilities/net/AsyncSocketClient.h"
#include "utilities/net/AsyncSocketMarshalCoder.h"
#include "utilities/net/AsyncSocketServer.h"
#include "utilities/net/AsyncSocketStringCoder.h"
#include "utilities/net/MarshalBuffer.h"
#include "utilities/net/NetUtility.h"
#include "utilities/net/SocketClientHandler.h"
#include "utilities/net/SocketServerHandler.h"
#include "utilities/net/SocketSettings.h"
#include "utilities/support/UtilityTest.h"

namespace Game::Utilities {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// The Python peer sends the same pattern, so a change here has to be made in its script too.
Bytes Pattern(std::size_t n) {
  Bytes v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>((i * 7) & 0xff);
  return v;
}
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Polls until the condition holds and returns false when the time is up. There is no queue to
// serve here, because the sockets work on their own threads.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// Collects payloads from the receiving thread.
class Collector : public ISocketClient, public ISocketServer {
 public:
  void Receive(std::span<const std::uint8_t> bytes) override {
    std::lock_guard lock(m_mutex);
    // The span doesn't own its bytes, so they are copied before the call returns.
    m_payloads.emplace_back(bytes.begin(), bytes.end());
  }
  std::vector<Bytes> payloads() const {
    // Returns a copy made under the lock, so a test can look at it while more payloads arrive.
    std::lock_guard lock(m_mutex);
    return m_payloads;
  }
  // Takes the lock through payloads(), so it must not be called with m_mutex held.
  std::size_t count() const { return payloads().size(); }

 private:
  mutable std::mutex m_mutex;
  std::vector<Bytes> m_payloads;
};

TEST(FramedClient, SendsItsHeaderAndTakesServerFramesCutAnywhere) {
  utest::LogCapture log;
  utest::PythonPeer peer("framed_peer.py server");
  ASSERT_FALSE(peer.firstLine().empty());
  // Declared before the client, and so destroyed after it, because the receiving thread calls into
  // it.
  Collector received;
  {
    SocketClientHandler client(&received, "127.0.0.1", std::stoi(peer.firstLine()));
    ASSERT_TRUE(client.IsConnected());
    EXPECT_TRUE(log.HasInfo("Server Connected!"));
    client.SendMessage(Text("hi"));
    client.SendMessage(Pattern(300));
    client.SendMessage(MarshalBuffer::StructToByteData(MarshalStruct{7, "\u6c34\u6bcd ok"}));
    // Waits for the whole set before the peer is finished, since payloads come in on another
    // thread.
    ASSERT_TRUE(WaitFor([&] { return received.count() >= 6; })) << received.count();
    EXPECT_EQ(peer.Finish(), 0) << peer.rest();
  }
  const auto got = received.payloads();
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0], Text("one"));
  EXPECT_EQ(got[1], Text("two"));
  EXPECT_EQ(got[2], Text("three"));
  // A frame of length zero is still delivered, as an empty payload.
  EXPECT_TRUE(got[3].empty());
  EXPECT_EQ(got[4], Pattern(5000));
  AsyncSocketMarshalCoder coder;
  EXPECT_EQ(coder.Decode(got[5]), (MarshalStruct{-2, "\u56de\u590d"}));
  EXPECT_TRUE(log.HasInfo("接收到服务器消息type-2,data\u56de\u590d"));
}

TEST(FramedClient, EncodesAtMost32767BytesAndMarshalStructsAndLogsAFailedConnect) {
  const Bytes two = SocketClientHandler::EncodeBytes(Text("hi"));
  // The length 2 becomes 02 00, then come the fixed bytes 6F 00 and the text itself.
  EXPECT_EQ(two, (Bytes{0x02, 0x00, 0x6F, 0x00, 'h', 'i'}));
  const Bytes most = SocketClientHandler::EncodeBytes(Bytes(32767));
  // 32767 is 7FFF in hex, the largest signed 16-bit value, and is stored low byte first. 32768
  // wouldn't fit, so it must throw and not wrap to a negative length.
  EXPECT_EQ(Bytes(most.begin(), most.begin() + 4), (Bytes{0xFF, 0x7F, 0x6F, 0x00}));
  try {
    SocketClientHandler::EncodeBytes(Bytes(32768));
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("32768"), std::string::npos) << e.what();
  }

  // MarshalStruct: type, then UTF-8 data to the end; a payload without its type fails.
  EXPECT_EQ(MarshalBuffer::StructToByteData(MarshalStruct{-2, "\u6c34"}),
            (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0xE6, 0xB0, 0xB4}));
  // Four bytes hold just the type, so data comes back empty. The next case is one byte short of a
  // type.
  EXPECT_EQ(MarshalBuffer::ByteToStructData<MarshalStruct>(Bytes{1, 0, 0, 0}), (MarshalStruct{1, ""}));
  EXPECT_THROW(MarshalBuffer::ByteToStructData<MarshalStruct>(Bytes{1, 0, 0}), std::invalid_argument);
  struct Plain {
    std::int32_t a;
    std::int16_t b;
  };
  const Plain plain = MarshalBuffer::ByteToStructData<Plain>(MarshalBuffer::StructToByteData(Plain{7, -3}));
  EXPECT_EQ(plain.a, 7);
  EXPECT_EQ(plain.b, -3);
  // Plain usually takes 8 bytes, 6 for its fields and 2 of padding. One byte less is refused even
  // though both fields would fit, because the size of the whole struct counts.
  EXPECT_THROW(MarshalBuffer::ByteToStructData<Plain>(Bytes(sizeof(Plain) - 1)), std::invalid_argument);
  // A machine may have no address to report, and then there is nothing to check.
  if (const auto ip = NetUtility::GetIP()) {
    std::error_code ec;
    asio::ip::make_address_v4(*ip, ec);
    EXPECT_FALSE(ec) << *ip;
  }

  int closedPort;
  {
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io, {asio::ip::make_address_v4("127.0.0.1"), 0});
    // Once the probe closes at the end of this block, nothing listens on the port and a connect is
    // refused.
    closedPort = probe.local_endpoint().port();
  }
  utest::LogCapture log;
  // A refused connect doesn't throw: the object exists, logs the error and says that it isn't
  // connected. A malformed address, tried at the end of this test, does throw.
  SocketClientHandler refused("127.0.0.1", closedPort);
  EXPECT_FALSE(refused.IsConnected());
  EXPECT_TRUE(log.HasError("connecting to 127.0.0.1:" + std::to_string(closedPort)));
  EXPECT_THROW(refused.SendMessage(Bytes(32768)), std::invalid_argument) << "the size is checked before the socket";
  EXPECT_THROW(refused.SendMessage(Text("x")), std::system_error);
  EXPECT_THROW(SocketClientHandler("not an address", 1), std::system_error);
}

TEST(FramedClient, ConnectGivesUpAfterTheTimeOut) {
  // A listener whose backlog is full leaves further connects unanswered.
  asio::io_context io;
  asio::ip::tcp::acceptor full(io, {asio::ip::make_address_v4("127.0.0.1"), 0});
  full.listen(0);
  // Keeps the sockets open, since closing them could free places in the backlog.
  std::vector<asio::ip::tcp::socket> waiting;
  for (int i = 0; i < 4; ++i) {
    auto& s = waiting.emplace_back(io);
    s.open(asio::ip::tcp::v4());
    ::fcntl(s.native_handle(), F_SETFL, O_NONBLOCK);
    // The raw non-blocking call returns at once, so a connect left unanswered can't hold up the
    // loop. Its result doesn't matter.
    [[maybe_unused]] int r = ::connect(s.native_handle(), full.local_endpoint().data(), full.local_endpoint().size());
  }
  // Gives the connects time to fill the backlog before the client tries.
  std::this_thread::sleep_for(50ms);
  auto& settings = SocketSettings::Current();
  const auto saved = settings.connectTimeout;
  settings.connectTimeout = 300ms;
  utest::LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  SocketClientHandler client("127.0.0.1", full.local_endpoint().port());
  const auto took = std::chrono::steady_clock::now() - start;
  // Restored before the skip below, which returns from the test.
  settings.connectTimeout = saved;
  if (client.IsConnected()) GTEST_SKIP() << "this machine answers connects beyond the backlog";
  // The limit is ten times the set time-out, which leaves room for a slow machine.
  EXPECT_LT(took, 3s);
  EXPECT_TRUE(log.HasError("connecting to"));
}

struct Request : IRequestHandler {
  explicit Request(std::string c) : code(std::move(c)) {}
  std::vector<std::uint8_t> Code() override { return MarshalBuffer::StructToByteData(MarshalStruct{9, code}); }
  // Says whether the reply at hand belongs to this request. The test decides that by hand through
  // claims.
  bool IsRequest() override { return claims; }
  std::string code;
  // Atomic because the test thread sets it while the receiving thread reads it.
  std::atomic<bool> claims{false};
};

TEST(AsyncSocketClient, MatchesRepliesToRequestsAndRunsCallbacksOnTheExecutor) {
  utest::LogCapture log;
  utest::PythonPeer peer("framed_peer.py echo");
  ASSERT_FALSE(peer.firstLine().empty());
  AsyncSocketClient<MarshalStruct> client("127.0.0.1", std::stoi(peer.firstLine()));
  try {
    // Without a coder the message can't be turned into bytes, so Post throws before anything is
    // sent.
    client.Post(MarshalStruct{1, "x"});
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "socket client must SetDataCoder");
  }
  client.SetDataCoder(std::make_shared<AsyncSocketMarshalCoder>());
  std::mutex queueMutex;
  std::vector<std::function<void()>> queue;
  // The executor is called from the receiving thread, hence the lock. It just stores the callback,
  // and the test runs it later on its own thread.
  client.SetCallbackExecutor([&](std::function<void()> run) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(run));
  });
  auto a = std::make_shared<Request>("a");
  auto b = std::make_shared<Request>("b");
  std::vector<std::string> answered;
  client.Get(a, [&](const MarshalStruct& m) { answered.push_back("a:" + m.data); });
  client.Get(b, [&](const MarshalStruct& m) { answered.push_back("b:" + m.data); });
  // a is still waiting for its reply, and the same request can't be registered twice at once.
  EXPECT_THROW(client.Get(a, [](const MarshalStruct&) {}), std::invalid_argument);

  client.Post(MarshalStruct{1, "nobody"});
  // No callback runs for this reply, so the log line is the sign that it came back.
  ASSERT_TRUE(WaitFor([&] { return log.HasInfo("type1,datanobody"); }));
  EXPECT_EQ(client.Pending(), 2u) << "an unclaimed reply is dropped and every registration stays";

  b->claims = true;
  client.Post(*b);  // the request's own bytes, echoed back
  ASSERT_TRUE(WaitFor([&] {
    std::lock_guard lock(queueMutex);
    return !queue.empty();
  }));
  EXPECT_TRUE(answered.empty()) << "callbacks wait for the executor";
  {
    std::lock_guard lock(queueMutex);
    // queueMutex is held while the callbacks run, so they must not lead back to the executor,
    // which would lock it again.
    for (auto& run : queue) run();
    queue.clear();
  }
  EXPECT_EQ(answered, std::vector<std::string>{"b:b"});
  // The answered request is removed, and a keeps waiting.
  EXPECT_EQ(client.Pending(), 1u);

  // Without an executor the callback runs on the receiving thread.
  client.SetCallbackExecutor(nullptr);
  a->claims = true;
  std::atomic<bool> ranElsewhere{false};
  auto c = std::make_shared<Request>("c");
  c->claims = false;
  client.Get(c, [&](const MarshalStruct&) {});
  // b was answered, so it may register again. It must not claim yet, or two requests would want
  // the next reply.
  b->claims = false;
  client.Get(b, [&, main = std::this_thread::get_id()](const MarshalStruct&) {
    ranElsewhere = std::this_thread::get_id() != main;
  });
  client.Post(MarshalStruct{4, "first claim wins"});
  // Of the waiting requests a, c and b, just a claims this reply, which leaves two.
  ASSERT_TRUE(WaitFor([&] { return client.Pending() == 2; }));
  EXPECT_EQ(answered.back(), "a:first claim wins");
  a->claims = false;
  // Now b is the one that claims, and its callback compares thread ids to show that it ran off the
  // test thread.
  b->claims = true;
  client.Post(MarshalStruct{5, "for b"});
  ASSERT_TRUE(WaitFor([&] { return ranElsewhere.load(); }));
  client.ShutDown();
  EXPECT_EQ(peer.Finish(), 0);
}

TEST(FramedServer, TakesBothHeadersCutAnywhereAndBroadcasts) {
  utest::LogCapture log;
  Collector received;
  SocketServerHandler server(&received, "127.0.0.1", 0);
  // The server was given port 0, so the port chosen by the system has to be read back for the
  // peer.
  const int port = server.LocalEndPoint().port();
  EXPECT_TRUE(log.HasInfo("Server 127.0.0.1:" + std::to_string(port) + " Start"));
  utest::PythonPeer peer("framed_peer.py client " + std::to_string(port));
  ASSERT_EQ(peer.firstLine(), "sent");
  ASSERT_TRUE(WaitFor([&] { return received.count() >= 5; })) << received.count();
  const auto got = received.payloads();
  EXPECT_EQ(got[0], Text("hello"));
  EXPECT_EQ(got[1], Pattern(2000));
  EXPECT_TRUE(got[2].empty());
  EXPECT_EQ(got[3], Text("a"));
  EXPECT_EQ(got[4], Text("\u6c34"));
  // The rest of the address is left out because the system picks the client's port.
  EXPECT_TRUE(log.HasInfo("Client 127.0.0.1:"));
  ASSERT_EQ(server.Clients().size(), 1u);

  server.SendMessageAll(MarshalBuffer::StructToByteData(MarshalStruct{3, "to all"}));
  EXPECT_EQ(peer.Finish(), 0) << peer.rest();
  EXPECT_TRUE(WaitFor([&] { return server.Clients().empty(); })) << "a connection the peer closed is forgotten";
}

TEST(FramedServer, ABadLengthClosesTheConnectionWithoutAllocatingIt) {
  utest::LogCapture log;
  Collector received;
  SocketServerHandler server(&received, "127.0.0.1", 0);
  const int port = server.LocalEndPoint().port();
  struct Case {
    long long length;
    const char* logged;
  };
  // The lengths are 2 MiB, the largest signed 32-bit value and a negative one. They are refused on
  // the header alone, before memory for a payload is reserved.
  for (const Case c : {Case{2 << 20, "above the limit"}, Case{0x7FFFFFFF, "above the limit"}, Case{-5, "negative"}}) {
    SCOPED_TRACE(c.length);
    utest::PythonPeer peer("framed_peer.py flood " + std::to_string(port) + " " + std::to_string(c.length));
    EXPECT_EQ(peer.Finish(), 0) << "the server closes the connection";
    EXPECT_TRUE(log.HasError(c.logged));
  }
  EXPECT_TRUE(WaitFor([&] { return server.Clients().empty(); }));
  // A refused frame must not reach the receiver, not even as an empty payload.
  EXPECT_EQ(received.count(), 0u);
}

// Blocks the receiving thread on a chosen payload, so the connections stay as they are.
class Gate : public ISocketServer {
 public:
  void Receive(std::span<const std::uint8_t>) override {
    std::unique_lock lock(m_mutex);
    m_entered = true;
    m_changed.notify_all();
    // The wait releases the mutex, so WaitEntered and Open can take it while the receiving thread
    // stays here.
    m_changed.wait(lock, [&] { return m_open; });
  }
  void WaitEntered() {
    std::unique_lock lock(m_mutex);
    // Gives up after ten seconds, so a frame that doesn't arrive can't hang the test.
    m_changed.wait_for(lock, 10s, [&] { return m_entered; });
  }
  void Open() {
    std::lock_guard lock(m_mutex);
    // The gate stays open from here on, so later payloads pass without waiting. Without this call
    // the receiving thread would stay in Receive for good.
    m_open = true;
    m_changed.notify_all();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_entered = false;
  bool m_open = false;
};

TEST(FramedServer, BroadcastTriesEveryConnectionAndNamesTheFailedOnes) {
  utest::LogCapture log;
  // Declared before the handler so that it outlives the thread that calls into it.
  Gate gate;
  AsyncSocketServer<std::string> server("127.0.0.1", 0);
  SocketServerHandler handler(&gate, "127.0.0.1", 0);
  asio::io_context io;
  const auto at = handler.LocalEndPoint();
  asio::ip::tcp::socket reset(io), first(io), last(io);
  reset.connect(at);
  // Waiting after each connect fixes the order of the list: the connection that will fail comes
  // first, and last is at the back.
  ASSERT_TRUE(WaitFor([&] { return handler.Clients().size() == 1; }));
  first.connect(at);
  ASSERT_TRUE(WaitFor([&] { return handler.Clients().size() == 2; }));
  last.connect(at);
  ASSERT_TRUE(WaitFor([&] { return handler.Clients().size() == 3; }));
  // Read now, because a closed socket can't tell its address any more.
  const auto resetAt = reset.local_endpoint();

  asio::write(first, asio::buffer(SocketServerHandler::EncodeBytes(Text("hold"))));
  // From here the receiving thread is held in the gate, so it can't drop the reset connection
  // before the broadcast meets it.
  gate.WaitEntered();
  // Lingering with a time of zero makes close send a reset in place of a normal end, so that the
  // server's send to this peer fails.
  reset.set_option(asio::socket_base::linger(true, 0));
  reset.close();  // a reset the blocked server cannot notice before the broadcast
  std::this_thread::sleep_for(100ms);
  try {
    handler.SendMessageAll(Text("news"));
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    std::ostringstream name;
    name << resetAt;
    EXPECT_NE(std::string(e.what()).find(name.str()), std::string::npos) << e.what();
  }
  // The broadcast itself removes the failed connection, since the receiving thread is still
  // blocked.
  EXPECT_EQ(handler.Clients().size(), 2u);
  for (auto* peer : {&first, &last}) {
    // Four bytes of length and the four letters of the payload.
    Bytes frame(8);
    asio::read(*peer, asio::buffer(frame));
    EXPECT_EQ(frame, (Bytes{4, 0, 0, 0, 'n', 'e', 'w', 's'})) << "the connection after the failed one got it too";
  }

  // Shutdown closes only the listener.
  gate.Open();
  handler.Shutdown();
  asio::ip::tcp::socket late(io);
  std::error_code ec;
  late.connect(at, ec);
  EXPECT_TRUE(ec);
  // Connections accepted earlier keep working, and back() is the one that connected last.
  handler.SendMessage(handler.Clients().back(), Text("still"));
  Bytes frame(9);
  asio::read(last, asio::buffer(frame));
  EXPECT_EQ(frame, (Bytes{5, 0, 0, 0, 's', 't', 'i', 'l', 'l'}));

  // The typed server encodes once for all; without a coder it refuses.
  EXPECT_THROW(server.PostAll("x"), std::logic_error);
  // AsyncSocketServer refuses to send until it has a coder, just as the client does.
  server.SetDataCoder(std::make_shared<AsyncSocketStringCoder>());
  asio::ip::tcp::socket typed(io);
  typed.connect(server.handler().LocalEndPoint());
  ASSERT_TRUE(WaitFor([&] { return server.handler().Clients().size() == 1; }));
  server.PostAll("\u6c34");
  // The character takes three bytes in UTF-8, so the frame has 4 + 3 = 7 bytes and its length says
  // 3, not 1.
  Bytes typedFrame(7);
  asio::read(typed, asio::buffer(typedFrame));
  EXPECT_EQ(typedFrame, (Bytes{3, 0, 0, 0, 0xE6, 0xB0, 0xB4}));
}

}  // namespace
}  // namespace Game::Utilities
