// Draws a picture whose top-left pixel names its transparent colour, so that pictures sit on any
// page background without a box around them.
#pragma once

#include <windows.h>

class CDC;

void DrawTransparentBitmap(POINT topLeft, CDC* dc, HBITMAP bitmap);
