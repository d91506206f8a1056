#include "norms/dialogs/CEN13855_1Dlg.h"

#include "app/NormTableReader.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "norms/GuardSafetyDistance.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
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
    : CTableOpDlg(TemplateId, parent, values, nullptr)
{
    build();
}

void CEN13855_1Dlg::build()
{
    setWindowTitle(QStringLiteral("Safety distance for holes:"));
    constexpr float maxWhole = float(std::numeric_limits<int>::max());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeDescription());
    layout->addWidget(MakePreResult());
    auto* grid = new QGridLayout;
    m_editStopTime = GuardDialogParts::WholeNumberEdit(this, IdStopTime, maxWhole);
    m_editApertureSize = GuardDialogParts::WholeNumberEdit(this, IdApertureSize, maxWhole);
    m_comboApertureType = WithId(new QComboBox(this), IdApertureType);
    m_checkApertures = WithId(new QCheckBox(QStringLiteral("Structure has apertures"), this), IdHasApertures);
    m_editHoleSize = GuardDialogParts::WholeNumberEdit(this, IdHoleSize, maxWhole);
    m_comboHoleType = WithId(new QComboBox(this), IdHoleType);
    m_comboMemberPart = WithId(new QComboBox(this), IdMemberPart);
    m_rangeLabel = WithId(new QLabel(this), IdRange);
    m_generalView = WithId(new CustomUICtrls::CStaticPicture(this), IdGeneralFigure);
    m_holeView = WithId(new CustomUICtrls::CStaticPicture(this), IdFigure);
    m_partView = WithId(new CustomUICtrls::CStaticPicture(this), IdPartFigure);
    for (CustomUICtrls::CStaticPicture* view : {m_generalView, m_holeView, m_partView})
        view->setMinimumSize(120, 90);
    grid->addWidget(new QLabel(QStringLiteral("Machine stop time (ms):"), this), 0, 0);
    grid->addWidget(m_editStopTime, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Aperture size when opening (e) in mm:"), this), 1, 0);
    grid->addWidget(m_editApertureSize, 1, 1);
    grid->addWidget(m_comboApertureType, 2, 0, 1, 2);
    grid->addWidget(m_generalView, 0, 2, 3, 1);
    grid->addWidget(m_checkApertures, 3, 0, 1, 2);
    grid->addWidget(m_editHoleSize, 4, 0);
    grid->addWidget(m_comboHoleType, 4, 1);
    grid->addWidget(m_holeView, 4, 2);
    grid->addWidget(m_comboMemberPart, 5, 0, 1, 2);
    grid->addWidget(m_partView, 5, 2);
    grid->addWidget(m_rangeLabel, 6, 0, 1, 2);
    CustomUICtrls::CStaticPicture* display = nullptr;
    m_imageButton = GuardDialogParts::MakeImageButton(this, IdImageButton, IdImageDisplay, false, &display);
    grid->addWidget(m_imageButton, 7, 0);
    grid->addWidget(display, 7, 1);
    layout->addLayout(grid);
    for (QWidget* row : std::initializer_list<QWidget*>{MakeResultText(), MakeInfoEdit(), MakeAssignSFButton(),
                                                        MakeOkCancelRow()})
        layout->addWidget(row);
    for (CustomUICtrls::CNumEditCtrl* edit : {m_editStopTime, m_editApertureSize, m_editHoleSize})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateResult(); });
    connect(m_comboApertureType, qOverload<int>(&QComboBox::activated), this, [this] { UpdateResult(); });
    connect(m_comboHoleType, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeHoleType(); });
    connect(m_comboMemberPart, qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeMemberPart(); });
    connect(m_checkApertures, &QCheckBox::clicked, this, [this] { OnCheckApertures(); });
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
    m_aperturesLabel = Text(QStringLiteral("LABEL_HASOBERTURES"), QStringLiteral("Structure has apertures"));
    m_checkApertures->setText(m_aperturesLabel);
    TranslateChildControls(true);
    if (CQentarLanguageDb* db = GuardDialogParts::LanguageDb())
        m_table = NormTableReader::ReadOpenings(*db, m_tableName);
    const std::vector<int> parts = m_table.PartIds();
    const std::vector<int> types = m_table.TypeIds();
    if (parts.empty() || types.empty())
        return false;
    const QString general = GuardDialogParts::ImageFile(QStringLiteral("EN-13855_3.JPG"));
    if (m_generalFigure.Show(general, m_generalView))
        m_result.strPicture2 = general;
    else
        GuardDialogParts::ReportMissingImage(general);
    GuardDialogParts::FillIdList(m_comboMemberPart, parts, GuardDialogParts::PartsTable);
    GuardDialogParts::FillIdList(m_comboHoleType, types, GuardDialogParts::TypesTable);
    GuardDialogParts::FillIdList(m_comboApertureType, types, GuardDialogParts::TypesTable);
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
    if (m_checkApertures->isChecked() && m_comboMemberPart->currentIndex() >= 0) {
        m_resultText += QStringLiteral("\r\n") + m_aperturesLabel;
        if (!holeLine()) {
            m_holeLine = Text(QStringLiteral("IDC_EN294_4ERR1"), QStringLiteral("Size of hole is not valid for the selected body part"));
            ok = false;
        }
        m_resultText += QStringLiteral("\r\n") + m_holeLine;
    }
    if (auto* result = control<QPlainTextEdit>(IdResult))
        result->setPlainText(m_resultText);
    if (QWidget* okButton = control(IdOk))
        okButton->setEnabled(ok);
}

bool CEN13855_1Dlg::holeLine()
{
    const int a = GuardDialogParts::WholeValue(m_editHoleSize);
    const int type = SelectedId(m_comboHoleType);
    const std::optional<OpeningRow> row = m_table.Find(a, type);
    if (!row || !GuardDialogParts::SelectId(m_comboMemberPart, row->part))
        return false;
    OnSelChangeMemberPart();
    const QString partName = GuardDialogParts::NameById(GuardDialogParts::PartsTable, row->part);
    const QString typeName = GuardDialogParts::NameById(GuardDialogParts::TypesTable, type);
    if (!partName.isEmpty() && !typeName.isEmpty())
        m_holeLine = SafeFormat(Text(QStringLiteral("IDC_EN294_4ERR4"), QStringLiteral("- %s, hole %s, a = %d mm, ds = %d mm")),
                                {partName, typeName, a, row->distance});
    UpdateLimits();
    return true;
}

void CEN13855_1Dlg::OnSelChangeHoleType()
{
    if (m_comboHoleType->currentIndex() < 0)
        return;
    if (GuardDialogParts::ShowRowFigure(GuardDialogParts::TypesTable, SelectedId(m_comboHoleType), m_holeView, m_holeFigure,
                                        m_result.strPicture2))
        UpdateResult();
}

void CEN13855_1Dlg::OnSelChangeMemberPart()
{
    if (m_comboMemberPart->currentIndex() < 0)
        return;
    GuardDialogParts::ShowRowFigure(GuardDialogParts::PartsTable, SelectedId(m_comboMemberPart), m_partView, m_partFigure,
                                    m_result.strPicture1);
    UpdateLimits();
}

void CEN13855_1Dlg::OnCheckApertures()
{
    const bool on = m_checkApertures->isChecked();
    for (QWidget* input : std::initializer_list<QWidget*>{m_editHoleSize, m_comboHoleType, m_comboMemberPart})
        input->setEnabled(on && !IsReadOnly());
    for (QWidget* shown : std::initializer_list<QWidget*>{m_holeView, m_partView})
        shown->setVisible(on);
    OnSelChangeHoleType();
    UpdateResult();
}

void CEN13855_1Dlg::UpdateLimits()
{
    if (m_comboHoleType->currentIndex() < 0 || m_comboMemberPart->currentIndex() < 0)
        return;
    m_rangeLabel->setText(GuardDialogParts::SizeRangeText(m_table, SelectedId(m_comboHoleType), SelectedId(m_comboMemberPart)));
}

bool CEN13855_1Dlg::RestoreUserInputValues()
{
    if (!BindSavedValues())
        return false;
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    GuardDialogParts::RestoreOwnPicture(*m_imageButton, m_pMC, values.GetItemCount() > 0,
                                        [this](CustomUICtrls::CMenuButtonImage& button) { ShowOptionImage(button); });
    GuardDialogParts::RestoreWholeNumbers(values, {m_editStopTime, m_editApertureSize, m_editHoleSize});
    for (const int id : {IdApertureType, IdHoleType, IdMemberPart})
        values.SyncLongValue(quint32(id), nullptr, 0, true);
    int apertures = 0;
    values.SyncByteValue(IdHasApertures, &apertures, 0, false);
    m_checkApertures->setChecked(apertures != 0);
    return values.GetItemCount() > 0;
}

bool CEN13855_1Dlg::SaveUserInputValues()
{
    RisksAssessmentSpace::collectionOfValueItemForDialog& values = SavedValues();
    if (!GuardDialogParts::SaveWholeNumbers(values, {m_editStopTime, m_editApertureSize, m_editHoleSize}))
        return false;
    const std::pair<int, QComboBox*> lists[] = {
        {IdApertureType, m_comboApertureType}, {IdHoleType, m_comboHoleType}, {IdMemberPart, m_comboMemberPart}};
    for (const auto& [id, list] : lists)
        if (!values.UpdateValue(quint32(id), QVariant::fromValue<qint32>(SelectedId(list))))
            return false;
    return values.UpdateValue(IdHasApertures, QVariant::fromValue<quint8>(m_checkApertures->isChecked() ? 1 : 0));
}

void CEN13855_1Dlg::OnOK()
{
    if (m_checkApertures->isChecked()
        && !GuardDialogParts::HoleAccepted(m_table, GuardDialogParts::WholeValue(m_editHoleSize), m_comboHoleType, m_comboMemberPart))
        return;
    m_result.strResult = m_resultText;
    GuardDialogParts::TakeOwnPicture(m_result, m_imageButton);
    CTableOpDlg::OnOK();
}

} // namespace NormativeDialogs
