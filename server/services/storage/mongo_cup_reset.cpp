// The weekly and monthly cup resets: a snapshot of the best, then every period
// score back to zero.
#include <string>

#include "server/services/storage/hot_queries.h"
#include "server/services/storage/mongo.h"

namespace {

using hot_queries::ScoreTable;

constexpr std::int64_t kSnapshotSize = 50;
constexpr int kWeek = 1;
constexpr int kMonth = 2;

// One reset of the week (`kWeek`) or the month (`kMonth`), inside one transaction,
// so that a failure leaves both the snapshot and the scores as they were.
void Run(MongoCupReset& db, int type) {
    const ScoreTable table = type == kWeek ? ScoreTable::Week : ScoreTable::Month;
    db.RunInTransaction([&] {
        Model_ScorLog snapshot;
        snapshot.type = type;
        snapshot.time = std::to_string(db.GetUnixTime());
        for (const Model_Values& record :
             db.values.find(hot_queries::ScoreSnapshot(table, kSnapshotSize))) {
            userScoreRank rank;
            rank.userID = record.id;
            rank.score = type == kWeek ? record.cupWeek : record.cupMonth;
            snapshot.userScore.push_back(rank);
        }
        db.scoreLog.insertOne(snapshot);
        db.resetScoreWeekMonth(type);
    });
}

}  // namespace

void MongoCupReset::StartResetCupWeek(const std::string& api) {
    if (CheckApi(api))
        Run(*this, kWeek);
}

void MongoCupReset::StartResetCupMonth(const std::string& api) {
    if (CheckApi(api))
        Run(*this, kMonth);
}

void MongoCupReset::resetScoreWeekMonth(int type) {
    if (type != kWeek && type != kMonth)
        return;
    RunInTransaction([&] {
        for (Model_Values record : values.find()) {
            if (!record.id)
                continue;  // cannot be saved by id; an operator's stray document
            int& cups = type == kWeek ? record.cupWeek : record.cupMonth;
            if (cups == 0)
                continue;  // already at zero: nothing to write
            cups = 0;
            values.saveById(record);
        }
    });
}
