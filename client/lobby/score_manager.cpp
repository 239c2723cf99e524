/*
 * Fills four score tables from server pages and asks for further pages as the player scrolls.
 * Kinds run from 1 to 4 both on the wire and in ScoreKind, while the arrays use kind - 1. Paging
 * goes round a loop: update() finds that the visible table wants rows, GetMoreData sends its
 * offset, and the reply returns through InitScoreMoreFromServer.
 */
#include "client/lobby/score_manager.h"

#include "client/connection/connection.h"
#include "client/connection/text_fields.h"
#include "client/lobby/lobby_requests.h"
#include "engine/engine.h"

namespace lobby {

using protocol::NetMsg_Main;

namespace {

// Guards the cast to ScoreKind and the array index behind it: 0 or 5 would reach outside the four
// tables.
bool knownKind(int handler) {
    return handler >= 1 && handler <= 4;
}

}  // namespace

ScoreManager* ScoreManager::Instance() {
    return SceneSlot<client::ScoreSceneManager>::Instance<ScoreManager>();
}

void ScoreManager::awake() {
    if (!slot_.take(this)) {
        destroy();
        return;
    }
    w_ = BuildScoreScreen(canvas_.root());
    for (int kind = 1; kind <= 4; ++kind) {
        // A fresh copy for each turn of the loop, captured by value, so every tab keeps its own
        // kind.
        const auto k = static_cast<ScoreKind>(kind);
        tables_[index(k)] = std::make_unique<UserScoreController>(k, *w_.tables[index(k)]);
        w_.tabs[index(k)]->setOnClick([this, k] { ShowTable(k); });
    }
    w_.frame.back->setOnClick([this] { GoMain(); });
    canvas_.setOnBack([this] { GoMain(); });
    ShowTable(ScoreKind::AllCup);
}

void ScoreManager::start() {
    if (!slot_.held())
        return;
    SendToServer(NetMsg_Main::RequestTopScore, "");
    if (client::Connection* connection = client::Connection::Instance())
        connection->CleanScreen();
    SendToServer(NetMsg_Main::RequestMyPositionInAllScore, OwnId());
}

void ScoreManager::onDestroy() {
    slot_.release();
}

void ScoreManager::ShowTable(ScoreKind kind) {
    for (std::size_t i = 0; i < w_.tables.size(); ++i)
        w_.tables[i]->setActive(i == index(kind));
}

void ScoreManager::update() {
    // A refused manager never made its tables, so the loop below would follow null pointers.
    if (!slot_.held())
        return;
    for (auto& table : tables_) {
        // A hidden table does not page: only the one the player scrolls asks.
        if (!table->list().activeInTree())
            continue;
        if (table->paging.WantsMore(table->list(), *w_.needMore, *w_.loadingData)) {
            // Raised before the request goes out, so the following frames do not ask for the same
            // page again while the mark shows.
            w_.loadingData->ActiveLoadingData();
            GetMoreData(table->_type);
        }
    }
}

void ScoreManager::InitScoreFromServer(const std::string& data, int handler) {
    if (!knownKind(handler))
        return;
    const auto kind = static_cast<ScoreKind>(handler);
    // The four first pages share one loading mark, and only the all-time cup page raises it.
    if (kind == ScoreKind::AllCup)
        w_.loadingData->ActiveLoadingData();
    table(kind).InitFirstPage(data);
}

void ScoreManager::InitScoreMoreFromServer(const std::string& data, int handler) {
    if (!knownKind(handler))
        return;
    auto& t = table(static_cast<ScoreKind>(handler));
    // A page without any "|" splits into a single field and counts as having no rows, so the mark
    // is not raised.
    const bool rows = client::SplitFields(data, '|').size() > 1;
    if (rows)
        w_.loadingData->ActiveLoadingData();
    // offsetOf cannot return null here, since knownKind has already limited the handler to 1 to 4.
    t.InitMorePage(data, *offsetOf(handler));
}

int* ScoreManager::offsetOf(int type) {
    switch (type) {
        case 1:
            return &allScoreCupPagination;
        case 2:
            return &monthScoreCupPagination;
        case 3:
            return &weekScoreCupPagination;
        case 4:
            return &allScoreXpPagination;
        default:
            return nullptr;
    }
}

void ScoreManager::GetMoreData(int type) {
    int* offset = offsetOf(type);
    if (offset == nullptr)
        return;
    // The offset moves on when the request is sent, not when the answer comes: table 1 sends
    // "1,8", then "1,16".
    SendToServer(NetMsg_Main::RequestTopScoreMore,
                 std::to_string(type) + "," + std::to_string(*offset));
    *offset += pagination;
}

void ScoreManager::GoMain() {
    engine().loadScene(client::kHomeSceneName);
}

}  // namespace lobby
