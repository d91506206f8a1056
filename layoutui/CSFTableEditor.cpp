#include "layoutui/CSFTableEditor.h"

#include "controls/CMFCButtonEx.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layoutui/CDlgElementSelect.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/CSelectSafetyDlg.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"
#include "riskui/measures/CSFTableGrid.h"
#include "serialization/SafeFormat.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace LayoutMatrixSpace;
using LayoutMatrixUI::LinkDialogSupport::Text;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {

constexpr int AddBitmap = 424;
constexpr int DeleteAllBitmap = 299;
constexpr int DeleteSafetyFunctionColumn = 0;
constexpr int AddPairColumn = 1;

int ask(const QString& question, unsigned style)
{
    return RiskAssessmentUI::AppMessageBox(question, style);
}

} // namespace

CSFTableEditor::CSFTableEditor(const CLayoutElement* relay, const CSafeFunctionTable* table, QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_add(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADD_RELATION))
    , m_relay(relay)
    , m_relayAccessPoint(relay ? relay->GetAccessPointId() : -1)
    , m_grid(WithControlId(new RiskAssessmentUI::CSFTableGrid(this), IDC_GRID))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_deleteAll(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETE_ALL))
{
    if (table)
        m_table = *table;
    setWindowTitle(QStringLiteral("Triggered Safety Functions and invoved IOs"));
    m_add->setText(QStringLiteral("Add new relation"));
    m_deleteAll->setText(QStringLiteral("Delete All"));
    m_ok->setText(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_add);
    commands->addWidget(m_deleteAll);
    commands->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(m_grid, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel));
    resize(760, 480);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CSFTableEditor::reject);
    connect(m_add, &QPushButton::clicked, this, &CSFTableEditor::OnAddRelation);
    connect(m_deleteAll, &QPushButton::clicked, this, &CSFTableEditor::OnDeleteAll);
}

CSFTableEditor::~CSFTableEditor() = default;

int CSFTableEditor::DoModal()
{
    OnInitDialog();
    return exec();
}

void CSFTableEditor::OnInitDialog()
{
    RiskAssessmentUI::TranslateControl(m_add, QStringLiteral("RODEDEZAV_UI"), QStringLiteral("BT_ADDNEWREL"));
    RiskAssessmentUI::TranslateControl(m_deleteAll, QStringLiteral("MOVREK_UI"), QStringLiteral("IDC_DELALL"));
    RiskAssessmentUI::TranslateControl(m_ok, QStringLiteral("MOVREK_UI"), QStringLiteral("OK_BUTTON"));
    RiskAssessmentUI::TranslateControl(m_cancel, QStringLiteral("MOVREK_UI"), QStringLiteral("CANCEL_BUTTON"));
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_add->SetImage(AddBitmap);
    m_deleteAll->SetImage(DeleteAllBitmap);
    m_add->setEnabled(MayEdit());
    m_grid->SetIconClickMnuHandler([this](int hit, unsigned row, unsigned column, CustomUICtrls::base_cell_table* cell) {
        return OnIconClickHandler(hit, row, column, cell);
    });
    PopulateGrid();
}

void CSFTableEditor::PopulateGrid()
{
    if (CMovrekDoc* active = document())
        m_grid->Populate(m_table, &active->GetPLGfxData(), m_table.GetCount() > 0 && MayEdit(),
                         CMovrekDoc::LayoutGetLabelDisplayOpt());
    UpdateDeleteAll();
}

void CSFTableEditor::UpdateDeleteAll()
{
    m_deleteAll->setEnabled(m_table.GetCount() > 0 && MayEdit());
}

CMovrekDoc* CSFTableEditor::document() const
{
    if (m_document)
        return m_document;
    CLayoutViewBasic* view = LinkDialogSupport::ActiveLayoutView(nullptr);
    return view ? view->GetDocument() : nullptr;
}

bool CSFTableEditor::MayEdit() const
{
    const CMovrekDoc* active = document();
    return active && active->IsEditAllowed();
}

long CSFTableEditor::AskForElement(ElementKind kind)
{
    CMovrekDoc* active = document();
    if (!m_relay || !active)
        return -1;
    const CLayoutObjectList* links = &active->GetLayoutLinkLst();
    CLayoutObjectList candidates;
    if (kind == AskInput) {
        m_relay->GetTerminalElementsOfClass(links, CLayoutInputElement::staticClass(), 2, candidates, 0, 0);
    } else {
        m_relay->GetTerminalElementsOfClass(links, CLayoutOutputElement::staticClass(), 1, candidates, 0, 0);
        CLayoutObjectList relays;
        m_relay->GetTerminalElementsOfClass(links, CLayoutAuxRelay::staticClass(), 1, relays, 0, 0);
        for (CLayoutObject* relay : relays)
            if (static_cast<const CLayoutAuxRelay*>(relay)->WorksAsOutput(links))
                candidates.push_back(relay);
    }
    if (candidates.empty())
        return -1;
    CDlgElementSelect dialog(this, QStringLiteral("MOVREK_UI"),
                             kind == AskInput ? QStringLiteral("CAPTION_PICKTINPUT") : QStringLiteral("CAPTION_PICKTOUT"));
    dialog.SetDocument(active);
    dialog.SetLabelDisplayOpt(CMovrekDoc::LayoutGetLabelDisplayOpt());
    dialog.SetSelectionList(&candidates);
    dialog.AllowOneCheckOnly(1);
    if (dialog.DoModal() != MsgBox::IDOK || dialog.GetSelectedElements().size() != 1)
        return -1;
    return dialog.GetSelectedElements().front()->GetId();
}

CSFTableEditor::IOPair CSFTableEditor::AddRelation(long sfId)
{
    const long input = AskForElement(AskInput);
    if (input < 1)
        return {input, -1};
    const long output = AskForElement(AskOutput);
    if (output < 1)
        return {input, output};
    if (!m_table.Add(sfId, input, output)) {
        ask(Text("RODEDEZAV_UI", "MSG_IORELEXISTS",
                 "The specified IO relation is already defined for the selected safety function!"),
            MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
        return {0, 0};
    }
    return {input, output};
}

void CSFTableEditor::OnAddRelation()
{
    CMovrekDoc* active = document();
    if (!active || !MayEdit())
        return;
    CSelectSafetyDlg choose(active, m_relayAccessPoint, this);
    if (choose.DoModal() != QDialog::Accepted)
        return;
    const long sfId = CSelectSafetyDlg::GetSFId();
    // "None" names no safety function a relation could belong to.
    if (sfId < 1)
        return;
    const IOPair added = AddRelation(sfId);
    if (added.first >= 1 && added.second >= 1) {
        if (choose.IsNewSF() && std::find(m_createdSFs.begin(), m_createdSFs.end(), sfId) == m_createdSFs.end())
            m_createdSFs.push_back(sfId);
        PopulateGrid();
    } else if (choose.IsNewSF() && !m_table.Exists(sfId)) {
        // A safety function made for a relation that never came would be left without one.
        m_createdSFs.push_back(sfId);
        RemoveCreatedSafetyFunction(sfId);
    }
}

long CSFTableEditor::OnIconClickHandler(int, unsigned row, unsigned column, CustomUICtrls::base_cell_table*)
{
    const CustomUICtrls::base_cell_table* header = m_grid->GetCell(0, column);
    const long sfId = m_grid->GetSafetyFunctionIdByRow(row);
    if (!header || sfId < 1 || !MayEdit())
        return 0;
    switch (int(header->GetItemData())) {
    case DeleteSafetyFunctionColumn: {
        const QString question = Text("RODEDEZAV_UI", "MSG_ASKDELSFALLREL",
                                      "Are you sure you want to delete the safety function and all of its reations?");
        if (ask(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES || m_table.Delete(sfId) == 0)
            return 0;
        RemoveCreatedSafetyFunction(sfId);
        UpdateDeleteAll();
        m_grid->DeleteRow(row, true);
        return 1;
    }
    case AddPairColumn: {
        const IOPair added = AddRelation(sfId);
        if (added.first >= 1 && added.second >= 1) {
            m_grid->FillIOColumn(row, sfId, m_table.GetIOs(sfId));
            m_grid->RedrawCell(long(row), long(column));
        }
        return 1;
    }
    default:
        return 0;
    }
}

long CSFTableEditor::OnTableNotify(CustomUICtrls::NMTABLECELL& record)
{
    if (record.hdr.code != CustomUICtrls::TableNotify::SubCellClick || record.row < 0 || !record.cell)
        return 0;
    return OnPairClick(unsigned(record.row), unsigned(record.cell->GetItemData()));
}

long CSFTableEditor::OnPairClick(unsigned row, unsigned index)
{
    const long sfId = m_grid->GetSafetyFunctionIdByRow(row);
    const CSafeFunctionTable::IOPairs pairs = m_table.GetIOs(sfId);
    if (index >= pairs.size() || !MayEdit())
        return 1;
    const IOPair pair = pairs[index];
    const QString question =
        SafeFormat(Text("RODEDEZAV_UI", "MSG_ASKDELIOREL", "Are you sure you want to delete the IO relation between "
                                                           "elements %d and %d?"),
                   {qlonglong(pair.first), qlonglong(pair.second)});
    if (ask(question, MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES
        || !m_table.Delete(sfId, pair, true))
        return 1;
    if (m_table.Exists(sfId)) {
        const unsigned column = m_grid->GetColumnIndexById(RiskAssessmentUI::CSFTableGrid::colIOs);
        m_grid->FillIOColumn(row, sfId, m_table.GetIOs(sfId));
        m_grid->RedrawCell(long(row), long(column));
    } else {
        RemoveCreatedSafetyFunction(sfId);
        PopulateGrid();
    }
    return 0;
}

void CSFTableEditor::OnDeleteAll()
{
    if (!MayEdit()
        || ask(Text("RODEDEZAV_UI", "MSG_ASKDELALLREL", "Are you sure you want to delete all relations"),
               MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION)
               != MsgBox::IDYES)
        return;
    RemoveCreatedSafetyFunctions();
    m_table.RemoveAll();
    PopulateGrid();
}

void CSFTableEditor::reject()
{
    if (m_grid->GetNonFixedRowCount() > 0
        && ask(Text("MOVREK_UI", "MSG_ASKCLOSEWITHOUTSAVING", "Changes will be lost if you close the dialog. Continue?"),
               MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION)
               != MsgBox::IDYES)
        return;
    RemoveCreatedSafetyFunctions();
    CDialogExPos::reject();
}

void CSFTableEditor::RemoveCreatedSafetyFunctions()
{
    CMovrekDoc* active = document();
    int deleted = 0;
    for (long sfId : m_createdSFs)
        deleted += active && active->DeleteSafetyFunction(sfId, nullptr) ? 1 : 0;
    m_createdSFs.clear();
    if (deleted > 0)
        if (IDocumentFrame* frame = active->GetFrame())
            frame->RefreshPLDiagramView(1);
    UpdateDeleteAll();
}

void CSFTableEditor::RemoveCreatedSafetyFunction(long sfId)
{
    const auto found = std::find(m_createdSFs.begin(), m_createdSFs.end(), sfId);
    if (found == m_createdSFs.end())
        return;
    m_createdSFs.erase(found);
    CMovrekDoc* active = document();
    if (active && active->DeleteSafetyFunction(sfId, nullptr))
        if (IDocumentFrame* frame = active->GetFrame())
            frame->RefreshPLDiagramView(1);
}

} // namespace LayoutMatrixUI
