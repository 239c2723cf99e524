/*
 * Turns the match's announcements into timed narrator clips. Each public speech method starts a
 * routine and returns at once; the routine stops the narrator, waits a moment, plays a clip and,
 * where a second one follows, waits out the first clip's length. Announcements that name a seat
 * all end in saySeatThen, either directly or after a lead clip or a delay. Clip names come from
 * the lists in clips_, and an empty name stands for nothing to say.
 */
#include "client/match_board/main_sounder.h"

#include <utility>

#include "client/match/match_hooks.h"
#include "engine/clock.h"
#include "engine/random.h"

namespace match_board {

namespace {

constexpr double kBeforeClip = 0.1;  // a stop, then this long before the next clip
constexpr double kAfterSeat = 0.2;   // between a seat's name and its sentence
constexpr double kBeforeLoss = 1.0;  // before a card loss is announced

}  // namespace

MainSounder::MainSounder(NarratorClips clips, NarratorVoice& narrator, EffectPlayer effects,
                         SeatPosition seatPosition)
    : clips_(std::move(clips)),
      narrator_(narrator),
      effects_(std::move(effects)),
      seatPosition_(std::move(seatPosition)) {}

void MainSounder::awake() {
    engine::InstanceSlot<match::MatchSounder>::Register(this);
}

void MainSounder::onDestroy() {
    engine::InstanceSlot<match::MatchSounder>::Unregister(this);
}

// An index outside the list, an empty clip name or a missing player makes this a silent no-op.
void MainSounder::PlaySoundEffect(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= clips_.Effect.size())
        return;
    const std::string& clip = clips_.Effect[static_cast<std::size_t>(index)];
    if (!clip.empty() && effects_)
        effects_(clip, kEffectVolume);
}

void MainSounder::playSound(const std::string& action) {
    startRoutine(sayAlone(action));
}

void MainSounder::playSoundTwoFactor(const std::string& playerUserID, const std::string& action) {
    const auto list = ListSpokenAfterSeat(action);
    // Seat and sentence are both settled here, before the routine's first wait, so a later change
    // of the seat list doesn't alter this announcement.
    startRoutine(saySeatThen(seatClip(playerUserID), list ? pick(*list) : "", kAfterSeat));
}

void MainSounder::playSoundTwoFactorTogether(const std::string& playerUserID,
                                             const std::string& action,
                                             const std::string& actionSound) {
    startRoutine(sayLeadSeatAndSentence(playerUserID, action, actionSound));
}

void MainSounder::playSoundDeleteAfter(const std::string& playerUserID, int index) {
    startRoutine(sayCardLoss(playerUserID, index));
}

std::string MainSounder::pick(std::string_view listName) {
    const auto& list = clips_.list(listName);
    if (list.empty())
        return {};
    // The result is used directly as an index, so the upper bound has to be exclusive. The empty
    // list is turned away above because it has no valid index.
    const auto at = random().range(0, static_cast<std::int64_t>(list.size()));
    return list[static_cast<std::size_t>(at)];
}

std::string MainSounder::seatClip(const std::string& player) const {
    int position = -1;
    // The supplied function wins, and the live match is asked only without one. The match gives a
    // number counted from 1 as text, so "3" becomes position 2, while an empty text becomes -1.
    if (seatPosition_) {
        position = seatPosition_(player);
    } else if (const match::MatchTable* table = match::CurrentMatch()) {
        const std::string number = table->State().GetIndexOfUser(player);
        position = number.empty() ? -1 : std::stoi(number) - 1;
    }
    // Also reached when there is no match at all: the first seat is named then. A position past
    // the end of the clip list gives an empty clip instead.
    if (position < 0)
        position = 0;
    const auto& seats = clips_.list("Player");
    return static_cast<std::size_t>(position) < seats.size()
               ? seats[static_cast<std::size_t>(position)]
               : std::string();
}

void MainSounder::stopNarrator() {
    if (narrator_.isPlaying())
        narrator_.stop();
}

// The routines take their strings by value, because they go on after the caller's arguments may be
// gone.
engine::Routine MainSounder::sayAlone(std::string action) {
    const auto list = ListSpokenAlone(action);
    const std::string clip = list ? pick(*list) : std::string();
    stopNarrator();
    co_await engine::WaitSeconds{kBeforeClip};
    narrator_.play(clip);
}

engine::Routine MainSounder::saySeatThen(std::string seat, std::string sentence, double pause) {
    stopNarrator();
    co_await engine::WaitSeconds{kBeforeClip};
    narrator_.play(seat);
    co_await engine::WaitSeconds{narrator_.clipSeconds(seat)};
    if (pause > 0)
        co_await engine::WaitSeconds{pause};
    stopNarrator();
    co_await engine::WaitSeconds{kBeforeClip};
    narrator_.play(sentence);
}

engine::Routine MainSounder::sayLeadSeatAndSentence(std::string player, std::string action,
                                                    std::string actionSound) {
    // Leaves before the stop, so an empty actionSound doesn't interrupt speech that is still
    // running.
    if (actionSound.empty())
        co_return;
    // Only this key has a lead clip; any other plays an empty name and goes on to the seat.
    const std::string lead = actionSound == "invitechallenge" ? pick("InviteChallenge") : "";
    stopNarrator();
    co_await engine::WaitSeconds{kBeforeClip};
    narrator_.play(lead);
    co_await engine::WaitSeconds{narrator_.clipSeconds(lead)};
    std::string sentence;
    // Other actions keep the sentence empty, so just the seat is named. The lookup is dereferenced
    // without a test, so these three keys must keep their entries in its table.
    if (action == "farmande" || action == "bozorgzade" || action == "coin2Re")
        sentence = pick(*ListSpokenAfterSeat(action));
    startRoutine(saySeatThen(seatClip(player), sentence, kAfterSeat));
}

engine::Routine MainSounder::sayCardLoss(std::string player, int index) {
    // The narrator isn't stopped during this second, so earlier speech can go on. The seat is
    // looked up only afterwards, from the state of that moment.
    co_await engine::WaitSeconds{kBeforeLoss};
    const auto& sentences = clips_.list("DeleteAfter");
    // The index picks a fixed sentence, not a random one; outside the list, the seat is named
    // alone.
    const std::string sentence = index >= 0 && static_cast<std::size_t>(index) < sentences.size()
                                     ? sentences[static_cast<std::size_t>(index)]
                                     : std::string();
    startRoutine(saySeatThen(seatClip(player), sentence, 0));
}

}  // namespace match_board
