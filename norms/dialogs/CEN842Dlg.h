#pragma once

#include "norms/dialogs/CTableOpDlg.h"
#include "serialization/CPicture.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace CustomUICtrls {
class CStaticPicture;
}

namespace NormativeDialogs {

// The signals of warning or danger a measure gives: visual signs at a location of the norm's
// table (its zones A and B) with the engineer's picture of the sign, and the descriptions of the
// touch and audible signals; the second operation says which kinds ("V", "T", "O") it has.
class CEN842Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int {
        TemplateId = 139,
        IdSignPicture = 1109,
        IdLoadSign = 1110,
        IdLocation = 1111,
        IdVisualGroup = 1112,
        IdTouchGroup = 1113,
        IdAudibleGroup = 1114,
        IdVisualNote = 1116,
        IdClearSign = 1117,
        IdNormFigure = 1218,
        IdLocationLabel = 1427,
        IdTouchText = 1087,
        IdAudibleText = 1090,
    };

    CEN842Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_strOperation = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    // The touch and audible descriptions, the location and a picture or additional
    // information for visual signs, then the base's OK.
    void OnOK() override;

    void UpdateResultText();
    // A picture file of the engineer's, passed on by its path; the file is never deleted.
    void OnBnClickedLoadSignImage();
    void OnBnClickedClearSignImage();
    QString GetResultText() const { return m_strResultText; }

private:
    void build();
    void TranslateTexts();
    // The measure's first picture as the sign, when the values held anything; false without.
    bool restoreMeasureSign();
    bool signShown() const;

    QString m_strOperation;
    QString m_strResultText;
    QString m_strWhere;
    bool m_bVisual = false;
    bool m_bTouch = false;
    bool m_bAudible = false;
    CPicture m_signPicture;
    CPicture m_figure;
    // The sign came from the measure, not from a file: on OK it is handed back as a copy.
    bool m_bSignFromMeasure = false;
    QGroupBox* m_grpVisual = nullptr;
    QGroupBox* m_grpTouch = nullptr;
    QGroupBox* m_grpAudible = nullptr;
    QComboBox* m_cbLocation = nullptr;
    QLabel* m_stNote = nullptr;
    CustomUICtrls::CStaticPicture* m_stSign = nullptr;
    CustomUICtrls::CStaticPicture* m_stFigure = nullptr;
    QWidget* m_btnLoad = nullptr;
    QWidget* m_btnClear = nullptr;
};

} // namespace NormativeDialogs
