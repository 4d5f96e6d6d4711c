#pragma once

#include <functional>
#include <utility>
#include <vector>

// The forms' handlers, run from the toolkit's messages.
namespace Gestore {

// Set by Applicazione::Fine: from then on no handler runs.
inline bool fermo = false;
// How many handlers are running, one inside another.
inline int inCorso = 0;
// What is to be done once the outermost running handler has returned.
inline std::vector<std::function<void()>> poi;

// Runs `gestore` with `argomenti`, if it is set and the program is not ending; then, if no
// other handler is running, what the handlers left for afterwards.
template <typename F, typename... A> void Chiama(const F &gestore, A &&...argomenti) {
    if (!gestore || fermo)
        return;
    ++inCorso;
    gestore(std::forward<A>(argomenti)...);
    if (--inCorso == 0)
        for (auto lavori = std::exchange(poi, {}); auto &lavoro : lavori)
            if (!fermo)
                lavoro();
}

} // namespace Gestore
