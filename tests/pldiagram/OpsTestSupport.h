#pragma once

#include "ArchiveBytes.h"
#include "document/CMovrekDoc.h"
#include "plcalc/diagram/CPLDiagramData.h"

#include <QByteArray>

namespace OpsTestSupport {

// The graphic PL model's archive bytes and the number of layout links: what a command that
// must leave the project alone may not change.
inline QByteArray projectBytes(CMovrekDoc& document)
{
    // A copy is stored: storing puts the model's id sequences in order.
    PerformanceLevelCalculation::CPLDiagramData copy(document.GetPLGfxData());
    QByteArray bytes = storedBytes([&copy](CArchive& ar) { copy.Serialize(ar); });
    bytes.append(QByteArray::number(qlonglong(document.GetLayoutLinkLst().size())));
    return bytes;
}

} // namespace OpsTestSupport
