#include "norms/dialogs/CEN13855_1Dlg.h"

#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "serialization/SafeFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <limits>

namespace NormativeDialogs {

using CalculatorDialogSupport::WithId;
using GuardDialogParts::SelectedId;

CEN13855_1Dlg::CEN13855_1Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CGuardApertureDlg(TemplateId, IdHasApertures, false, parent, values)
{
    build();
}

void CEN13855_1Dlg::build()
{
    setWindowTitle(QStringLiteral("Safety distance for holes:"));
    auto* layout = new QVBoxLayout(this);
    QVBoxLayout* content = CalculatorDialogSupport::MakeScrolledContent(this, *layout);
    content->addWidget(MakeDescription());
    content->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_editApertureSize = GuardDialogParts::WholeNumberEdit(this, IdApertureSize, float(std::numeric_limits<int>::max()),
                                                         WholeNumberField::Up);
    m_generalView = WithId(new CustomUICtrls::CStaticPicture(this), IdGeneralFigure);
    m_generalView->setMinimumSize(120, 90);
    grid->addWidget(new QLabel(QStringLiteral("Machine stop time (ms):"), this), 0, 0);
    grid->addWidget(m_editStopTime, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Aperture size when opening (e) in mm:"), this), 1, 0);
    grid->addWidget(m_editApertureSize, 1, 1);
    grid->addWidget(m_comboApertureType, 2, 0, 1, 2);
    grid->addWidget(m_generalView, 0, 2, 3, 1);
    addHoleRows(grid, 3);
    content->addLayout(grid);
    content->addWidget(MakeResultText());
    content->addWidget(MakeInfoEdit());
    layout->addWidget(MakeAssignSFButton());
    layout->addWidget(MakeOkCancelRow());
    connect(m_editApertureSize, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
    keepValues({m_editApertureSize}, {});
}

bool CEN13855_1Dlg::OnInitDialog()
{
    CTableOpDlg::OnInitDialog();
    if (QWidget* assign = control(IdAssignSF)) {
        assign->setVisible(GetOptionFlag() && !IsReadOnly());
        assign->setEnabled(GetOptionFlag() && !IsReadOnly());
    }
    m_imageButton->setEnabled(!IsReadOnly());
    for (QWidget* input : std::initializer_list<QWidget*>{m_editStopTime, m_editApertureSize, m_comboApertureType,
                                                          m_checkApertures})
        input->setEnabled(!IsReadOnly());
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN294_4"), windowTitle()));
    translateHolesLabel();
    TranslateChildControls(true);
    if (!readTable())
        return false;
    const QString general = GuardDialogParts::ImageFile(QStringLiteral("EN-13855_3.JPG"));
    if (m_generalFigure.Show(general, m_generalView))
        m_result.strPicture2 = general;
    else
        GuardDialogParts::ReportMissingImage(general);
    RestoreUserInputValues();
    if (m_comboHoleType->currentIndex() < 0)
        GuardDialogParts::SelectId(m_comboHoleType, 2);
    OnSelChangeHoleType();
    if (m_comboApertureType->currentIndex() < 0)
        GuardDialogParts::SelectId(m_comboApertureType, 2);
    UpdateResult();
    if (m_comboMemberPart->currentIndex() < 0 && m_comboMemberPart->count() > 0)
        m_comboMemberPart->setCurrentIndex(0);
    OnSelChangeMemberPart();
    OnCheckApertures();
    return true;
}

void CEN13855_1Dlg::UpdateResult()
{
    m_resultText.clear();
    m_holeLine.clear();
    if (m_comboApertureType->currentIndex() < 0)
        return;
    bool ok = true;
    const int type = SelectedId(m_comboApertureType);
    const int e = GuardDialogParts::WholeValue(m_editApertureSize);
    const std::optional<OpeningRow> row = m_table.Find(e, type);
    if (!row) {
        m_resultText = SafeFormat(Text(QStringLiteral("LABEL_13855INVALIDE2"),
                                       QStringLiteral("Invalid aperture size for safeguard e = %0.0f. Reduce e value.")),
                                  {double(e)});
        ok = false;
    } else {
        const QString partName = GuardDialogParts::NameById(GuardDialogParts::PartsTable, row->part);
        const QString typeName = GuardDialogParts::NameById(GuardDialogParts::TypesTable, type);
        if (!partName.isEmpty() && !typeName.isEmpty())
            m_resultText = SafeFormat(Text(QStringLiteral("IDC_13855_DSMM2"),
                                           QStringLiteral("- %s, safeguard aperture %s, e = %.0f mm")),
                                      {partName, typeName, double(e)})
                + GuardSafetyDistance::ReachThroughLines(GuardDialogParts::WholeValue(m_editStopTime), row->distance);
    }
    if (!appendHole())
        ok = false;
    showResult(ok);
}

} // namespace NormativeDialogs
