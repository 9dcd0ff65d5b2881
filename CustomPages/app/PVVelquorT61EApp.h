// The DLL's one application object.
#pragma once

#include "pvconfigcomponents/app/QevWinApp.h"

class CPVVelquorT61EApp : public CQevWinApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override;
};
