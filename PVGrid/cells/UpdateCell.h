// Reference-counted base of the companions through which a derived grid decides a cell's state.
#pragma once

#include "include/PVGridInterfaces.h"

class CUpdateCell : public IPVUpdateCell {
public:
    CUpdateCell() = default;
    virtual ~CUpdateCell();
    CUpdateCell(const CUpdateCell&) = delete;
    CUpdateCell& operator=(const CUpdateCell&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE Init(IPVCell* owner) override;
    void STDMETHODCALLTYPE ReservedDestructorSlot() override {}

    // Adds no reference: a caller that keeps the pointer must count it itself. Null until Init
    // succeeds.
    [[nodiscard]] IPVCell* Owner() const { return m_owner; }

protected:
    IPVCell* m_owner = nullptr;

private:
    // Starts at 1 for the creator, whose Release deletes the object if nobody else holds it; the
    // object must therefore live on the heap.
    LONG m_refCount = 1;
};
