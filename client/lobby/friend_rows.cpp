/*
 * Turns the server's friend text into rows, dropping unreadable pieces without reporting them, so
 * the result may be shorter than the input or empty.
 */
#include "client/lobby/friend_rows.h"

#include "client/connection/text_fields.h"

namespace lobby {

std::vector<UserList> ParseFriendRows(const std::string& data) {
    std::vector<UserList> rows;
    for (const auto& piece : client::SplitFields(data, '|')) {
        const auto f = client::SplitFields(piece, ',');
        // "7,Sara,2,-1" gives an offline friend; fields after the fourth are ignored.
        if (f.size() <= 3)
            continue;
        const auto id = client::ParseInt32(f[0]);
        const auto avatar = client::ParseInt32(f[2]);
        const auto internal = client::ParseInt32(f[3]);
        if (!id || !avatar || !internal)
            continue;
        rows.push_back({*id, f[1], *avatar, *internal});
    }
    return rows;
}

}  // namespace lobby
