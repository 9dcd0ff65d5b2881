// The parts of our window class library that the grid kit builds on, in one place.
#pragma once

#include "platform/classlib/Collections.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"

// A device context the kit draws into but does not own.
class CGXDCRef : public CDC {
public:
    explicit CGXDCRef(HDC dc) noexcept { m_hDC = dc; }
    ~CGXDCRef() override { m_hDC = nullptr; }
};
