#pragma once

#include "controls/CMFCToolTipCtrl.h"

namespace CustomUICtrls {

// The table's tracking tooltip, coloured by the tables' display configuration.
class CMFCToolTipCtrlTable : public CMFCToolTipCtrl
{
    Q_OBJECT

public:
    using CMFCToolTipCtrl::CMFCToolTipCtrl;

    void OnFillBackground(QPainter& painter, const QRect& rect, QColor& textColour,
                          QColor& borderColour) const override;
};

} // namespace CustomUICtrls
