#pragma once

#include "GeneratoreCasuale.h"

#include <deque>

// A random source for the forms' tests: hands out the draws queued in `coda` in order, 0.5 once
// they run out, and counts every draw.
struct EstrazioniFinte {
    std::deque<float> coda;
    int fatte = 0;

    SorgenteCasuale Sorgente() {
        return [this] {
            ++fatte;
            if (coda.empty())
                return 0.5f;
            const float r = coda.front();
            coda.pop_front();
            return r;
        };
    }
};
