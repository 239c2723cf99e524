// What players send for the operators: error reports, name reports, push tokens;
// and the news item they are shown.
#include <string>

#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

// `text` cut to at most `limit` bytes, never inside a UTF-8 character.
std::string CutAtCharacter(const std::string& text, std::size_t limit) {
    // Stores what players send in and reads out one active news item. Error reports and name
    // alerts need an existing account, and a push token needs a statistics record; otherwise the
    // caller gets false and nothing is written. Sizes are bounded in two ways: report texts are
    // cut by `CutAtCharacter`, while an oversized token is refused whole.
    if (text.size() <= limit)
        return text;
    // `text[end]` is the first byte dropped; while it is a continuation byte (10xxxxxx), the cut
    // moves back. With limit 5, "abcd" and a two-byte character (6 bytes) are cut to "abcd".
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

}  // namespace

bool MongoReports::ReportBug(const std::string& userID, const std::string& condition,
                             const std::string& stackTrace) {
    if (!FindAccountWithId(userID))
        return false;
    Model_Debug report;
    report.userID = userID;
    report.condition = CutAtCharacter(condition, kMaxReportConditionBytes);
    report.stackTrace = CutAtCharacter(stackTrace, kMaxReportStackBytes);
    gameDebug.insertOne(report);
    return true;
}

bool MongoReports::AddAlertUserName(const std::string& reportedUserID) {
    bool added = false;
    RunInTransaction([&] {
        const store::Filter query = hot_queries::NameAlertByUser(reportedUserID);
        // A user already reported gets no second alert; the test and the insert share one
        // transaction.
        if (userNameAlert.count(query) > 0 || !FindAccountWithId(reportedUserID))
            return;
        Model_UserNameAlert alert;
        // The field holds the reported user's id, not his name.
        alert.userName = reportedUserID;
        userNameAlert.insertOne(alert);
        added = true;
    });
    return added;
}

bool MongoReports::fireBaseToken(const std::string& userID, const std::string& token) {
    if (token.size() > kMaxPushTokenBytes)
        return false;
    const store::Filter query = hot_queries::ById(userID);
    std::optional<Model_Statistics> stats = statistics.findOne(query);
    if (!stats)
        return false;
    stats->fireBaseToken = token;
    return statistics.replaceOne(query, *stats);
}

std::optional<std::string> MongoReports::checkNews() {
    const std::optional<Model_News> item = news.findOne(hot_queries::ActiveNews());
    if (!item)
        return std::nullopt;
    // Missing fields become empty but keep their bar, so positions hold: a title "A" and an id "9"
    // alone give "A|||||9".
    return item->textTitle.value_or("") + "|" + item->textBody.value_or("") + "|" +
           item->imageLink.value_or("") + "|" + item->btnText.value_or("") + "|" +
           item->btnLink.value_or("") + "|" + item->newsID.value_or("");
}
