// cg_match_probe: five players log in by name, meet in one public room and play a
// match of coin actions to its end against a running server, then print each
// player's end message. The server must accept the login by name
// (`loginWithNameEnabled`) and have matchmaking open.
//
//   cg_match_probe --config FILE [--port N] [--prefix NAME] [--timeout-s S] [--players N]
//
// Every player plays the same plain rules: on his turn he asks for two coins (one when
// the bank cannot pay two); the next seat in play blocks the take by claiming
// `bozorgzade`; the taker challenges the block; whoever then owes a card gives up the
// first card of his hand. A player with ten coins or more waits for the idle rule.
// With --with-safir every second turn is a `safir` claim instead: the next seat
// challenges every second claim; the claimer keeps the deck cards his copy of the
// state shows him; a seat proven wrong gives up his first card. Every other seat's
// copy of an offer must show no deck card.
// With --players below 5 the server's bots fill the room (its `chanceBot` must be on);
// the probe's players answer the bots' claims by the same rules.
// Exit 0 when every player got the end of the match (and no offer showed to another
// seat), 1 otherwise.
#include <iostream>
#include <memory>
#include <vector>

#include "platform/enet_transport.h"
#include "protocol/cipher.h"
#include "protocol/fields.h"
#include "protocol/message_codes.h"
#include "protocol/server_data.h"
#include "tools/command_line/command_line.h"
#include "tools/wire_client/wire_client.h"

namespace {

using protocol::NetMsg_Main;

struct Options {
    std::string configFile;
    int port = 0;
    std::string prefix = "probe";
    double timeoutSeconds = 300;
    bool withSafir = false;
    int players = 5;
};

/// What the players saw of the `safir` claims.
struct SafirTally {
    int claims = 0;
    int challenges = 0;
    int exchanges = 0;
    int keptAsAsked = 0;
    int shownToOthers = 0;  // offers a seat other than the claimer saw in clear
};

void Describe(CLI::App& app, Options& options) {
    app.description("Five players play a coin-only match to its end on a running server.");
    app.add_option("--config", options.configFile, "the settings file (pass phrase, port)")
        ->required();
    app.add_option("--port", options.port, "the server's UDP port")
        ->check(command_line::PortNumber());
    app.add_option("--prefix", options.prefix, "the players' names start with this")
        ->capture_default_str();
    app.add_option("--timeout-s", options.timeoutSeconds, "how long the match may take")
        ->check(command_line::Seconds())
        ->capture_default_str();
    app.add_option("--players", options.players, "how many probe players join (bots fill the rest)")
        ->check(CLI::Range(1, 5))
        ->capture_default_str();
    app.add_flag("--with-safir", options.withSafir,
                 "every second turn claims safir and exchanges with the deck");
}

struct Player {
    std::unique_ptr<platform::EnetClientTransport> transport;
    std::unique_ptr<tools::WireClient> client;
    std::string id;
    std::string roomId;
    std::string ending;  // "14 data" or "39 data" once the match ended for him
    std::string deal;    // the deal text, answered when the match starts
    int turns = 0;       // turns played
    int claimsSeen = 0;  // claims of the seat before him
    std::string kept;    // the cards of his last exchange, until the turn passes
};

void Send(Player& p, NetMsg_Main code, const std::string& data) {
    p.client->send(protocol::MakeMessage(code, data));
}

/// The deck cards this copy of the state shows in clear, from the top.
std::vector<std::string> ClearDeckCards(const std::string& deck) {
    std::vector<std::string> clear;
    for (const std::string& card : protocol::SplitFields(deck))
        if (!card.empty() && card != "-1")
            clear.push_back(card);
    return clear;
}

/// One player's answer to a state (packed state or deal text) of his room.
void Answer(Player& p, int code, const std::string& state, const Options& options,
            SafirTally& tally) {
    const auto fields = protocol::SplitFields(state, '|');
    if (fields.size() < 12)
        return;
    std::vector<std::vector<std::string>> seats;
    for (const auto& s : protocol::SplitFields(fields[1], '$'))
        seats.push_back(protocol::SplitFields(s, ';'));
    const std::size_t turn = std::stoul(fields[5]);
    std::size_t me = 0;
    while (me < seats.size() && seats[me][0] != p.id)
        ++me;
    if (me == seats.size() || seats[me][4] != "0")
        return;
    const std::string& room = fields[0];
    const auto inPlay = [&](std::size_t i) { return seats[i][4] == "0"; };
    std::size_t next = (turn + 1) % seats.size();
    while (!inPlay(next) && next != turn)
        next = (next + 1) % seats.size();
    const auto is = [code](NetMsg_Main m) { return code == protocol::code(m); };
    const auto hand = protocol::SplitFields(seats[me][3]);
    if ((is(NetMsg_Main::s3End) || is(NetMsg_Main::s6_9)) && !p.kept.empty()) {
        tally.keptAsAsked += seats[me][3] == p.kept ? 1 : 0;
        std::cout << p.id << " keeps " << seats[me][3] << " (asked " << p.kept << ")" << std::endl;
        p.kept.clear();
    }
    if (is(NetMsg_Main::s3) || is(NetMsg_Main::s6)) {
        const auto offered = ClearDeckCards(fields[2]);
        if (turn != me) {
            tally.shownToOthers += offered.empty() ? 0 : 1;
            return;
        }
        // Keep what the deck offers, as many as the hand holds.
        std::vector<std::string> keep(
            offered.begin(),
            offered.begin() + static_cast<std::ptrdiff_t>(std::min(offered.size(), hand.size())));
        while (keep.size() < hand.size())
            keep.push_back(hand[keep.size()]);
        std::cout << p.id << " holds " << seats[me][3] << ", is offered "
                  << protocol::JoinFields(offered) << " (deck as he sees it " << fields[2] << ")"
                  << std::endl;
        p.kept = protocol::JoinFields(keep);
        ++tally.exchanges;
        Send(p, is(NetMsg_Main::s3) ? NetMsg_Main::s3 : NetMsg_Main::s6c,
             room + ";" + protocol::JoinFields(keep));
    }
    if (is(NetMsg_Main::s6) && fields[8] == p.id)
        Send(p, NetMsg_Main::s6r, room + "," + p.id + "," + hand[0]);
    if (is(NetMsg_Main::s7) && turn == me)
        Send(p, NetMsg_Main::s7, room + "," + p.id + "," + hand[0]);
    if (is(NetMsg_Main::s2) && me == next && p.claimsSeen++ % 2 == 0) {
        ++tally.challenges;
        Send(p, NetMsg_Main::s4, room + "," + p.id);
    }
    if (fields[6] == "100" && turn == me) {
        if (std::stoi(seats[me][2]) >= 10)
            return;  // the ten-coin duty: the idle rule plays for him
        if (options.withSafir && p.turns++ % 2 == 0) {
            ++tally.claims;
            Send(p, NetMsg_Main::s1, room + "," + p.id);
            return;
        }
        Send(p, std::stoi(fields[4]) >= 2 ? NetMsg_Main::coin2 : NetMsg_Main::coin1,
             room + "," + p.id);
    } else if (code == protocol::code(NetMsg_Main::c2) && me == next) {
        Send(p, NetMsg_Main::c4, room + "," + p.id);
    } else if (code == protocol::code(NetMsg_Main::c5) && me == turn) {
        Send(p, NetMsg_Main::c6, room + "," + p.id);
    } else if ((code == protocol::code(NetMsg_Main::c7) && fields[8] == p.id) ||
               (code == protocol::code(NetMsg_Main::c7_5) && fields[7] == p.id)) {
        Send(p, NetMsg_Main::c8_1, room + "," + p.id + "," + hand[0]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const auto exitCode =
            command_line::ParseMain(argc, argv, "cg_match_probe", &Describe, options))
        return *exitCode;
    std::string error;
    const auto settings = protocol::LoadServerData(options.configFile, error);
    if (!settings || settings->passPhrase.empty()) {
        std::cerr << "cg_match_probe: no pass phrase in " << options.configFile << "\n";
        return command_line::kBadCommandLine;
    }
    protocol::data::SetPassPhrase(settings->passPhrase);
    const auto port =
        static_cast<std::uint16_t>(options.port ? options.port : settings->serverPort);

    std::vector<Player> players(static_cast<std::size_t>(options.players));
    for (std::size_t i = 0; i < players.size(); ++i) {
        Player& p = players[i];
        p.transport = std::make_unique<platform::EnetClientTransport>();
        p.client = std::make_unique<tools::WireClient>(*p.transport);
        if (!p.client->connect("127.0.0.1", port) || !p.client->waitConnected(5000)) {
            std::cerr << "cg_match_probe: no connection on port " << port << "\n";
            return 1;
        }
        const std::string name = options.prefix + std::to_string(i);
        Send(p, NetMsg_Main::clientWantLoginOrRegisterWithName, "device-" + name + "," + name);
        const auto account = p.client->waitFor(
            [](const protocol::Net_Message& m) {
                return m.oprator == protocol::code(NetMsg_Main::sendUserDetailsAcc) &&
                       m.handler == 1;
            },
            5000);
        if (!account) {
            std::cerr << "cg_match_probe: no login for " << name << "\n";
            return 1;
        }
        p.id = protocol::SplitFields(account->data.value_or(""))[0];
        p.client->pump(1600);  // let the rest of the account push arrive
        Send(p, NetMsg_Main::clientStartMatchMaking, p.id + ",0");
        const auto room = p.client->waitForCode(protocol::code(NetMsg_Main::sendtRoomID), 5000);
        p.roomId = room ? room->data.value_or("") : "";
        std::cout << name << " " << p.id << " room " << p.roomId << std::endl;
    }
    const std::int64_t end =
        tools::WireClient::steadyNowMs() + static_cast<std::int64_t>(options.timeoutSeconds * 1000);
    std::size_t ended = 0;
    SafirTally tally;
    while (ended < players.size() && tools::WireClient::steadyNowMs() < end) {
        for (Player& p : players) {
            p.client->pump(5);
            for (const protocol::Net_Message& m : p.client->drain()) {
                const std::string data = m.data.value_or("");
                if (m.oprator == protocol::code(NetMsg_Main::gameInitFromServer)) {
                    Send(p, NetMsg_Main::clientReadyToPlay, p.id + "," + p.roomId);
                    p.deal = data;
                } else if (m.oprator == protocol::code(NetMsg_Main::forceStartGame)) {
                    Answer(p, m.oprator, p.deal, options, tally);
                } else if (m.oprator == protocol::code(NetMsg_Main::winGame) ||
                           m.oprator == protocol::code(NetMsg_Main::WinnerGame)) {
                    p.ending = std::to_string(m.oprator) + " " + data;
                    ++ended;
                } else if (m.oprator >= 100 && m.oprator < 700) {
                    Answer(p, m.oprator, data, options, tally);
                }
            }
        }
    }
    for (const Player& p : players)
        std::cout << p.id << " " << (p.ending.empty() ? "no end" : p.ending) << std::endl;
    if (options.withSafir)
        std::cout << "safir: " << tally.claims << " claims, " << tally.challenges << " challenged, "
                  << tally.exchanges << " exchanges chosen, " << tally.keptAsAsked
                  << " kept as asked, " << tally.shownToOthers << " offers shown to another seat"
                  << std::endl;
    return ended == players.size() && tally.shownToOthers == 0 ? 0 : 1;
}
