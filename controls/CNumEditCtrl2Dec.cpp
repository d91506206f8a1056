#include "controls/CNumEditCtrl2Dec.h"

namespace CustomUICtrls {

QString& CNumEditCtrl2Dec::ConstructFormat(QString& out, float value)
{
    out = m_rules.GrowDecimals(QString::asprintf("%.2f", double(value)));
    return out;
}

} // namespace CustomUICtrls
