#pragma once

#include <QString>

class CMovrekDoc;

// The corrective-measure validation workbook: one sheet "Corrective Measures" listing, for
// every access point, each assessed hazard with its measures and whether each is validated.
class CMValidationWorkbook
{
public:
    explicit CMValidationWorkbook(const CMovrekDoc& document);
    // True when the file was written whole.
    bool SaveCMValidationToXLS(const QString& fileName) const;

private:
    const CMovrekDoc& m_document;
};
