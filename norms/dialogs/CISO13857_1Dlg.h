#pragma once

#include "norms/ReachingOverTable.h"
#include "norms/dialogs/CISO13857Tab.h"

namespace NormativeDialogs {

// The upper limbs: reaching over the structure, from the height a of the danger zone and the
// height b of the structure in the high-risk or the low-risk table, and through its openings.
class CISO13857_1Dlg : public CISO13857Tab
{
    Q_OBJECT

public:
    enum : int { TemplateId = 426, IdZoneHeight = 1071, IdStructureHeight = 1072, IdDistance = 1073, IdLetterA = 1074,
                 IdLetterB = 1075, IdLetterC = 1079, IdZoneLabel = 1420, IdStructureLabel = 1421, IdDistanceLabel = 1422,
                 IdLowRisk = 1636, IdSlot65 = 2095 };
    static inline const QString LowRiskTable = QStringLiteral("EN-294-1");
    static inline const QString HighRiskTable = QStringLiteral("EN-294-2");
    static inline const QString OpeningTableName = QStringLiteral("EN-294-4");
    // A slot of the hand no longer than 65 mm: the thumb stops it at this distance.
    static constexpr int ThumbStopDistance = 200;

    CISO13857_1Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* parentValues);

    bool OnInitDialog() override;
    bool ValidateTab(bool showMessages) override;

    void OnChangeZoneHeight();
    void OnSelChangeStructureHeight();
    void OnBnClickedLowRisk();
    const QString& GetReachTable() const { return m_strReachTable; }

protected:
    void UpdateResult() override;
    int OpeningDistance(int type, int part, int distance, QString& note) const override;
    void OnBodyPartChosen() override;

private:
    void build();
    void readReachTable(const QString& table);
    void fillStructureHeights();
    int zoneHeight() const;
    bool saveValues();

    QString m_strReachTable = HighRiskTable;
    QString m_strAddMeasureNote;
    ReachingOverTable m_reach;
    int m_nMaxZoneHeight = 0;
    CustomUICtrls::CNumEditCtrl* m_editZoneHeight = nullptr;
    QComboBox* m_cmbStructureHeight = nullptr;
    QComboBox* m_cmbDistance = nullptr;
    QCheckBox* m_chkLowRisk = nullptr;
    QCheckBox* m_chkSlot65 = nullptr;
};

} // namespace NormativeDialogs
