#pragma once

#include "norms/dialogs/CTableOpDlg.h"

#include <map>

namespace CustomUICtrls {
class CMultiLineCheckListBox;
}

namespace NormativeDialogs {

// The corrective-measure wizard's choice of complementary measures against whole-body
// vibration: the ticked measures become the measure's result text.
class CEN1032VibCuerpoDlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 138, IdMeasures = 1108 };

    CEN1032VibCuerpoDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_strTableName = operation; }
    bool OnInitDialog() override;
    void OnOK() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;

    void OnMeasuresChanged();
    const QString& ResultText() const { return m_strResult; }

private:
    QString m_strTableName;
    std::map<int, QString> m_measures;
    QString m_strResult;
    CustomUICtrls::CMultiLineCheckListBox* m_lstMeasures = nullptr;
};

} // namespace NormativeDialogs
