// `GameManager`: the match controller of "Scenes/1-Game".
//
// It holds the match as the client sees it (the unpacked state, the table model of the
// five seat slots, the pop-ups) and stages every game message: the dispatcher stores
// the text in `Connection::GameInit` and calls `HandleGameMessage`, whose row runs one
// reaction at once or starts it as a routine on this controller (so it ends with the
// scene). The server decides every outcome; the controller shows it and sends the
// player's choices through `DataSenderToServer`.
//
// Each decision is sent once: a decision button or a target pick sends only while the
// decision it answers is open (from the game message or menu that opened it until the
// first send), and a card loss only while a loss is owed (`Operation`), so a second
// tap, or the automatic answer after a tap, sends nothing.
//
// Files: game_manager.cpp (life cycle, unpacking, the rows), table_draw.cpp (first draw,
// redraw, turn signs, deal animation), pop_up_manager.cpp (pop-ups, menu, targets,
// buttons), card_loss.cpp and match_end.cpp, reaction_sequences.cpp and one
// reactions_<family>.cpp per action family; the countdowns are game_manager_ui_helper.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/connection/connection.h"
#include "client/connection/scene_managers.h"
#include "client/match/game_manager_ui_helper.h"
#include "client/match/game_state.h"
#include "client/match/match_board.h"
#include "client/match/match_hooks.h"
#include "client/match/match_popups.h"
#include "client/match/match_sounder.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "protocol/message_codes.h"

namespace match {

/// Who in the state a reaction is about.
enum class Party { acting, assign, challenger };

class GameManager final : public engine::Component,
                          public client::MatchController,
                          public MatchTable {
  public:
    GameManager() = default;
    ~GameManager() override;

    static GameManager* Instance();

    void awake() override;
    /// The ready step: the deal text unpacked, code 12 sent.
    void start() override;
    /// The countdown tick and the chat lockout tick.
    void update() override;
    void onDestroy() override;

    // --- client::MatchController.
    void resetActivation() override { _gameManagerUIHelper.resetActivation(); }
    void CleanPopUp() override;
    bool initScreenGameEnd() const override { return initScreenGameEnd_; }
    void HaveNewConnectionLogItem(const client::ConnectionLog& log) override;
    client::TypeOfDelete& Operation() override { return Operation_; }
    void PlayGame(std::optional<std::int64_t> expiry) override;
    void HandleGameMessage(std::int32_t code, const std::string& data) override;

    // --- MatchTable.
    const GameState& State() const override { return state_; }
    const TableModel& Table() const override { return table_; }
    int me() const override { return me_; }
    const std::string& LocalUserId() const override;
    int modelCartSelected() const override { return modelCartSelected_; }
    bool Reconnected() const override;
    void DoRemoveCartAndSayToServerThisCart(const std::string& cardId) override;
    void SelectUserWithOPAndDoThisWork(const std::string& userId) override;
    ExchangeChoice& exchange() override { return exchange_; }
    void ChangeBtnCart() override;
    void Press(DecisionButton button) override;
    void alertUserName(const std::string& userId) override;
    void OpenCommunicate() override;
    void CloseCommunicate() override;
    bool CommunicateShown() const override { return popups_.communicate; }
    void ChatSent() override;
    bool communicateOnScreen() const override { return communicateOnScreen_; }
    float communicateFill() const override { return communicateFill_; }
    void PlayGameFake(const std::string& practiceState) override;
    void StageSampleState(int code, const std::string& state) override;

    // --- Operations other parts call.
    /// Reads `Connection::GameInit`; a text that does not read changes nothing.
    void UnPackGameState();
    void initScreenGame();
    void ResetEnvironment();
    void ReconnectToGame();
    void ShowPopupType(PopupType type);
    void ShowPopupType9();
    void HiddenPopupType(PopupType type);
    void ShowTypes() { popups_.popupBoxY = 0; }
    void HiddenTypes() { popups_.popupBoxY = 2000; }
    void ShowGuid() { popups_.guidY = 0; }
    void HiddenGuid() { popups_.guidY = 4000; }
    void ConfirmAlertUserName();
    /// The name report box's cancel button.
    void CloseAlertUserName() { popups_.userAlertNameConfirm = false; }
    /// The new-turn menu with the own coins' rules, as a turn opens (the tour shows it).
    void ShowTurnMenu();
    /// The loser pop-up's and the winner pop-up's leave button.
    void GoHome();

    // --- State read by the screen and the tests.
    const MatchPopups& popups() const { return popups_; }
    const GameManagerUIHelper& countdowns() const { return _gameManagerUIHelper; }
    bool lose() const { return lose_; }
    bool twoPlayerInGame() const { return twoPlayerInGame_; }
    bool NeedUserForKill() const { return NeedUserForKill_; }
    bool NeedUserForCorruption() const { return NeedUserForCorruption_; }
    bool NeedUserForStrako() const { return NeedUserForStrako_; }
    const std::string& userIDMustReport() const { return userIDMustReport_; }
    /// A decision is open: the next decision button sends.
    bool decisionOpen() const { return decisionOpen_; }

  private:
    friend class GameManagerUIHelper;
    client::Connection& connection() const;
    client::DataSenderToServer& sender() const;
    bool myTurn() const { return hasMe_ && state_.userTurn == me_; }
    bool iAm(Party party) const;
    const std::string& idOf(Party party) const;

    // table_draw.cpp
    /// The first draw's fixed parts of a slot: its record, theme, frame and avatar.
    static void bindSeat(TableSeat& seat, const SeatRecord& record);
    void drawOwnSeat(const SeatRecord& record, bool firstDraw);
    void drawOtherSeat(TableSeat& seat, const SeatRecord& record, bool firstDraw);
    void DrawRevealedPile();
    void DeActiveUserTurnerSigne();
    void SetActiveUserTurnerSigne();
    void PlayTurnerBox(int index);
    engine::Routine CartAnimation();

    // pop_up_manager.cpp
    engine::Routine OpenNewTurnPopUp(double time);
    void OpenTargetChoice(bool& kind, void (GameManagerUIHelper::*ready)());
    void StartStrako(bool forced);
    /// True once per open decision: the caller may send.
    bool takeDecision();
    void sendDecision(DecisionButton button);

    // card_loss.cpp and match_end.cpp
    engine::Routine checkCartCountInHand_NEWUI();
    void CheckLose();
    void YouLose();
    void YouLose2th();
    void YouWin(const std::string& reward);
    void WinnerGame(const std::string& winnerId);
    void ReadyLoserPopUp();
    std::string GetMyXpInThisGame() const;
    engine::Routine DisapearLoser();
    engine::Routine ExitGame();
    void RemoveUserFromRoom();

    // reaction_sequences.cpp: the shared steps of every family.
    void ResetAndReadyForNewState();
    void UnPackAndCleanPopUp();
    /// Unpack, clean, the board, its countdown.
    void OpenBoard();
    /// Unpack, clean, the board with its countdown and the waiting panel, and the
    /// announcement of a challenge's result.
    void OpenVerdictBoard();
    /// The lost card of `loserId` (its hand before was `kept`) voiced and shown.
    void AnnounceLostCard(const std::string& loserId, const std::vector<std::string>& kept);
    /// On the owing player's client: the card-loss panel, the owed loss, the prompt.
    void OweCard(Party owing, client::TypeOfDelete owed);
    /// The verdict sound: the effect and the clip of a proved or a caught claim.
    void VerdictSound(bool claimProved);
    /// The narrator line of the acting player with `key`, then the redraw.
    void OutcomeVoice(const std::string& key);
    engine::Routine KeptBoardVerdict(void (MatchBoard::*reveal)(bool), bool claimProved,
                                     Party owing, client::TypeOfDelete owed);
    /// A challenge settled on a board opened again: the seat views, the reveal, the
    /// wait before the verdict sound, and who owes a card (a second party owes one
    /// on its own client when the first is someone else).
    struct Verdict {
        void (*build)(MatchBoard&) = nullptr;
        void (MatchBoard::*reveal)(bool) = nullptr;
        bool claimProved = false;
        double firstWait = 5;
        Party owing = Party::acting;
        client::TypeOfDelete owed = client::TypeOfDelete::none;
        Party owing2 = Party::challenger;
        client::TypeOfDelete owed2 = client::TypeOfDelete::none;
    };
    engine::Routine ReopenedBoardVerdict(Verdict verdict);
    engine::Routine CardLossDisplay(Party loser, bool waitPanelFirst);

    // The rows: what each game code runs (game_manager.cpp for 14, 15, 39 and 100,
    // reactions_<family>.cpp for the rest).
    struct GameCodeRow {
        protocol::NetMsg_Main code;
        bool cleansBoard;  // the board's panels are hidden first
        void (*run)(GameManager& game, const std::string& data);
    };
    static std::span<const GameCodeRow> coinRows();
    static std::span<const GameCodeRow> killerRows();
    static std::span<const GameCodeRow> safirRows();
    static std::span<const GameCodeRow> farmandeRows();
    static std::span<const GameCodeRow> strakoRows();
    static std::span<const GameCodeRow> endRows();

    // reactions_*.cpp: the handlers that need more than one sequence.
    void ResetAndReadyForVoteC2_NEWUI();
    void DontAllowGet2CoinWaiteChallanger_NEWUI();
    void ResetAndReadyForViteB2_NewUI();
    engine::Routine VoteAllUserForA2_NewUI();
    engine::Routine a2_ok();
    engine::Routine WeHaveChallengeKillerAndSHahdokht_a8_NewUI();
    engine::Routine a6_2_e_Accur();
    /// 508 and 519: the target lost its whole hand at once.
    engine::Routine LostWholeHand(bool blockChallenged);
    engine::Routine ResetAndReadyForVoteS2_NewUI();
    void SafirStartChangeCart();
    engine::Routine UserTurnerStartChangeAndChallengerRemove_s6_NewUI();
    engine::Routine s6_9Accur();
    /// The exchange picker with the own cards and the offered deck cards.
    void OpenExchangePicker();
    engine::Routine UserTurnerOnVoteAllUserForF_NewUI();
    /// 705 and 712: the target blocks the demand claiming farmande or safir.
    engine::Routine BlockDemand(bool isFarmande);
    engine::Routine UserAssignMustRemoveOneCart_Strako2_NewUI();
    engine::Routine strako_EndAccure();

    client::Connection* connection_ = nullptr;
    GameManagerUIHelper _gameManagerUIHelper{*this};
    GameState state_;
    TableModel table_;
    MatchPopups popups_;
    ExchangeChoice exchange_;
    client::TypeOfDelete Operation_ = client::TypeOfDelete::none;
    int me_ = 0;
    bool hasMe_ = false;  // the local player has a record
    int modelCartSelected_ = 0;
    bool lose_ = false;
    bool twoPlayerInGame_ = false;
    bool initScreenGameEnd_ = false;
    bool NeedUserForKill_ = false;
    bool NeedUserForCorruption_ = false;
    bool NeedUserForStrako_ = false;
    bool decisionOpen_ = false;
    std::string userIDMustReport_;
    bool communicateOnScreen_ = false;
    int communicateTime_ = 0;
    float communicateFill_ = 0;
    double nextTime_ = 0;
    bool registered_ = false;
};

}  // namespace match
