// The parts of our window class library that the grid kit builds on, in one place.
#pragma once

#include "platform/classlib/Collections.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/Gdi.h"
#include "platform/classlib/Geometry.h"
#include "platform/classlib/String.h"
#include "platform/classlib/Wnd.h"
