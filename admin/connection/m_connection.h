// `M_connection`: the console's one connection to the game server.
//
// It is the shared client core (transport, reconnect rule, server clock, decipher)
// with the console's own rules on top:
//   - one per process: the first copy registers and survives scene loads; a later copy
//     (a page that brings its own) removes itself at once and never connects;
//   - every request goes on the reliable channel, the clock request included, and
//     nothing is sent when the connection comes up; no waiting screen is shown;
//   - every admin request carries the admin token as its first field (the token is
//     never shown or logged; nothing reads it back out of this object);
//   - at every clock tick that moves `nextTime` to a multiple of 5 seconds the
//     live-room count (3018) is asked, whatever page is open;
//   - a reply goes to the page it is for only while that page is open, and only to
//     the opening of the page that asked for it: a reply to a page since closed (or
//     closed and opened again) is dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "admin/connection/page_managers.h"
#include "client/net/connection_core.h"
#include "client/net/scene_registry.h"
#include "engine/single_instance.h"
#include "protocol/message_codes.h"

namespace admin {

struct ConsoleConnectionSettings {
    client::ConnectionCoreSettings core;
    /// The admin token; kept in memory only.
    std::string adminToken;
};

/// The console's message box: one text, shown for `kMessageSeconds`.
struct MessageBoxState {
    bool shown = false;
    std::string text;
};
inline constexpr double kMessageSeconds = 1.5;
inline constexpr const char* kEditAcknowledged = "با موفقیت تغییر کرد";

class M_connection final : public client::ConnectionCore,
                           public engine::SingleInstance<M_connection> {
  public:
    using NetMsg_Main = protocol::NetMsg_Main;

    explicit M_connection(ConsoleConnectionSettings settings);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // --- Sending.

    /// One request on the reliable channel, as a 512-byte frame; dropped without a
    /// connection or when the transport refuses it.
    void SendPacketToServer(Net_Message message);
    /// Code 20, no data, on the reliable channel.
    void GetServerTimeUnix() override;
    /// 3018 with the token.
    void GetGameOnline();
    /// An admin request: the token, then `fields`, joined by ",". Code 48 carries the
    /// token as its whole data.
    void SendAdmin(NetMsg_Main code, const std::vector<std::string>& fields = {});
    /// A reply a page's request brings: `replies` messages of that code, or, with 0,
    /// any number (an answer that may not come: it goes to the opening that asked last).
    struct Expected {
        NetMsg_Main code;
        int replies = 1;
    };
    /// The same, sent for the page `Page` now open: the replies it brings reach that
    /// opening of the page only. The server answers in order on the reliable channel,
    /// so the replies of a code are matched to its requests first to first.
    template <class Page>
    void SendForPage(NetMsg_Main code, const std::vector<std::string>& fields,
                     std::initializer_list<Expected> replies) {
        if (!connectedToServer)
            return;  // dropped: nothing will answer
        const std::uint64_t opening = client::SceneRegistry<Page>::Generation();
        for (const Expected& reply : replies)
            expect(protocol::code(reply.code), reply.replies, opening);
        SendAdmin(code, fields);
    }

    // --- What the pages share.

    /// The phone number typed on the home page, read by the user page.
    std::string userMobilePhone;
    /// 1: the shop page opens its coin-priced items; any other value its packs and offers.
    int LoadShopType = 1;

    /// Reply 3011: "1" shows the acknowledgement; anything else nothing.
    void editeShopItem(const std::string& data);
    /// Shows `message` in the message box for 1.5 s.
    void haveMessage(std::string message);
    const MessageBoxState& messageBox() const { return messageBox_; }

  private:
    engine::Routine showMessage(std::string message);
    void connectionClosed() override;
    void expect(std::int32_t code, int replies, std::uint64_t opening);
    /// Whether a reply of `code` is for the opening `opening` of its page.
    bool answers(std::int32_t code, std::uint64_t opening);
    void addRows();
    /// A row for `Page` that runs only for the opening of the page that asked.
    template <class Page, class Handler>
    client::DispatchRow pageRow(NetMsg_Main code, const char* scene, Handler handler);

    std::string hardCodeApi_;
    // The page openings waiting for the replies of each code, first asked first.
    std::map<std::int32_t, std::deque<std::uint64_t>> awaiting_;
    // For the replies that may not come: the opening that asked last.
    std::map<std::int32_t, std::uint64_t> lastAsked_;
    MessageBoxState messageBox_;
};

}  // namespace admin
