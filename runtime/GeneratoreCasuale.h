#pragma once

#include <cstdint>
#include <functional>
#include <random>

// A source of uniform draws u with 0 <= u < 1, as single-precision numbers.
using SorgenteCasuale = std::function<float()>;

// The program's random generator: seeded once, then one sequence of draws for every caller.
class GeneratoreCasuale {
  public:
    // Seeds from the system clock and the monotonic one, so two runs usually draw different
    // sequences.
    void Randomize();
    // Seeds with a fixed value, so a sequence can be repeated.
    void Randomize(std::uint64_t seme);
    // The next draw, uniform in [0, 1); never 1.0.
    float Rnd();
    // A draw made from one 32-bit output of the engine; the largest output gives MassimoSotto1.
    static float DaParola(std::uint32_t parola);
    // The largest float below 1, which is the largest value Rnd can return.
    static constexpr float MassimoSotto1 = 1.0f - 1.0f / 16777216.0f;

  private:
    std::mt19937 motore_{5489u};
};
