#include "norms/dialogs/CEN563Dlg.h"

#include "app/CQentarLanguageDb.h"
#include "services/IAppInterface.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl.h"
#include "norms/SurfaceTemperature.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace NormativeDialogs {

using namespace CalculatorDialogSupport;

namespace {
const QString Table = QStringLiteral("EN-563");
} // namespace

CEN563Dlg::CEN563Dlg(QWidget* parent, const RisksAssessmentSpace::collectionOfValueItemForDialog* values)
    : CPreCalculos(IDD, parent, values)
    , m_strTimesTable(Table + QStringLiteral("-TIEMPOS"))
    , m_strMaterialsTable(Table + QStringLiteral("-MATERIALES"))
    , m_celsius(WithId(new QRadioButton(QStringLiteral("Celsius"), this), IdCelsius))
    , m_fahrenheit(WithId(new QRadioButton(QStringLiteral("Fahrenheit"), this), IdFahrenheit))
    , m_cbMaterial(WithId(new QComboBox(this), IdMaterial))
    , m_cbContactTime(WithId(new QComboBox(this), IdContactTime))
    , m_result(WithId(new QLabel(this), IdResult))
    , m_unitsLabel(WithId(new QLabel(QStringLiteral("Measured degrees Units:"), this), IdUnitsLabel))
    , m_editTemperature(WithId(new CustomUICtrls::CNumEditCtrl(this), IdTemperature))
{
    setWindowTitle(QStringLiteral("Calcultion of surface temperature"));
    auto* units = new QButtonGroup(this);
    units->addButton(m_celsius, 0);
    units->addButton(m_fahrenheit, 1);
    m_celsius->setChecked(true);
    m_result->setAlignment(Qt::AlignCenter);
    m_result->setWordWrap(true);
    auto* grid = new QGridLayout;
    grid->addWidget(m_unitsLabel, 0, 0);
    grid->addWidget(m_celsius, 0, 1);
    grid->addWidget(m_fahrenheit, 0, 2);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Surface temperature:"), this), 1366), 1, 0);
    grid->addWidget(m_editTemperature, 1, 1, 1, 2);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Material:"), this), 1367), 2, 0);
    grid->addWidget(m_cbMaterial, 2, 1, 1, 2);
    grid->addWidget(WithId(new QLabel(QStringLiteral("Contact time:"), this), 1368), 3, 0);
    grid->addWidget(m_cbContactTime, 3, 1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_result, 1);
    layout->addWidget(MakeOkCancelRow());
    disconnect(m_btnOK, nullptr, this, nullptr);
    connect(m_btnOK, &QPushButton::clicked, this, &CEN563Dlg::OnBnClickedOk);
    const auto recalculate = [this] {
        if (m_initialized)
            Calculate();
    };
    connect(m_cbMaterial, &QComboBox::currentIndexChanged, this, recalculate);
    connect(m_cbContactTime, &QComboBox::currentIndexChanged, this, recalculate);
    connect(m_editTemperature, &QLineEdit::textChanged, this, recalculate);
    connect(units, &QButtonGroup::idClicked, this, recalculate);
}

bool CEN563Dlg::OnInitDialog()
{
    m_initialized = true;
    setWindowTitle(Text(QStringLiteral("IDC_DLGCAPTIONEN563"), windowTitle()));
    m_unitsLabel->setText(Text(QStringLiteral("LABEL_MDUNITS"), m_unitsLabel->text()));
    InitBaseControls();
    if (const IAppInterface* app = IAppInterface::instance())
        m_result->setFont(app->GetFont());
    CQentarLanguageDb* db = LanguageDb();
    if (!db || !db->TableExists(m_strTimesTable) || !db->TableExists(m_strMaterialsTable)) {
        m_btnOK->setEnabled(false);
        return false;
    }
    m_editTemperature->AllowDecimal(false);
    m_editTemperature->SetRange(float(std::numeric_limits<int>::min()), float(std::numeric_limits<int>::max()));
    fillCombos();
    RestoreUserValues();
    Calculate();
    return true;
}

void CEN563Dlg::fillCombos()
{
    // Filled before the inputs count, so that filling computes nothing.
    const bool initialized = std::exchange(m_initialized, false);
    if (FillComboFromTable(m_cbContactTime, m_strTimesTable, QStringLiteral("Descripcion"), true) > 0)
        m_cbContactTime->setCurrentIndex(0);
    if (FillComboFromTable(m_cbMaterial, m_strMaterialsTable, QStringLiteral("Descripcion"), true) > 0)
        m_cbMaterial->setCurrentIndex(0);
    m_initialized = initialized;
}

void CEN563Dlg::showResult(const QString& text)
{
    m_strPreResult = text;
    m_result->setText(text);
}

bool CEN563Dlg::Calculate()
{
    m_nUnits = m_fahrenheit->isChecked() ? 1 : 0;
    const bool ok = [this] {
        if (m_editTemperature->IsValid() != 0) {
            showResult(Text(QStringLiteral("IDC_EN563BADTEMP"), QStringLiteral("Enter the surface temperature as a whole number.")));
            return false;
        }
        const int celsius = SurfaceTemperature::Celsius(m_editTemperature->GetValue(), m_nUnits == 1);
        if (m_cbMaterial->currentIndex() < 0 || m_cbContactTime->currentIndex() < 0) {
            showResult(QStringLiteral("You must indicate a material and a contact time."));
            return false;
        }
        CQentarLanguageDb* db = LanguageDb();
        bool found = false;
        SurfaceTemperature::Threshold threshold;
        if (db) {
            try {
                CppSQLite3Query row = db->GetRecordsFromTable(
                    Table, QStringLiteral("WHERE [Material]=? AND [TContacto]=? LIMIT 1"), {},
                    {m_cbMaterial->currentData().toInt(), m_cbContactTime->currentData().toInt()});
                if (!row.isNull() && !row.eof()) {
                    found = true;
                    threshold.maxTemp = row.getIntField(QStringLiteral("MaxTemp"));
                    threshold.minTemp = row.getIntField(QStringLiteral("MinTemp"));
                }
            } catch (const CppSQLite3Exception& e) {
                CQentarLanguageDb::DisplayExceptionError(QStringLiteral("CEN563Dlg::Calculate error: "), e);
            }
        }
        if (!found) {
            showResult(Text(QStringLiteral("IDC_TABVALERROR"),
                            QStringLiteral("Error: could not get a valid value inside the table.")));
            return false;
        }
        const QString material = m_cbMaterial->currentText();
        const QString time = m_cbContactTime->currentText();
        QString text;
        if (threshold.maxTemp != threshold.minTemp)
            text = SafeFormat(Text(QStringLiteral("IDC_EN563R2"),
                                   QStringLiteral("Measured temperature: %d Cº\r\nMaterial: %s\r\nContact Time: %s\r\nCº = "
                                                  "%d - %d")),
                              {celsius, material, time, threshold.minTemp, threshold.maxTemp});
        else
            text = SafeFormat(Text(QStringLiteral("IDC_EN563R1"),
                                   QStringLiteral("Measured temperature: %d Cº\r\nMaterial: %s\r\nContact Time: "
                                                  "%s\r\nBurn Threshold Cº = %d")),
                              {celsius, material, time, threshold.maxTemp});
        text += QStringLiteral("\r\n");
        m_bApplied = SurfaceTemperature::NeedsMeasures(celsius, threshold);
        if (m_bApplied)
            text += Text(QStringLiteral("IDC_EN563YESMC"),
                         QStringLiteral("Corrective measures are needed, the temperature exceeds or is within the "
                                        "burning threshold."));
        else
            text += Text(QStringLiteral("IDC_EN563NOMC"),
                         QStringLiteral("No corrective actions are required, the temperature is below the burn "
                                        "threshold."));
        showResult(text);
        return true;
    }();
    m_btnOK->setEnabled(ok);
    return ok;
}

void CEN563Dlg::OnBnClickedOk()
{
    if (Calculate())
        OnOK();
}

bool CEN563Dlg::SaveUserValues()
{
    if (m_SavedValues.GetItemCount() == 0)
        return false;
    m_SavedValues.UpdateValue(IdTemperature, QVariant::fromValue(m_editTemperature->GetValue()));
    m_SavedValues.UpdateValue(IdMaterial, QVariant(m_cbMaterial->currentIndex() < 0 ? 0 : m_cbMaterial->currentData().toInt()));
    m_SavedValues.UpdateValue(IdContactTime,
                              QVariant(m_cbContactTime->currentIndex() < 0 ? 0 : m_cbContactTime->currentData().toInt()));
    m_SavedValues.UpdateShortValue(IdCelsius, m_fahrenheit->isChecked() ? 1 : 0);
    return true;
}

bool CEN563Dlg::RestoreUserValues()
{
    if (!BindSavedValues())
        return false;
    const bool initialized = std::exchange(m_initialized, false);
    float temperature = 0.0f;
    m_SavedValues.SyncFloatValue(IdTemperature, &temperature, 0.0f, false);
    m_editTemperature->SetValue(temperature);
    m_nMaterialId = m_cbMaterial->currentData().toInt();
    m_SavedValues.SyncLongValue(IdMaterial, &m_nMaterialId, m_nMaterialId, true);
    m_nContactTimeId = m_cbContactTime->currentData().toInt();
    m_SavedValues.SyncLongValue(IdContactTime, &m_nContactTimeId, m_nContactTimeId, true);
    m_SavedValues.SyncShortValue(IdCelsius, &m_nUnits, m_nUnits, false);
    (m_nUnits == 1 ? m_fahrenheit : m_celsius)->setChecked(true);
    m_initialized = initialized;
    return m_SavedValues.GetItemCount() > 0;
}

} // namespace NormativeDialogs
