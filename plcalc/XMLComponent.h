#pragma once

#include <QString>
#include <QtGlobal>

namespace RisksAssessmentSpace {

// A device that the exchange with the safety design tool names for a safety function.
struct XMLComponent
{
    qint32 id = 0;
    QString firstText;
    QString secondText;
};

} // namespace RisksAssessmentSpace
