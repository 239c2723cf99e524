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

// A room text as every seat gets it, made new for each round so no block of it was
// enciphered before: seat lists with a hand of cards, about 600 bytes.
std::string FreshRoomText(std::uint64_t& seed) {
    std::string text;
    for (int seat = 0; seat < 5; ++seat) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        text += std::to_string(seed) + ";بازیکن " + std::to_string(seat) +
                ";3;hand:" + std::to_string(seed % 97) + "," + std::to_string(seed % 89) +
                ";180;True$";
    }
    text.resize(600, '0');
    return text;
}

// The same text with the hands of every seat but `seat` masked: the copies differ
// only where a hand stands.
std::string MaskedFor(const std::string& text, int seat) {
    std::string copy = text;
    int at = 0;
    for (std::size_t pos = copy.find("hand:"); pos != std::string::npos;
         pos = copy.find("hand:", pos + 1), ++at) {
        if (at == seat)
            continue;
        for (std::size_t i = pos + 5; i < copy.size() && copy[i] != ';'; ++i)
            copy[i] = '*';
    }
    return copy;
}

// One encipherment of a text no block of which was seen before.
void BM_EncipherOneFreshCopy(benchmark::State& state) {
    protocol::data::SetPassPhrase(kBenchPassPhrase);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const std::string text = FreshRoomText(seed);
        benchmark::DoNotOptimize(protocol::data::MD5Encryption(MaskedFor(text, 0)));
    }
}

// A broadcast to five seats, each copy masked for its seat: should cost well under
// twice one encipherment, since the copies share most of their blocks.
void BM_EncipherFiveMaskedCopies(benchmark::State& state) {
    protocol::data::SetPassPhrase(kBenchPassPhrase);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const std::string text = FreshRoomText(seed);
        for (int seat = 0; seat < 5; ++seat)
            benchmark::DoNotOptimize(protocol::data::MD5Encryption(MaskedFor(text, seat)));
    }
}

}  // namespace

BENCHMARK(BM_EncipherOneFreshCopy);
BENCHMARK(BM_EncipherFiveMaskedCopies);
BENCHMARK(BM_EncodeServerMessage)->Arg(16)->Arg(3000);
BENCHMARK(BM_MD5EncryptionOnly)->Arg(16)->Arg(3000);
