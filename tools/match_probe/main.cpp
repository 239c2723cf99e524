// cg_match_probe: five players log in by name, meet in one public room and play a
// match of coin actions to its end against a running server, then print each
// player's end message. The server must accept the login by name
// (`loginWithNameEnabled`) and have matchmaking open.
//
//   cg_match_probe --config FILE [--port N] [--prefix NAME] [--timeout-s S]
//
// Every player plays the same plain rules: on his turn he asks for two coins (one when
// the bank cannot pay two); the next seat in play blocks the take by claiming
// `bozorgzade`; the taker challenges the block; whoever then owes a card gives up the
// first card of his hand. A player with ten coins or more waits for the idle rule.
// Exit 0 when every player got the end of the match, 1 when the time ran out.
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
}

struct Player {
    std::unique_ptr<platform::EnetClientTransport> transport;
    std::unique_ptr<tools::WireClient> client;
    std::string id;
    std::string roomId;
    std::string ending;  // "14 data" or "39 data" once the match ended for him
    std::string deal;    // the deal text, answered when the match starts
};

void Send(Player& p, NetMsg_Main code, const std::string& data) {
    p.client->send(protocol::MakeMessage(code, data));
}

/// One player's answer to a state (packed state or deal text) of his room.
void Answer(Player& p, int code, const std::string& state) {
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
    if (fields[6] == "100" && turn == me) {
        if (std::stoi(seats[me][2]) >= 10)
            return;  // the ten-coin duty: the idle rule plays for him
        Send(p, std::stoi(fields[4]) >= 2 ? NetMsg_Main::coin2 : NetMsg_Main::coin1,
             room + "," + p.id);
    } else if (code == protocol::code(NetMsg_Main::c2) && me == next) {
        Send(p, NetMsg_Main::c4, room + "," + p.id);
    } else if (code == protocol::code(NetMsg_Main::c5) && me == turn) {
        Send(p, NetMsg_Main::c6, room + "," + p.id);
    } else if ((code == protocol::code(NetMsg_Main::c7) && fields[8] == p.id) ||
               (code == protocol::code(NetMsg_Main::c7_5) && fields[7] == p.id)) {
        const auto hand = protocol::SplitFields(seats[me][3]);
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

    std::vector<Player> players(5);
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
    while (ended < players.size() && tools::WireClient::steadyNowMs() < end) {
        for (Player& p : players) {
            p.client->pump(5);
            for (const protocol::Net_Message& m : p.client->drain()) {
                const std::string data = m.data.value_or("");
                if (m.oprator == protocol::code(NetMsg_Main::gameInitFromServer)) {
                    Send(p, NetMsg_Main::clientReadyToPlay, p.id + "," + p.roomId);
                    p.deal = data;
                } else if (m.oprator == protocol::code(NetMsg_Main::forceStartGame)) {
                    Answer(p, m.oprator, p.deal);
                } else if (m.oprator == protocol::code(NetMsg_Main::winGame) ||
                           m.oprator == protocol::code(NetMsg_Main::WinnerGame)) {
                    p.ending = std::to_string(m.oprator) + " " + data;
                    ++ended;
                } else if (m.oprator >= 100 && m.oprator < 500) {
                    Answer(p, m.oprator, data);
                }
            }
        }
    }
    for (const Player& p : players)
        std::cout << p.id << " " << (p.ending.empty() ? "no end" : p.ending) << std::endl;
    return ended == players.size() ? 0 : 1;
}
