// `ConnectionCore`: what every client of the server shares on its side of the wire.
//
// The player client's `Connection` and the administrators' console connection both
// derive from it: the transport life cycle, the endpoint, the reconnect rule, the
// server clock, the frame writer, and the reading of every server text (decipher,
// envelope, dispatch through the client's own `DispatchTable`). What a role does on
// a connect, what it shows while no connection exists and which rows it has are its
// own (the virtual hooks and `dispatchRows()` below).
//
// The reconnect rule: while no connection is up, one connect attempt a second, each
// a fresh connect on a fresh driver; an attempt the server has not answered within
// a second is closed and the next one starts. After 60 unanswered attempts in a row
// a line is logged and the count starts again: the client never stops trying. With
// `connectToVPS` the server's name is looked up off the frame (`EndpointLookup`), at
// most once a second while it fails, so the screen stays live meanwhile.
//
// Every frame (update), in this order:
//   1. the clock tick, when the frame clock has reached `nextTime` (at most one per
//      frame; after a stall the ticks catch up one per frame);
//   2. a finished name lookup starts its attempt (or logs its error line);
//   3. an attempt unanswered for a second is closed; `InitializeClient()` again when
//      no attempt, connection or lookup runs and the next attempt is due;
//   4. the driver takes in what the network delivered;
//   5. every event is handled: data is read at 4093 bytes, deciphered and
//      dispatched (a text that does not decipher is dropped); a connect calls
//      `connectionOpened()`; a disconnect closes the handle, shows the waiting state
//      and calls `connectionClosed()`, so the next frame starts again with a new driver.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/net/dispatch_table.h"
#include "client/net/endpoint.h"
#include "client/net/endpoint_lookup.h"
#include "engine/component.h"
#include "platform/transport.h"
#include "protocol/net_message.h"
#include "protocol/server_data.h"

namespace client {

/// What the core is built with.
struct ConnectionCoreSettings {
    using TransportFactory = std::function<std::unique_ptr<platform::ClientTransport>()>;

    protocol::ServerData serverData;  // the endpoint settings
    /// Makes a fresh driver; called on every (re)initialisation. Required.
    TransportFactory makeTransport;
    /// The name lookup of `connectToVPS`; the system resolver when empty.
    NameResolver resolve;
    /// Where name lookups run; a detached thread each when empty.
    TaskRunner runLookup;
};

/// The connect attempts of the reconnect rule.
inline constexpr double kConnectAttemptSeconds = 1;
inline constexpr int kConnectAttempts = 60;

class ConnectionCore : public engine::Component {
  public:
    using Net_Message = protocol::Net_Message;
    /// A row added by code alone (it runs in every scene).
    using Row = DispatchRow::Handler;

    explicit ConnectionCore(ConnectionCoreSettings settings);
    ~ConnectionCore() override;

    /// Starts connecting.
    void start() override;
    /// The pump (see above).
    void update() override;
    /// Disposes the driver.
    void onDestroy() override;

    // --- Transport.

    /// Shows the waiting state, replaces the driver, chooses the endpoint and starts
    /// connecting. With `connectToVPS` the connect waits for the name lookup; a failed
    /// lookup logs its error line and leaves no handle, and the next one starts a
    /// second after this one did.
    void InitializeClient();
    /// True while a name lookup runs.
    bool lookingUpServer() const { return lookup_.running(); }
    /// Blocks until a running name lookup has finished (tests, shutdown).
    void waitForLookup() const { lookup_.waitUntilDone(); }
    /// Unanswered connect attempts in a row (0 to 59).
    int unansweredAttempts() const { return unansweredAttempts_; }
    /// True from a connect event to the next disconnect event.
    bool connectedToServer = false;
    /// True while a connection attempt or connection exists on the driver.
    bool hasConnectionHandle() const { return handleCreated_; }
    /// The live driver (nullptr before the first initialisation).
    platform::ClientTransport* driver() const { return driver_.get(); }
    /// The endpoint in use.
    Endpoint serverEndPoint;
    protocol::ServerData serverData;

    /// Shows or hides what covers the screen while no connection exists.
    virtual void Waiting(bool show) { (void)show; }

    // --- The server clock.

    std::string serverUnixTime = "0";  // Unix seconds as text; "0" = not known yet
    int counterServerTimer = 0;        // tick counter, 0 to 218
    int interval = 1;                  // seconds per tick
    double nextTime = 0;               // frame-clock time of the next tick
    /// One clock tick: counts the clock on by a second (or asks for it while it is
    /// "0"), and asks again at every 20th counter value.
    void HandleServerTimeUnix();
    /// Code 20, no data, on the unreliable channel (a role may send it its own way).
    virtual void GetServerTimeUnix();

    // --- Dispatch.

    /// Handles one deciphered envelope text: code 20 sets the clock; every other code
    /// passes `beforeDispatch` and then runs its row. Texts that are not envelopes,
    /// codes without a row and rows whose scene is not loaded change nothing.
    void OnGet_DataFromServer(std::string_view envelopeText);
    /// Adds or replaces the row of `code`, for every scene (scenes built later add theirs).
    void SetDispatchRow(std::int32_t code, Row row);
    const DispatchTable& dispatchTable() const { return table_; }

  protected:
    /// Writes one frame of at most `limit` text bytes with handler 0. Without a
    /// connection, or when the driver refuses, the message is dropped: no queue, no retry.
    void sendFrame(platform::Channel channel, std::size_t limit, Net_Message message);
    /// The rows of the role; derived classes add theirs once, when they are built.
    void addDispatchRows(std::vector<DispatchRow> rows) { table_.add(std::move(rows)); }

    /// After a connect event (connectedToServer is true, the waiting state hidden).
    virtual void connectionOpened() {}
    /// After a disconnect event (the handle is closed, the waiting state shown).
    virtual void connectionClosed() {}
    /// Runs before the row of every code but the clock's; false ends the message there.
    virtual bool beforeDispatch(const Net_Message& message) {
        (void)message;
        return true;
    }

  private:
    void pumpEvents();
    void onConnected();
    void onDisconnected();
    void takeLookupAnswer();
    void closeUnansweredAttempt();
    void startAttempt(const Endpoint& endpoint);

    ConnectionCoreSettings settings_;
    std::unique_ptr<platform::ClientTransport> driver_;
    bool handleCreated_ = false;
    EndpointLookup lookup_;
    double nextAttemptAt_ = 0;     // frame-clock time the next attempt may start
    double attemptStartedAt_ = 0;  // frame-clock time the running attempt started
    int unansweredAttempts_ = 0;
    bool retrying_ = false;  // an attempt has been made since the last connect or loss
    DispatchTable table_;
};

}  // namespace client
