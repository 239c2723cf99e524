// `Mongo`: the storage component of the server scene.
//
// Every server Part reaches the database through this one object: it opens the
// store, binds one handle per collection, seeds an empty database, clears the
// online marks that a crash may have left, and offers the common finders, the
// read-modify-replace updates and the time functions. All calls are synchronous and
// run on the main thread; nothing is cached between calls.
//
// The store is the embedded SQLite file <dataDir>/<databaseName>.db unless a store is
// handed in (another backend, or a test's). The definitions are spread over one file
// per area: mongo_setup.cpp, mongo_accounts.cpp, mongo_server_info.cpp,
// mongo_ledger.cpp, mongo_maintenance.cpp, mongo_time.cpp, mongo_entry.cpp.
// The login areas: mongo_sms.cpp, mongo_login.cpp, mongo_hello.cpp, mongo_messages.cpp.
// The coin and shop areas: mongo_coins.cpp, mongo_vip.cpp, mongo_gifts.cpp,
// mongo_shop.cpp, mongo_sync.cpp. The social areas: mongo_friends.cpp,
// mongo_friend_lists.cpp, mongo_party.cpp.
//
// Failures of the store are not caught here: they throw `store::StoreError` (and a
// broken stored record `RecordFormatError`) and end the operation that caused them.
#pragma once

#include "server/services/layer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "protocol/server_data.h"
#include "server/host/network_connection.h"
#include "server/host/prize.h"
#include "server/models/records.h"
#include "server/services/sms/sms_guard.h"
#include "server/services/storage/shop_cache.h"
#include "server/store/document_store.h"
#include "server/store/typed_collection.h"

namespace server {
struct InRoomUserData;
struct ServerLinks;
struct RoomData;
}  // namespace server

struct RelationPair;

class Mongo : public engine::Component {
  public:
    /// `store`: the backend to use; none = the SQLite file named by the settings,
    /// opened by `InitilizeDatabase`. `clock`: the Unix clock of `GetUnixTime`; none =
    /// the engine's (or the system's when the component is used outside a scene).
    /// The storage component of a server scene, linked to the other components.
    Mongo(server::ServerLinks& links, protocol::ServerData serverData,
          std::unique_ptr<store::DocumentStore> store = nullptr,
          const engine::UnixClock* clock = nullptr);
    /// The storage alone, with no server around it (tools, storage tests): the members
    /// that answer a player throw std::logic_error.
    explicit Mongo(protocol::ServerData serverData,
                   std::unique_ptr<store::DocumentStore> store = nullptr,
                   const engine::UnixClock* clock = nullptr);
    ~Mongo() override;

    /// Opens the storage as soon as the component joins its scene, before any
    /// component's first frame. A store that cannot be opened is logged; every
    /// operation then throws.
    void awake() override;

    // --- Start-up (mongo_setup.cpp).

    /// Opens the store, binds the 21 collections in their order, declares the
    /// indexes of the hot paths, seeds an empty database, then clears the stale online
    /// marks. Does nothing once open. Throws StoreError when the store cannot be opened.
    void InitilizeDatabase();
    bool isOpen() const { return store_ != nullptr && bound_; }
    /// When "0-ServerInformations" holds no document: one server-information document
    /// (client version and update link from the settings) and the four room types,
    /// all in one transaction. A room type whose id is already taken is left as it is.
    void SetServerInformationFirstTime();
    /// What a clean shutdown would have done, for a server that did not get one: every
    /// account marked online is set offline (-1) and every held computer-controlled
    /// account is freed (`inGame` 0). Only those records are rewritten.
    void ResetStaleMarks();
    /// Replaces every device id still stored as the id itself by its digest, so that
    /// a stored value is a credential's digest and never the credential.
    void DigestRawDeviceIds();
    /// Runs `work` so that its writes happen all or not at all (see DocumentStore).
    void RunInTransaction(const std::function<void()>& work);
    /// The store itself, for operations that the handles do not cover.
    store::DocumentStore& documentStore();

    // --- Finders (mongo_accounts.cpp). "First" means first in store order.

    std::optional<Model_UserAccount> FindAccountWithId(const std::string& userId);
    std::optional<Model_Financials> FindFinancialsWithId(const std::string& userId);
    std::optional<Model_Statistics> FindStatisticsWithId(const std::string& userId);
    std::optional<Model_Values> FindValueWithId(const std::string& userId);
    /// The first account whose `userName` equals `userName` exactly.
    std::optional<Model_UserAccount> FindAccountWithName(const std::string& userName);
    /// The first account with this phone; Persian digits are converted first.
    std::optional<Model_UserAccount> FindAccountWithPhone(const std::string& phone);
    /// The same query as `FindAccountWithPhone`.
    std::optional<Model_UserAccount> GetLoginDataWithPhoneNumber(const std::string& phone);
    /// The first account whose `internalId` equals the connection's internal id.
    std::optional<Model_UserAccount> findUserWith_internalId(int internalId);
    /// The `internalId` of the account with this id; 0 when there is none.
    int FindNCWithUserID(const std::string& userId);

    // --- Online marks (mongo_accounts.cpp).

    /// Finds the first account whose `internalId` equals `account.internalId` (by
    /// connection, not by user id), sets it to -1 and replaces it.
    void DisconnectUser(const Model_UserAccount& account);
    /// Sets the account with this user id offline (-1) when it is still marked online
    /// on `internalId`; by its own id, so no other account on that connection is touched.
    void ReleaseAccountFromConnection(const std::string& userId, int internalId);
    /// At shutdown: logs "DisconnectNCUsers", saves every account with `internalId`
    /// -1, then every profile-values record with `inGame` 0, one record at a time.
    void DisconnectNCUsers();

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

    // --- Accounts and logins (mongo_login.cpp).

    /// Code 7: the account of the phone verified on `connection`, its login recorded,
    /// or a new account with the phone sign-up values. Any other phone: nothing at all.
    std::optional<Model_UserAccount> CheckAndLoginAccountWithPhoneNumber(
        const std::string& deviceId, const std::string& phone, const std::string& referral,
        const server::NetworkConnection& connection);
    /// Code 6: the account with exactly this user name, its login recorded, or a new
    /// account with the name sign-up values.
    Model_UserAccount CheckAndLoginAccount(const std::string& deviceId, const std::string& userName,
                                           const server::NetworkConnection& connection);
    /// Code 5: whether one account holds both this phone and this device id.
    bool CheckLoginAccount(const std::string& deviceId, const std::string& phone);
    /// The first account holding both this phone (Persian digits converted) and this
    /// device id: the one a stored login opens.
    std::optional<Model_UserAccount> FindAccountWithPhoneAndDevice(const std::string& deviceId,
                                                                   const std::string& phone);
    /// A login: statistics (last login now, one more login), then the account (online
    /// on `internalId`, device id of this login).
    void setNewLoginUserData(const std::string& userId, int internalId,
                             const std::string& deviceId);
    /// A fresh 8-digit user id that no account holds.
    std::string CreatIdForClient();
    /// Sets an account's user name. Nothing calls it.
    void SetClinetUsernameInDatabase(const std::string& userId, const std::string& name);
    /// The server's local date and time as the text stored with a login.
    std::string LocalDateTimeText() const;

    // --- The hello after a connect (mongo_hello.cpp).

    /// Code 47 (the dispatcher lets it through only for the connection's own account):
    /// the account is online on `connection`; in every running match its seat in play
    /// is connected again, and a seat that is out becomes left with code 15 once.
    void sayhelloToServer(const std::string& userId, const server::NetworkConnection& connection);

    // --- Player texts, code 68 (mongo_messages.cpp).

    /// Sends `text` to the user's live connection; offline or unknown users get nothing.
    void setNewMessageUserID(const std::string& text, const std::string& userID);
    /// Sends `text` to `connection`.
    void SetNewMessageNc(const std::string& text, const server::NetworkConnection& connection);

    // --- Room types and switches (mongo_server_info.cpp).

    std::optional<Model_Types> FindTypesWithId(int typeId);
    /// The first document of "0-ServerInformations", no filter.
    std::optional<Model_ServerInformations> ReturnServerInformations();
    /// Every room type as "id,name,entryCoin,isVip,_1thCoin,_1thCup,_2thCoin,_2thCup,
    /// _3thCoin,_3thCup", rows joined by "|"; "" without room types.
    std::string GetAllTypes();

    // --- Coin ledger (mongo_ledger.cpp).

    /// Writes one ledger line and changes no balance. `kind` 1 is a coins line
    /// (`oldValue` = the balance, `newValue` = balance + amount), any other kind a
    /// days line (0, amount). No money record: no line.
    void addCoinBlance(const std::string& userId, int kind, int amount, TypeOfCoinBlance reason);
    /// `coin` += amount, no floor and no ledger line. No money record: nothing.
    void UpdateCoinOfUser(const std::string& userId, int amount);
    /// The ledger line of a coin change and the change itself, in one transaction and
    /// in this order, so that a crash keeps both or neither. The new balance is
    /// computed in 64 bits; returns false (nothing written) when the user has no money
    /// record or when the balance would leave the 32-bit range of the field.
    bool UpdateCoinWithLedger(const std::string& userId, int amount, TypeOfCoinBlance reason);

    // --- The entry fee of a match (mongo_entry.cpp).

    /// The seat pays the entry fee of its room type (`enterType`); an unknown type
    /// charges nothing. Called for every seat when a match starts, bots included, and
    /// for each seat that never became ready when a dealt room is cancelled. Returns
    /// the coins taken.
    int PayEntry(const server::InRoomUserData& seat);
    /// Takes `thisType.entryCoin` from the seat's balance with its ledger line
    /// (`decreaseInComeGameParty`), in one transaction. The fee never takes a balance
    /// below zero: a balance under the fee pays what it holds, an empty one nothing.
    int UpdateUserEntry(const server::InRoomUserData& irud, const Model_Types& thisType);
    /// The match of the seat is stopped before a server reset: the seat gets back what
    /// it paid to enter (`entryPaid`), with its ledger line
    /// (`increseCoinBySupportCenterAfterServerNeedReset`), in one transaction.
    /// Returns whether coins were given back; a seat that paid nothing gets nothing.
    bool sendUserGameCrashedAndMoneyBacked(const server::InRoomUserData& seat);
    /// The seat leaves a room that is still filling and pays half its room type's
    /// entry fee, rounded toward zero (`decreaseCanselGameParty`), under the same rule:
    /// never more than the balance. An unknown type charges nothing.
    void PayLeaveFee(const server::InRoomUserData& seat);

    // --- Match records and rewards (server/core/mongo_match.cpp: they read the room).
    // A missing record is skipped.

    /// Inserts the match record of a room just dealt: status 0, no winner yet, the
    /// seats' ids in seat order.
    void startSaveGameInDatabse(const server::RoomData& room);
    /// The dealt room was cancelled before its start: status -1.
    void gamePartyDistroyDatabse(const server::RoomData& room);
    /// The match ended: `winner` = userID, status 2.
    void gamePartyEndedWinnerDatabse(const server::RoomData& room, const std::string& userID);
    /// The player in second place (status unchanged).
    void gamePartyEndedWinner2thDatabse(const server::RoomData& room, const std::string& userID);
    /// The winner's cups (total, weekly, monthly), coins with their ledger line and win;
    /// returns cups ";" coins (";" coins without an account, cups alone without a money
    /// record).
    std::string UpdateScoreUser(const std::string& userID, int entryType);
    /// A loser's cups, coins and loss: second place adds `_2thCup` (no floor), every
    /// other loser adds `_3thCup` floored at zero per counter. Every coin prize has its
    /// ledger line (kind 2 for second place, kind 0 for the others).
    void UpdateScoreUserLoser(const std::string& userID, int entryType, bool is2Th);
    /// The account's experience grows by `xp`.
    void UpdateUserXp(const std::string& userID, int xp);
    /// Every seat's match experience to its account, for a public room only.
    void AddXpUsersHetInGame(const server::RoomData& room);
    /// A seat goes out: its second place (if it is one) and its loser's rewards, in one
    /// transaction.
    void BookSeatOut(const server::RoomData& room, const server::InRoomUserData& seat,
                     bool secondPlace);
    /// The end of the match: the record's winner, the winner's rewards and every seat's
    /// experience, in one transaction. Returns the winner's reward text.
    std::string BookMatchWinner(const server::RoomData& room, const server::InRoomUserData& winner);
    /// A prize of coins with its ledger line; a prize of zero or less changes nothing.
    bool CreditMatchCoins(const std::string& userId, int amount, TypeOfCoinBlance reason);

    // --- Friend-room invitations (mongo_party.cpp). What they do to a room is the
    // room registry's (server/core/rooms/party_guests.cpp); these keep the records.

    /// Deletes every invitation into this room.
    void RemoveAllPartyRoom(const std::string& roomID);
    /// Code 93 with no data: the client leaves the friend-room screen.
    void ExitFromParty(const server::NetworkConnection& connection);
    /// Stores the invitation of `userID` into `roomID`, stamped now, unless it is
    /// stored already; returns whether it was stored now.
    bool AddPartyRequest(const std::string& roomID, const std::string& userID);
    bool HasPartyRequest(const std::string& roomID, const std::string& userID);
    /// Deletes the invitations of `userID` into `roomID`.
    void RemovePartyRequest(const std::string& roomID, const std::string& userID);
    /// The player's own invitations, newest first, at most `limit`.
    std::vector<Model_PartyRequest> NewestPartyRequestsOf(const std::string& userID,
                                                          std::int64_t limit);
    /// Code 83 with the number of the player's stored invitations, to his live
    /// connection; nothing for an unknown or offline player.
    void SayThisUserYouInvited(const std::string& userID);

    // --- Friendships (mongo_friends.cpp: 69, 71, 72; mongo_friend_lists.cpp: 70, 79,
    // 92). The first field of every request is the asking player, the account of the
    // connection (the dispatcher drops a request naming another). Ids are read as
    // 32-bit numbers; a short or malformed request is dropped without a reply.

    /// Code 69, data "myId,target,mode" (mode 1: target is a phone, else a user id;
    /// Persian digits allowed): stores a request unless the pair has a record, and
    /// tells the asking player what came of it (68).
    void addRelationRequest(const std::string& data);
    /// Code 70, data "myId,mode,skip": mode 1 the requests waiting on me (`handler`
    /// 1), any other mode my friends, eight a page (`handler` 2). At most ten rows.
    void relationRequestList(const std::string& data, const server::NetworkConnection& connection);
    /// Code 71, data "myId,otherId": the player a request waits on makes the pair
    /// friends (a friendship's time is renewed); 68, then 73 on success. The player
    /// who made the request cannot accept it.
    void acceptRelationRequest(const std::string& data,
                               const server::NetworkConnection& connection);
    /// Code 72, data "myId,otherId": either player deletes the pair's record (a
    /// refusal, a withdrawal or the end of a friendship); 68, then 73 on success.
    void ignoreRelationRequest(const std::string& data,
                               const server::NetworkConnection& connection);
    /// Code 79, data "myId,skip": my friends, twelve a page, newest friendship first.
    void FriendListAvailable(const std::string& data, const server::NetworkConnection& connection);
    /// Code 92, data "myId,name": the row of the first friend (in store order) with
    /// exactly this name, or the empty text.
    void FriendListAvailableSearchName(const std::string& data,
                                       const server::NetworkConnection& connection);
    /// Code 73 with no data: the client asks for its lists again.
    void needRefreshFirends(const server::NetworkConnection& connection);
    std::optional<Model_Userelationship> FindRelation(const RelationPair& pair);

    // --- Money requests of the lobby (mongo_coins.cpp).

    /// Code 49: the next free lucky-wheel spin is six hours (21600 s) from now,
    /// whatever was stored before. Returns whether the wheel was free when asked (no
    /// date, "0", or a date that has passed). No money record: nothing changes (false).
    bool UpdateWheelDate(const std::string& userId);

    // --- VIP (mongo_vip.cpp).

    /// Whether VIP runs for `money` at Unix time `now`: `activeVip` is 1 and `dateVip`
    /// lies in the future. A period that has passed counts as ended without code 44.
    static bool IsVipActive(const Model_Financials& money, std::int64_t now);
    /// The same at the current time.
    bool IsVipActive(const Model_Financials& money) const;
    /// The end of a VIP period after `days` more days: counted from `dateVip` when it
    /// lies in the future, else from `now` ("0", absent, "null" and texts that are not
    /// whole numbers count as now). Nothing when the end would not fit 64 bits.
    static std::optional<std::int64_t> VipEndAfterDays(const std::optional<std::string>& dateVip,
                                                       std::int64_t days, std::int64_t now);
    /// Code 44: VIP off (`activeVip` 0, `dateVip` "0"), whatever the stored date.
    /// No money record: nothing changes.
    void ChangeExpiretVip(const std::string& userId);

    // --- Gifts of coins and VIP days (mongo_gifts.cpp).

    /// Grants without a reply. Gift type 1 adds `value` coins, any other type adds
    /// `value` VIP days (see `VipEndAfterDays`; `activeVip` becomes 1). The ledger line
    /// (a coins line for type 1, a days line otherwise, with `reason`) and the change
    /// are one transaction, the line written first. Returns false, with nothing
    /// written, when the user has no money record or the result would leave the
    /// field's range.
    bool UpdateUserGiftNoResponse(const std::string& userId, int giftType, int value,
                                  TypeOfCoinBlance reason);
    /// The same grant, then after 0.1 s the money part of the account texts (code 8,
    /// `handler` 2) as stored at that moment, to `connection` if it is still open.
    /// The caller starts the returned routine; the grant happens when it starts.
    engine::Routine UpdateUserGift(std::string userId, int giftType, int value,
                                   server::NetworkConnection connection, TypeOfCoinBlance reason);
    /// After 0.1 s, the money part of the account texts (code 8, `handler` 2) as stored
    /// then, to `connection` if it is still open: the reply that follows a grant.
    engine::Routine SendMoneyDetailsAfterGift(std::string userId,
                                              server::NetworkConnection connection);

    // --- Coin purchases of shop items (mongo_shop.cpp).

    /// What a coin purchase came to.
    enum class PurchaseOutcome {
        NotDone,         // no money or profile-values record, or a kind not sold for coins
        NotEnoughCoins,  // the balance is below the price
        AlreadyOwned,    // the owner's list of the kind already holds the item
        Bought,          // item added, ledger line written, balance lowered
    };
    /// Buys item `itemId` of kind `itemType` (4, 5 or 7) for `price` coins. The balance
    /// and the owned items are read inside the purchase's transaction, so no request
    /// can spend the same coins twice; the check, the item, the ledger line and the
    /// balance are written all or not at all. A negative price is never charged.
    PurchaseOutcome BuyItemWithCoins(const std::string& userId, int itemId, int itemType,
                                     int price);
    /// Adds `boughtItem` to the owner's list of kind `itemType` ("4" to "8"). Kinds 4
    /// to 7 first write the coins line of the purchase (`coinPayment`, minus the price,
    /// reason 17 to 20); an avatar ("8") is added once and writes no line; any other
    /// kind changes nothing. Changes no balance. No profile-values record: nothing.
    void AddBoughtItemToUser(const std::string& userId, int boughtItem, const std::string& itemType,
                             int coinPayment);

    // --- Owned items (mongo_prize_items.cpp).

    /// A coins line that goes with an item: the balance change and its reason.
    struct LedgerEntry {
        int amount = 0;
        TypeOfCoinBlance reason = TypeOfCoinBlance::unkNown;
    };
    /// Appends item `itemId` to the owner's list of kind `kind`, with `line` (written
    /// first) when there is one, in one transaction; changes no balance. An avatar
    /// already owned is not added again (no line). False, with nothing written, when
    /// the user has no profile-values record, the kind has no list, or the avatar is
    /// owned already.
    bool AddOwnedItem(const std::string& userId, int itemId, int kind,
                      std::optional<LedgerEntry> line);

    /// Gives item `itemId` of kind `kind` ("4" to "8" as numbers) without payment: in
    /// one transaction, a coins line of change 0 with `reason` and the item appended
    /// to the owner's list. An avatar already owned is not given again (no line).
    /// Returns false, with nothing written, when the user has no profile-values
    /// record, the kind has no list, or the avatar is owned already.
    bool AddPrizeItem(const std::string& userId, int itemId, int kind, TypeOfCoinBlance reason);

    // --- Referral prizes, code 64 (mongo_referral.cpp).

    /// At the destruction of a room, for each human seat: a player who signed up with
    /// an invitation code gets 200 coins once (ledger reason 29, code 68 text), and the
    /// inviter's count goes up by one with the ladder step it reaches. The check is
    /// made once per player: an invitation code that is the player's own id or names
    /// no account is closed without reward. All writes are one transaction.
    void CheckUserForPrizeReferral(const std::string& userID);
    /// Gives ladder step `counter` of `prizeList` to the inviter; past the end, nothing.
    void addPrize(int counter, const std::string& accreferralID);
    /// A referral item prize of kind "4", "5", "7" or "8" (see `AddPrizeItem`).
    void AddBoughtItemToUserNoPaymentForPrize(const std::string& userID, int boughtItem,
                                              const std::string& itemType);
    /// Code 64: the player's count of invited players ("0" without a money record),
    /// "|", then every ladder step as "type,value", the steps joined by ";".
    std::string getPrizeStatus(const std::string& userID);
    /// The referral prize ladder, from the server's settings.
    PrizeList prizeList;

    // --- Gift codes, code 61 (mongo_gift_code.cpp).

    /// What a gift code request came to; the numbers are the reply texts.
    enum class GiftCodeOutcome {
        Unknown,      // "-1": no code has this name
        Disabled,     // "-2"
        Exhausted,    // "0": every allowed use is taken
        AlreadyUsed,  // "1": this player has used it
        Given,        // "2": the coins were added
        NotDone,      // no reply: no money record, or the balance would leave its range
    };
    /// Redeems `code` (Persian digits converted) for the player. The checks, the
    /// ledger line, the balance, the use record and the code's count are read and
    /// written in one transaction, so no code is used beyond its limit and no player
    /// uses one twice.
    GiftCodeOutcome chechGiftCode(const std::string& userID, const std::string& code);
    /// The reply text of an outcome ("" for `NotDone`).
    static std::string GiftCodeReply(GiftCodeOutcome outcome);

    // --- The daily prize, codes 90 and 91 (mongo_daily_prize.cpp).

    /// The player's daily-prize state, or nothing.
    std::optional<Model_DailyGift> findUseDailyWith_userID(const std::string& userID);
    /// Code 90: the player's state, made on the first call (a table drawn from 1 to 4,
    /// day 1, due at once), as "day,activeTime,dailyType".
    std::string GetMyDailyPrize(const std::string& userID);
    /// Code 91: when the next prize is due, gives the prize of the day and moves the
    /// series one day on, due again 86400 s from now; all in one transaction, so a
    /// period's prize is given once however many claims arrive. Returns the kind of
    /// grant that was made (1 coins, 2 VIP days) when the player is to be sent the
    /// money part of the account texts; nothing otherwise.
    std::optional<int> ActiveMyDailyPrize(const std::string& userID);
    /// The prize of one day of table `dailyType`; false when the table has no row.
    /// Returns through `grant` the gift kind of a coin or VIP prize.
    bool addPrizeDaily(const std::string& userID, int dailyType, int day,
                       std::optional<int>& grant);
    /// A daily item prize of kind "5", "7" or "8" (see `AddPrizeItem`).
    void AddBoughtItemToUserNoPaymentForDailyPrize(const std::string& userID, int boughtItem,
                                                   const std::string& itemType);

    // --- Score tables, codes 24 to 26 (mongo_scores.cpp). Rows are
    // "userName,activeBanner,cup,xp" (the month and week tables add the period's cups),
    // each followed by "|"; separators in a stored name are left out of its row.

    /// The first 8 rows of the all-time cups, experience, month and week tables.
    std::string RequestTopScoreAll();
    std::string RequestTopScoreXpAll();
    std::string RequestTopScoreMonth();
    std::string RequestTopScoreWeek();
    /// Up to 8 rows after the first `offset` records of table `type` ("1" to "4"); ""
    /// for an offset above 49 or below 0. Nothing for a type or offset that is not one.
    std::optional<std::string> RequestTopScoreAllMore(const std::string& offset,
                                                      const std::string& type);
    /// The player's place in table `type` (1 to 4): the number of records at or above
    /// the player's score. -1 without a record to rank, 0 for another type.
    std::int64_t RequestMyPositionInScore(const std::string& userID, int type);

    // --- Cup resets (mongo_cup_reset.cpp).

    /// Closes the week (month): with the right admin token, the 50 best of the period
    /// are stored as one "1-ScoreLog" snapshot and every player's period cups become
    /// 0, all in one transaction. A wrong or empty token changes nothing.
    void StartResetCupWeek(const std::string& api);
    void StartResetCupMonth(const std::string& api);
    /// 1 sets every `cupWeek` to 0, 2 every `cupMonth`; any other value does nothing.
    void resetScoreWeekMonth(int type);
    // (The token check, `CheckApi`, is the console's: mongo_admin.cpp.)

    // --- Profile and cosmetics, codes 29 to 33, 36, 42 and 53 (mongo_profile.cpp).
    // Each operation reads the user's records afresh; none without its records.

    /// Code 53: "coin,cup,xp" of the money record and the account.
    std::optional<std::string> updateMiniUserBox(const std::string& userID);
    /// Type 1: `activeModelCart`; type 2: `activeBackCart`; another type: "".
    std::optional<std::string> GetActiveCart(const std::string& userID, int type);
    /// The owned lists as ids joined by "," in stored order ("" when empty).
    std::optional<std::string> GetBoughtAvatar(const std::string& userID);
    std::optional<std::string> GetBoughtBackCart(const std::string& userID);
    std::optional<std::string> GetBoughtModelCart(const std::string& userID);
    std::optional<std::string> GetBoughtEnvironment(const std::string& userID);

    /// What a rename came to; the numbers are the status texts of code 30.
    enum class RenameOutcome {
        Refused,         // "-1": forbidden, or not a name (player_name::IsAcceptable)
        NotEnoughCoins,  // "-2": the balance is below the price
        SameName,        // "2": the name is the current one
        Renamed,         // "1": charged `priceChaneName` with its ledger line and renamed
        NotDone,         // no reply: no account, or no money record
    };
    /// Code 30. The check, the charge with its ledger line and the new name are one
    /// transaction; the balance never goes below zero.
    RenameOutcome ChangeName(const std::string& userID, const std::string& newName);
    static std::string RenameReply(RenameOutcome outcome);

    /// Codes 31, 32, 33 and 42: the avatar, card back, card face model or environment
    /// in use. Only an owned item is put in use (card backs, faces and environments
    /// also their default, id 0); returns false when nothing was changed.
    bool ChangeAvatar(const std::string& userID, int avatarId);
    bool ChangeBackCart(const std::string& userID, int backCartId);
    bool ChangeModelCart(const std::string& userID, int modelCartId);
    bool ChangeEnvironment(const std::string& userID, int environmentId);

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

    // --- Shop caches and live switches (mongo_sync.cpp).

    /// Rebuilds `shopCache` from "0-Shop" and the server-information document and
    /// copies the switches `canPlay`, `chanceBot` and `canRate` into the server.
    /// Items with a negative price or a price or id that is not a whole number are
    /// left out (one log line each), so they are never sold. When the store fails,
    /// the previous caches and switches stay and the failure is logged.
    void syncData();
    /// The caches of the lobby's shop and slides, rebuilt only by `syncData`.
    ShopCache shopCache;

    // --- The administrators' console (mongo_admin.cpp; the catalogue priced in
    // toman: mongo_admin_catalogue.cpp). The callers check the admin token first.

    /// Whether `token` equals the stored `apiToken` of the first server-information
    /// record; a stored token that is absent or short matches nothing.
    bool CheckApi(const std::string& token);
    /// The server-information record holding this token gets `canPlay` 0. The
    /// server's own switch follows at the next `syncData`.
    void DisableServer(const std::string& token);
    /// The coin-priced item of kind `itemType` with this id gets the price, shown
    /// status and highlight flag. Returns false, with nothing changed, when no such
    /// item is stored or a field is not a whole number (a price below 0 included).
    bool EditeItemShop(const std::string& itemId, const std::string& itemType,
                       const std::string& price, const std::string& status,
                       const std::string& promote);
    /// "itemId,name,type,price,bigPrice,offPercent,status,isNew" of every stored item
    /// of kind 5, 4 or 7, in store order, rows joined by "|"; "" without one.
    std::string FindShopItemBackCarts();
    std::string FindShopItemEns();
    std::string FindShopItemStickers();
    /// Stores the name as forbidden unless it is stored already.
    void AddForbiddenName(const std::string& name);
    /// A forced rename: the account's present name becomes forbidden and the account
    /// takes `newName`; the user's name reports are deleted in every case.
    void ChangeNameSystem(const std::string& userId, const std::string& newName);
    /// One page of 8 ledger lines of the account with this phone (Persian digits
    /// accepted), newest first, `offset` lines skipped: "type,time,oldValue,newValue|"
    /// per line. "" for an unknown phone; nothing when the offset is no whole number.
    std::optional<std::string> RequestAllBlancedListuserWithPhone(const std::string& phone,
                                                                  const std::string& offset);
    /// The number of stored name reports, as decimal text.
    std::string getCountAlertNameWaiting();
    /// "userId,currentName|" for each of the first 20 reports whose user exists.
    std::string getUserAlertNameList();
    /// Deletes every name report about this user.
    void RemoveFromAlertName(const std::string& userId);
    /// "id,name,value,priceBuy,bigBuy|" per cached coin pack (VIP pack), in the
    /// configured order, as far as the stored rows reach.
    std::string FindShopItemCoins();
    std::string FindShopItemVips();
    /// "id,name,avatarName,coinCount,vipDate,dateExpiret,priceBuy,priceBig,offPercent,
    /// status|" per cached offer, as far as the stored rows reach.
    std::string FindShopItemOffers();
    /// Every stored pack row whose id and kind columns equal these texts gets the
    /// value, price and former price. The document is stored back in every case.
    void EditeItemShopPaymnet(const std::string& itemID, const std::string& itemType,
                              const std::string& itemPrice, const std::string& itemPriceBig,
                              const std::string& value);
    /// Every stored offer row with this id gets the eight values; its discount is
    /// cleared. The document is stored back in every case.
    void EditeItemShopPaymnetOffer(const std::string& itemID, const std::string& name,
                                   const std::string& avatarName, const std::string& coinCount,
                                   const std::string& vipDate, const std::string& dateExpiret,
                                   const std::string& priceBuy, const std::string& priceBig,
                                   const std::string& offerStatus);

    // --- Maintenance routines that the live server never runs (mongo_maintenance.cpp).

    /// Converts the Persian digits of every unconverted stored phone and marks the
    /// account converted (`kda` 1).
    void updateNumber();
    /// Counts the human accounts whose phone another account also holds; writes nothing.
    int findDuplicateUserAcc();
    /// Marks every converted account unconverted again (`kda` 0).
    void updateKda();

    // --- Time (mongo_time.cpp).

    /// Whole Unix seconds (UTC) now.
    std::int64_t GetUnixTime() const;
    /// The same as decimal text.
    std::string DateTimeToUnixTimestamp() const;

    // --- State.

    /// The other server components (throws std::logic_error for the storage alone).
    server::ServerLinks& links() const;
    bool linked() const { return links_ != nullptr; }
    protocol::ServerData serverData;

    // One handle per collection, in binding order.
    store::TypedCollection<Model_ServerInformations> serverInformations{
        store::Collection::ServerInformations};
    store::TypedCollection<Model_Types> types{store::Collection::Types};
    store::TypedCollection<Model_UserAccount> userAccounts{store::Collection::UserAccount};
    store::TypedCollection<Model_Financials> financials{store::Collection::Financials};
    store::TypedCollection<Model_Statistics> statistics{store::Collection::Statistics};
    store::TypedCollection<Model_Values> values{store::Collection::Values};
    store::TypedCollection<Model_SmsCode> smss{store::Collection::Sms};
    store::TypedCollection<Model_UserBlanceCoin> userblance{store::Collection::UserBlance};
    store::TypedCollection<Model_UserNameAlert> userNameAlert{store::Collection::UserNameAlert};
    store::TypedCollection<Model_ForbiddenName> forbiddenName{store::Collection::ForbiddenName};
    store::TypedCollection<Model_Shop> shopItem{store::Collection::Shop};
    store::TypedCollection<Model_ScorLog> scoreLog{store::Collection::ScoreLog};
    store::TypedCollection<Model_Games> gameLog{store::Collection::Games};
    store::TypedCollection<Model_Debug> gameDebug{store::Collection::GameDebug};
    store::TypedCollection<Model_GiftCode> giftCode{store::Collection::GiftCode};
    store::TypedCollection<Model_GiftCodeUsed> giftCodeUsed{store::Collection::UsedGiftCode};
    store::TypedCollection<Model_News> news{store::Collection::News};
    store::TypedCollection<Model_Userelationship> userelationship{
        store::Collection::Userelationship};
    store::TypedCollection<Model_PartyRequest> partyRequest{store::Collection::PartyRequest};
    store::TypedCollection<Model_DailyGiftType> dailyGiftType{store::Collection::DailyGiftType};
    store::TypedCollection<Model_DailyGift> dailyGift{store::Collection::DailyGift};

  private:
    static store::Filter RelationFilter(const RelationPair& pair);
    /// The player's friendships, newest first or in store order.
    std::vector<Model_Userelationship> FriendsOf(const std::string& me, bool newestFirst);
    /// The requests waiting on the player, newest first.
    std::vector<Model_Userelationship> RequestsWaitingOn(const std::string& me);
    /// "id,userName,activeBanner,internalId" of the other player; none when his
    /// account has gone.
    std::optional<std::string> FriendRow(const Model_Userelationship& record,
                                         const std::string& me);
    /// The rows of the records joined by "|", at most `rowCap` of them.
    std::string FriendRows(const std::vector<Model_Userelationship>& records, const std::string& me,
                           std::optional<std::size_t> rowCap);
    /// Takes `fee` (at most the balance, never below zero) with its ledger line, in
    /// one transaction. Nothing for a fee of zero or less. Returns the coins taken.
    int ChargeAtMostBalance(const std::string& userId, int fee, TypeOfCoinBlance reason);

    /// The console's rows of the stored items of one kind, and of the cached packs.
    std::string ShopItemRowsOfKind(int kind);
    std::string PackRowsOfKind(int kind);

    /// The four records of a new account, in one transaction.
    void InsertNewAccount(const Model_UserAccount& account, const Model_Financials& money,
                          const Model_Statistics& stats, const Model_Values& profile);
    void bindCollections();
    void declareIndexes();

    server::ServerLinks* links_ = nullptr;
    std::unique_ptr<store::DocumentStore> store_;
    const engine::UnixClock* clock_;
    bool bound_ = false;
};
