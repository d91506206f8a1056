#pragma once

#include "norms/ReachingOverTable.h"
#include "norms/TableOpResult.h"
#include "norms/dialogs/CTableOpDlg.h"
#include "norms/dialogs/GuardDialogParts.h"

class QCheckBox;
class QComboBox;

namespace NormativeDialogs {

// Reaching over a protective structure: the height a of the danger zone and the height b of
// the structure give the horizontal distance c (the high-risk table, or the low-risk one when
// the hazard's final HRN is low or the engineer asks for it); openings in the structure add
// the openings calculator's result.
class CEN294Dlg : public CTableOpDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 118, IdZoneHeight = 1071, IdStructureHeight = 1072, IdDistance = 1073, IdLetterA = 1074,
                 IdLetterB = 1075, IdLetterC = 1079, IdOpenings = 1547, IdLowRisk = 1636, IdImageButton = 1813,
                 IdImageDisplay = 1814 };
    static inline const QString LowRiskTable = QStringLiteral("EN-294-1");
    static inline const QString HighRiskTable = QStringLiteral("EN-294-2");

    CEN294Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    void SetOperation(const QString& operation) override { m_strTable = operation; }
    bool OnInitDialog() override;
    bool SaveUserInputValues() override;
    bool RestoreUserInputValues() override;

    void OnEnChangeZoneHeight();
    void OnCbnSelchangeStructureHeight();
    void OnCbnSelchangeDistance();
    void OnBnClickedLowRiskTable();
    void OnBnClickedOpenings();
    void UpdateResult();
    // Nothing above the table's heights or without a height and a distance chosen.
    void OnOK() override;
    QString GetResultText() const { return m_strResultText; }
    const QString& GetTableName() const { return m_strTable; }

private:
    void build();
    void readTable(const QString& table);
    void fillStructureHeights();
    int zoneHeight() const;

    QString m_strTable;
    QString m_strMsgAddMeasure;
    QString m_strOpeningsLabel;
    QString m_strResultText;
    ReachingOverTable m_table;
    int m_nMaxZoneHeight = 0;
    QString m_generalFile;
    QString m_tableFile;
    TableOpResult m_openingsResult;
    CustomUICtrls::CNumEditCtrl* m_editZoneHeight = nullptr;
    QComboBox* m_cbStructureHeight = nullptr;
    QComboBox* m_cbDistance = nullptr;
    QCheckBox* m_chkOpenings = nullptr;
    QCheckBox* m_chkLowRisk = nullptr;
    CustomUICtrls::CStaticPicture* m_stFigure = nullptr;
    CustomUICtrls::CMenuButtonImage* m_btnUserPicture = nullptr;
    GuardDialogParts::NormFigure m_figure;
};

} // namespace NormativeDialogs
