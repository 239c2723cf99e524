// The open decisions of a match (pending actions) and who may answer them.
//
// Each family of actions keeps one table of its decisions: the action's name, the
// expiry its state shows (`typeTime`) and who may answer it. Every decision is opened,
// answered and expired the same way (HandleGameFunction::OpenDecision,
// AnswerableDecision, RoomOfTimeout), so a family only names its rows.
#pragma once

#include "server/core/layer.h"

#include <cstddef>
#include <string_view>

namespace server {

/// Who may answer an open decision.
enum class AnsweredBy {
    Target,     // the player it waits on (a card to give up, an exchange to choose)
    OtherSeat,  // any other seat in play (a block or a challenge of the target's claim)
};

struct DecisionKind {
    std::string_view name;  // the pending action's name
    int typeTime;           // 0: the short expiry is shown; 1: the long one
    AnsweredBy answeredBy;
};

/// The decisions of the coin actions and of the `bozorgzade` claim.
namespace coin_decisions {
inline constexpr DecisionKind c3{"c3", 0, AnsweredBy::OtherSeat};  // the two-coin take: a block
inline constexpr DecisionKind c9{"c9", 0, AnsweredBy::OtherSeat};  // the block: a challenge
inline constexpr DecisionKind c8{"c8", 1, AnsweredBy::Target};     // the loser's card
inline constexpr DecisionKind b3{"b3", 0, AnsweredBy::OtherSeat};  // the claim: a challenge
inline constexpr DecisionKind b6{"b6", 1, AnsweredBy::Target};     // the false claimer's card
inline constexpr DecisionKind b7{"b7", 1, AnsweredBy::Target};     // the challenger's card

inline constexpr const DecisionKind* kTable[] = {&c3, &c9, &c8, &b3, &b6, &b7};
}  // namespace coin_decisions

/// The decisions of `strako`: the server's target waits ("Fc"), then the target's card.
namespace strako_decisions {
inline constexpr DecisionKind Fc{"Fc", 0, AnsweredBy::Target};  // the forced strako's window
inline constexpr DecisionKind strako{"strako", 0, AnsweredBy::Target};  // the target's card
}  // namespace strako_decisions

/// The decisions of the `killer` claim and the `shahdokht` block. "a2" waits on the
/// target, who accepts or blocks; any seat but the claimer may challenge it. "a9" waits
/// on the blocker: the claimer accepts it, any other seat challenges it.
namespace killer_decisions {
inline constexpr DecisionKind a2{"a2", 0, AnsweredBy::Target};        // the claim is open
inline constexpr DecisionKind a2F_D{"a2F_D", 0, AnsweredBy::Target};  // the target's card
inline constexpr DecisionKind a5f{"a5f", 0, AnsweredBy::Target};      // the false claimer's card
inline constexpr DecisionKind a6_2F{"a6.2F", 0, AnsweredBy::Target};  // both losses of a true claim
inline constexpr DecisionKind a6_2F_A{"a6.2F_A", 0, AnsweredBy::Target};  // the target's card
inline constexpr DecisionKind a6_2F_C{"a6.2F_C", 0, AnsweredBy::Target};  // the challenger's card
inline constexpr DecisionKind a9{"a9", 0, AnsweredBy::OtherSeat};         // the block is open
inline constexpr DecisionKind a11{"a11", 0, AnsweredBy::Target};  // the wrong challenger's card
}  // namespace killer_decisions

/// The decisions of the `farmande` demand. "f1" waits on the demander: his target pays,
/// blocks or lets the time run out, any other seat may challenge. "f4F" waits on the
/// blocker: the demander accepts the block, any other seat challenges it.
namespace farmande_decisions {
inline constexpr DecisionKind f1{"f1", 0, AnsweredBy::OtherSeat};    // the demand is open
inline constexpr DecisionKind f4F{"f4F", 0, AnsweredBy::OtherSeat};  // the block is open
inline constexpr DecisionKind f7F{"f7F", 0, AnsweredBy::Target};     // the false demander's card
inline constexpr DecisionKind f8F{"f8F", 0, AnsweredBy::Target};    // the demand's wrong challenger
inline constexpr DecisionKind f12F{"f12F", 0, AnsweredBy::Target};  // the false blocker's card
inline constexpr DecisionKind f13F{"f13F", 0, AnsweredBy::Target};  // the block's wrong challenger
}  // namespace farmande_decisions

/// The decisions of the `safir` claim. "s3" waits on the claimer: any other seat may
/// challenge it. The claimer then chooses the cards he keeps ("s3F", or "s6c" after a
/// proven claim, inside the window "s6" that ends the turn); a challenger proven wrong
/// gives up a card ("s6r"), a claimer proven false too ("s7").
namespace safir_decisions {
inline constexpr DecisionKind s3{"s3", 0, AnsweredBy::OtherSeat};  // the claim is open
inline constexpr DecisionKind s3F{"s3F", 0, AnsweredBy::Target};   // the exchange to choose
inline constexpr DecisionKind s6{"s6", 1, AnsweredBy::Target};     // the proven claim's window
inline constexpr DecisionKind s6c{"s6c", 1, AnsweredBy::Target};   // the exchange after proof
inline constexpr DecisionKind s6r{"s6r", 1, AnsweredBy::Target};   // the wrong challenger's card
inline constexpr DecisionKind s7{"s7", 1, AnsweredBy::Target};     // the false claimer's card
/// A player chooses his exchange among his hand and this many cards from the deck's top.
inline constexpr std::size_t kDeckCardsOffered = 2;
}  // namespace safir_decisions

}  // namespace server
