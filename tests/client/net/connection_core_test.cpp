// The shared connection core, driven the way the console will drive it.
#include "tests/client/net/core_fixture.h"

namespace {

using core_testing::ConnectionCoreTest;

TEST_F(ConnectionCoreTest, ConnectsDeciphersDispatchesAndKeepsTheClock) {
    frame();
    EXPECT_TRUE(core->waiting);  // shown while the first attempt runs
    frame();
    ASSERT_TRUE(core->connectedToServer);
    EXPECT_FALSE(core->waiting);
    EXPECT_EQ(core->opened, 1);

    serverSends(79, "hello console");
    serverSends(20, "1800000123");
    serverSends(79, "second");
    frame();
    EXPECT_EQ(core->seen, (std::vector<std::string>{"hello console", "second"}));
    EXPECT_EQ(core->serverUnixTime, "1800000123");

    // A text that is not enciphered with the shared phrase is dropped; the pump goes on.
    ASSERT_TRUE(server.send(link, platform::Channel::Reliable,
                            protocol::WriteFixedString("{\"oprator\":79}", 4093)));
    serverSends(79, "after the bad one");
    frame();
    EXPECT_EQ(core->seen.back(), "after the bad one");
    EXPECT_EQ(core->seen.size(), 3u);
}

TEST_F(ConnectionCoreTest, WritesFramesWithHandlerZero) {
    frame();
    frame();
    ASSERT_TRUE(core->connectedToServer);
    core->send("a,b");
    server.update();
    const auto event = server.popEvent(link);
    ASSERT_EQ(event.type, platform::NetworkEvent::Type::Data);
    const auto envelope = protocol::ReadEnvelope(
        protocol::ReadFixedString(event.payload, protocol::kCapacity512Limit));
    ASSERT_TRUE(envelope.has_value());
    EXPECT_EQ(envelope->oprator, 3001);
    EXPECT_EQ(envelope->handler, 0);
    EXPECT_EQ(envelope->data, "a,b");
}

}  // namespace
