// A page control made of several windows that have no control of their own: the parts report their
// changes and their focus to it.
#pragma once

#include "pvconfigcomponents/controls/PVCtrlBase.h"

#include <windows.h>

class CWnd;

// No reference counting and no interface identifier: parts hold their owner for their lifetime.
class IPVAggregateCtrl {
public:
    virtual ~IPVAggregateCtrl() = default;
    virtual void CtrlModified(CWnd* part, UINT partId) = 0;
    virtual void OnCtrlSetFocus(CWnd* part) = 0;
};

class CPVAggregateCtrl : public CPVCtrlBase, public IPVAggregateCtrl {
public:
    CPVAggregateCtrl() = default;
    ~CPVAggregateCtrl() override = 0;

    // The page hears of the change through the part; the control is dirty when it makes dirty.
    void CtrlModified(CWnd* part, UINT partId) override;
    void OnCtrlSetFocus(CWnd* part) override;
};
