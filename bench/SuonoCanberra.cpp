#include "SuonoCanberra.h"

#include <canberra.h>

SuonoCanberra::SuonoCanberra() {
    if (ca_context_create(&contesto_) != CA_SUCCESS)
        return;
    if (ca_context_open(contesto_) != CA_SUCCESS) {
        ca_context_destroy(contesto_);
        contesto_ = nullptr;
    }
}

SuonoCanberra::~SuonoCanberra() {
    if (contesto_)
        ca_context_destroy(contesto_);
}

void SuonoCanberra::Suona(const std::filesystem::path &file) {
    if (!contesto_)
        return;
    // Every cue has the same id, so cancelling it cuts the one still playing.
    ca_context_cancel(contesto_, 1);
    if (ca_context_play(contesto_, 1, CA_PROP_MEDIA_FILENAME, file.c_str(), nullptr) != CA_SUCCESS)
        ca_context_play(contesto_, 1, CA_PROP_EVENT_ID, "bell", nullptr);
}
