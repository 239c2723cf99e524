// Console list replies that must fit one server frame.
//
// A reply is one message with no paging (the console reads one text per list), and
// a message longer than the frame would arrive cut mid-cipher, that is unreadable.
// So a list that outgrows the frame is cut after its last whole row that fits: the
// console shows the first rows instead of nothing. The lists that can grow so far
// are the live rooms (3017), the shop items of one kind (3010, 3012, 3013), the
// offers and packs (3014) and the reported names (3004).
#pragma once

#include "server/services/layer.h"

#include <cstdint>
#include <string>

#include "protocol/message_codes.h"
#include "protocol/net_message.h"

namespace admin {

/// The message of `code` and `handler` carrying `rows`: rows joined by "|", or each
/// followed by "|" (the text's last character tells which). When it does not fit
/// the frame, the rows after the last one that fits are left out, in the same style.
protocol::Net_Message FittedReply(protocol::NetMsg_Main code, const std::string& rows,
                                  std::uint8_t handler = 0);

}  // namespace admin
