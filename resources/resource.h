// Identifiers of the resource DLL: dialog templates, controls, strings and pictures. The profile's
// code and the resource script share this header.
#pragma once
