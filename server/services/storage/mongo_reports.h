// `MongoReports`: reports, push tokens and news, codes 45, 60, 65 and 66 (mongo_reports.cpp).
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <optional>
#include <string>

#include "server/services/storage/mongo_accounts.h"
#include "server/services/storage/mongo_store.h"

class MongoReports : public virtual MongoStore, public virtual MongoAccounts {
  public:
    // --- Reports, push tokens and news, codes 45, 60, 65 and 66 (mongo_reports.cpp).

    /// Longest stored parts of an error report and of a push token, in bytes; longer
    /// texts are cut at a character boundary (reports) or refused (tokens).
    static constexpr std::size_t kMaxReportConditionBytes = 1024;
    static constexpr std::size_t kMaxReportStackBytes = 2048;
    static constexpr std::size_t kMaxPushTokenBytes = 256;
    /// Code 60: stores the report of an existing account; false when none was stored.
    bool ReportBug(const std::string& userID, const std::string& condition,
                   const std::string& stackTrace);
    /// Code 45: reports the name of an existing account once; false when nothing new
    /// was stored.
    bool AddAlertUserName(const std::string& reportedUserID);
    /// Code 66: the device's push token; false when nothing was stored.
    bool fireBaseToken(const std::string& userID, const std::string& token);
    /// Code 65: the first news item shown, as
    /// "textTitle|textBody|imageLink|btnText|btnLink|newsID"; nothing without one.
    std::optional<std::string> checkNews();
};
