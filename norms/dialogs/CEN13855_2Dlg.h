#pragma once

#include "norms/dialogs/CGuardApertureDlg.h"

#include <optional>

namespace NormativeDialogs {

// The minimum distance of a movable guard whose aperture opens at a speed: the body part
// chosen and the aperture's type and size give the reach-through distance ds (the upper-limb
// table, or the lower-limb one for the parts it lists), S = K * (T - e / v) + ds; a hole of
// the structure may be checked beside it.
class CEN13855_2Dlg : public CGuardApertureDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 269, IdSpeed = 1590, IdBodyPart = 1069, IdApertureSize = 1596, IdHasApertures = 1547,
                 IdApertureRange = 1352, IdSpeedLabel = 1591, IdBodyPartLabel = 1351, IdApertureTypeLabel = 1594,
                 IdHoleTypeLabel = 1595 };
    static inline const QString LowerLimbsTable = QStringLiteral("EN-811-1");

    CEN13855_2Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    bool OnInitDialog() override;
    void UpdateResult() override;
    // The range of e for the chosen body part and aperture type.
    void UpdateApertureRange();
    // A hole type and a body part are required, and with the hole ticked a row for them.
    void OnOK() override { acceptResult(true); }

private:
    void build();
    void fillBodyParts();
    // The table that lists the body part: the upper limbs', else the lower limbs'.
    const OpeningTable& tableFor(int part) const;
    // The row of the chosen type and body part an aperture of e mm opens into; none outside
    // the part's range.
    std::optional<OpeningRow> apertureRow(int e) const;
    double wholeAperture(double e) const;

    OpeningTable m_lowerTable;
    int m_apertureMin = 0;
    int m_apertureMax = 0;
    int m_apertureSize = 0;
    CustomUICtrls::CNumEditCtrl* m_editSpeed = nullptr;
    CustomUICtrls::CNumEditCtrl* m_editApertureSize = nullptr;
    QComboBox* m_comboBodyPart = nullptr;
    QLabel* m_apertureRange = nullptr;
};

} // namespace NormativeDialogs
