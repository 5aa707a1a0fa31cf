/*
 * Runs channels over real loopback connections and checks the queue that carries their work to the
 * owner thread. The test thread plays the frame loop: ServeUntil calls Update on the queue, and
 * the connects and callbacks waited for here happen during those calls. Reports supplies the
 * callbacks and records codes, bytes and their order, and the tests then compare these records.
 * The queue and the socket settings are shared by the whole process, so a test has to drain or
 * restore what it touches.
 */
#include <gtest/gtest.h>

#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <thread>

#include "framework/support/FrameworkTest.h"
#include "utilities/net/Channel.h"
#include "utilities/net/ErrorCode.h"
#include "utilities/net/SocketManager.h"
#include "utilities/net/SocketSettings.h"
#include "utilities/net/ThreadSynchronizationContext.h"
#include "utilities/support/UtilityTest.h"

namespace Game::Utilities {
namespace {

using namespace std::chrono_literals;

// The thread that runs the tests counts as the owner, so a Post from it runs at once.
ThreadSynchronizationContext& Queue() { return ThreadSynchronizationContext::Instance(); }

// Serves the owner queue as a frame loop would until done() holds or the time is up.
bool ServeUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is checked before the first Update, so one that already holds serves nothing. A
  // condition that stays false serves the queue for the whole limit, which tests use to show that
  // nothing more arrives.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Queue().Update();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// What a channel reported, in order.
struct Reports {
  std::vector<int> codes;
  std::vector<std::uint8_t> bytes;
  int deliveries = 0;
  int connects = 0;
  std::vector<std::string> order;

  Channel::ErrorAction Error() {
    // The callbacks point back to this object, so it must stay in place for as long as a channel
    // may call them.
    return [this](int code, const IPEndPoint&) {
      codes.push_back(code);
      order.push_back("error " + std::to_string(code));
    };
  }
  Channel::ReadAction Read() {
    return [this](const std::vector<std::uint8_t>& b, const IPEndPoint&) {
      bytes.insert(bytes.end(), b.begin(), b.end());
      ++deliveries;
    };
  }
  std::function<void()> Connected() {
    return [this] {
      ++connects;
      order.push_back("connected");
    };
  }
  int Count(ErrorCode c) const { return static_cast<int>(std::count(codes.begin(), codes.end(), static_cast<int>(c))); }
};

// Port 0 lets the system choose a free port, which the tests then read from the acceptor.
IPEndPoint Loopback(int port) { return {asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port)}; }

std::vector<std::uint8_t> Pattern(std::size_t n) {
  std::vector<std::uint8_t> v(n);
  // i * 31 alone repeats after 256 bytes, so swapped blocks would look alike. Adding i / 8192
  // shifts the values from block to block: byte 0 is 0, byte 8192 is 1.
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>((i * 31 + i / 8192) & 0xff);
  return v;
}

TEST(ThreadSynchronizationContext, OwnerRunsAtOnceOthersQueueAndUpdateServesOnlyWhatWasQueued) {
  auto& q = Queue();
  // Runs whatever earlier tests left behind, so that the counts below start from zero.
  q.Update();
  std::vector<std::string> ran;
  q.Post([&] { ran.push_back("owner"); });
  EXPECT_EQ(ran, std::vector<std::string>{"owner"});
  EXPECT_EQ(q.Pending(), 0u);

  // The join proves that the post is finished, so its action is missing because it waits and not
  // because the thread is late.
  std::thread([&] { q.Post([&] { ran.push_back("worker"); }); }).join();
  EXPECT_EQ(ran.size(), 1u) << "a worker's post waits for the owner";

  utest::LogCapture log;
  // PostNext queues even on the owner thread. The action added from inside a running one waits for
  // the following Update, so an action that posts itself again can't keep one Update going for
  // ever.
  q.PostNext([&] {
    ran.push_back("first");
    q.PostNext([&] { ran.push_back("later"); });
  });
  q.PostNext([&]() { throw std::runtime_error("action failed"); });
  q.PostNext([&] { ran.push_back("after the throw"); });
  q.Update();
  EXPECT_EQ(ran, (std::vector<std::string>{"owner", "worker", "first", "after the throw"}));
  EXPECT_TRUE(log.HasError("action failed"));
  q.Update();
  EXPECT_EQ(ran.back(), "later");
  EXPECT_EQ(q.Pending(), 0u);
}

TEST(Channel, ConnectsSendsEarlyBytesReadsEchoAndReportsOnePeerClose) {
  const std::size_t count = 20000;  // crosses block edges in both rings
  utest::PythonPeer peer("stream_peer.py " + std::to_string(count));
  ASSERT_FALSE(peer.firstLine().empty());
  Reports r;
  auto channel = Channel::Create(Loopback(std::stoi(peer.firstLine())), r.Connected());
  // Setting the actions after Create is early enough, because the connect doesn't start before the
  // queue is served.
  channel->SetAction(r.Error(), r.Read());
  const auto payload = Pattern(count);
  channel->Send(payload);  // before the connection exists
  EXPECT_EQ(channel->SendBuffers().Length(), static_cast<long>(count));

  ASSERT_TRUE(ServeUntil([&] { return r.Count(ErrorCode::PeerDisconnect) > 0; })) << r.codes.size();
  EXPECT_EQ(r.order.front(), "error 20004") << "ConnectSuccess is reported before the connect callback";
  EXPECT_EQ(r.connects, 1);
  EXPECT_EQ(r.bytes, payload);
  // TCP keeps no message borders, so a reader has to join the pieces itself and can't expect the
  // 20000 bytes in one call.
  EXPECT_GE(r.deliveries, 2);
  EXPECT_EQ(peer.Finish(), 0) << "the peer got every byte sent before the connection";
  // Serves a little longer to catch a second report of the same close.
  ServeUntil([] { return false; }, 200ms);
  EXPECT_EQ(r.Count(ErrorCode::PeerDisconnect), 1);
  EXPECT_EQ(r.codes.size(), 2u) << "nothing but ConnectSuccess and PeerDisconnect";
}

TEST(Channel, NothingHappensUntilTheQueueIsServed) {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, Loopback(0));
  // Makes accept return would_block when nobody has connected, where it would otherwise hang.
  acceptor.non_blocking(true);
  Reports r;
  auto channel = Channel::Create(Loopback(acceptor.local_endpoint().port()), r.Connected());
  channel->SetAction(r.Error(), r.Read());
  std::this_thread::sleep_for(100ms);
  std::error_code ec;
  acceptor.accept(ec);
  EXPECT_EQ(ec, asio::error::would_block) << "no connect before the owner serves the queue";
  // The kernel completes the connection from the listen backlog, so the callback can come before
  // accept is called.
  EXPECT_TRUE(ServeUntil([&] { return r.connects == 1; }));
  auto peer = acceptor.accept(ec);
  EXPECT_FALSE(ec);
}

TEST(Channel, RefusedConnectsAndOverfullSendRingsAreReported) {
  int closedPort;
  {
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io, Loopback(0));
    // The port was free a moment ago and is released at the end of this block, so a connect to it
    // is refused.
    closedPort = probe.local_endpoint().port();
  }
  Reports refused;
  auto a = Channel::Create(Loopback(closedPort), refused.Connected());
  a->SetAction(refused.Error(), refused.Read());
  ASSERT_TRUE(ServeUntil([&] { return !refused.codes.empty(); }));
  EXPECT_EQ(refused.codes, std::vector<int>{static_cast<int>(ErrorCode::ConnectionRefused)});
  EXPECT_EQ(refused.connects, 0);

  auto& settings = SocketSettings::Current();
  const auto saved = settings.sendHighWater;
  // With a limit of 100, the first 60 bytes fit and the next 60 would make 120, so the second send
  // is refused whole.
  settings.sendHighWater = 100;
  Reports full;
  auto b = Channel::Create(Loopback(closedPort), full.Connected());
  b->SetAction(full.Error(), full.Read());
  b->Send(Pattern(60));
  b->Send(Pattern(60));
  // Restored before the checks, so that a failing one can't leave the low limit to later tests.
  settings.sendHighWater = saved;
  EXPECT_EQ(b->SendBuffers().Length(), 60) << "a refused send appends nothing";
  // The error is delivered through the queue, and SendError comes before any result of the connect
  // to the closed port.
  Queue().Update();
  EXPECT_EQ(full.Count(ErrorCode::SendError), 1);
  EXPECT_EQ(full.order.front(), "error 20001");
}

TEST(Channel, AThrowingReaderIsLoggedAndReceivingGoesOn) {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, Loopback(0));
  Reports r;
  int calls = 0;
  auto channel = Channel::Create(Loopback(acceptor.local_endpoint().port()), r.Connected());
  channel->SetAction(r.Error(), [&](const std::vector<std::uint8_t>& b, const IPEndPoint&) {
    if (++calls == 1) throw std::runtime_error("reader failed");
    r.bytes.insert(r.bytes.end(), b.begin(), b.end());
  });
  utest::LogCapture log;
  ASSERT_TRUE(ServeUntil([&] { return r.connects == 1; }));
  auto peer = acceptor.accept();
  asio::write(peer, asio::buffer("first", 5));
  // The second write waits until the first was delivered. Otherwise both could arrive in one call,
  // and calls would stay at 1.
  ASSERT_TRUE(ServeUntil([&] { return calls == 1; }));
  asio::write(peer, asio::buffer("second", 6));
  ASSERT_TRUE(ServeUntil([&] { return calls == 2; }));
  EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), "second");
  EXPECT_TRUE(log.HasError("reader failed"));
}

// Under ASan: the pending operations must not touch a channel or ring that is gone.
TEST(Channel, DisposedWithReceiveAndSendPendingThenServed) {
  asio::io_context io;
  // This constructor just opens the socket. Accepted sockets inherit the buffer size if it is set
  // before listen, so bind and listen follow by hand.
  asio::ip::tcp::acceptor acceptor(io, Loopback(0).protocol());
  acceptor.set_option(asio::socket_base::receive_buffer_size(8192));  // the accepted peer's window stays small
  acceptor.bind(Loopback(0));
  acceptor.listen();
  Reports r;
  auto channel = Channel::Create(Loopback(acceptor.local_endpoint().port()), r.Connected());
  channel->SetAction(r.Error(), r.Read());
  ASSERT_TRUE(ServeUntil([&] { return r.connects == 1; }));
  auto peer = acceptor.accept();  // never reads, so the kernel buffers fill and a send stays pending
  // 12 MiB is meant to exceed what both kernel buffers take, so that part of it remains in the
  // ring.
  const auto big = Pattern(12u << 20);
  channel->Send(big);
  long last = -1;
  // Serves until the length stays the same for one 10 ms step, which means the kernel takes no
  // more. The 200 rounds limit the wait to about two seconds.
  for (int i = 0; i < 200 && channel->SendBuffers().Length() != last; ++i) {
    last = channel->SendBuffers().Length();
    ServeUntil([] { return false; }, 10ms);
  }
  ASSERT_TRUE(channel->IsSending());
  ASSERT_GT(channel->SendBuffers().Length(), 0);
  const std::size_t before = r.codes.size();
  utest::LogCapture log;
  channel->Dispose();
  EXPECT_TRUE(channel->IsDisposed());
  EXPECT_TRUE(log.HasInfo("127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + " is Disposed!!"));
  channel->Send(big);
  // Drops the test's reference while a receive and a send are still pending. The late bytes then
  // give the receive something to finish with, and neither may reach the callbacks.
  channel.reset();
  asio::write(peer, asio::buffer("late", 4));
  ServeUntil([] { return false; }, 300ms);
  EXPECT_EQ(r.codes.size(), before);
  EXPECT_TRUE(r.bytes.empty());
}

class SocketManagerTest : public fwtest::FrameworkTest {};

TEST_F(SocketManagerTest, CreatGivesAChannelWithItsCallbacksAndKeepsNone) {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, Loopback(0));
  Reports r;
  // A weak pointer can watch the channel without keeping it alive.
  std::weak_ptr<Channel> weak;
  {
    auto channel = SocketManager::instance()->Creat(Loopback(acceptor.local_endpoint().port()), r.Error(), r.Read(),
                                                    r.Connected());
    weak = channel;
    ASSERT_TRUE(ServeUntil([&] { return r.connects == 1; }));
    EXPECT_EQ(r.codes, std::vector<int>{static_cast<int>(ErrorCode::ConnectSuccess)});
  }
  // The manager holds no reference, so a caller must keep the returned pointer for as long as it
  // needs the connection.
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace Game::Utilities
