#pragma once

#include <utility>

// The forms' handlers, run from the toolkit's messages.
namespace Gestore {

// Set by Applicazione::Fine: from then on no handler runs.
inline bool fermo = false;

// Runs `gestore` with `argomenti`, if it is set and the program is not ending.
template <typename F, typename... A> void Chiama(const F &gestore, A &&...argomenti) {
    if (gestore && !fermo)
        gestore(std::forward<A>(argomenti)...);
}

} // namespace Gestore
