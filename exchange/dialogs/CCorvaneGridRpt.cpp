#include "exchange/dialogs/CCorvaneGridRpt.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/CFileException.h"
#include "platform/CsvField.h"
#include "platform/MessageBoxStyles.h"
#include "platform/WholeFileWriter.h"
#include "riskdata/CRiskZone.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using CustomUICtrls::base_cell_table;
using PerformanceLevelCalculation::CommonSFData;
using RiskAssessmentUI::WithControlId;

namespace {

const QString GridRptRodeUi = QStringLiteral("RODEDEZAV_UI");
constexpr unsigned GridRptColumnWidth = 120;
constexpr unsigned GridRptRowHeight = 22;
constexpr quint32 GridRptCellFormat = CustomUICtrls::DT_LEFT | CustomUICtrls::DT_WORDBREAK | CustomUICtrls::DT_NOPREFIX;

} // namespace

CCorvaneGridRpt::CCorvaneGridRpt(QWidget* parent)
    : QDialog(parent)
    , m_grid(WithControlId(new CustomUICtrls::CTableCtrl(this), IDC_GRID))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_save(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_SAVE))
{
    setWindowTitle(QStringLiteral("Corvane Export Report "));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_save->setText(QStringLiteral("Save"));
    m_save->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(720, 480);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_save, &QPushButton::clicked, this, &CCorvaneGridRpt::OnBnClickedSave);
}

CCorvaneGridRpt::~CCorvaneGridRpt() = default;

int CCorvaneGridRpt::DoModal()
{
    OnInitDialog();
    exec();
    return MsgBox::IDOK;
}

void CCorvaneGridRpt::OnInitDialog()
{
    m_save->SetImage(SaveBitmap);
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    setupGrid();
    Fill();
}

void CCorvaneGridRpt::setupGrid()
{
    m_grid->DeleteAllRows(false);
    m_grid->SetTableSizes(GridRptColumnWidth, GridRptRowHeight, 0, ColumnCount, false, true, 0);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const struct
    {
        const QString& section;
        const char* key;
        const char* english;
    } headers[] = {{MovrekUi, "IDC_STATICZONE", "Zone"},
                   {MovrekUi, "IDC_DLGSFEDIT", "Safety Function"},
                   {GridRptRodeUi, "PANE_INPUTE", "Inputs"},
                   {GridRptRodeUi, "PANE_LOGIC", "Logic"},
                   {GridRptRodeUi, "PANE_OUTPUTE", "Outputs"}};
    for (unsigned col = 0; col < unsigned(ColumnCount); ++col)
        if (base_cell_table* header = m_grid->GetCell(0, col))
            header->SetText(IAppInterface::TextOf(headers[col].section, QLatin1String(headers[col].key),
                                                  QLatin1String(headers[col].english)));
}

QString CCorvaneGridRpt::ComponentNames(const CommonSFData::ComponentList& components)
{
    IAppInterface* app = IAppInterface::instance();
    QString names;
    for (const RisksAssessmentSpace::XMLComponent& component : components) {
        QString name;
        if (app && app->GetLayoutElementNameByType(component.id, name))
            names += name + QLatin1Char('\n');
    }
    return names;
}

void CCorvaneGridRpt::Fill()
{
    m_grid->DeleteNonFixedRows();
    if (!m_document)
        return;
    for (const auto& point : m_document->GetAccessPointsArray()) {
        if (!point)
            continue;
        // Only the standard model keeps its safety functions in the access points.
        for (const auto& function : point->GetSFList()) {
            const quint32 row = m_grid->InsertItemRow(point->GetDescription(), false, GridRptRowHeight);
            const QString cells[] = {function->GetName(), ComponentNames(*function->GetCorvaneInputDevices()),
                                     ComponentNames(*function->GetCorvaneLogicDevices()),
                                     ComponentNames(*function->GetCorvaneOutputDevices())};
            for (unsigned col = FunctionColumn; col < unsigned(ColumnCount); ++col) {
                auto* cell = new base_cell_table;
                cell->SetText(cells[col - FunctionColumn]);
                cell->SetTextFormat(GridRptCellFormat);
                m_grid->SetCell(row, col, cell, GridRptRowHeight, false);
            }
        }
    }
    m_grid->AutoSizeAllColsWidth(false);
    m_grid->AutoSizeAllRowsHeight(true, GridRptRowHeight, false);
}

QString CCorvaneGridRpt::CsvText() const
{
    QString text;
    for (int row = 0; row < m_grid->GetRowCount(); ++row) {
        QStringList fields;
        for (int col = 0; col < m_grid->GetColCount(); ++col) {
            const base_cell_table* cell = m_grid->GetCell(unsigned(row), unsigned(col));
            fields << CsvField::QuotedWhereNeeded(cell ? cell->GetText() : QString());
        }
        text += fields.join(QLatin1Char(';')) + QLatin1String("\r\n");
    }
    return text;
}

void CCorvaneGridRpt::OnBnClickedSave()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    const QString filter =
        RiskAssessmentUI::AppFileFilter(QStringLiteral("FILE_FILTER_CSV"), QStringLiteral("CSV Files (*.csv)|*.csv||"));
    const QString path = dialogs->AskSaveFileName(QString(), QStringLiteral("*.csv"), filter);
    if (path.isEmpty())
        return;
    try {
        // A byte order mark lets spreadsheet programs read the names as UTF-8.
        WholeFileWriter::Save(path, QByteArray("\xEF\xBB\xBF") + CsvText().toUtf8());
    } catch (const CFileException& error) {
        RiskAssessmentUI::AppMessageBox(
            SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("MSG_CorvaneRPTNOTSAVED"),
                                             QStringLiteral("ERROR: The report could not be saved.\n%s")),
                       {error.message()}),
            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    }
}
