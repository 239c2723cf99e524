/*
 * Moves each connection through a phase as a small state machine whose state lives in its
 * LoadConnection. Act advances it by the clock, TakeConnected by the Connect event and Handle by
 * the server's messages. Step 0 means its turn has not come, kConnecting that it waits for the
 * connect, and a positive step which answer or code comes next. Echo uses no steps but a queue of
 * send times. Once `done` is set, none of the three moves the connection on, and the counts go to
 * the PhaseResult passed in.
 */
#include "tools/load/phase_steps.h"

#include <string>

#include "protocol/message_codes.h"

namespace tools::load {
namespace {

using protocol::NetMsg_Main;

constexpr int kLastPushPart = 3;

void send(LoadConnection& c, NetMsg_Main code, std::string data, PhaseResult& result) {
    c.client->send(protocol::MakeMessage(code, std::move(data)));
    c.client->pump(0);  // out now, not at the next service of this connection
    ++result.sent;
}

// Ends the connection's part in the phase. Callers check `done` first, so each connection is
// counted once, as failed or as finished.
void finish(LoadConnection& c, PhaseResult& result, bool failed) {
    c.done = true;
    ++(failed ? result.failed : result.finished);
}

// Without a comma find() gives npos, and the whole text is returned.
std::string firstField(const std::string& text) {
    return text.substr(0, text.find(','));
}

// Pads with 'x' up to `bytes` but never cuts: connection 12 with 3 echoes sent gives "12:3:xxx"
// for 8 bytes and "12:3:" for 2.
std::string echoText(const LoadConnection& c, int bytes) {
    std::string text = std::to_string(c.number) + ":" + std::to_string(c.sent) + ":";
    text.resize(static_cast<std::size_t>(bytes) > text.size() ? static_cast<std::size_t>(bytes)
                                                              : text.size(),
                'x');
    return text;
}

bool is(const protocol::Net_Message& m, NetMsg_Main code) {
    return m.oprator == protocol::code(code);
}

}  // namespace

namespace {

// The step of a connection whose connect was started and whose Connect event has
// not arrived yet.
constexpr int kConnecting = -1;

bool connectsFirst(PhaseKind kind) {
    return kind == PhaseKind::Accounts || kind == PhaseKind::Login;
}

// Restarts the clock as it sends, so the request's latency leaves out the time spent connecting.
void sendFirstRequest(LoadConnection& c, double now, const PhaseSettings& settings,
                      PhaseResult& result) {
    c.step = 1;
    c.startedAt = now;
    switch (settings.kind) {
        case PhaseKind::Accounts:
            send(c, NetMsg_Main::sendsms, c.account.phone, result);
            return;
        case PhaseKind::Login:
            send(c, NetMsg_Main::clientWantEvaluationLoginData,
                 c.account.deviceId + "," + c.account.phone, result);
            return;
        case PhaseKind::Join:
            // The user id comes from the account push that Handle read in an earlier login phase,
            // so Join needs that phase first.
            send(c, NetMsg_Main::clientStartMatchMaking,
                 c.userId + "," + std::to_string(settings.options->typeId), result);
            return;
        case PhaseKind::Echo:
        case PhaseKind::Hold:
            return;
    }
}

}  // namespace

bool Act(LoadConnection& c, double now, double start, const PhaseSettings& settings,
         PhaseResult& result) {
    if (c.done)
        return false;
    const double total = static_cast<double>(settings.options->connections);
    // Connections take turns by number, and each further request comes one full round later. With
    // 100 connections at 50 a second, connection 10 sends its first at (10 + 0) / 50 = 0.2 s and
    // its second at (10 + 100) / 50 = 2.2 s.
    const double due =
        start +
        (static_cast<double>(c.number) + static_cast<double>(c.sent) * total) / settings.rate;
    if (settings.kind == PhaseKind::Echo) {
        // No new echoes after the phase's length; the connection is done once the ones under way
        // are answered.
        if (now >= start + settings.length) {
            c.done = c.echoSentAt.empty();
            return false;
        }
        if (now < due)
            return false;
        // Handle pairs answers with these times from the front, so each echo sent must add exactly
        // one.
        c.echoSentAt.push_back(now);
        send(c, NetMsg_Main::testConnection, echoText(c, settings.options->echoBytes), result);
        ++c.sent;
        return true;
    }
    // Something is under way. The time-out runs from startedAt, which later steps do not reset, so
    // it covers the whole exchange and not each answer. A connection still connecting is naturally
    // not connected, so only positive steps fail on that.
    if (c.step != 0) {
        // A connection the server closed (or that timed out) can answer no more.
        if (now - c.startedAt > settings.timeout || (c.step > 0 && !c.client->connected())) {
            finish(c, result, /*failed=*/true);
            return false;
        }
        // Asked again on each call until the code is there; moving to step 3 makes sure it is sent
        // once.
        if (settings.kind == PhaseKind::Accounts && c.step == 2) {
            if (const auto code = settings.codes->codeFor(c.account.phone)) {
                c.step = 3;
                send(c, NetMsg_Main::VerifySmsCode, c.account.phone + "," + *code, result);
            }
        }
        return false;
    }
    if (now < due || settings.kind == PhaseKind::Hold)
        return false;
    if (connectsFirst(settings.kind) && !c.client->connected()) {
        c.step = kConnecting;
        // Holds the start of the connect for now; TakeConnected measures from it before the first
        // request replaces it.
        c.startedAt = now;
        if (!c.client->connect(settings.options->host, settings.options->port))
            finish(c, result, /*failed=*/true);
        return true;
    }
    sendFirstRequest(c, now, settings, result);
    return true;
}

void TakeConnected(LoadConnection& c, double now, const PhaseSettings& settings,
                   PhaseResult& result) {
    if (c.done || c.step != kConnecting || !c.client->connected())
        return;
    // Must come before sendFirstRequest, which overwrites startedAt.
    result.connect.add((now - c.startedAt) * 1000);
    sendFirstRequest(c, now, settings, result);
}

void Handle(LoadConnection& c, const protocol::Net_Message& m, double now,
            const PhaseSettings& settings, PhaseResult& result) {
    ++result.received;
    const std::string data = m.data.value_or("");
    const double elapsedMs = (now - c.startedAt) * 1000;
    const bool lastPushPart = is(m, NetMsg_Main::sendUserDetailsAcc) && m.handler == kLastPushPart;
    // Read ahead of the `done` check, so the id is kept even when the connection's part is already
    // over.
    if (is(m, NetMsg_Main::sendUserDetailsAcc) && m.handler == 1)
        c.userId = firstField(data);
    if (c.done)
        return;
    switch (settings.kind) {
        case PhaseKind::Echo:
            // Echoes are matched oldest first, by order and not by their text. An answer with
            // nothing outstanding is ignored.
            if (is(m, NetMsg_Main::testConnection) && !c.echoSentAt.empty()) {
                result.answered(now, (now - c.echoSentAt.front()) * 1000);
                c.echoSentAt.pop_front();
            }
            return;
        case PhaseKind::Accounts:
            if (c.step == 1 && is(m, NetMsg_Main::sendsms)) {
                if (data != "1")
                    return finish(c, result, /*failed=*/true);
                c.step = 2;  // Act sends the code once the stand-in has it
            } else if (c.step == 3 && is(m, NetMsg_Main::VerifySmsCode)) {
                if (data != "1")
                    return finish(c, result, /*failed=*/true);
                c.step = 4;
                send(c, NetMsg_Main::clientWantLoginOrRegisterWithPhoneNumber,
                     c.account.deviceId + "," + c.account.phone, result);
            } else if (c.step == 4 && lastPushPart) {
                // Runs from the first request, so it includes the wait for the SMS code.
                result.answered(now, elapsedMs);
                finish(c, result, /*failed=*/false);
            }
            return;
        case PhaseKind::Login:
            if (lastPushPart) {
                result.answered(now, elapsedMs);
                // A complete push that left no user id counts as failed, though its latency is
                // kept.
                finish(c, result, c.userId.empty());
            } else if (is(m, NetMsg_Main::clientWantEvaluationLoginData)) {
                finish(c, result, /*failed=*/true);  // no such account
            }
            return;
        case PhaseKind::Join:
            if (c.step == 1 && is(m, NetMsg_Main::sendtRoomID)) {
                if (data.empty() || data[0] == '-')
                    return finish(c, result, /*failed=*/true);
                result.answered(now, elapsedMs);
                c.step = 2;
            } else if (c.step == 2 && is(m, NetMsg_Main::forceStartGame)) {
                // Measured from the same start as the room id: an id after 40 ms and a start after
                // 900 ms give 40 and 900, not 860.
                result.later.add(elapsedMs);
                finish(c, result, /*failed=*/false);
            }
            return;
        case PhaseKind::Hold:
            return;
    }
}

}  // namespace tools::load
