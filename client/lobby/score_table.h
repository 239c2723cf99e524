// One leader table of the score scene (`UserScoreController`) and its rows.
//
// The four tables differ only in their kind: which fifth field a row carries and
// which count the cup column shows (month and week their own cups, the all-time and
// experience tables all-time cups). The rank always follows all-time cups.
#pragma once

#include <string>
#include <vector>

#include "client/lobby/paged_list.h"
#include "ui/image.h"
#include "ui/scroll_list.h"
#include "ui/text.h"

namespace lobby {

/// The table kinds as the server numbers them (handler of 24 and 25, type of 25).
enum class ScoreKind { AllCup = 1, MonthCup = 2, WeekCup = 3, AllXp = 4 };

/// `AllUserScore`: one row as read.
struct AllUserScore {
    int id = 0;  // the row's place in its reply, from 0
    std::string userName;
    int activeAvatar = 0;
    int cup = 0;
    int cupWeek = 0;
    int cupMonth = 0;
    std::string xp;
};

/// Reads a page: rows joined by "|" (each followed by it), fields by ","; pieces of
/// three fields or fewer, and rows whose numbers do not read, are skipped.
std::vector<AllUserScore> ParseScoreRows(const std::string& data, ScoreKind kind);

/// `itemListUserScorePrefab`: one row view.
class itemListUserScorePrefab final : public ui::Image {
  public:
    itemListUserScorePrefab();
    /// Fills the row with its number, for a table of `kind`.
    void InitAllScoreWithNumber(const AllUserScore& record, int number, ScoreKind kind);

    ui::Text* itemUserSort = nullptr;
    ui::Image* itemUserAvatar = nullptr;
    ui::Text* itemUserName = nullptr;
    ui::Text* itemUserXp = nullptr;
    ui::Image* rankImg = nullptr;
    ui::Text* itemUserRank = nullptr;
    ui::Text* itemUserCup = nullptr;
};

/// The level text of a row: level, " : سطح  - ", points, " : امتیاز ".
std::string LevelLine(const std::string& xp);

class UserScoreController {
  public:
    UserScoreController(ScoreKind kind, ui::ScrollList& list) : kind_(kind), list_(list) {}

    ScoreKind kind() const { return kind_; }
    ui::ScrollList& list() { return list_; }

    /// A first page: rows numbered from 1.
    void InitFirstPage(const std::string& data);
    /// A further page, asked for at `offsetAfterRequest` - `pagination`: rows numbered
    /// from there; a page without rows stops paging for good.
    void InitMorePage(const std::string& data, int offsetAfterRequest);

    /// `_type`: the kind once a page is drawn, 0 before (asks for nothing).
    int _type = 0;
    int pagination = 8;
    PagedListState paging;
    std::vector<AllUserScore> firstPage;  // `allScores`, `monthScore`, ... of this kind

  private:
    /// `firstNumber` 0: each row numbered by its place in the reply.
    void draw(const std::vector<AllUserScore>& rows, int firstNumber);

    ScoreKind kind_;
    ui::ScrollList& list_;
};

}  // namespace lobby
