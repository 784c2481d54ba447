#include "platform/model/random.h"

#include "platform/model/clock.h"

#include <cstdint>

namespace tq::rnd {

namespace {
// A 24-bit linear congruential generator: small, repeatable, and enough for
// shuffling peds and colours.
constexpr std::uint32_t kStart = 0x50000;
std::uint32_t state = kStart;
} // namespace

double next()
{
    state = (state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<double>(state) / 16777216.0;
}

void randomize()
{
    const auto ms = static_cast<std::uint32_t>(clock::now().toMSecsSinceEpoch());
    state = (state ^ ms ^ (ms >> 8)) & 0xFFFFFFu;
}

void reset()
{
    state = kStart;
}

} // namespace tq::rnd
