// The request that asks the SMS service to deliver one login code.
//
//   POST <address>
//   apikey: <key>
//   Content-Type: application/json
//   {"code": "T","sender": "S","recipient": "R","variable": {"verification-code": "C"}}
//
// T is the template id, S the sender line, R the recipient ("+98" and the phone
// without its leading 0) and C the four-digit code. The layout (one blank after
// each key's colon, none elsewhere) is what the service is known to take.
#pragma once

#include "server/services/layer.h"

#include <string>

#include "platform/http_client.h"
#include "server/host/server_settings.h"

namespace sms {

/// How long a call may take. The frame pays nothing for it (the client is polled,
/// never waited on); a dead service only delays the code-3 answer, by at most the
/// total time-out, after which the player is told "-1".
inline constexpr long kConnectTimeoutMs = 3000;
inline constexpr long kTotalTimeoutMs = 10000;
/// How long the player waits for the code-3 answer whatever the HTTP client does: a
/// call that has not finished by then is given up and answered "-1". It lies past the
/// total time-out, so only a call that libcurl lost ever reaches it.
inline constexpr double kAnswerDeadlineSeconds = 15.0;

/// "+98" followed by the phone without its first character.
std::string Recipient(const std::string& phone);

/// The JSON body above. Values are written as JSON strings (escaped where they must
/// be), so a setting can never change the shape of the text.
std::string RequestBody(const std::string& templateId, const std::string& sender,
                        const std::string& recipient, const std::string& code);

/// The whole HTTP request for `phone` (11 ASCII digits) and `code`.
platform::HttpRequest BuildRequest(const server::SmsServiceSettings& settings,
                                   const std::string& phone, const std::string& code);

}  // namespace sms
