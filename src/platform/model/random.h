#pragma once

namespace tq {

// The program-wide generator of fractions in [0, 1). It starts from the same
// state at every start; only `randomize` seeds it from the clock.
namespace rnd {
double next();
void randomize();
void reset(); // back to the start state (tests)
} // namespace rnd

} // namespace tq
