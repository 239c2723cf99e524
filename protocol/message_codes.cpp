#include "protocol/message_codes.h"

namespace protocol {

const char* CodeName(std::int32_t number) {
    // A switch rather than a table: the compiler rejects a number listed twice.
    switch (number) {
#define CG_NETMSG_MAIN_NAME_CASE(name, value) \
    case value:                               \
        return #name;
        CG_NETMSG_MAIN_CODES(CG_NETMSG_MAIN_NAME_CASE)
#undef CG_NETMSG_MAIN_NAME_CASE
        default:
            return nullptr;
    }
}

}  // namespace protocol
