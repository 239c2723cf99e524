/*
 * Turns the service settings, a phone and a code into one complete POST request. It only builds
 * the request; starting it is left to the sender.
 */
#include "server/services/sms/sms_request.h"

#include <nlohmann/json.hpp>

namespace sms {
namespace {

// dump adds the quotes and escapes, so a"b becomes "a\"b". It throws on text that is not valid
// UTF-8.
std::string jsonString(const std::string& value) {
    return nlohmann::json(value).dump();
}

}  // namespace

std::string Recipient(const std::string& phone) {
    // An 11-digit phone gives 13 characters. The empty case is split off because substr(1) throws
    // on an empty string.
    return "+98" + (phone.empty() ? std::string() : phone.substr(1));
}

std::string RequestBody(const std::string& templateId, const std::string& sender,
                        const std::string& recipient, const std::string& code) {
    // Joined by hand because dumping a whole object would change the blanks and sort the keys.
    return "{\"code\": " + jsonString(templateId) + ",\"sender\": " + jsonString(sender) +
           ",\"recipient\": " + jsonString(recipient) +
           ",\"variable\": {\"verification-code\": " + jsonString(code) + "}}";
}

platform::HttpRequest BuildRequest(const server::SmsServiceSettings& settings,
                                   const std::string& phone, const std::string& code) {
    platform::HttpRequest request;
    request.method = "POST";
    request.url = settings.address;
    request.headers = {{"apikey", settings.key}, {"Content-Type", "application/json"}};
    request.body = RequestBody(settings.templateId, settings.sender, Recipient(phone), code);
    request.connectTimeoutMs = kConnectTimeoutMs;
    request.totalTimeoutMs = kTotalTimeoutMs;
    return request;
}

}  // namespace sms
