// `MongoSms`: the login codes sent by SMS, codes 3 and 4 (mongo_sms.cpp).
#pragma once

#include "server/services/layer.h"

#include <string>

#include "server/host/network_connection.h"
#include "server/services/sms/sms_guard.h"
#include "server/services/storage/mongo_store.h"

class MongoSms : public virtual MongoStore {
  public:
    // --- SMS login codes (mongo_sms.cpp). Phones and codes are converted with
    // `MyExtensions::PersianToEnglish` before they are stored or compared.

    /// Code 3 after the checks of `HandleUIFunction::SendSms`: re-sends the phone's
    /// waiting code while it is valid (its expiry unchanged), else replaces it with a
    /// new one from the CSPRNG valid for 600 s, and has it delivered. Within 60 s of the
    /// last call of the service for the phone, answers "-1" and calls nothing.
    void HandleSmsCode(const std::string& phone, const server::NetworkConnection& connection);
    /// Code 4: a right, unexpired code removes the record, makes the phone the one
    /// verified on `connection` and answers "1"; anything else answers "-1". The fifth
    /// wrong try against a waiting code removes it.
    void VerifySmsCode(const std::string& phone, const std::string& code,
                       const server::NetworkConnection& connection);
    /// The phones with a code still valid at `timeStamp`, each followed by ",".
    /// Nothing calls it.
    std::string getNoSms(const std::string& timeStamp);
    /// Per-phone memory of the service calls and of the wrong tries.
    sms::SmsGuard smsGuard;
};
