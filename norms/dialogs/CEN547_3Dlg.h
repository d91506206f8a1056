#pragma once

#include "norms/AccessOpening.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

#include <QStringList>

#include <map>

class QCheckBox;
class QLabel;

namespace CustomUICtrls {
class CMultiLineCheckListBox;
class CStaticPicture;
}

namespace NormativeDialogs {

// The size of an opening for the access of persons or parts of the body, by the clause the
// option names as its second operation: the body dimensions of the anthropometric table plus
// the supplements the engineer ticks for clothing, equipment and movement.
class CEN547_3Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int {
        TemplateId = 125,
        IdWidthList = 1099,
        IdHeightList = 1100,
        IdEmergencyExit = 1101,
        IdWidthLabel = 1424,
        IdHeightLabel = 1425,
    };

    CEN547_3Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_strTable = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;
    void OnOK() override;

    // The sums of the ticked entries of a list, then the calculation.
    void OnLbnSelchangeWidth();
    void OnLbnSelchangeHeight();
    void Calculate();
    QString GetResultText() const { return m_strResultText; }

private:
    void build();
    void SetupClause();
    void fillSupplements(CustomUICtrls::CMultiLineCheckListBox* list, const std::vector<int>& ids, bool allRows);
    // The sum of the ticked entries' supplements and their texts.
    int tickedSupplements(CustomUICtrls::CMultiLineCheckListBox* list, QStringList& texts) const;
    std::optional<int> GetDimension(const QString& name, const QString& percentile) const;

    QString m_strTable;
    std::map<int, int> m_supplements;
    int m_nWidthSupplement = 0;
    int m_nHeightSupplement = 0;
    const AccessOpeningClause* m_clause = nullptr;
    QString m_strResultText;
    QString m_strSupplementTable;
    QString m_strConstantTable;
    QStringList m_widthTexts;
    QStringList m_heightTexts;
    QLabel* m_stWidthLabel = nullptr;
    QLabel* m_stHeightLabel = nullptr;
    QCheckBox* m_chkEmergencyExit = nullptr;
    CustomUICtrls::CStaticPicture* m_stFigure = nullptr;
    CustomUICtrls::CMultiLineCheckListBox* m_lbWidth = nullptr;
    CustomUICtrls::CMultiLineCheckListBox* m_lbHeight = nullptr;
    GuardDialogParts::NormFigure m_figure;
};

} // namespace NormativeDialogs
