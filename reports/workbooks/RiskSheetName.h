#pragma once

#include <QString>

// The name of the risk sheet of a project's detailed workbook: the document's title without
// its file extension, made a valid sheet name without spaces when it is long.
QString RiskSheetNameFromTitle(const QString& title);
