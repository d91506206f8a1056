#pragma once

#include <QString>

// The name of the risk sheet of a project's detailed workbook: the document's title without
// its file extension, made a valid sheet name without spaces when it is long; the translated
// "Risk Assessment" when nothing of the title is left.
QString RiskSheetNameFromTitle(const QString& title);
