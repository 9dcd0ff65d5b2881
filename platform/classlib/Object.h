// Root of the library's classes: a virtual destructor and a class name that survives across modules.
#pragma once

#include <windows.h>

// One record per class that wants IsKindOf; the base pointer links it to its parent's record.
struct CRuntimeClass {
    const wchar_t* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;

    [[nodiscard]] bool IsDerivedFrom(const CRuntimeClass* base) const noexcept {
        for (const CRuntimeClass* record = this; record; record = record->m_pBaseClass) {
            if (record == base) {
                return true;
            }
        }
        return false;
    }
};

class CObject {
public:
    static constexpr CRuntimeClass classCObject{L"CObject", nullptr};

    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject() = default;

    // A class that wants IsKindOf declares its record and answers it here:
    //   static constexpr CRuntimeClass classCStrings{L"CStrings", &CObject::classCObject};
    //   const CRuntimeClass* GetRuntimeClass() const override { return &classCStrings; }
    [[nodiscard]] virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    [[nodiscard]] bool IsKindOf(const CRuntimeClass* record) const {
        return GetRuntimeClass()->IsDerivedFrom(record);
    }
};
