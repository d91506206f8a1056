#pragma once

#include <QStringList>

#include <initializer_list>

// A text of the language database named by section and key, with its English default.
struct WorkbookLabel
{
    const char* section;
    const char* key;
    const char* english;
};

// The labels' texts in the user's language, in the order given.
QStringList WorkbookLabelTexts(std::initializer_list<WorkbookLabel> labels);

// The names of the detailed workbook's safety functions and corrective measures sheets: the
// user's texts, made fit for a tab when the spreadsheet program would refuse them. The sheets
// are named and linked to by these.
QString SafetyFunctionsSheetName();
QString CorrectiveMeasuresSheetName();
