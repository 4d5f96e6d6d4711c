#include "SuonoWeb.h"

#include <emscripten/emscripten.h>

// The page's audio state lives on Module.velmoraAudio: the context once a gesture made it, the
// decoded cues by URL, the source still playing and the number of the latest cue asked for.
EM_JS(void, velmora_audio_prepara, (), {
    const audio =
        Module.velmoraAudio = {contesto : null, cache : new Map(), voce : null, ultimo : 0};
    const avvia = function(evento) {
        if (!evento.isTrusted)
            return;
        try {
            if (!audio.contesto)
                audio.contesto = new AudioContext();
            if (audio.contesto.state == "suspended")
                audio.contesto.resume().catch(function(){});
        } catch (errore) {
            // No sound device: the cues stay silent.
        }
    };
    // Captured on the document, so the context is there before the gesture's own handler runs.
    document.addEventListener("click", avvia, true);
    document.addEventListener("keydown", avvia, true);
});

EM_JS(void, velmora_audio_suona, (const char *indirizzo), {
    const audio = Module.velmoraAudio;
    const url = UTF8ToString(indirizzo);
    const numero = ++audio.ultimo;
    if (audio.voce) {
        try {
            audio.voce.stop();
        } catch (errore) {
        }
        audio.voce = null;
    }
    const contesto = audio.contesto;
    if (!contesto || contesto.state != "running")
        return;
    // Starts `voce` unless a later cue, asked for while this one loaded, has the output.
    const avvia = function(voce) {
        if (numero != audio.ultimo)
            return false;
        voce.connect(contesto.destination);
        voce.start();
        audio.voce = voce;
        return true;
    };
    let buffer = audio.cache.get(url);
    if (!buffer) {
        buffer = fetch(url)
                     .then(function(risposta) {
                         if (!risposta.ok)
                             throw new Error(url + ": " + risposta.status);
                         return risposta.arrayBuffer();
                     })
                     .then(function(dati) { return contesto.decodeAudioData(dati); });
        audio.cache.set(url, buffer);
    }
    buffer
        .then(function(decodificato) {
            const voce = contesto.createBufferSource();
            voce.buffer = decodificato;
            avvia(voce);
        })
        .catch(function() {
            // Fetched again next time: the file may come back. Meanwhile a short beep, as the
            // desktop's alert sound would be.
            audio.cache.delete(url);
            const voce = contesto.createOscillator();
            voce.frequency.value = 880;
            if (avvia(voce))
                voce.stop(contesto.currentTime + 0.15);
        });
});

SuonoWeb::SuonoWeb() {
    velmora_audio_prepara();
}

void SuonoWeb::Suona(const std::filesystem::path &file) {
    velmora_audio_suona(file.c_str());
}
