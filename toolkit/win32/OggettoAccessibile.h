/*
 * Puts a thin layer over an IAccessible: name and role are answered here for the window itself,
 * and the other accessibility calls go to the wrapped object with their arguments unchanged. Child
 * ids therefore mean the same on both sides, and an id that the standard object returns can be
 * asked of this one. Lifetime follows COM: the creator holds the first reference, QueryInterface
 * adds more, and the last Release deletes the wrapper together with its hold on the standard
 * object.
 */
#pragma once

#include <windows.h>

#include <ole2.h>

#include <oleacc.h>

#include <string>

// An accessible object of MSAA that is the system's standard object for a window, with a name
// and role of its own: what a screen reader hears for the window itself; its state, place,
// children and text stay the standard object's. Reference counted, created with one reference.
class OggettoAccessibile final : public IAccessible {
  public:
    // Takes over the caller's reference to `standard`.
    OggettoAccessibile(IAccessible *standard, const std::wstring &nome, LONG ruolo);
    // A copy would release the same reference to standard_ a second time when destroyed.
    OggettoAccessibile(const OggettoAccessibile &) = delete;
    OggettoAccessibile &operator=(const OggettoAccessibile &) = delete;

    // IUnknown, IDispatch and IAccessible lead back to this object, so a caller that asks again
    // for IAccessible keeps the name and role given here. An id not handled sets the result to
    // null and returns E_NOINTERFACE.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **oggetto) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // Any child other than CHILDID_SELF is passed to standard_, so children keep their own names.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT figlio, BSTR *nome) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT figlio, VARIANT *ruolo) override;

    // The rest, as the standard object answers it.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *n) override {
        return standard_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID lingua, ITypeInfo **info) override {
        return standard_->GetTypeInfo(i, lingua, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR *nomi, UINT n, LCID lingua,
                                            DISPID *ids) override {
        return standard_->GetIDsOfNames(id, nomi, n, lingua, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID membro, REFIID id, LCID lingua, WORD modo,
                                     DISPPARAMS *parametri, VARIANT *esito, EXCEPINFO *eccezione,
                                     UINT *errato) override {
        return standard_->Invoke(membro, id, lingua, modo, parametri, esito, eccezione, errato);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **padre) override {
        return standard_->get_accParent(padre);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *n) override {
        return standard_->get_accChildCount(n);
    }
    // The child comes back as the standard object gives it, without this layer around it.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT figlio, IDispatch **oggetto) override {
        return standard_->get_accChild(figlio, oggetto);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT figlio, BSTR *valore) override {
        return standard_->get_accValue(figlio, valore);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT figlio, BSTR *descrizione) override {
        return standard_->get_accDescription(figlio, descrizione);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT figlio, VARIANT *stato) override {
        return standard_->get_accState(figlio, stato);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT figlio, BSTR *aiuto) override {
        return standard_->get_accHelp(figlio, aiuto);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT figlio, LONG *voce) override {
        return standard_->get_accHelpTopic(file, figlio, voce);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT figlio, BSTR *tasto) override {
        return standard_->get_accKeyboardShortcut(figlio, tasto);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *figlio) override {
        return standard_->get_accFocus(figlio);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *figli) override {
        return standard_->get_accSelection(figli);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT figlio, BSTR *azione) override {
        return standard_->get_accDefaultAction(figlio, azione);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG modo, VARIANT figlio) override {
        return standard_->accSelect(modo, figlio);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *x, LONG *y, LONG *l, LONG *a,
                                          VARIANT figlio) override {
        return standard_->accLocation(x, y, l, a, figlio);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG verso, VARIANT da, VARIANT *a) override {
        return standard_->accNavigate(verso, da, a);
    }
    // The caller reads an answer of CHILDID_SELF against this object, and so gets nome_ and ruolo_
    // when it asks for them.
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT *figlio) override {
        return standard_->accHitTest(x, y, figlio);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT figlio) override {
        return standard_->accDoDefaultAction(figlio);
    }
    // Reaches only the standard object: nome_ is const, so get_accName gives the same answer for
    // the window itself afterwards.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT figlio, BSTR nome) override {
        return standard_->put_accName(figlio, nome);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT figlio, BSTR valore) override {
        return standard_->put_accValue(figlio, valore);
    }

  private:
    // Private, so that the object cannot live on the stack or be deleted from outside; Release
    // ends it.
    ~OggettoAccessibile();

    // An owned reference, given up in the destructor. It must not be null, since the methods use
    // it unchecked.
    IAccessible *const standard_;
    const std::wstring nome_;
    const LONG ruolo_;
    // The 1 is the creator's own reference, to be ended with Release.
    long riferimenti_ = 1;
};
