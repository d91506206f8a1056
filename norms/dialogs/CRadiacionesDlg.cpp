#include "norms/dialogs/CRadiacionesDlg.h"

#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "norms/RadiationEmission.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <utility>

namespace NormativeDialogs {

using namespace CalculatorDialogSupport;
namespace Emission = RadiationEmission;

namespace {

const QString RadiationTypesTable = QStringLiteral("RADIACIONES");
const QString FrequencyTable = QStringLiteral("EN-12198-B6-B7");
const QString CategoriesTable = QStringLiteral("RADIACIONES_CAT");
constexpr float LargestInput = 1.0e9f;

// The frequency row's columns shown in the statics 1198 to 1201, in that order.
const char* const FieldColumns[] = {"ICE", "ICM", "IM", "DPE"};

} // namespace

CRadiacionesDlg::CRadiacionesDlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CPreCalculos(IDD, parent, values)
    , m_stRestrictions(WithId(new QLabel(this), IdRestrictions))
    , m_editAngle(WithId(new CustomUICtrls::CNumEditCtrl(this), IdAngle))
    , m_editIrradiance(WithId(new CustomUICtrls::CNumEditCtrl(this), IdIrradiance))
    , m_editRadiance(WithId(new CustomUICtrls::CNumEditCtrl(this), IdRadiance))
    , m_fields{WithId(new QLabel(QStringLiteral("-"), this), IdElectric),
               WithId(new QLabel(QStringLiteral("-"), this), IdMagnetic),
               WithId(new QLabel(QStringLiteral("-"), this), IdInduction),
               WithId(new QLabel(QStringLiteral("-"), this), IdPowerDensity)}
    , m_stCategory(WithId(new QLabel(QStringLiteral("Category"), this), IdCategory))
    , m_cbType(WithId(new QComboBox(this), IdType))
    , m_editNotes(WithId(new QPlainTextEdit(this), IdNotes))
    , m_notesLabel(WithId(new QLabel(QStringLiteral("Notes:"), this), IdNotesLabel))
    , m_restrictionsGroup(WithId(new QLabel(QStringLiteral("Restrictions and security measures:"), this),
                                 IdRestrictionsGroup))
    , m_cbFrequency(WithId(new QComboBox(this), IdFrequency))
    , m_frequencyLabel(WithId(new QLabel(QStringLiteral("Frequency:"), this), IdFrequencyLabel))
{
    setWindowTitle(QStringLiteral("Radiation calculation:"));
    m_editNotes->setReadOnly(true);
    m_stCategory->setAlignment(Qt::AlignCenter);
    m_stRestrictions->setWordWrap(true);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](int labelId, const char* caption, QWidget* control) {
        grid->addWidget(WithId(new QLabel(QString::fromUtf8(caption), this), labelId), row, 0);
        grid->addWidget(control, row++, 1);
    };
    addRow(1369, "Type of radiation:", m_cbType);
    grid->addWidget(m_notesLabel, row, 0);
    grid->addWidget(m_editNotes, row++, 1);
    addRow(1371, "Angle (milliradians):", m_editAngle);
    addRow(1372, "Effective irradiance (Eeff):", m_editIrradiance);
    addRow(1373, "Effective radiance (Leff):", m_editRadiance);
    grid->addWidget(m_frequencyLabel, row, 0);
    grid->addWidget(m_cbFrequency, row++, 1);
    addRow(1375, "Electric field strength E (V x m-1):", m_fields[0]);
    addRow(1376, "H Magnetic field strength (Am x m-1):", m_fields[1]);
    addRow(1377, "Magnetic induction B (\u00b5T):", m_fields[2]);
    addRow(1378, "Equivalent power density Peq (W x m-2):", m_fields[3]);
    addRow(1379, "Result:", m_stCategory);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WithId(new QLabel(QStringLiteral("Radiation calculation:"), this), 1370));
    layout->addLayout(grid);
    layout->addWidget(m_restrictionsGroup);
    layout->addWidget(m_stRestrictions, 1);
    layout->addWidget(MakeOkCancelRow());
    disconnect(m_btnOK, nullptr, this, nullptr);
    connect(m_btnOK, &QPushButton::clicked, this, &CRadiacionesDlg::OnBnClickedOk);
    const auto when = [this](void (CRadiacionesDlg::*handler)()) {
        return [this, handler] {
            if (m_initialized)
                (this->*handler)();
        };
    };
    connect(m_cbType, &QComboBox::currentIndexChanged, this, when(&CRadiacionesDlg::OnSelchangeType));
    connect(m_editAngle, &QLineEdit::textChanged, this, when(&CRadiacionesDlg::OnChangeAngle));
    connect(m_editIrradiance, &QLineEdit::textChanged, this, when(&CRadiacionesDlg::CalcFromIrradiance));
    connect(m_editRadiance, &QLineEdit::textChanged, this, when(&CRadiacionesDlg::CalcFromRadiance));
    connect(m_cbFrequency, &QComboBox::currentIndexChanged, this, when(&CRadiacionesDlg::OnSelchangeFrequency));
}

bool CRadiacionesDlg::OnInitDialog()
{
    m_initialized = true;
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONRADIATIONS"), windowTitle()));
    m_strCategoryLabel = Text(QStringLiteral("IDC_SELSUSTANCIASCAT"), QStringLiteral("Category:"));
    m_strNotComputed = Text(QStringLiteral("IDC_NOTCOMPUTED"), QStringLiteral("Not computed"));
    InitBaseControls();
    if (const IAppInterface* app = IAppInterface::instance()) {
        m_stCategory->setFont(app->GetFont());
        m_stRestrictions->setFont(app->GetFont());
    }
    for (CustomUICtrls::CNumEditCtrl* edit : {m_editAngle, m_editIrradiance, m_editRadiance}) {
        edit->AllowDecimal(true);
        edit->SetRange(0.0f, LargestInput);
    }
    const bool initialized = std::exchange(m_initialized, false);
    m_editAngle->SetValue(0.0f);
    m_editIrradiance->SetValue(0.0f);
    m_initialized = initialized;
    for (QWidget* input : {static_cast<QWidget*>(m_editAngle), static_cast<QWidget*>(m_editIrradiance),
                           static_cast<QWidget*>(m_editRadiance), static_cast<QWidget*>(m_cbFrequency)})
        input->setEnabled(false);
    // Nothing is rated until a type is chosen and rated.
    m_btnOK->setEnabled(false);
    CQentarLanguageDb* db = LanguageDb();
    if (!db || !db->TableExists(RadiationTypesTable)) {
        Message(Text(QStringLiteral("ERR_NORAD_TAB"), QStringLiteral("ERROR: Could not open radiation table")),
                MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    if (!db->TableExists(FrequencyTable)) {
        Message(Text(QStringLiteral("ERR_NOFREQ_TAB"),
                     QStringLiteral("ERROR: Could not open frequency table EN-12198-B6-B7")),
                MsgBox::MB_ICONEXCLAMATION);
        return false;
    }
    m_initialized = false;
    fillTypes();
    m_cbFrequency->clear();
    FillComboFromTable(m_cbFrequency, FrequencyTable, QStringLiteral("Freq"), true);
    // Nothing is chosen until the user or the saved values choose.
    m_cbFrequency->setCurrentIndex(-1);
    RestoreUserValues();
    m_initialized = true;
    if (m_cbType->currentIndex() >= 0)
        OnSelchangeType();
    else
        showCategory();
    if (m_cbFrequency->currentIndex() >= 0 && selectedType() == Emission::Fields)
        OnSelchangeFrequency();
    return true;
}

void CRadiacionesDlg::fillTypes()
{
    m_cbType->clear();
    m_aNotes.clear();
    CQentarLanguageDb* db = LanguageDb();
    try {
        for (CppSQLite3Query rows = db->GetRecordsFromTable(RadiationTypesTable); !rows.isNull() && !rows.eof();
             rows.nextRow()) {
            m_cbType->addItem(rows.getStringField(QStringLiteral("Descripcion")),
                              rows.getIntField(QStringLiteral("ID")));
            m_aNotes << rows.getStringField(QStringLiteral("Notas"));
        }
    } catch (const CppSQLite3Exception& e) {
        CQentarLanguageDb::DisplayExceptionError(QStringLiteral("CRadiacionesDlg::FillTypes error: "), e);
    }
    m_cbType->setCurrentIndex(-1);
}

int CRadiacionesDlg::selectedType() const
{
    return m_cbType->currentIndex() < 0 ? 0 : m_cbType->currentData().toInt();
}

void CRadiacionesDlg::OnSelchangeType()
{
    const int index = m_cbType->currentIndex();
    if (index < 0) {
        showCategory();
        return;
    }
    m_editNotes->setPlainText(index < m_aNotes.size() ? m_aNotes[index] : QString());
    const bool initialized = std::exchange(m_initialized, false);
    const auto frequencyOn = [this](bool on) {
        m_cbFrequency->setEnabled(on);
        m_frequencyLabel->setEnabled(on);
    };
    switch (selectedType()) {
    case Emission::Ultraviolet:
    case Emission::Infrared:
        m_editAngle->setEnabled(false);
        m_editAngle->SetValue(0.0f);
        m_editIrradiance->setEnabled(true);
        m_editRadiance->setEnabled(false);
        m_editRadiance->SetValue(0.0f);
        frequencyOn(false);
        m_initialized = initialized;
        CalcFromIrradiance();
        return;
    case Emission::BlueLight:
        m_editAngle->setEnabled(true);
        m_editIrradiance->setEnabled(false);
        m_editRadiance->setEnabled(false);
        frequencyOn(false);
        m_initialized = initialized;
        OnChangeAngle();
        return;
    case Emission::Fields:
        frequencyOn(true);
        m_editAngle->setEnabled(false);
        m_editRadiance->setEnabled(false);
        m_editIrradiance->setEnabled(false);
        m_editIrradiance->SetValue(0.0f);
        m_editRadiance->SetValue(0.0f);
        m_editAngle->SetValue(0.0f);
        m_nCategory = Emission::NotComputed;
        break;
    default:
        break;
    }
    m_initialized = initialized;
    showCategory();
}

void CRadiacionesDlg::OnChangeAngle()
{
    // An angle that is no number rates nothing.
    if (m_editAngle->IsValid() != 0) {
        m_nCategory = Emission::NotComputed;
        showCategory();
        return;
    }
    const bool radiance = Emission::RatedByRadiance(m_editAngle->GetValue());
    m_editIrradiance->setEnabled(!radiance);
    m_editRadiance->setEnabled(radiance);
    if (radiance)
        CalcFromRadiance();
    else
        CalcFromIrradiance();
}

void CRadiacionesDlg::CalcFromIrradiance()
{
    const int type = selectedType();
    if (type == 0 || m_editIrradiance->IsValid() != 0)
        m_nCategory = Emission::NotComputed;
    else if (type != Emission::Fields)
        m_nCategory = Emission::CategoryOfIrradiance(type, m_editIrradiance->GetValue());
    showCategory();
}

void CRadiacionesDlg::CalcFromRadiance()
{
    if (selectedType() != Emission::BlueLight || m_editRadiance->IsValid() != 0)
        m_nCategory = Emission::NotComputed;
    else
        m_nCategory = Emission::CategoryOfRadiance(m_editRadiance->GetValue());
    showCategory();
}

void CRadiacionesDlg::OnSelchangeFrequency()
{
    if (m_cbFrequency->currentIndex() < 0)
        return;
    m_nCategory = Emission::NotComputed;
    CQentarLanguageDb* db = LanguageDb();
    try {
        CppSQLite3Query row = db ? db->GetRecordsFromTable(FrequencyTable, QStringLiteral("WHERE [ID]=? LIMIT 1"), {},
                                                           {m_cbFrequency->currentData().toInt()})
                                 : CppSQLite3Query();
        if (!row.isNull() && !row.eof()) {
            for (int i = 0; i < 4; ++i)
                m_fields[i]->setText(row.getStringField(QLatin1String(FieldColumns[i])));
            m_nCategory = row.getIntField(QStringLiteral("Categoria"));
        }
    } catch (const CppSQLite3Exception& e) {
        CQentarLanguageDb::DisplayExceptionError(QStringLiteral("CRadiacionesDlg::OnSelchangeFrequency error: "), e);
    }
    showCategory();
}

void CRadiacionesDlg::showCategory()
{
    if (m_nCategory == Emission::NotComputed) {
        m_stCategory->setText(m_strNotComputed);
        m_btnOK->setEnabled(false);
        return;
    }
    if (m_nCategory < 0 || m_nCategory > 2) {
        m_stCategory->clear();
        return;
    }
    QString restrictions;
    if (IAppInterface* app = IAppInterface::instance();
        app && app->GetDescByID(CategoriesTable, QStringLiteral("IDCat"), m_nCategory, restrictions))
        m_stRestrictions->setText(restrictions);
    m_stCategory->setText(SafeFormat(QStringLiteral("%s %d"), {m_strCategoryLabel, m_nCategory}));
    m_btnOK->setEnabled(true);
}

QString CRadiacionesDlg::valueLine(int type) const
{
    const QString irradiance = SafeFormat(
        Text(QStringLiteral("IDC_DLGRADIATIONR1"), QStringLiteral("Effective irradiance Eeff = %f W/m\u00b2 - Category %d")),
        {double(m_editIrradiance->GetValue()), m_nCategory});
    switch (type) {
    case Emission::Ultraviolet:
    case Emission::Infrared: return irradiance;
    case Emission::BlueLight:
        if (m_editIrradiance->isEnabled())
            return irradiance;
        return SafeFormat(Text(QStringLiteral("IDC_DLGRADIATIONR2"),
                               QStringLiteral("Effective radiance Leff = %f W/(m\u00b2\u00b7sr) - Category %d")),
                          {double(m_editRadiance->GetValue()), m_nCategory});
    case Emission::Fields: {
        QString text = SafeFormat(
            Text(QStringLiteral("IDC_DLGRADIATIONFREQR"), QStringLiteral("Frequency range: %s - Category %d")),
            {m_cbFrequency->currentText(), m_nCategory});
        const std::pair<const char*, const char*> labels[] = {
            {"IDC_DLGRADIATIONEFINT", "Electric field intensity E:"},
            {"IDC_DLGRADIATIONMFINT", "Magnetic field intensity H:"},
            {"IDC_DLGRADIATIONMINDUCTION", "Magnetic induction B:"},
            {"IDC_DLGRADIATIONPEQ", "Equivalent power density Peq:"},
        };
        for (int i = 0; i < 4; ++i)
            text += QStringLiteral("\r\n") + Text(QLatin1String(labels[i].first), QLatin1String(labels[i].second))
                + m_fields[i]->text();
        return text;
    }
    default: return {};
    }
}

void CRadiacionesDlg::OnBnClickedOk()
{
    const int type = selectedType();
    if (m_cbType->currentIndex() < 0) {
        Message(Text(QStringLiteral("IDC_DLGRADIATIONSEL"), QStringLiteral("You must select a radiation type.")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    if (type == Emission::Fields && m_cbFrequency->currentIndex() < 0) {
        Message(Text(QStringLiteral("IDC_DLGRADIATIONFREQREQ"),
                     QStringLiteral("You must select the range of frequency for Category 4")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    if (m_nCategory == Emission::NotComputed) {
        Message(Text(QStringLiteral("IDC_DLGRADIATIONCALCREQ"),
                     QStringLiteral("You should make a calculation before continuing")),
                MsgBox::MB_ICONEXCLAMATION);
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    m_strPreResult = m_cbType->currentText() + crlf + crlf + valueLine(type) + crlf + crlf + crlf + m_notesLabel->text()
        + crlf + m_editNotes->toPlainText() + crlf + crlf + m_restrictionsGroup->text() + crlf
        + m_stRestrictions->text();
    // Category 0 needs no restriction; from 1 on the hazard is there.
    m_bApplied = m_nCategory >= 1;
    OnOK();
}

bool CRadiacionesDlg::SaveUserValues()
{
    if (m_SavedValues.GetItemCount() == 0)
        return false;
    m_SavedValues.UpdateValue(IdAngle, QVariant::fromValue(m_editAngle->GetValue()));
    m_SavedValues.UpdateValue(IdIrradiance, QVariant::fromValue(m_editIrradiance->GetValue()));
    m_SavedValues.UpdateValue(IdRadiance, QVariant::fromValue(m_editRadiance->GetValue()));
    m_SavedValues.UpdateValue(IdType, QVariant(selectedType()));
    m_SavedValues.UpdateValue(IdFrequency,
                              QVariant(m_cbFrequency->currentIndex() < 0 ? 0 : m_cbFrequency->currentData().toInt()));
    return true;
}

bool CRadiacionesDlg::RestoreUserValues()
{
    if (!BindSavedValues())
        return false;
    for (CustomUICtrls::CNumEditCtrl* edit : {m_editAngle, m_editIrradiance, m_editRadiance}) {
        float value = 0.0f;
        m_SavedValues.SyncFloatValue(quint32(edit->objectName().toInt()), &value, 0.0f, false);
        edit->SetValue(value);
    }
    m_SavedValues.SyncLongValue(IdType, &m_nTypeId, 0, true);
    m_SavedValues.SyncLongValue(IdFrequency, &m_nFrequencyId, 0, true);
    return m_SavedValues.GetItemCount() > 0;
}

} // namespace NormativeDialogs
