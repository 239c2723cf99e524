// The waiting login codes: issuing, re-sending and checking them.
#include <string>

#include "protocol/my_extensions.h"
#include "server/host/request_fields.h"
#include "server/host/server_host.h"
#include "server/host/server_links.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

constexpr std::int64_t kCodeLifetimeSeconds = 600;

// A record's expiry as a number; a broken one counts as long expired.
std::int64_t expiryOf(const Model_SmsCode& record) {
    const auto time = server::ParseInteger(record.time.value_or(""));
    return time ? *time : 0;
}

store::Filter smsByPhoneAndCode(const std::string& phone, const std::string& code) {
    store::Filter filter = hot_queries::SmsByPhone(phone);
    filter.eq("code", code);
    return filter;
}

}  // namespace

void MongoSms::HandleSmsCode(const std::string& typedPhone,
                             const server::NetworkConnection& connection) {
    auto& lobby = links().handleUIFunction;
    const std::string phone = MyExtensions::PersianToEnglish(typedPhone);
    const std::int64_t now = GetUnixTime();
    // One call of the service per phone per minute, whoever asks: a re-send within the
    // code's life goes out again, but never sooner than that.
    if (!smsGuard.mayCall(phone, now)) {
        lobby.SmsSended(connection, "-1");
        return;
    }
    std::string code;
    const auto waiting = smss.findOne(hot_queries::SmsByPhone(phone));
    if (waiting && now < expiryOf(*waiting) && waiting->code) {
        code = *waiting->code;  // the same code again; its expiry does not move
    } else {
        RunInTransaction([&] {
            smss.deleteMany(hot_queries::SmsByPhone(phone));
            code = std::to_string(protocol::ServerData::CreateSmsCode());
            Model_SmsCode record;
            record.phoneNumber = phone;
            record.code = code;
            record.time = std::to_string(now + kCodeLifetimeSeconds);
            smss.insertOne(record);
        });
    }
    smsGuard.noteCall(phone, now);
    lobby.SendSmsWithApi(phone, code, connection);
}

void MongoSms::VerifySmsCode(const std::string& typedPhone, const std::string& code,
                             const server::NetworkConnection& connection) {
    auto& lobby = links().handleUIFunction;
    const std::string phone = MyExtensions::PersianToEnglish(typedPhone);
    const std::int64_t now = GetUnixTime();
    bool right = false;
    std::optional<Model_SmsCode> waiting;
    for (Model_SmsCode& record : smss.find(store::FindOptions(hot_queries::SmsByPhone(phone)))) {
        if (now >= expiryOf(record))
            continue;
        if (record.code && *record.code == code)
            right = true;
        else if (!waiting)
            waiting = std::move(record);
    }
    if (right) {
        smss.deleteMany(smsByPhoneAndCode(phone, code));
        if (auto* session = links().host.SessionOf(connection))
            session->verifiedPhone = phone;
        lobby.VerifySmsCodeToClient(1, connection);
        return;
    }
    // A four-digit code must not be open to guessing: the last wrong try allowed
    // removes it, and only a new request 3 issues another. The count is stored with
    // the code, so it outlives a restart of the server.
    if (waiting) {
        ++waiting->wrongTries;
        if (sms::SmsGuard::UsedUp(waiting->wrongTries))
            smss.deleteMany(hot_queries::SmsByPhone(phone));
        else
            smss.replaceOne(smsByPhoneAndCode(phone, waiting->code.value_or("")), *waiting);
    }
    lobby.VerifySmsCodeToClient(-1, connection);
}

std::string MongoSms::getNoSms(const std::string& timeStamp) {
    const auto at = server::ParseInteger(timeStamp);
    std::string phones;
    if (!at)
        return phones;
    for (const Model_SmsCode& record : smss.find()) {
        if (record.code && expiryOf(record) > *at)
            phones += record.phoneNumber.value_or("") + ",";
    }
    return phones;
}
