#include "UscitaCanberra.h"

#include <canberra.h>

#include <cstdint>

namespace {

// Every cue has this id, so cancelling it cuts the one still playing.
constexpr std::uint32_t IdCue = 1;

} // namespace

std::unique_ptr<UscitaAudio> UscitaCanberra::Apri() {
    ca_context *contesto = nullptr;
    if (ca_context_create(&contesto) != CA_SUCCESS)
        return nullptr;
    // The server lists the stream under the game's name.
    ca_context_change_props(contesto, CA_PROP_APPLICATION_NAME, "Velmora", CA_PROP_APPLICATION_ID,
                            "velmora", nullptr);
    if (ca_context_open(contesto) != CA_SUCCESS) {
        ca_context_destroy(contesto);
        return nullptr;
    }
    return std::unique_ptr<UscitaAudio>(new UscitaCanberra(contesto));
}

UscitaCanberra::~UscitaCanberra() {
    ca_context_destroy(contesto_);
}

bool UscitaCanberra::Suona(const std::filesystem::path &file) {
    ca_context_cancel(contesto_, IdCue);
    return ca_context_play(contesto_, IdCue, CA_PROP_MEDIA_FILENAME, file.c_str(), nullptr) ==
           CA_SUCCESS;
}

void UscitaCanberra::Campanello() {
    ca_context_cancel(contesto_, IdCue);
    ca_context_play(contesto_, IdCue, CA_PROP_EVENT_ID, "bell", nullptr);
}
