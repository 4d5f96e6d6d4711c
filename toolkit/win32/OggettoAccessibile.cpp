/*
 * Answers name and role questions about the wrapped window from stored values and passes those
 * about its children to the standard object. Se makes that choice from the VARIANT. The reference
 * count decides when the wrapper ends, and its destructor then gives up the standard object.
 */
#include "OggettoAccessibile.h"

namespace {

// The object itself, not one of its children.
bool Se(const VARIANT &figlio) {
    // The type is tested first because lVal holds a child id only when vt is VT_I4.
    return figlio.vt == VT_I4 && figlio.lVal == CHILDID_SELF;
}

} // namespace

OggettoAccessibile::OggettoAccessibile(IAccessible *standard, const std::wstring &nome, LONG ruolo)
    : standard_(standard), nome_(nome), ruolo_(ruolo) {}

OggettoAccessibile::~OggettoAccessibile() {
    standard_->Release();
}

HRESULT OggettoAccessibile::QueryInterface(REFIID id, void **oggetto) {
    if (!oggetto)
        return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
        *oggetto = static_cast<IAccessible *>(this);
        AddRef();
        return S_OK;
    }
    // Its window (IOleWindow) and its children's list (IEnumVARIANT) are the standard's.
    if (id == IID_IOleWindow || id == IID_IEnumVARIANT)
        return standard_->QueryInterface(id, oggetto);
    *oggetto = nullptr;
    return E_NOINTERFACE;
}

ULONG OggettoAccessibile::AddRef() {
    return static_cast<ULONG>(++riferimenti_);
}

ULONG OggettoAccessibile::Release() {
    // Kept in a local because the member is gone once the object has deleted itself.
    const long restano = --riferimenti_;
    if (restano == 0)
        delete this;
    return static_cast<ULONG>(restano);
}

HRESULT OggettoAccessibile::get_accName(VARIANT figlio, BSTR *nome) {
    if (!Se(figlio))
        return standard_->get_accName(figlio, nome);
    if (!nome)
        return E_POINTER;
    *nome = SysAllocString(nome_.c_str());
    // The string is a fresh copy that the caller frees; null can only mean that the allocation
    // failed.
    return *nome ? S_OK : E_OUTOFMEMORY;
}

HRESULT OggettoAccessibile::get_accRole(VARIANT figlio, VARIANT *ruolo) {
    if (!Se(figlio))
        return standard_->get_accRole(figlio, ruolo);
    if (!ruolo)
        return E_POINTER;
    ruolo->vt = VT_I4;
    ruolo->lVal = ruolo_;
    return S_OK;
}
