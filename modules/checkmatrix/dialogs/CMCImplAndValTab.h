#pragma once

#include <QWidget>

class CMovrekDoc;
namespace RisksAssessmentSpace {
class MCData;
class MCValidationData;
} // namespace RisksAssessmentSpace

// Who implemented (or validated) the measure, when, with which result, pictures and
// signature. Every edit is written to the measure's record at once and marks the document
// modified; a status change follows MeasureValidationStatus and is signalled.
class CMCImplAndValTab : public QWidget
{
    Q_OBJECT
public:
    enum Kind : int { Implementation = 0, Validation = 1 };
    enum : int {
        IDD = 4001,
        IDC_STATUS = 2096,
        IDC_USE_DEFAULT_DATE = 2110,
        IDC_LABEL_DATE = 2058,
        IDC_DATE = 1008,
        IDC_LABEL_MEASURE = 2063,
        IDC_MEASURE = 2064,
        IDC_LABEL_SOLUTION = 2105,
        IDC_SOLUTION = 2106,
        IDC_LABEL_PICTURES = 2065,
        IDC_PICTURE1 = 2053,
        IDC_PICTURE2 = 2054,
        IDC_PICTURE_BUTTON1 = 1586,
        IDC_PICTURE_BUTTON2 = 1587,
        IDC_RESPONSIBLE_GROUP = 2056,
        IDC_USE_DEFAULTS = 2066,
        IDC_LABEL_COMPANY = 2057,
        IDC_COMPANY = 2024,
        IDC_LABEL_DEPARTMENT = 2067,
        IDC_DEPARTMENT = 2062,
        IDC_LABEL_RESPONSIBLE = 2069,
        IDC_RESPONSIBLE = 2059,
        IDC_LABEL_MAIL = 2070,
        IDC_MAIL = 2060,
        IDC_LABEL_SIGNATURE = 2071,
        IDC_SIGNATURE = 2072,
        IDC_SIGNATURE_BUTTON = 2023,
    };

    CMCImplAndValTab(Kind kind, CMovrekDoc* document, QWidget* parent = nullptr);
    ~CMCImplAndValTab() override;

    Kind GetKind() const { return m_kind; }
    // Shows the measure's record of the page's kind with the gap flag (the hazard has
    // existing measures in its HRN gap analysis); null empties and disables the page.
    void ShowMeasure(RisksAssessmentSpace::MCData* measure, bool gap);

signals:
    // The shown record's status was changed on the page.
    void statusChanged();

private:
    Kind m_kind;
    CMovrekDoc* m_document;
};
