#pragma once

#include "controls/CNumEditCtrl.h"

namespace CustomUICtrls {

// A numeric edit that shows every value with at least two decimals.
class CNumEditCtrl2Dec : public CNumEditCtrl
{
    Q_OBJECT
public:
    using CNumEditCtrl::CNumEditCtrl;

    QString& ConstructFormat(QString& out, float value) override;
};

} // namespace CustomUICtrls
