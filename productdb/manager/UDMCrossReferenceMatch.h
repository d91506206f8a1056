#pragma once

#include "complib/vdmlTypes.h"

#include <QChar>
#include <QString>

namespace UniversalDbUI {

// The device whose part number a product's reference stands for. Each part number is a pattern
// of literal characters (compared without regard to case and counted) and two wildcards (taken
// in the exact case given): the best count wins; with prefix matching a part number the
// reference begins with is a candidate too, the longest winning. A better count or a longer
// prefix sets aside what tied before it. Null when nothing matches or two or more devices
// remain (two part numbers of one device are one device).
const vdml::CDevice* CrossReferenceDevice(const QString& reference, const vdml::PartNumberList& partNumbers,
                                          QChar singleWildcard, QChar multipleWildcard, bool prefixMatching);

} // namespace UniversalDbUI
