/*
 * Each connection is one Link in the shared MemoryNetwork, and both ends work on it directly. A
 * send appends to the queue for the other side, whose update() moves the events into an inbox for
 * popEvent() or pop(). A connect waits in pendingAccept_ until the server's update() finds room,
 * then in acceptable_ until accept(). Closing takes both sides: clientClosed and serverDone record
 * which end has finished, and the end that finishes last erases the link. Nothing locks, so all
 * ends must run on one thread.
 */
#include "platform/memory_transport.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

NetworkEvent eventOf(NetworkEvent::Type type) {
    NetworkEvent event;
    event.type = type;
    return event;
}

NetworkEvent dataOf(Channel channel, std::span<const std::uint8_t> payload) {
    NetworkEvent event = eventOf(NetworkEvent::Type::Data);
    event.channel = channel;
    event.payload.assign(payload.begin(), payload.end());
    return event;
}

}  // namespace

MemoryServerTransport::~MemoryServerTransport() {
    // An end whose listen() failed or was never called is not the registered one, and must leave
    // the listening server in place.
    if (network_.server_ == this) {
        network_.server_ = nullptr;
        network_.serverPort_ = 0;
    }
}

bool MemoryServerTransport::listen(std::uint16_t port) {
    if (listening_ || network_.server_ != nullptr) {
        return false;
    }
    port_ = port != 0 ? port : kMemoryDefaultPort;
    listening_ = true;
    network_.server_ = this;
    network_.serverPort_ = port_;
    return true;
}

std::size_t MemoryNetwork::openLinks() const {
    // A link that only waits for its client to see the Disconnect is not counted; one still
    // waiting to be taken in is.
    return static_cast<std::size_t>(std::count_if(
        links_.begin(), links_.end(), [](const auto& entry) { return !entry.second.serverDone; }));
}

bool MemoryServerTransport::hasRoomFor(const std::string& address) const {
    std::size_t open = 0;
    std::size_t fromAddress = 0;
    for (const auto& [id, link] : network_.links_) {
        // A slot is free once the Disconnect is taken in, before popEvent() hands it out. Since
        // update() admits before it reads toServer, a slot freed by a client's disconnect serves a
        // waiting connect one update later.
        if (!link.takenIn || link.disconnectTakenIn || link.serverClosed)
            continue;
        ++open;
        if (link.address == address)
            ++fromAddress;
    }
    return open < network_.capacity && (perAddress_ == 0 || fromAddress < perAddress_);
}

void MemoryServerTransport::update() {
    if (!listening_) {
        return;
    }
    std::deque<ConnectionId> waiting;
    // takenIn is set inside the loop, so an admission counts in the next check. With a cap of 1
    // per address and connects from A, A and B, the first A and B get in and the second A stays in
    // line.
    for (const ConnectionId id : network_.pendingAccept_) {
        MemoryNetwork::Link& link = network_.links_.at(id);
        if (!hasRoomFor(link.address)) {
            // Unanswered: the client keeps trying, unless it has given up already.
            if (link.clientClosed)
                network_.links_.erase(id);
            else
                waiting.push_back(id);
            continue;
        }
        link.takenIn = true;
        network_.acceptable_.push_back(id);
        if (!link.clientClosed) {
            link.toClient.push_back(eventOf(NetworkEvent::Type::Connect));
        }
    }
    network_.pendingAccept_ = std::move(waiting);
    for (auto& [id, link] : network_.links_) {
        if (!link.takenIn) {
            continue;
        }
        // The flag keeps an id in ready_ only once, however many updates pass before takeReady().
        if (!link.toServer.empty() && !link.ready) {
            link.ready = true;
            ready_.push_back(id);
        }
        while (!link.toServer.empty()) {
            if (link.toServer.front().type == NetworkEvent::Type::Disconnect) {
                link.disconnectTakenIn = true;
            }
            link.serverInbox.push_back(std::move(link.toServer.front()));
            link.toServer.pop_front();
        }
    }
}

// Clearing the flag lets new arrivals list the id again. Events left in the inbox do not, so a
// caller should pop until Type::Empty.
std::vector<ConnectionId> MemoryServerTransport::takeReady() {
    std::vector<ConnectionId> ready;
    ready.swap(ready_);
    for (const ConnectionId id : ready) {
        if (const auto found = network_.links_.find(id); found != network_.links_.end())
            found->second.ready = false;
    }
    return ready;
}

ConnectionId MemoryServerTransport::accept() {
    while (!network_.acceptable_.empty()) {
        const ConnectionId id = network_.acceptable_.front();
        network_.acceptable_.pop_front();
        // The link is gone when its Disconnect was popped before accept() reached it.
        if (network_.links_.contains(id)) {
            return id;
        }
    }
    return kNoConnection;
}

NetworkEvent MemoryServerTransport::popEvent(ConnectionId id) {
    const auto found = network_.links_.find(id);
    if (found == network_.links_.end() || found->second.serverInbox.empty()) {
        return {};
    }
    NetworkEvent event = std::move(found->second.serverInbox.front());
    found->second.serverInbox.pop_front();
    if (event.type == NetworkEvent::Type::Disconnect) {
        // A link this end closed lives on until its client has seen the Disconnect.
        if (found->second.clientClosed)
            network_.links_.erase(found);
        else
            found->second.serverDone = true;
    }
    return event;
}

void MemoryServerTransport::close(ConnectionId id) {
    const auto found = network_.links_.find(id);
    if (found == network_.links_.end())
        return;
    MemoryNetwork::Link& link = found->second;
    if (!link.takenIn || link.disconnectTakenIn)
        return;
    link.serverClosed = true;
    // Refuses later sends, frees the slot and makes a second close() do nothing.
    link.disconnectTakenIn = true;
    // Unread data and a client's own queued Disconnect are dropped, so the server pops exactly one
    // Disconnect.
    link.toServer.clear();
    link.serverInbox.clear();
    link.serverInbox.push_back(eventOf(NetworkEvent::Type::Disconnect));
    if (!link.ready) {
        link.ready = true;
        ready_.push_back(id);
    }
    // Undelivered events go too, even the Connect, so a client may see Disconnect without having
    // seen Connect.
    link.toClient.clear();
    if (!link.clientClosed)
        link.toClient.push_back(eventOf(NetworkEvent::Type::Disconnect));
}

std::size_t MemoryServerTransport::capacity() const {
    return network_.capacity;
}

bool MemoryServerTransport::send(ConnectionId id, Channel channel,
                                 std::span<const std::uint8_t> payload) {
    const auto found = network_.links_.find(id);
    // The limit itself passes: with the default maxPayload of 4095, 4095 bytes go and 4096 are
    // refused.
    if (found == network_.links_.end() || !found->second.takenIn ||
        found->second.disconnectTakenIn || payload.size() > network_.maxPayload) {
        return false;
    }
    // Like a datagram to a client that has just left: accepted, never delivered.
    if (!found->second.clientClosed) {
        found->second.toClient.push_back(dataOf(channel, payload));
    }
    return true;
}

MemoryClientTransport::~MemoryClientTransport() {
    disconnect();
}

bool MemoryClientTransport::connect(const std::string& /*host*/, std::uint16_t port) {
    if (open_ || network_.server_ == nullptr || network_.serverPort_ != port) {
        return false;
    }
    // Ids start at 1, which leaves 0 to mean no connection in connected() and serverSideId().
    link_ = network_.nextId_++;
    network_.links_[link_].address = sourceAddress_;
    network_.pendingAccept_.push_back(link_);
    open_ = true;
    connected_ = false;
    return true;
}

void MemoryClientTransport::update(int /*waitMs*/) {
    if (!open_) {
        return;
    }
    const auto found = network_.links_.find(link_);
    if (found == network_.links_.end()) {
        return;
    }
    MemoryNetwork::Link& link = found->second;
    while (!link.toClient.empty()) {
        const NetworkEvent::Type type = link.toClient.front().type;
        inbox_.push_back(std::move(link.toClient.front()));
        link.toClient.pop_front();
        if (type == NetworkEvent::Type::Connect) {
            connected_ = true;
        } else if (type == NetworkEvent::Type::Disconnect) {
            // The server closed the connection: this end is free for a new connect().
            open_ = false;
            connected_ = false;
            if (link.serverDone)
                network_.links_.erase(found);
            else
                link.clientClosed = true;
            // The link may just have been erased, so the loop must not touch it again.
            return;
        }
    }
}

NetworkEvent MemoryClientTransport::pop() {
    if (inbox_.empty()) {
        return {};
    }
    NetworkEvent event = std::move(inbox_.front());
    inbox_.pop_front();
    return event;
}

bool MemoryClientTransport::send(Channel channel, std::span<const std::uint8_t> payload) {
    if (!open_ || !connected_ || payload.size() > network_.maxPayload) {
        return false;
    }
    // at() finds the link: while this end is connected, neither side erases it.
    MemoryNetwork::Link& link = network_.links_.at(link_);
    if (!link.serverClosed) {
        link.toServer.push_back(dataOf(channel, payload));
    }
    return true;
}

void MemoryClientTransport::disconnect() {
    if (!open_) {
        return;
    }
    // The link outlives this end until the server pops the Disconnect queued here.
    const auto found = network_.links_.find(link_);
    open_ = false;
    connected_ = false;
    if (found == network_.links_.end()) {
        return;
    }
    MemoryNetwork::Link& link = found->second;
    if (link.serverDone) {
        network_.links_.erase(found);
        return;
    }
    if (link.serverClosed) {
        link.clientClosed = true;  // the server's Disconnect is queued already
        return;
    }
    link.clientClosed = true;
    link.toClient.clear();
    // Payloads sent earlier stay ahead of it in toServer, so the server gets them first unless it
    // closes the link itself.
    link.toServer.push_back(eventOf(NetworkEvent::Type::Disconnect));
}

}  // namespace platform
