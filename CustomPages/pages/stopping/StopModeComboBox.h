// The Stopping page's stop-mode combo. The device holds the two ramp stops in a second form while the
// drive controls a motor brake; the list shows each of those as the ramp stop it stands for.
#pragma once

#include "CustomPages/pages/ConfigControls.h"

class CStopModeComboBox final : public CPVCtrlConfigComboBoxXNR {
public:
    using CPVCtrlConfigComboBoxXNR::CPVCtrlConfigComboBoxXNR;

    // The value is left out of the list and selects the item instead.
    void ShowValueAs(long value, int item) {
        m_excluded[value] = item;
        if (m_spEnumTexts && m_hWnd) {
            static_cast<void>(FillList());
        }
    }
};
