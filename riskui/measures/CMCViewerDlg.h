#pragma once

#include "platform/CImageList.h"
#include "platform/CRuntimeClass.h"
#include "riskdata/RiskData.h"

#include <QDialog>

class CMovrekDoc;
class QLabel;
class QPlainTextEdit;

namespace CustomUICtrls {
class CListCtrlEx;
class CMFCButtonEx;
class CSpellCheckEdit;
class CStaticPicture;
} // namespace CustomUICtrls

namespace RiskAssessmentUI {

// Shows the corrective measures of one hazard: each measure's first option, PLr and reference
// element in a list, and for the selected one its option path and result, its pictures and its
// two information texts, which a user who may edit the project changes in place.
class CMCViewerDlg : public QDialog, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CMCViewerDlg)
public:
    enum ControlId {
        IDD = 245,
        IDC_MEASURES = 3098,
        IDC_RESULT = 1269,
        IDC_RESULT_LABEL = 1580,
        IDC_INFO = 3105,
        IDC_INFO_LABEL = 1343,
        IDC_MANUAL = 1090,
        IDC_MANUAL_LABEL = 1344,
        IDC_PICTURE1 = 3099,
        IDC_PICTURE2 = 3100,
        IDC_PICTURE3 = 3101,
        IDC_OK = 1
    };
    enum Column { ColumnMeasure = 0, ColumnPLr = 1, ColumnRefElement = 2 };

    explicit CMCViewerDlg(QWidget* parent = nullptr);
    ~CMCViewerDlg() override;

    // False, keeping nothing, for a null hazard.
    bool SetRiskData(RisksAssessmentSpace::RiskData* hazard);
    // The project the hazard belongs to: its edit guard decides whether the texts may be
    // changed, and it is marked modified by every change. Without one the texts are read-only.
    void SetDocument(CMovrekDoc* document) { m_document = document; }
    // MsgBox::IDOK; the texts are already in the measures by then.
    int DoModal();

    // The measure list position selected when the dialog opens; NullPosition for none.
    RisksAssessmentSpace::RiskData::POSITION m_positionToSelect = RisksAssessmentSpace::RiskData::NullPosition;

    // The number of measures listed.
    int FillList();
    // Row -1 does nothing.
    void ShowMeasure(int row);

    CustomUICtrls::CListCtrlEx* MeasureList() const { return m_list; }
    QPlainTextEdit* ResultText() const { return m_result; }
    CustomUICtrls::CSpellCheckEdit* InfoEdit() const { return m_info; }
    CustomUICtrls::CSpellCheckEdit* ManualInfoEdit() const { return m_manualInfo; }
    CustomUICtrls::CStaticPicture* Picture(int index) const { return m_pictures[index]; }

private:
    void OnInitDialog();
    void prepareList();
    void translateControls();
    void OnListItemChanged();
    void OnInfoChanged();
    void OnManualInfoChanged();
    // The edit's whole text into the selected measure, when the project may be changed.
    void storeText(const QPlainTextEdit& edit, void (RisksAssessmentSpace::MCData::*store)(const QString&));
    void showPictures(const RisksAssessmentSpace::MCData* measure);
    void enableEdits(bool enable);
    bool editAllowed() const;
    // The measure of the row, null when there is none.
    RisksAssessmentSpace::MCData* measureOfRow(int row) const;
    RisksAssessmentSpace::MCData* selectedMeasure() const;
    // Sets a text without it counting as the user's change.
    void setEditText(QPlainTextEdit* edit, const QString& text);

    RisksAssessmentSpace::RiskData* m_hazard = nullptr;
    CMovrekDoc* m_document = nullptr;
    CImageList m_images;
    int m_sfImage = -1;
    QString m_resultHeading;

    CustomUICtrls::CListCtrlEx* m_list;
    QPlainTextEdit* m_result;
    QLabel* m_resultLabel;
    QLabel* m_infoLabel;
    CustomUICtrls::CSpellCheckEdit* m_info;
    QLabel* m_manualLabel;
    CustomUICtrls::CSpellCheckEdit* m_manualInfo;
    CustomUICtrls::CStaticPicture* m_pictures[3];
    CustomUICtrls::CMFCButtonEx* m_ok;
};

} // namespace RiskAssessmentUI
