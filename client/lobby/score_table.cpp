/*
 * Turns a page of leader rows from the server into row widgets. A controller hands the text to
 * ParseScoreRows, then draw adds one row view per parsed record, and the view fills itself, taking
 * level and rank from LevelHelper and pictures from the connection's catalogues. First and further
 * pages share that path and differ only in how rows are numbered and in when paging ends.
 */
#include "client/lobby/score_table.h"

#include "client/connection/connection.h"
#include "client/connection/level_helper.h"
#include "client/connection/text_fields.h"
#include "client/lobby/catalogue_pictures.h"
#include "client/lobby/lobby_style.h"
#include "client/lobby/screen_parts.h"

namespace lobby {

using client::LevelHelper;

namespace {

constexpr ui::Vec2 kRowSize{1040, 60};

bool hasFifthField(ScoreKind kind) {
    return kind == ScoreKind::MonthCup || kind == ScoreKind::WeekCup;
}

// Gives an empty list when there is no connection, so PictureAt must cope with an index that the
// list does not hold.
std::vector<std::string> catalogue(bool avatars) {
    const client::Connection* c = client::Connection::Instance();
    if (c == nullptr)
        return {};
    return avatars ? c->avatarImg : c->rankImg;
}

}  // namespace

std::vector<AllUserScore> ParseScoreRows(const std::string& data, ScoreKind kind) {
    std::vector<AllUserScore> rows;
    const auto pieces = client::SplitFields(data, '|');
    // The index counts skipped pieces too, and it becomes the row's id, so a bad second piece
    // leaves the first page numbered 1, 3, 4.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto f = client::SplitFields(pieces[i], ',');
        if (f.size() <= 3)
            continue;
        const auto avatar = client::ParseInt32(f[1]);
        const auto cup = client::ParseInt32(f[2]);
        // Starts as a readable 0 so that kinds without a fifth field pass the check below; for
        // month and week a missing or unreadable field empties it and drops the row.
        std::optional<std::int32_t> fifth = 0;
        if (hasFifthField(kind))
            fifth = f.size() > 4 ? client::ParseInt32(f[4]) : std::nullopt;
        // The experience field must read as a number, yet it is kept as text because LevelLine and
        // SetlevelWithXp take it that way.
        if (!avatar || !cup || !fifth || !client::ParseInt32(f[3]))
            continue;
        AllUserScore row;
        row.id = static_cast<int>(i);
        row.userName = f[0];
        row.activeAvatar = *avatar;
        row.cup = *cup;
        row.xp = f[3];
        if (kind == ScoreKind::MonthCup)
            row.cupMonth = *fifth;
        if (kind == ScoreKind::WeekCup)
            row.cupWeek = *fifth;
        rows.push_back(row);
    }
    return rows;
}

// An experience text that gives no level is shown as level 0.
std::string LevelLine(const std::string& xp) {
    return LevelHelper::SetlevelWithXp(xp).value_or("0") + " : سطح  - " + xp + " : امتیاز ";
}

itemListUserScorePrefab::itemListUserScorePrefab()
    : ui::Image("itemListUserScorePrefab", "ui/row") {
    setSize(kRowSize);
    // Right to left: number, avatar, name, level; then rank and cups on the left.
    itemUserSort =
        &AddFittedLabel(*this, "itemUserSort", {970, 6, 60, 48}, style::kBodySize, style::kGold);
    itemUserAvatar = &add<ui::Image>("itemUserAvatar");
    itemUserAvatar->setRect(910, 6, 50, 48);
    itemUserName = &AddFittedLabel(*this, "itemUserName", {690, 6, 210, 48}, style::kBodySize,
                                   style::kCream, ui::TextAlign::Right);
    itemUserXp = &AddFittedLabel(*this, "itemUserXp", {370, 6, 310, 48}, style::kSmallSize,
                                 style::kMuted, ui::TextAlign::Right);
    rankImg = &add<ui::Image>("rankImg");
    rankImg->setRect(310, 6, 50, 48);
    itemUserRank =
        &AddLabel(*this, "itemUserRank", "", {150, 6, 150, 48}, style::kSmallSize, style::kCream);
    itemUserCup =
        &AddFittedLabel(*this, "itemUserCup", {10, 6, 130, 48}, style::kBodySize, style::kGold);
}

void itemListUserScorePrefab::InitAllScoreWithNumber(const AllUserScore& record, int number,
                                                     ScoreKind kind) {
    itemUserName->setText(record.userName);
    itemUserSort->setText(std::to_string(number));
    itemUserXp->setText(LevelLine(record.xp));
    itemUserRank->setText(LevelHelper::SetRankNameWithCup(record.cup));
    rankImg->setPictureKey(
        PictureAt(catalogue(false), LevelHelper::SetRankIndexWithCup(record.cup)));
    // Only the number in the cup column depends on the kind; the rank name and picture above use
    // the all-time cups in every table.
    const int shown = kind == ScoreKind::MonthCup  ? record.cupMonth
                      : kind == ScoreKind::WeekCup ? record.cupWeek
                                                   : record.cup;
    itemUserCup->setText(std::to_string(shown));
    itemUserAvatar->setPictureKey(PictureAt(catalogue(true), record.activeAvatar));
}

// Adds to what the list already shows and clears nothing. The kind is recorded in _type even when
// there were no rows to draw.
void UserScoreController::draw(const std::vector<AllUserScore>& rows, int firstNumber) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A first page numbers by the row's place in the reply, a further page by its
        // place among the rows drawn.
        const int number = firstNumber > 0 ? firstNumber + static_cast<int>(i) : rows[i].id + 1;
        list_.addRow<itemListUserScorePrefab>().InitAllScoreWithNumber(rows[i], number, kind_);
        paging.hasLastCreatedObject = true;
    }
    _type = static_cast<int>(kind_);
}

void UserScoreController::InitFirstPage(const std::string& data) {
    firstPage = ParseScoreRows(data, kind_);
    draw(firstPage, 0);
}

void UserScoreController::InitMorePage(const std::string& data, int offsetAfterRequest) {
    // A reply that splits into one piece or none counts as the end of the list: nothing is drawn
    // and further paging is switched off.
    if (client::SplitFields(data, '|').size() <= 1) {
        paging._allowGetMoreData = false;
        return;
    }
    // The offset has already moved past the requested page, so one page is taken off: with offset
    // 16 and pagination 8 the first row is number 9, the next 10.
    draw(ParseScoreRows(data, kind_), offsetAfterRequest - pagination + 1);
}

}  // namespace lobby
