#include "server/services/admin/fitted_reply.h"

#include <cstddef>
#include <vector>

#include "engine/log.h"
#include "protocol/wire.h"

namespace admin {

protocol::Net_Message FittedReply(protocol::NetMsg_Main code, const std::string& rows,
                                  std::uint8_t handler) {
    protocol::Net_Message message = protocol::MakeMessage(code, rows, handler);
    if (protocol::FitsServerFrame(message))
        return message;

    // The lengths of the shorter texts that end on a row boundary, shortest first;
    // the empty text always fits.
    const bool eachTerminated = rows.ends_with('|');
    std::vector<std::size_t> cuts{0};
    for (std::size_t at = rows.find('|'); at != std::string::npos; at = rows.find('|', at + 1)) {
        const std::size_t length = eachTerminated ? at + 1 : at;
        if (length < rows.size())
            cuts.push_back(length);
    }
    // The longest cut that fits: fitting only gets harder as the text grows.
    std::size_t low = 0;
    std::size_t high = cuts.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        message.data = rows.substr(0, cuts[middle]);
        if (protocol::FitsServerFrame(message))
            low = middle;
        else
            high = middle - 1;
    }
    message.data = rows.substr(0, cuts[low]);
    engine::logLine("reply " + std::to_string(protocol::code(code)) + " cut to " +
                    std::to_string(cuts[low]) + " of " + std::to_string(rows.size()) +
                    " bytes to fit its frame");
    return message;
}

}  // namespace admin
