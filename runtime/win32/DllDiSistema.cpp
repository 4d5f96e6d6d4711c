#include "DllDiSistema.h"

#include <string>

namespace {

HMODULE Carica(const wchar_t *nome) {
    // The DLL and whatever it loads in turn come from the system folder alone.
    if (HMODULE modulo = LoadLibraryExW(nome, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
        return modulo;
    // Windows 7 without its 2011 loader update knows no search flags: the full path, its
    // dependencies searched from the DLL's own folder first.
    if (GetLastError() != ERROR_INVALID_PARAMETER)
        return nullptr;
    std::wstring percorso(MAX_PATH, L'\0');
    percorso.resize(GetSystemDirectoryW(percorso.data(), MAX_PATH));
    if (percorso.empty())
        return nullptr;
    return LoadLibraryExW((percorso + L'\\' + nome).c_str(), nullptr,
                          LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace

DllDiSistema::DllDiSistema(const wchar_t *nome) : modulo_(Carica(nome)) {}

FARPROC DllDiSistema::Indirizzo(const char *nome) const {
    return modulo_ ? GetProcAddress(modulo_, nome) : nullptr;
}
