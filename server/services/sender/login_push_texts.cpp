/*
 * Flattens account records into texts whose fields are known by position alone, so an absent value
 * still keeps its place between the commas.
 */
#include "server/services/sender/login_push_texts.h"

#include <vector>

#include "protocol/fields.h"

namespace server {
namespace {

// The "|" keeps a whole list inside one comma field: ids 3 and 7 give "3|7".
std::string idList(const std::vector<int>& ids) {
    return protocol::JoinNumbers(ids, '|');
}

}  // namespace

// With id and name absent, banner 1 and no cups or experience, this gives ",,1,0,0".
std::string AccountIdentityText(const Model_UserAccount& account) {
    return account.id.value_or("") + "," + account.userName.value_or("") + "," +
           std::to_string(account.activeBanner) + "," + std::to_string(account.cup) + "," +
           std::to_string(account.xp);
}

std::string AccountValuesText(const Model_Values& values) {
    std::string text;
    for (const std::string& field :
         {std::to_string(values.activeModelCart), std::to_string(values.activeBackCart),
          idList(values.boughtModelCart), idList(values.boughtBackCart),
          idList(values.boughtBanner), idList(values.boughtEnvironment),
          std::to_string(values.activeEnvironment), idList(values.boughtSticker),
          std::to_string(values.reportBug)}) {
        text += field + ",";
    }
    return text;
}

}  // namespace server
