#include "modules/pldiagram/dialogs/CCalculateSFArchitecturesDlg.h"

#include "controls/CComboBoxImg.h"
#include "controls/CMFCButtonEx.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutSafetyRelay.h"
#include "layoutui/CDlgElementSelect.h"
#include "modules/pldiagram/ModuleDialogButtons.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/dialogs/SFArchitectureWalker.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"
#include "serialization/SafeFormat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace PerformanceLevelCalculation {

namespace {

using LayoutMatrixSpace::CLayoutElement;

using PLDiagram::PlUi;

QString plText(const char* key, const char* defaultText)
{
    return PLDiagram::Text(PlUi, QString::fromLatin1(key), QString::fromUtf8(defaultText));
}

// The chooser prepared before it runs, so that the program's services can run it like any
// dialog.
class ArchitectureElementChooser : public LayoutMatrixUI::CDlgElementSelect
{
public:
    using CDlgElementSelect::CDlgElementSelect;
    void Prepare() { OnInitDialog(); }
};

CPLGfxGrid::RelationMap* columnMap(CPLGfxGrid::sfArchitectureItem& record, int kind)
{
    switch (kind) {
    case CCalculateSFArchitecturesDlg::InputsColumn: return &record.inputs;
    case CCalculateSFArchitecturesDlg::LogicColumn: return &record.logic;
    case CCalculateSFArchitecturesDlg::OutputsColumn: return &record.outputs;
    default: return nullptr;
    }
}

} // namespace

CCalculateSFArchitecturesDlg::CCalculateSFArchitecturesDlg(CMovrekDoc* document, const std::set<long>& filter,
                                                           QWidget* parent)
    : QDialog(parent), m_document(document), m_filter(filter)
{
    setWindowTitle(QStringLiteral("Auto determination of PL architecture for Safety functions"));
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    m_accessPointCaption = new QLabel(QStringLiteral("Show by Access Point:"), this);
    m_accessPointCaption->setObjectName(QString::number(IDC_APCAPTION));
    m_accessPoints = new CustomUICtrls::CComboBoxImg(this);
    m_accessPoints->setObjectName(QString::number(IDC_ACCESSPOINTS));
    m_safetyFunctionCaption = new QLabel(QStringLiteral("Show by Safety Function:"), this);
    m_safetyFunctionCaption->setObjectName(QString::number(IDC_SFCAPTION));
    m_safetyFunctions = new CustomUICtrls::CComboBoxImg(this);
    m_safetyFunctions->setObjectName(QString::number(IDC_SAFETYFUNCTIONS));
    for (QWidget* control : {static_cast<QWidget*>(m_accessPointCaption), static_cast<QWidget*>(m_accessPoints),
                             static_cast<QWidget*>(m_safetyFunctionCaption), static_cast<QWidget*>(m_safetyFunctions)})
        lists->addWidget(control);
    layout->addLayout(lists);
    m_grid = new CPLGfxGrid(this);
    m_grid->setObjectName(QString::number(IDC_GRID));
    m_grid->setMinimumSize(640, 360);
    layout->addWidget(m_grid, 1);
    PLDiagram::ModuleDialogButtons buttons(this, layout);
    m_ok = buttons.ok();
    m_cancel = buttons.cancel();
    m_recalculate = new CustomUICtrls::CMFCButtonEx(this);
    m_recalculate->setObjectName(QString::number(IDC_RECALCULATE));
    m_recalculate->setText(QStringLiteral("Recalculate"));
    m_recalculate->setIcon(PLDiagram::Icon(RecalculatePicture));
    layout->addWidget(m_recalculate, 0, Qt::AlignLeft);
    connect(m_recalculate, &QPushButton::clicked, this, &CCalculateSFArchitecturesDlg::OnRecalculate);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
    ComputeArchitectures();
}

CCalculateSFArchitecturesDlg::~CCalculateSFArchitecturesDlg() = default;

void CCalculateSFArchitecturesDlg::ComputeArchitectures()
{
    m_result.clear();
    if (m_document)
        m_result = PLDiagram::SFArchitectureWalker(*m_document, m_filter, m_withRelayTables).Compute();
}

bool CCalculateSFArchitecturesDlg::IsComplete(const CPLGfxGrid::sfArchitectureItem& record)
{
    return !record.inputs.empty() && !record.logic.empty() && !record.outputs.empty();
}

int CCalculateSFArchitecturesDlg::ValidateArchitectures(QString& message, bool& found) const
{
    found = false;
    if (m_result.empty()) {
        message = plText("MSG_ERRNOARQTOPROC", "There are no architectures to process.");
        return 0;
    }
    for (const auto& [id, record] : m_result) {
        QString format;
        if (record.inputs.empty())
            format = plText("MSG_ERRIARQUNDEF", "Input architecture not defined for Safety Function:\n%02d - %s");
        else if (record.logic.empty())
            format = plText("MSG_ERRLARQUNDEF", "Logic architecture not defined for Safety Function:\n%02d - %s");
        else if (record.outputs.empty())
            format = plText("MSG_ERROARQUNDEF", "Output architecture not defined for Safety Function:\n%02d - %s");
        else
            continue;
        message = SafeFormat(format, {qlonglong(id), record.pSafetyFunction ? record.pSafetyFunction->GetName()
                                                                              : QString()});
        found = true;
        return 0;
    }
    return 1;
}

void CCalculateSFArchitecturesDlg::accept()
{
    bool withoutPLData = false;
    for (const auto& entry : m_result)
        for (const CPLGfxGrid::RelationMap* map : {&entry.second.inputs, &entry.second.logic, &entry.second.outputs})
            for (const auto& relation : *map)
                withoutPLData = withoutPLData || (relation.second.pElement && !relation.second.pElement->HasSBRefs());
    if (withoutPLData
        && PLDiagram::MessageBox(plText("MSG_SFARQELMISSPL",
                                        "There are elements without PL data assigned to them, you must first add PL "
                                        "data to them before you can use this tool.\nDo you want to to continue "
                                        "anyway?\nNote: Elements without PL data will be ignored."),
                                 MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION)
               != MsgBox::IDYES)
        return;
    QString message;
    bool found = false;
    if (ValidateArchitectures(message, found)) {
        QDialog::accept();
        return;
    }
    if (!found) {
        PLDiagram::MessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    if (PLDiagram::MessageBox(message, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES)
        return;
    // A record that lacks only its logic is still worth attaching.
    std::erase_if(m_result, [](const auto& entry) { return entry.second.inputs.empty() || entry.second.outputs.empty(); });
    QDialog::accept();
}

// ---- opening

void CCalculateSFArchitecturesDlg::TranslateControls()
{
    const QString movrek = QStringLiteral("MOVREK_UI");
    const QString pane = QStringLiteral("RODEDEZAV_UI");
    const struct
    {
        QAbstractButton* button;
        QString section;
        const char* key;
    } buttons[] = {{m_ok, movrek, "OK_BUTTON"}, {m_cancel, movrek, "CANCEL_BUTTON"}, {m_recalculate, pane, "BUTTON_RECALC"}};
    for (const auto& entry : buttons) {
        QString text = entry.button->text();
        PLDiagram::LookupText(entry.section, QString::fromLatin1(entry.key), text);
        entry.button->setText(text);
    }
    for (auto [label, key] : {std::pair{m_accessPointCaption, "LABEL_SWBYAP"}, std::pair{m_safetyFunctionCaption, "LABEL_SWBYSF"}}) {
        QString text = label->text();
        PLDiagram::LookupText(pane, QString::fromLatin1(key), text);
        label->setText(text);
    }
    m_viewAllText = PLDiagram::Text(movrek, QStringLiteral("IDC_FILTERVIEWALL"), QStringLiteral("<View All>"));
}

void CCalculateSFArchitecturesDlg::OnInitDialog()
{
    TranslateControls();
    if (m_document) {
        m_accessPoints->ResetContent();
        m_document->FillCbWithAccessPoints(96, m_accessPointImages, *m_accessPoints, 0, 0, 0);
        m_accessPoints->InsertItem(0, m_viewAllText, -1);
        m_accessPoints->SetItemData(0, -1);
    }
    const bool withEntries = m_accessPoints->GetCount() > 0;
    m_accessPoints->setEnabled(withEntries);
    if (withEntries) {
        m_accessPoints->SetCurSel(0);
        if (FillSafetyFunctionList() > 0)
            m_safetyFunctions->SetCurSel(0);
    }
    m_grid->SetIconClickMnuHandler([this](int hit, unsigned row, unsigned column, CustomUICtrls::base_cell_table* cell) {
        return OnIconClick(hit, row, column, cell);
    });
    PopulateGrid();
    connect(m_accessPoints, &QComboBox::currentIndexChanged, this, &CCalculateSFArchitecturesDlg::PopulateGrid);
    connect(m_safetyFunctions, &QComboBox::currentIndexChanged, this, &CCalculateSFArchitecturesDlg::PopulateGrid);
}

long CCalculateSFArchitecturesDlg::SelectedData(const CustomUICtrls::CComboBoxImg* list)
{
    const int selected = list->GetCurSel();
    return selected < 0 ? -1 : long(list->GetItemData(selected));
}

int CCalculateSFArchitecturesDlg::FillSafetyFunctionList()
{
    m_safetyFunctions->ResetContent();
    if (!m_document)
        return 0;
    const long accessPoint = SelectedData(m_accessPoints);
    CPLDiagramData& model = m_document->GetPLGfxData();
    std::set<long> ids = accessPoint == -1 ? m_filter : model.GetSafetyFunctionsbyAPId(accessPoint);
    std::erase_if(ids, [this](long id) { return !m_result.contains(id); });
    const int pictures = m_document->BuildImageListForSafetyFunctionSet(96, 1, m_safetyFunctionImages, 0x00FF00, ids);
    const bool withImages = pictures == int(ids.size()) && !ids.empty();
    m_safetyFunctions->SetImageList(withImages ? &m_safetyFunctionImages : nullptr);
    int image = 0;
    for (long id : ids) {
        const CPLGfxGrid::sfArchitectureItem& record = m_result.at(id);
        const QString name = record.pSafetyFunction ? record.pSafetyFunction->GetName() : QString();
        const QString type = record.pSafetyFunction ? record.pSafetyFunction->GetType() : QString();
        const int index = m_safetyFunctions->InsertItem(-1, SafeFormat(QStringLiteral("%02d - %s"), {qlonglong(id), name}),
                                                        withImages ? image++ : -1, type);
        m_safetyFunctions->SetItemData(index, id);
        if (withImages && !IsComplete(record))
            m_safetyFunctions->SetForegroundColor(index, IncompleteRed);
    }
    m_safetyFunctions->InsertItem(0, m_viewAllText, -1);
    m_safetyFunctions->SetItemData(0, -1);
    m_safetyFunctions->AdjustDropWidthToData();
    return m_safetyFunctions->GetCount();
}

void CCalculateSFArchitecturesDlg::PopulateGrid()
{
    if (!m_document)
        return;
    m_grid->Populate(SelectedData(m_accessPoints), SelectedData(m_safetyFunctions), m_result,
                     &m_document->GetPLGfxData(), 1, CMovrekDoc::LayoutGetLabelDisplayOpt());
}

// ---- editing

long CCalculateSFArchitecturesDlg::OnIconClick(int hit, unsigned row, unsigned column,
                                               CustomUICtrls::base_cell_table* cell)
{
    const CustomUICtrls::base_cell_table* header = m_grid->GetCell(0, column);
    if (!(hit & 1) || !m_grid->IsEditable() || !header || !cell)
        return 0;
    const long id = m_grid->GetSafetyFunctionIdByRow(row);
    const auto found = m_result.find(id);
    const int kind = int(header->GetItemData());
    CPLGfxGrid::RelationMap* map = found == m_result.end() ? nullptr : columnMap(found->second, kind);
    if (!map || !m_document || !m_document->GetPLGfxData().GetSafetyFunctionById(id))
        return 0;
    int changed = 0;
    if (cell == m_grid->GetCell(row, column)) {
        changed = AddElements(ColumnKind(kind), *map);
    } else if (cell->GetItemData() == CPLGfxGrid::ElementSubCell) {
        const auto* relation = static_cast<const CPLGfxGrid::sfRelationitem*>(cell->GetItemDataPtr());
        if (relation && relation->pElement)
            changed = RemoveElement(id, *map, relation->pElement->GetId());
    }
    if (!changed)
        return 0;
    const int filled = kind == InputsColumn  ? m_grid->FillInputColumn(row, id, *map)
                       : kind == LogicColumn ? m_grid->FillLogicColumn(row, id, *map)
                                             : m_grid->FillOutputColumn(row, id, *map);
    if (filled) {
        UpdateEntryColour(id);
        m_safetyFunctions->update();
        m_grid->AutoSizeRowHeight(row);
        m_grid->RedrawCell(long(row), long(column));
    }
    return 1;
}

int CCalculateSFArchitecturesDlg::AddElements(ColumnKind column, CPLGfxGrid::RelationMap& map)
{
    if (!m_document)
        return 0;
    ArchitectureElementChooser chooser(m_grid);
    chooser.SetDocument(m_document);
    chooser.SetLabelDisplayOpt(CMovrekDoc::LayoutGetLabelDisplayOpt());
    switch (column) {
    case InputsColumn:
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutInputElement::staticClass());
        break;
    case LogicColumn:
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutSafetyRelay::staticClass());
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutPLC::staticClass());
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutIOModule::staticClass());
        break;
    case OutputsColumn:
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutOutputElement::staticClass());
        chooser.SetFilterClass(LayoutMatrixSpace::CLayoutAuxRelay::staticClass());
        break;
    }
    std::set<long> present;
    for (const auto& entry : map)
        present.insert(entry.first);
    chooser.SetFilterOfIds(&present);
    chooser.AllowOneCheckOnly(0);
    chooser.AllowOnlyElementsWithSBRefs(1);
    chooser.Prepare();
    if (PLDiagram::RunModal(chooser) != QDialog::Accepted)
        return 0;
    const std::vector<CLayoutElement*>& chosen = chooser.GetSelectedElements();
    for (CLayoutElement* element : chosen)
        map.try_emplace(element->GetId(), CPLGfxGrid::sfRelationitem{nullptr, element});
    return int(chosen.size());
}

int CCalculateSFArchitecturesDlg::RemoveElement(long safetyFunctionId, CPLGfxGrid::RelationMap& map, long elementId)
{
    const FuncDataPLGfx* function =
        m_document ? m_document->GetPLGfxData().GetSafetyFunctionById(safetyFunctionId) : nullptr;
    if (!function || !map.contains(elementId))
        return 0;
    const QString question = SafeFormat(plText("MSG_DELLAYOUTELFROMSF",
                                                "Remove matrix element %d and all its subsystems from Safety Function "
                                                ": %02d - %s?"),
                                        {qlonglong(elementId), qlonglong(safetyFunctionId), function->GetName()});
    if (PLDiagram::MessageBox(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return 0;
    map.erase(elementId);
    return 1;
}

void CCalculateSFArchitecturesDlg::UpdateEntryColour(long safetyFunctionId)
{
    const auto found = m_result.find(safetyFunctionId);
    if (found == m_result.end())
        return;
    for (int index = 0; index < m_safetyFunctions->GetCount(); ++index)
        if (long(m_safetyFunctions->GetItemData(index)) == safetyFunctionId)
            m_safetyFunctions->SetForegroundColor(index, IsComplete(found->second)
                                                             ? fromQColor(m_safetyFunctions->palette().color(QPalette::Text))
                                                             : IncompleteRed);
}

void CCalculateSFArchitecturesDlg::OnRecalculate()
{
    if (PLDiagram::MessageBox(plText("MSG_RESETSFARQ", "This will reset each architecture of every Safety Function to "
                                                       "its initial state. Continue?"),
                              MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
        != MsgBox::IDYES)
        return;
    ComputeArchitectures();
    PopulateGrid();
}

void CCalculateSFArchitecturesDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_grid && m_grid->GetColCount() > 0)
        m_grid->AutoFitColumnsToClientWidth(1);
}

} // namespace PerformanceLevelCalculation
