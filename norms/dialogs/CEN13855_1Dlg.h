#pragma once

#include "norms/dialogs/CGuardApertureDlg.h"

namespace NormativeDialogs {

// The minimum distance of a movable guard whose opening leaves an aperture: the aperture's
// type and size give the body part reaching through and its distance ds, S = K * T + ds; a hole
// of the structure may be checked beside it.
class CEN13855_1Dlg : public CGuardApertureDlg
{
    Q_OBJECT

public:
    enum : int { TemplateId = 268, IdApertureSize = 1055, IdHasApertures = 1841, IdGeneralFigure = 3108 };

    CEN13855_1Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values);

    bool OnInitDialog() override;
    void UpdateResult() override;
    // With the hole ticked, a hole type, a body part and a row for them are required.
    void OnOK() override { acceptResult(false); }

private:
    void build();

    CustomUICtrls::CNumEditCtrl* m_editApertureSize = nullptr;
    CustomUICtrls::CStaticPicture* m_generalView = nullptr;
    GuardDialogParts::NormFigure m_generalFigure;
};

} // namespace NormativeDialogs
