// `DispatchTable`: every registered dispatch row, and the dispatch of one received text.
#pragma once

#include "server/host/layer.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/host/dispatch_row.h"

namespace server {

class ServerHost;

class DispatchTable {
  public:
    /// Registers the rows. A code registered twice is a fault of the build, not of a
    /// request: it throws std::logic_error naming the code, so the server stops at start.
    void Add(std::vector<DispatchRow> rows);
    /// The row of `code`, or nullptr. Codes without a row are ignored by the server:
    /// those only the server sends, those nobody sends, those not handled yet.
    const DispatchRow* Find(std::int32_t code) const;
    /// Every registered row, in no particular order.
    std::vector<const DispatchRow*> Rows() const;

    /// Reads one received text and calls the handler its code names. Texts that are
    /// not valid UTF-8 or not envelopes, texts past 509 bytes (the error report
    /// excepted), codes without a row and requests that speak for another account
    /// (see dispatch_row.h) are dropped without a reply. A handler that throws is
    /// logged and the server goes on.
    void Dispatch(std::string_view text, const NetworkConnection& connection,
                  ServerHost& host) const;

  private:
    std::unordered_map<std::int32_t, DispatchRow> rows_;
};

/// The session check: false when the request declares a sender field and the
/// connection is bound to no account, or the field is missing, or it names another.
bool SpeaksForItsOwnAccount(const SenderField& sender, const protocol::Net_Message& message,
                            const NetworkConnection& connection, ServerHost& host);

}  // namespace server
