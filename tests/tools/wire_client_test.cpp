/*
 * Drives `WireClient` through its connecting, sending, waiting and draining on one thread, with no
 * sockets and no sleeping. Most tests use a transport that runs a frame of a fake server inside
 * each client update; the two about lost connections play back a list of events instead. Time
 * comes from a counter that moves when it is read, so a wait that finds nothing still reaches its
 * deadline. The fixture sets the pass phrase before each test, ahead of any server message being
 * ciphered.
 */
#include "tools/wire_client/wire_client.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/memory_transport.h"
#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/fixed_string.h"
#include "protocol/wire.h"

namespace tools {
namespace {

using platform::Channel;
using platform::ConnectionId;
using platform::NetworkEvent;
using protocol::Net_Message;

// Without `data` the field is an empty optional, which is not the same as an empty string.
Net_Message message(std::int32_t oprator, std::optional<std::string> data = std::nullopt,
                    std::uint8_t handler = 0) {
    Net_Message m;
    m.oprator = oprator;
    m.handler = handler;
    m.data = std::move(data);
    return m;
}

/// A client transport whose every update first runs one frame of a fake server
/// on a memory network, so the client's waits drive both sides on one thread.
class ServedTransport final : public platform::ClientTransport {
  public:
    // The payload is kept as raw bytes, so tests can check the framing as well as the content.
    struct Received {
        Channel channel;
        std::vector<std::uint8_t> payload;
    };
    /// Called for each payload the server receives; may send through `server`.
    using Handler = std::function<void(platform::ServerTransport& server, ConnectionId id,
                                       const Received& received)>;

    // Listening starts here, so `port()` can be used before the client connects.
    explicit ServedTransport(Handler handler) : handler_(std::move(handler)) { server_.listen(0); }

    std::uint16_t port() const { return server_.port(); }
    const std::vector<Received>& received() const { return received_; }
    /// Payloads the server sends on the next frames, whatever the client said.
    void push(std::vector<std::uint8_t> payload) { unsolicited_.push_back(std::move(payload)); }

    bool connect(const std::string& host, std::uint16_t port) override {
        return client_.connect(host, port);
    }
    bool connected() const override { return client_.connected(); }
    void update(int waitMs) override {
        ++updates;
        // The server goes first: it can read what the client sent earlier and reply before the
        // client looks for news, all in one update.
        serverFrame();
        client_.update(waitMs);
    }
    NetworkEvent pop() override { return client_.pop(); }
    bool send(Channel channel, std::span<const std::uint8_t> payload) override {
        return client_.send(channel, payload);
    }
    void disconnect() override { client_.disconnect(); }

    int updates = 0;

  private:
    // Accepts new connections, sends what was pushed, then reads what came in. Accepting first
    // lets a new connection get the pushed payloads in the same frame.
    void serverFrame() {
        server_.update();
        for (ConnectionId id = server_.accept(); id != platform::kNoConnection;
             id = server_.accept()) {
            ids_.push_back(id);
        }
        for (const ConnectionId id : ids_) {
            // Pushed payloads stay queued while no connection exists, so a test may push before or
            // after connecting. The first connection in the list takes the whole queue.
            while (!unsolicited_.empty()) {
                server_.send(id, Channel::Reliable, unsolicited_.front());
                unsolicited_.pop_front();
            }
            for (NetworkEvent event = server_.popEvent(id); event.type != NetworkEvent::Type::Empty;
                 event = server_.popEvent(id)) {
                if (event.type == NetworkEvent::Type::Data) {
                    // Recorded before the handler runs, so payloads that no handler answers or can
                    // read are still there for the test. The handler gets a reference into this
                    // vector, valid until the next payload is added.
                    received_.push_back({event.channel, event.payload});
                    handler_(server_, id, received_.back());
                }
            }
        }
    }

    // Declared before the two transports because both are built on it; it is also destroyed after
    // them.
    platform::MemoryNetwork network_;
    platform::MemoryServerTransport server_{network_};
    platform::MemoryClientTransport client_{network_};
    Handler handler_;
    std::vector<ConnectionId> ids_;
    std::vector<Received> received_;
    std::deque<std::vector<std::uint8_t>> unsolicited_;
};

/// Answers every readable request with the same envelope, on the same channel.
void echo(platform::ServerTransport& server, ConnectionId id,
          const ServedTransport::Received& received) {
    // An unreadable payload gets no reply. Decoding and encoding again is needed because the
    // directions differ: client messages travel as plain JSON, server messages ciphered.
    if (const auto request = protocol::DecodeClientPayload(received.payload)) {
        server.send(id, received.channel, protocol::EncodeServerMessage(*request));
    }
}

/// A clock that moves 1 ms each time it is read.
struct FakeClock {
    std::int64_t now = 1000;
    WireClient::Clock clock() {
        // The function points back to this object, which has to outlive the client using it. The
        // first reading is 1000, the next 1001.
        return [this] { return now++; };
    }
};

class WireClientTest : public ::testing::Test {
  protected:
    void SetUp() override { protocol::data::SetPassPhrase("a test pass phrase"); }

    // A failed ASSERT in here ends just this helper; the test that called it goes on with an
    // unconnected client.
    void connect(WireClient& client, ServedTransport& transport) {
        ASSERT_TRUE(client.connect("127.0.0.1", transport.port()));
        ASSERT_TRUE(client.waitConnected(100));
    }

    // GoogleTest makes a new fixture object for each test, so each starts at 1000. As a member it
    // also outlives the clients, which are local to the test bodies.
    FakeClock time;
};

TEST_F(WireClientTest, RequestAndDecipheredReply) {
    ServedTransport transport(echo);
    WireClient client(transport, time.clock());
    EXPECT_FALSE(client.send(message(59, "17"))) << "sent before connecting";
    connect(client, transport);

    const Net_Message request = message(59, "17");
    ASSERT_TRUE(client.send(request));
    const auto reply = client.waitForCode(59, 100);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(*reply, request);
    EXPECT_EQ(client.undecodable(), 0u);

    ASSERT_EQ(transport.received().size(), 1u);
    EXPECT_EQ(transport.received()[0].channel, Channel::Reliable);
    // Reads the bytes with the server's own limit and compares them with the plain envelope, which
    // would fail if the client ciphered its messages.
    EXPECT_EQ(
        protocol::ReadFixedString(transport.received()[0].payload, protocol::kCapacity512Limit),
        protocol::WriteEnvelope(request))
        << "plain JSON, framed as the server reads it";
}

TEST_F(WireClientTest, ServerTimeRequestGoesUnreliable) {
    ServedTransport transport(echo);
    WireClient client(transport, time.clock());
    connect(client, transport);
    // `echo` replies on the channel the request came on, so the reply below has also travelled the
    // unreliable channel.
    ASSERT_TRUE(client.sendUnreliable(message(20)));
    EXPECT_TRUE(client.waitForCode(20, 100).has_value());
    ASSERT_EQ(transport.received().size(), 1u);
    EXPECT_EQ(transport.received()[0].channel, Channel::Unreliable);
}

TEST_F(WireClientTest, FramesAtTheLimitItIsGiven) {
    ServedTransport transport([](auto&, auto, const auto&) {});
    WireClient client(transport, time.clock());
    connect(client, transport);
    // With 1000 characters of data the envelope is too long for the smaller limit but fits the
    // larger one.
    const Net_Message longReport = message(60, std::string(1000, 'x'));
    ASSERT_TRUE(client.send(longReport));
    ASSERT_TRUE(client.send(longReport, protocol::kCapacity4096Limit));
    // One pump is enough: the server's frame inside it reads both payloads.
    client.pump();
    ASSERT_EQ(transport.received().size(), 2u);
    // The first payload's count is exactly the limit: the text was cut to fit, and `send` still
    // returned true. A caller with long data has to pass the larger limit itself.
    EXPECT_EQ(protocol::PeekFixedStringCount(transport.received()[0].payload),
              protocol::kCapacity512Limit);
    EXPECT_EQ(
        protocol::ReadFixedString(transport.received()[1].payload, protocol::kCapacity4096Limit),
        protocol::WriteEnvelope(longReport));
}

TEST_F(WireClientTest, UndecodablePayloadsAreCountedAndSkipped) {
    ServedTransport transport([](auto&, auto, const auto&) {});
    WireClient client(transport, time.clock());
    connect(client, transport);

    const std::string plainJson = protocol::WriteEnvelope(message(1, "plain"));
    transport.push({0x01});             // no count
    transport.push({0xFF, 0xFF, 'a'});  // count too big
    transport.push(
        protocol::WriteFixedString(plainJson, protocol::kCapacity4096Limit));  // not ciphered
    // This one is framed and ciphered properly, so it fails at the last step, where the text is
    // parsed as an envelope.
    transport.push(protocol::WriteFixedString(protocol::data::MD5Encryption("not json"),
                                              protocol::kCapacity4096Limit));
    transport.push(protocol::EncodeServerMessage(message(7, "good")));

    // The good message was pushed last, so the wait has to get past all four bad ones to find it.
    const auto good = client.waitForCode(7, 100);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->data, "good");
    EXPECT_EQ(client.undecodable(), 4u);
    EXPECT_TRUE(client.drain().empty());
}

TEST_F(WireClientTest, WaitForTakesTheFirstMatchAndKeepsTheRestInOrder) {
    ServedTransport transport([](auto&, auto, const auto&) {});
    WireClient client(transport, time.clock());
    connect(client, transport);
    // The wanted message, code 9, stands between two with code 8, so the wait has to keep one that
    // came before it and one that came after. The handlers 0 and 1 and the data tell those two
    // apart.
    for (const Net_Message& m : {message(8, "a", 0), message(9, "b"), message(8, "c", 1)}) {
        transport.push(protocol::EncodeServerMessage(m));
    }
    const auto nine = client.waitForCode(9, 100);
    ASSERT_TRUE(nine.has_value());
    EXPECT_EQ(nine->data, "b");

    // Draining hands over the kept messages in order of arrival and empties the store, as the
    // second call shows.
    const std::vector<Net_Message> rest = client.drain();
    EXPECT_EQ(rest, (std::vector<Net_Message>{message(8, "a", 0), message(8, "c", 1)}));
    EXPECT_TRUE(client.drain().empty());
}

TEST_F(WireClientTest, WaitForGivesUpAtTheDeadlineOfTheInjectedClock) {
    ServedTransport transport([](auto&, auto, const auto&) {});
    WireClient client(transport, time.clock());
    connect(client, transport);
    transport.push(protocol::EncodeServerMessage(message(5)));

    // Read straight from the field, which does not move the clock. The difference below is
    // therefore the number of times the client read it: at least 50 for a 50 ms wait, with fewer
    // than 10 reads to spare.
    const std::int64_t start = time.now;
    EXPECT_FALSE(client.waitForCode(6, 50).has_value());
    EXPECT_GE(time.now - start, 50);
    EXPECT_LT(time.now - start, 60) << "kept waiting past the deadline";
    EXPECT_EQ(client.drain().size(), 1u) << "the message that did not match was kept";
}

TEST_F(WireClientTest, WaitConnectedGivesUpWhenTheServerNeverAnswers) {
    platform::MemoryNetwork network;
    // It listens, so an attempt can begin, but its `update` and `accept` are not called, so the
    // connection is not completed.
    platform::MemoryServerTransport silentServer(network);
    ASSERT_TRUE(silentServer.listen(0));
    platform::MemoryClientTransport transport(network);
    WireClient client(transport, time.clock());

    ASSERT_TRUE(client.connect("", silentServer.port()));
    const std::int64_t start = time.now;
    EXPECT_FALSE(client.waitConnected(30));
    EXPECT_GE(time.now - start, 30);
    // Unlike the silent server above, a port without a listener makes `connect` itself return
    // false.
    EXPECT_FALSE(client.connect("", 1)) << "no server on that port";
}

/// A client transport that plays back a fixed list of events.
class ScriptedTransport final : public platform::ClientTransport {
  public:
    // Each update takes one event from the front, so events listed one after another reach the
    // client in separate updates.
    std::deque<NetworkEvent> script;
    bool connect(const std::string&, std::uint16_t) override { return true; }
    bool connected() const override { return connected_; }
    void update(int) override {
        if (script.empty()) {
            return;
        }
        NetworkEvent event = std::move(script.front());
        script.pop_front();
        if (event.type == NetworkEvent::Type::Connect) {
            // The state changes when the event is taken in, before the client pops it.
            // `connected()` can thus be false while earlier data still waits in the inbox.
            connected_ = true;
        } else if (event.type == NetworkEvent::Type::Disconnect) {
            connected_ = false;
        }
        inbox_.push_back(std::move(event));
    }
    NetworkEvent pop() override {
        if (inbox_.empty()) {
            return {};
        }
        NetworkEvent event = std::move(inbox_.front());
        inbox_.pop_front();
        return event;
    }
    // The payload is dropped; the result just tells whether a connection stands.
    bool send(Channel, std::span<const std::uint8_t>) override { return connected_; }
    void disconnect() override { connected_ = false; }

  private:
    bool connected_ = false;
    std::deque<NetworkEvent> inbox_;
};

NetworkEvent eventOf(NetworkEvent::Type type, std::vector<std::uint8_t> payload = {}) {
    NetworkEvent event;
    event.type = type;
    event.payload = std::move(payload);
    return event;
}

TEST_F(WireClientTest, AFailedAttemptEndsTheConnectWaitAtOnce) {
    ScriptedTransport transport;
    // A Disconnect with no Connect before it stands for an attempt that failed.
    transport.script.push_back(eventOf(NetworkEvent::Type::Disconnect));
    WireClient client(transport, time.clock());
    ASSERT_TRUE(client.connect("", 1));
    const std::int64_t start = time.now;
    EXPECT_FALSE(client.waitConnected(10'000));
    // The clock moves 1 ms per reading, so sitting out the full wait would have moved it by
    // 10,000.
    EXPECT_LT(time.now - start, 100);
}

TEST_F(WireClientTest, ALostConnectionEndsTheWaitButKeepsWhatArrived) {
    ScriptedTransport transport;
    transport.script.push_back(eventOf(NetworkEvent::Type::Connect));
    // The data comes before the Disconnect, so it arrives while the connection still stands.
    transport.script.push_back(
        eventOf(NetworkEvent::Type::Data, protocol::EncodeServerMessage(message(3, "last"))));
    transport.script.push_back(eventOf(NetworkEvent::Type::Disconnect));
    WireClient client(transport, time.clock());
    ASSERT_TRUE(client.connect("", 1));
    ASSERT_TRUE(client.waitConnected(100));

    const std::int64_t start = time.now;
    // No message has code 4, so this wait takes in both the data and the Disconnect, then gives up
    // early.
    EXPECT_FALSE(client.waitForCode(4, 10'000).has_value());
    EXPECT_LT(time.now - start, 100) << "waited for a connection that is gone";
    // The connection is already gone, yet the message kept by the failed wait is still found: kept
    // messages have to be searched before the lost connection ends the wait.
    const auto last = client.waitForCode(3, 10'000);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->data, "last");
}

}  // namespace
}  // namespace tools
