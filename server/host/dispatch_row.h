// The dispatch rows: which handler a request code reaches, and which field of the
// request names the account that sends it.
//
// Every area of the server keeps the rows of its codes in its own rows file and the
// dispatcher collects them at start. A row cannot leave its sender field unsaid:
// `SenderField` has no default, so a row without one does not compile. Once a
// connection is bound to an account, a request whose sender field names another
// account (or that is too short to hold it) is dropped before its handler; a request
// with a sender field on a connection bound to no account is dropped as well.
#pragma once

#include "server/host/layer.h"

#include <cstdint>
#include <functional>
#include <optional>

#include "protocol/net_message.h"
#include "server/host/network_connection.h"

namespace server {

class SenderField {
  public:
    /// The sender's user id is the `index`-th ","-separated field of the data (0-based).
    static constexpr SenderField At(int index) { return SenderField(index); }
    /// The request names no account of its own sender.
    static constexpr SenderField None() { return SenderField(kNone); }

    /// The field index, or nothing for `None()`.
    constexpr std::optional<int> index() const {
        return index_ == kNone ? std::nullopt : std::optional<int>(index_);
    }

  private:
    static constexpr int kNone = -1;
    constexpr explicit SenderField(int index) : index_(index) {}
    int index_;
};

/// Gets the parsed envelope and the asking connection.
using Handler = std::function<void(const protocol::Net_Message&, const NetworkConnection&)>;

struct DispatchRow {
    std::int32_t code;
    SenderField sender;
    Handler handler;
};

}  // namespace server
