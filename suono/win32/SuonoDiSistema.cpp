/*
 * Builds the Windows sound service without loading winmm.dll, which waits for the first cue.
 */
#include "SuonoDiSistema.h"

#include "SuonoWin32.h"

std::unique_ptr<ServizioSuono> CreaSuonoDiSistema() {
    return std::make_unique<SuonoWin32>();
}
