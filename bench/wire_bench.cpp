// The cost of sending one server message: envelope, cipher and framing together,
// against the cipher alone on the same JSON bytes, for a short reply and for a
// packed game state of about 3000 bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "protocol/cipher.h"
#include "protocol/envelope.h"
#include "protocol/message_codes.h"
#include "protocol/wire.h"

namespace {

using protocol::Net_Message;
using protocol::NetMsg_Main;

constexpr const char* kBenchPassPhrase = "BenchPhrase0123456789x";

// A seat list like the one every game message carries, repeated up to `bytes`.
std::string DataTextOf(std::size_t bytes) {
    static const std::string kSeat = "12345678;علی رضایی;3;4,11;2;180;True;False$";
    std::string text;
    while (text.size() + kSeat.size() <= bytes) {
        text += kSeat;
    }
    text.append(bytes - text.size(), '0');
    return text;
}

Net_Message MessageOf(std::size_t dataBytes) {
    Net_Message message;
    message.oprator = protocol::code(NetMsg_Main::c3);
    message.data = DataTextOf(dataBytes);
    return message;
}

void BM_EncodeServerMessage(benchmark::State& state) {
    protocol::data::SetPassPhrase(kBenchPassPhrase);
    const Net_Message message = MessageOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(protocol::EncodeServerMessage(message));
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(protocol::WriteEnvelope(message).size()));
}

void BM_MD5EncryptionOnly(benchmark::State& state) {
    protocol::data::SetPassPhrase(kBenchPassPhrase);
    const std::string json =
        protocol::WriteEnvelope(MessageOf(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(protocol::data::MD5Encryption(json));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json.size()));
}

}  // namespace

BENCHMARK(BM_EncodeServerMessage)->Arg(16)->Arg(3000);
BENCHMARK(BM_MD5EncryptionOnly)->Arg(16)->Arg(3000);
