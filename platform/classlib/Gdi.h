// Device contexts and GDI objects together, for code that draws.
#pragma once

#include "platform/classlib/Dc.h"
#include "platform/classlib/GdiObject.h"
#include "platform/classlib/owners/SelectObject.h"
