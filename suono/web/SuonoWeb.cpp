#include "SuonoWeb.h"

#include <emscripten/emscripten.h>

// The cues play on the page's one audio context, velmoraSuono.contesto, which the page's
// velmoraSuono.avvia makes or resumes in a gesture (web/index.html); the page's start window may
// have made it before the program arrived. The cues' state lives on Module.velmoraAudio: the
// decoded cues by URL, the source still playing and the number of the latest cue asked for.
EM_JS(void, velmora_audio_prepara, (), {
    Module.velmoraAudio = {cache : new Map(), voce : null, ultimo : 0};
    // Looked up at the gesture: the page that builds the start window under node has none.
    const avvia = function(evento) {
        velmoraSuono.avvia(evento);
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
    const contesto = velmoraSuono.contesto;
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
