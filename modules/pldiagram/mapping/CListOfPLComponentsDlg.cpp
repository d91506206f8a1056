#include "modules/pldiagram/mapping/CListOfPLComponentsDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "modules/pldiagram/ExportListCtrlToXML.h"
#include "modules/pldiagram/MakeValidFileName.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/mapping/CBillOfMaterials.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QToolTip>
#include <QVBoxLayout>

using CustomUICtrls::CListCtrlEx;
using PLDiagram::CBillOfMaterials;

namespace {

using PLDiagram::PlUi;

struct ColumnKind
{
    const char* section; // null: the title is not translated
    const char* key;
    const char* title;
    int format;
    int width;
    int comparer;
};

constexpr ColumnKind Columns[CBillOfMaterials::ColumnCount] = {
    {"PL_UI", "COL_PLCONAME", "PL Component Name", CListCtrlEx::FormatLeft, 200, CListCtrlEx::ComparerStringNoCase},
    {"PL_UI", "COL_REFCOUNT", "Ref. Count", CListCtrlEx::FormatCenter, 40, CListCtrlEx::ComparerNumberString},
    {nullptr, nullptr, "Nop", CListCtrlEx::FormatCenter, 75, CListCtrlEx::ComparerNumberString},
    {nullptr, nullptr, "PL", CListCtrlEx::FormatCenter, 50, CListCtrlEx::ComparerString},
    {nullptr, nullptr, "Cat.", CListCtrlEx::FormatCenter, 50, CListCtrlEx::ComparerString},
    {"PL_UI", "COL_MITIME", "Mission Time", CListCtrlEx::FormatCenter, 75, CListCtrlEx::ComparerNumberString},
    {"RODEDEZAV_UI", "COL_MATRIX", "Matrix Code", CListCtrlEx::FormatCenter, 75, CListCtrlEx::ComparerNumberString},
    {"RODEDEZAV_UI", "LABEL_USERCODE", "User Code", CListCtrlEx::FormatLeft, 150, CListCtrlEx::ComparerStringNoCase},
    {"PL_UI", "COL_MATRIXENAME", "Matrix Element Name", CListCtrlEx::FormatLeft, 200, CListCtrlEx::ComparerStringNoCase},
    {"PL_UI", "COL_PLMANU", "PL Manufacturer", CListCtrlEx::FormatLeft, 200, CListCtrlEx::ComparerStringNoCase},
    {"PL_UI", "COL_MATRIXMANU", "Matrix Manufacturer", CListCtrlEx::FormatLeft, 200, CListCtrlEx::ComparerStringNoCase},
    {"PL_UI", "COL_PRODUCTREF", "PL Product Ref.", CListCtrlEx::FormatLeft, 200, CListCtrlEx::ComparerStringNoCase},
    {"PL_UI", "COL_PRODUCTREF2", "Matrix Product Ref.", CListCtrlEx::FormatLeft, 200, CListCtrlEx::ComparerStringNoCase},
};

QString columnTitle(const ColumnKind& column)
{
    const QString title = QString::fromLatin1(column.title);
    return column.section ? PLDiagram::Text(QString::fromLatin1(column.section), QString::fromLatin1(column.key), title)
                          : title;
}

CustomUICtrls::CMFCButtonEx* addExportButton(QDialog* dialog, QHBoxLayout* row, int id, const char* key,
                                             const char* text, int picture)
{
    auto* button = new CustomUICtrls::CMFCButtonEx(dialog);
    button->setObjectName(QString::number(id));
    button->setText(PLDiagram::Text(PlUi, QString::fromLatin1(key), QString::fromLatin1(text)));
    button->setIcon(PLDiagram::Icon(picture));
    row->addWidget(button);
    return button;
}

// The document's title with ".zub" made the extension, after "BOM_".
QString proposedName(const CMovrekDoc* document, const QString& extension)
{
    QString title = document ? document->GetTitle() : QString();
    return title.replace(QStringLiteral(".zub"), extension);
}

} // namespace

CListOfPLComponentsDlg::CListOfPLComponentsDlg(CMovrekDoc* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
{
    setObjectName(QString::number(IDD));
    auto* layout = new QVBoxLayout(this);
    m_list = new CustomUICtrls::CListCtrlExMultiLine(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_list, 1);
    auto* exports = new QHBoxLayout;
    connect(addExportButton(this, exports, IDC_EXPORTCSV, "LABEL_EXPORTCSV", "Export to CSV", ExportCSVPicture),
            &QPushButton::clicked, this, &CListOfPLComponentsDlg::OnExportCSV);
    connect(addExportButton(this, exports, IDC_EXPORTXML, "LABEL_EXPORTXML", "Export to XML", ExportXMLPicture),
            &QPushButton::clicked, this, &CListOfPLComponentsDlg::OnExportXML);
    exports->addStretch();
    layout->addLayout(exports);
    PLDiagram::ModuleDialogButtons buttons(this, layout);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CListOfPLComponentsDlg::~CListOfPLComponentsDlg() = default;

void CListOfPLComponentsDlg::OnInitDialog()
{
    setWindowTitle(PLDiagram::Text(PlUi, QStringLiteral("DLG_CAPBOM"), QStringLiteral("Bill Of Materials")));
    m_list->SetImageList(&m_images, CustomUICtrls::CListCtrlExMultiLine::ImagesSmall);
    SetupColumns();
    FillComponentList();
}

void CListOfPLComponentsDlg::SetupColumns()
{
    for (int column = 0; column < CBillOfMaterials::ColumnCount; ++column) {
        const ColumnKind& kind = Columns[column];
        m_list->InsertColumn(column, columnTitle(kind), kind.format, kind.width);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, kind.comparer);
    }
}

int CListOfPLComponentsDlg::FillComponentList()
{
    m_list->DeleteAllItems();
    if (!m_document)
        return 0;
    m_list->setUpdatesEnabled(false);
    const quint32 highlight = fromQColor(QToolTip::palette().color(QPalette::ToolTipBase));
    const quint32 highlightText = fromQColor(palette().color(QPalette::WindowText));
    for (const CBillOfMaterials::Row& row : CBillOfMaterials::Build(*m_document)) {
        const int index = m_list->InsertItem(m_list->GetItemCount(), QString(), PLDiagram::CComponentImageList::ElementTypeImage(row.elementType));
        for (int column = 0; column < CBillOfMaterials::ColumnCount; ++column)
            m_list->SetItemText(index, column, row.cells[size_t(column)]);
        if (row.highlighted)
            m_list->SetCellColors(index, CBillOfMaterials::ColumnName, highlight, highlightText);
    }
    m_list->SetColumnWidthAuto(-1);
    m_list->setUpdatesEnabled(true);
    return m_list->GetItemCount();
}

QString CListOfPLComponentsDlg::ProposedCSVName() const
{
    return QStringLiteral("BOM_") + proposedName(m_document, QStringLiteral(".csv"));
}

QString CListOfPLComponentsDlg::ProposedXMLName() const
{
    QString name = proposedName(m_document, QStringLiteral(".xml"));
    PLDiagram::MakeValidFileName(name);
    return QStringLiteral("BOM_") + name;
}

void CListOfPLComponentsDlg::OnExportCSV()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    const QString filter = PLDiagram::Text(QStringLiteral("MOVREK_UI"), QStringLiteral("FILE_FILTER_CSV"), QString());
    CMovrekAppServices* services = PLDiagram::Services();
    const QString reports = services ? services->GetReportsPath() : QString();
    const QString proposed = !reports.isEmpty() && QDir(reports).exists() ? QDir(reports).filePath(ProposedCSVName())
                                                                          : ProposedCSVName();
    const QString path = dialogs->AskSaveFileName(proposed, QStringLiteral("*.csv"), filter);
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int written = m_list->SaveToCSV(path);
    QApplication::restoreOverrideCursor();
    if (written > 0)
        PLDiagram::MessageBox(PLDiagram::Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_RPTEXPORTOK"),
                                              QStringLiteral("File exported successfully")),
                              MsgBox::MB_ICONINFORMATION);
    // The engineer would otherwise take the old or a missing file for the list.
    else if (written < 0)
        PLDiagram::MessageBox(PLDiagram::Text(QStringLiteral("MOVREK_UI"), QStringLiteral("MSG_ERR_FILESAVE"),
                                              QStringLiteral("Could not open file for writing, check you've writting permissions")),
                              MsgBox::MB_ICONERROR);
}

void CListOfPLComponentsDlg::OnExportXML()
{
    IDocumentDialogs* dialogs = m_document ? m_document->GetDialogs() : nullptr;
    if (!dialogs)
        return;
    QString filter;
    if (CMovrekAppServices* services = PLDiagram::Services())
        services->GetFileFilter(filter, QStringLiteral("FILE_FILTER_XML"));
    const QString path = dialogs->AskSaveFileName(ProposedXMLName(), QStringLiteral("*.xml"), filter);
    if (path.isEmpty())
        return;
    if (!PLDiagram::ExportListCtrlToXML(*m_list->model(), path))
        PLDiagram::MessageBox(
            PLDiagram::Text(PlUi, QStringLiteral("MSG_ERR_SAVEXML"), QStringLiteral("ERROR: Could not save XML file.")),
            MsgBox::MB_ICONERROR);
}
