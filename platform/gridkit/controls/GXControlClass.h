// Every cell control names its class and its base class, so that the grid (and the program)
// can ask a control what it is without run-time type information of the compiler.
#pragma once

#include <windows.h>

struct CGXControlClass {
    LPCWSTR m_name;
    const CGXControlClass* (*m_pfnGetBaseClass)();

    [[nodiscard]] BOOL IsDerivedFrom(const CGXControlClass* base) const;
};

#define GX_CONTROL_CLASS(name) (name::_GetControlClassRecord())

// In the class body: the record of the class and the accessor of its base's.
#define GX_DECLARE_CONTROL(name)                                                                             \
public:                                                                                                      \
    static const CGXControlClass* _GetControlClassRecord();                                                  \
    [[nodiscard]] const CGXControlClass* GetControlClass() const override;                                   \
                                                                                                             \
protected:                                                                                                   \
    static const CGXControlClass* _GetControlBaseClass();                                                    \
                                                                                                             \
public:

// In one source file.
#define GX_IMPLEMENT_CONTROL(name, base)                                                                     \
    const CGXControlClass* name::_GetControlBaseClass() {                                                    \
        return base::_GetControlClassRecord();                                                               \
    }                                                                                                        \
    const CGXControlClass* name::_GetControlClassRecord() {                                                  \
        static const CGXControlClass record{L## #name, &name::_GetControlBaseClass};                         \
        return &record;                                                                                      \
    }                                                                                                        \
    const CGXControlClass* name::GetControlClass() const {                                                   \
        return _GetControlClassRecord();                                                                     \
    }
