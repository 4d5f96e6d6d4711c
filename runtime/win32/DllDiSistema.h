#pragma once

#include <windows.h>

// A DLL of the system's own folder, loaded at run time, and the functions looked up in it by
// name: for functions an older Windows lacks, and for DLLs that are not among Windows' known
// DLLs, which an import at load time would look for in the program's folder first.
class DllDiSistema {
  public:
    // Loads `nome` from the system folder only; a DLL missing there leaves every lookup empty.
    explicit DllDiSistema(const wchar_t *nome);
    DllDiSistema(const DllDiSistema &) = delete;
    DllDiSistema &operator=(const DllDiSistema &) = delete;

    // The function `nome` of type `F`, or nullptr where this Windows has no such function.
    template <typename F> F *Funzione(const char *nome) const {
        // Through void (*)(), the one cast between function types that says nothing of either.
        return reinterpret_cast<F *>(reinterpret_cast<void (*)()>(Indirizzo(nome)));
    }

  private:
    FARPROC Indirizzo(const char *nome) const;

    HMODULE modulo_;
};
