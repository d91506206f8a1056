#pragma once

#include "riskui/CMyViewToolBar.h"

namespace RiskAssessmentUI {

// The toolbar above the access-point list: the drawing tools and the access-point commands,
// run and ruled by the list that owns it.
class CZoneToolBar : public CMyViewToolBar
{
    Q_OBJECT
public:
    static constexpr int ToolBarId = 445;
    static constexpr int ButtonSize = 24;
    // The buttons in order; 0 is a separator.
    static constexpr int Buttons[] = {32794, 0,     32786, 32790, 32796, 32792, 0,     33015, 33016, 0,     32788,
                                      0,     1157,  32811, 1572,  1573,  1513,  0,     32925, 32923, 32855};

    explicit CZoneToolBar(QWidget* owner);

signals:
    // A button was clicked; the owner runs its command.
    void commandTriggered(int command);
};

} // namespace RiskAssessmentUI
