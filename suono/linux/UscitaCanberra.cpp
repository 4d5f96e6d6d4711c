#include "UscitaCanberra.h"

#include <canberra.h>
#include <dlfcn.h>

#include <cstdint>

// The entry points the output calls. The program does not link libcanberra: the library and the
// five it needs would be loaded and relocated before the first window, about 40 page faults.
struct UscitaCanberra::Funzioni {
    decltype(&ca_context_create) create;
    decltype(&ca_context_change_props) change_props;
    decltype(&ca_context_open) open;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_cancel) cancel;
    decltype(&ca_context_play) play;
};

namespace {

// Every cue has this id, so cancelling it cuts the one still playing.
constexpr std::uint32_t IdCue = 1;

template <typename F> bool Cerca(void *libreria, const char *nome, F &funzione) {
    funzione = reinterpret_cast<F>(dlsym(libreria, nome));
    return funzione != nullptr;
}

} // namespace

std::unique_ptr<UscitaAudio> UscitaCanberra::Apri() {
    // Loaded at the first opening and never unloaded: the driver it loads keeps threads running.
    static const Funzioni *const ca = []() -> const Funzioni * {
        static Funzioni f{};
        void *libreria = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!libreria || !Cerca(libreria, "ca_context_create", f.create) ||
            !Cerca(libreria, "ca_context_change_props", f.change_props) ||
            !Cerca(libreria, "ca_context_open", f.open) ||
            !Cerca(libreria, "ca_context_destroy", f.destroy) ||
            !Cerca(libreria, "ca_context_cancel", f.cancel) ||
            !Cerca(libreria, "ca_context_play", f.play))
            return nullptr;
        return &f;
    }();
    ca_context *contesto = nullptr;
    if (!ca || ca->create(&contesto) != CA_SUCCESS)
        return nullptr;
    // The server lists the stream under the game's name.
    ca->change_props(contesto, CA_PROP_APPLICATION_NAME, "Velmora", CA_PROP_APPLICATION_ID,
                     "velmora", nullptr);
    if (ca->open(contesto) != CA_SUCCESS) {
        ca->destroy(contesto);
        return nullptr;
    }
    return std::unique_ptr<UscitaAudio>(new UscitaCanberra(*ca, contesto));
}

UscitaCanberra::~UscitaCanberra() {
    ca_.destroy(contesto_);
}

bool UscitaCanberra::Suona(const std::filesystem::path &file) {
    ca_.cancel(contesto_, IdCue);
    return ca_.play(contesto_, IdCue, CA_PROP_MEDIA_FILENAME, file.c_str(), nullptr) == CA_SUCCESS;
}

void UscitaCanberra::Campanello() {
    ca_.cancel(contesto_, IdCue);
    ca_.play(contesto_, IdCue, CA_PROP_EVENT_ID, "bell", nullptr);
}
