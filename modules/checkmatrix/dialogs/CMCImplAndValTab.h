#pragma once

#include <QDateTime>
#include <QWidget>

class CMovrekDoc;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace CustomUICtrls {
class CMenuButtonImage;
class CStaticPicture;
} // namespace CustomUICtrls
namespace RisksAssessmentSpace {
class CResponsibleData;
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
    // Shows the shown measure again, as its records now stand.
    void Refresh();
    RisksAssessmentSpace::MCData* GetMeasure() const { return m_measure; }

    // A picture button's report: 0 when handled, -1 for a window that is none of the page's
    // picture buttons.
    int OnPictureCommand(int command, QWidget* button);

signals:
    // The shown record's status was changed on the page.
    void statusChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    void translate();
    // The record of the page's kind, the project's date and default responsible of that kind.
    RisksAssessmentSpace::MCValidationData* record() const;
    QDateTime projectDate() const;
    RisksAssessmentSpace::CResponsibleData* projectResponsible() const;
    bool editable() const;
    // The solution text may be written: the hazard has existing measures and this page is
    // the implementer's, or the implementer validates too.
    bool solutionAllowed() const;
    void clearControls();
    void showResponsible(const RisksAssessmentSpace::CResponsibleData* person);
    void showDate(const QDateTime& date);
    void enableControls();
    bool handlesPictureReport(QEvent* event);

    void OnStatusChanged();
    void OnUseDefaultsClicked();
    void OnUseDefaultDateClicked();
    void OnDateChanged();
    // A text of the record or of its own responsible, written at once.
    void writeText(void (*write)(RisksAssessmentSpace::MCValidationData&, const QString&), const QString& text);

    Kind m_kind;
    CMovrekDoc* m_document;
    RisksAssessmentSpace::MCData* m_measure = nullptr;
    bool m_gap = false;
    // The date the picker shows, with its time of day, which the picker does not edit.
    QDateTime m_shownDate;
    // Set while the page fills its controls, whose change signals are then no user's edit.
    bool m_showing = false;

    QComboBox* m_status;
    QCheckBox* m_useDefaultDate;
    QLabel* m_dateLabel;
    QDateEdit* m_date;
    QLabel* m_measureLabel;
    QPlainTextEdit* m_measureText;
    QLabel* m_solutionLabel;
    QPlainTextEdit* m_solution;
    QLabel* m_picturesLabel;
    CustomUICtrls::CStaticPicture* m_pictures[2];
    CustomUICtrls::CMenuButtonImage* m_pictureButtons[2];
    QGroupBox* m_responsibleGroup;
    QCheckBox* m_useDefaults;
    QLineEdit* m_company;
    QLineEdit* m_department;
    QLineEdit* m_responsible;
    QLineEdit* m_mail;
    QLabel* m_signatureLabel;
    CustomUICtrls::CStaticPicture* m_signature;
    CustomUICtrls::CMenuButtonImage* m_signatureButton;
};
