#include "modules/pldiagram/dialogs/CPLAndSFEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentFrame.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElement.h"
#include "modules/pldiagram/CTreeCtrlPL.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "modules/pldiagram/layout/CPLDiagramLayout.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

using LayoutMatrixSpace::CIdRefList;
using LayoutMatrixSpace::CLayoutElement;
using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::FuncDataPLGfx;
using RiskAssessmentUI::WithControlId;

namespace {
const QString ManagerRodeSection = QStringLiteral("RODEDEZAV_UI");
const QString ManagerPLSection = QStringLiteral("PL_UI");
const QString ManagerMovrekSection = QStringLiteral("MOVREK_UI");
constexpr int ManagerFunctionPictureSize = 64;

QString managerPLText(const char* key, const char* english)
{
    return PLDiagram::Text(ManagerPLSection, QString::fromLatin1(key), QString::fromUtf8(english));
}

// The element's subsystem ids; null without an element.
const CIdRefList* managerSubsystemRefs(const CLayoutElement* element)
{
    return element ? element->GetSBRefs() : nullptr;
}

QPushButton* managerPictureButton(QWidget* parent, int id, int picture)
{
    auto* button = WithControlId(new QPushButton(parent), id);
    button->setIcon(PLDiagram::Icon(picture));
    return button;
}
} // namespace

CPLAndSFEditDlg::CPLAndSFEditDlg(QWidget* parent)
    : QDialog(parent)
    , m_subsystemGroup(WithControlId(new QGroupBox(this), IDC_SUBSYSTEM_GROUP))
    , m_subsystemLabel(WithControlId(new QLabel(this), IDC_SUBSYSTEM_LABEL))
    , m_table(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_SUBSYSTEM_TABLE))
    , m_attachPLData(managerPictureButton(this, IDC_ATTACH_PL_DATA, 3035))
    , m_detachSubsystem(managerPictureButton(this, IDC_DETACH_SUBSYSTEM, 3036))
    , m_saveSubsystemTemplate(managerPictureButton(this, IDC_SAVE_SUBSYSTEM_TEMPLATE, 323))
    , m_functionGroup(WithControlId(new QGroupBox(this), IDC_FUNCTION_GROUP))
    , m_functionLabel(WithControlId(new QLabel(this), IDC_FUNCTION_LABEL))
    , m_functions(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_FUNCTION_LIST))
    , m_attachToSF(managerPictureButton(this, IDC_ATTACH_TO_SF, 3038))
    , m_detachFunction(managerPictureButton(this, IDC_DETACH_FUNCTION, 3036))
    , m_saveFunctionTemplate(managerPictureButton(this, IDC_SAVE_FUNCTION_TEMPLATE, 323))
    , m_okButton(managerPictureButton(this, IDC_OK, RiskAssessmentUI::OkButtonBitmap))
    , m_cancelButton(managerPictureButton(this, IDC_CANCEL, RiskAssessmentUI::CancelButtonBitmap))
{
    setObjectName(QString::number(IDD));
    resize(560, 520);
    m_okButton->setText(QStringLiteral("OK"));
    m_okButton->setDefault(true);
    m_cancelButton->setText(QStringLiteral("Cancel"));
    m_cancelButton->hide();
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* subsystems = new QGridLayout(m_subsystemGroup);
    subsystems->addWidget(m_subsystemLabel, 0, 0, 1, 4);
    subsystems->addWidget(m_table, 1, 0, 1, 4);
    subsystems->addWidget(m_attachPLData, 2, 0);
    subsystems->addWidget(m_detachSubsystem, 2, 1);
    subsystems->addWidget(m_saveSubsystemTemplate, 2, 2);
    subsystems->setColumnStretch(3, 1);
    auto* functions = new QGridLayout(m_functionGroup);
    functions->addWidget(m_functionLabel, 0, 0, 1, 4);
    functions->addWidget(m_functions, 1, 0, 1, 4);
    functions->addWidget(m_attachToSF, 2, 0);
    functions->addWidget(m_detachFunction, 2, 1);
    functions->addWidget(m_saveFunctionTemplate, 2, 2);
    functions->setColumnStretch(3, 1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_subsystemGroup, 1);
    page->addWidget(m_functionGroup, 1);
    page->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));

    connect(m_okButton, &QPushButton::clicked, this, &CPLAndSFEditDlg::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &CPLAndSFEditDlg::reject);
    connect(m_attachPLData, &QPushButton::clicked, this, &CPLAndSFEditDlg::OnAttachPLData);
    connect(m_detachSubsystem, &QPushButton::clicked, this, &CPLAndSFEditDlg::OnDetachSubsystem);
    connect(m_saveSubsystemTemplate, &QPushButton::clicked, this, &CPLAndSFEditDlg::OnSaveSubsystemTemplate);
    connect(m_attachToSF, &QPushButton::clicked, this, &CPLAndSFEditDlg::OnAttachToSF);
    connect(m_detachFunction, &QPushButton::clicked, this, &CPLAndSFEditDlg::OnDetachSafetyFunction);
    connect(m_saveFunctionTemplate, &QPushButton::clicked, this, &CPLAndSFEditDlg::OnSaveSafetyFunctionTemplate);
    connect(m_table, &CustomUICtrls::CListCtrlEx::itemClicked, this, [this](int row, int) { SelectSubsystemRow(row); });
    connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex&) { SelectSubsystemRow(SelectionMark()); });
    connect(m_table, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this,
            [this](int row, int) { OnSubsystemDoubleClick(row); });
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) {
                const bool selects = !selected.indexes().isEmpty();
                m_saveSubsystemTemplate->setEnabled(selects);
                if (selects)
                    SelectSubsystemRow(selected.indexes().front().row());
            });
    connect(m_functions, &QListWidget::currentRowChanged, this, &CPLAndSFEditDlg::OnSafetyFunctionSelected);
    RiskAssessmentUI::RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CPLAndSFEditDlg::~CPLAndSFEditDlg() = default;

QPushButton* CPLAndSFEditDlg::GetButton(ControlId id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

int CPLAndSFEditDlg::DoModal()
{
    return PLDiagram::RunModal(*this);
}

void CPLAndSFEditDlg::OnInitDialog()
{
    if (CMovrekAppServices* services = PLDiagram::Services()) {
        m_subsystemGroup->setFont(services->GetFont());
        m_functionGroup->setFont(services->GetFont());
    }
    TranslateTexts();
    InitSubsystemTable();
    FillSubsystemTable();
    FillSafetyFunctionList();
}

void CPLAndSFEditDlg::TranslateTexts()
{
    setWindowTitle(managerPLText("DLG_PL_SBSFEDIT", "Graphic PL element data manager"));
    m_subsystemGroup->setTitle(managerPLText("IDC_STATICMNGSB", "Manage Attached Subsystems:"));
    m_subsystemLabel->setText(managerPLText("IDC_STATICASB", "Attached subsystems (double click to edit):"));
    m_attachPLData->setText(managerPLText("BT_APLDATA", "Attach PL data"));
    m_detachSubsystem->setText(managerPLText("BT_DPLDATA", "Detach"));
    m_saveSubsystemTemplate->setToolTip(managerPLText("MNU_SAVETPL", "Save as template..."));
    m_functionGroup->setTitle(managerPLText("IDC_STATICMNGSF", "Manage Safety Functions:"));
    m_functionLabel->setText(managerPLText("IDC_STATICASF", "Attached safety functions (double click to edit):"));
    m_attachToSF->setText(managerPLText("BT_ASFDATA", "Attach to SF"));
    m_detachFunction->setText(managerPLText("BT_DPLDATA", "Detach"));
    m_saveFunctionTemplate->setToolTip(managerPLText("MNU_SAVESFTPL", "Save safety function as template..."));
    m_okButton->setText(PLDiagram::Text(ManagerMovrekSection, QStringLiteral("OK_BUTTON"), m_okButton->text()));
    m_cancelButton->setText(PLDiagram::Text(ManagerMovrekSection, QStringLiteral("CANCEL_BUTTON"), m_cancelButton->text()));
    m_typeNames[0] = PLDiagram::Text(ManagerRodeSection, QStringLiteral("ELEMENT_INPUT"), QStringLiteral("Input"));
    m_typeNames[1] = PLDiagram::Text(ManagerRodeSection, QStringLiteral("PANE_LOGIC"), QStringLiteral("Logic"));
    m_typeNames[2] = PLDiagram::Text(ManagerRodeSection, QStringLiteral("ELEMENT_OUTPUT"), QStringLiteral("Output"));
    m_typeNames[3] = managerPLText("TXT_EMPTY", "Empty");
    m_typeNames[4] = managerPLText("TXT_MIXED", "Mixed");
}

void CPLAndSFEditDlg::InitSubsystemTable()
{
    using CustomUICtrls::CListCtrlEx;
    m_table->Reset();
    m_table->InsertColumn(ColumnType, PLDiagram::Text(ManagerRodeSection, QStringLiteral("COL_TYPE"), QStringLiteral("Type")),
                          CListCtrlEx::FormatLeft, 100);
    m_table->InsertColumn(ColumnName, managerPLText("IDC_COLNAME", "Name"), CListCtrlEx::FormatLeft, 200);
    m_table->InsertColumn(ColumnPL, QStringLiteral("PL"), CListCtrlEx::FormatCenter, 25);
    m_table->InsertColumn(ColumnCategory,
                          PLDiagram::Text(ManagerMovrekSection, QStringLiteral("LABEL_CATEGORY"), QStringLiteral("Category")),
                          CListCtrlEx::FormatLeft, 35);
    m_table->SetColumnColors(ColumnType, RGBValue(200, 200, 200), RGBValue(0, 0, 0));
    m_table->SetColumnColors(ColumnPL, RGBValue(255, 236, 196), RGBValue(0, 0, 0));
}

CPLDiagramData* CPLAndSFEditDlg::Model() const
{
    return m_document ? &m_document->GetPLGfxData() : nullptr;
}

bool CPLAndSFEditDlg::EditAllowed() const
{
    return PLDiagram::EditAllowed(m_document);
}

QString CPLAndSFEditDlg::TypeName(long subsystemId) const
{
    switch (Model()->GetSBType(subsystemId)) {
    case CPLDiagramData::SBInput:
        return m_typeNames[0];
    case CPLDiagramData::SBLogic:
        return m_typeNames[1];
    case CPLDiagramData::SBOutput:
        return m_typeNames[2];
    case CPLDiagramData::SBNone:
        return m_typeNames[3];
    default:
        return m_typeNames[4];
    }
}

void CPLAndSFEditDlg::FillSubsystemTable()
{
    m_table->DeleteAllItems();
    CIdRefList* refs = m_element ? m_element->GetSBRefs() : nullptr;
    CPLDiagramData* model = Model();
    if (!m_element)
        return;
    if (refs && model && refs->IdRefGetcount() > 0) {
        PerformanceLevelCalculation::SubsystemMap subsystems;
        model->GetSubsystemsMapByRefList(refs, subsystems);
        if (subsystems.empty()) {
            if (CMovrekAppServices* services = PLDiagram::Services())
                services->DoMessageBox(QStringLiteral("WARNING: Component has references to a non existing "
                                                      "subsystem/s, references will be deleted"),
                                       MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            CIdRefList dangling;
            for (long id : refs->IdRefGetSet())
                if (!model->SBExits(id))
                    dangling.IdRefAdd(id);
            refs->IdRefErase(dangling);
        }
        for (const auto& [id, subsystem] : subsystems) {
            const int row = m_table->InsertItem(m_table->GetItemCount(), TypeName(id), -1, quintptr(id));
            m_table->SetItemText(row, ColumnName, QString::asprintf("%02ld - ", id) + subsystem.GetName());
            m_table->SetItemText(row, ColumnCategory, QString(QChar::fromLatin1(subsystem.GetCategoryAsChar())));
            m_table->SetItemText(row, ColumnPL, subsystem.IsCorrect() ? QString(QChar::fromLatin1(subsystem.GetPL()))
                                                                     : QStringLiteral("-"));
            const quint32 background = subsystem.IsCorrect() ? RGBValue(175, 255, 175) : RGBValue(255, 135, 135);
            for (int column = ColumnName; column <= ColumnCategory; ++column)
                m_table->SetCellColors(row, column, background, RGBValue(0, 0, 0));
        }
    }
    const bool rows = m_table->GetItemCount() > 0;
    m_attachPLData->setEnabled(rows && !(model && model->IsDirectRefList(refs)));
    m_detachSubsystem->setEnabled(false);
    m_saveSubsystemTemplate->setEnabled(false);
    m_attachToSF->setEnabled(rows);
    m_detachFunction->setEnabled(rows);
}

void CPLAndSFEditDlg::FillSafetyFunctionList()
{
    const QSignalBlocker blocker(m_functions);
    m_functions->ResetContent();
    m_listedFunctions.clear();
    CPLDiagramData* model = Model();
    if (m_element && model)
        model->GetSafetyFunctionsForSBRefList(managerSubsystemRefs(m_element), m_listedFunctions);
    const bool pictures =
        !m_listedFunctions.empty()
        && m_document->BuildImageListForSafetyFunctionSet(ManagerFunctionPictureSize, 1, m_functionImages, qRgb(0, 255, 0),
                                                          m_listedFunctions)
               == int(m_listedFunctions.size());
    m_functions->SetImageList(pictures ? &m_functionImages : nullptr);
    int picture = 0;
    for (long id : m_listedFunctions) {
        const FuncDataPLGfx* function = model->GetSafetyFunctionById(id);
        const QString name = m_document->GraphicSafetyFunctionTag(id) + QStringLiteral(" - ")
                             + (function ? function->GetName() : QString());
        const int index = pictures ? m_functions->AddString(name + QLatin1Char('\n')
                                                                + (function ? function->GetType() : QString()),
                                                            picture++)
                                   : m_functions->AddString(name);
        m_functions->SetItemData(index, qintptr(id));
    }
    if (m_functions->count() > 0) {
        m_functions->setCurrentRow(0);
        OnSafetyFunctionSelected(0);
        return;
    }
    m_detachFunction->setEnabled(false);
    m_saveFunctionTemplate->setEnabled(false);
}

long CPLAndSFEditDlg::SubsystemOfRow(int row) const
{
    return row >= 0 && row < m_table->GetItemCount() ? long(m_table->GetItemData(row)) : 0;
}

int CPLAndSFEditDlg::SelectionMark() const
{
    const QList<int> selected = m_table->GetSelectedRows();
    return selected.isEmpty() ? -1 : selected.front();
}

void CPLAndSFEditDlg::SelectSubsystemRow(int row)
{
    const long id = SubsystemOfRow(row);
    m_detachSubsystem->setEnabled(id != 0);
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    if (!id) {
        if (view)
            view->UnSelectAll();
        return;
    }
    if (view && Model()) {
        LayoutMatrixSpace::CLayoutObjectList carriers;
        Model()->GetLayoutElementWithSubsystemRef(id, carriers);
        view->SelectElements(&carriers, 1);
    }
    if (CTreeCtrlPL* tree = PLDiagram::Tree())
        tree->SelectSubsystem(id, nullptr);
}

void CPLAndSFEditDlg::OnSubsystemDoubleClick(int row)
{
    const long id = SubsystemOfRow(row);
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    if (!id || !view || !EditAllowed())
        return;
    if (!view->EditComponentSB(id, m_element, this, 0))
        return;
    FillSubsystemTable();
    RefreshTree(id);
    CloseWhenEmpty();
}

void CPLAndSFEditDlg::RefreshTree(long subsystemId)
{
    CTreeCtrlPL* tree = PLDiagram::Tree();
    if (!tree)
        return;
    for (long id : m_listedFunctions)
        tree->RefreshSafetyFunction(id);
    if (subsystemId)
        tree->SelectSubsystem(subsystemId, nullptr);
}

void CPLAndSFEditDlg::RefreshViews()
{
    IDocumentFrame* frame = m_document ? m_document->GetFrame() : nullptr;
    if (!frame)
        return;
    frame->UpdateModuleViews(nullptr, 1, true);
    frame->PopulateMCTree();
}

void CPLAndSFEditDlg::OnSafetyFunctionSelected(int index)
{
    const bool selected = index >= 0 && index < m_functions->count();
    m_detachFunction->setEnabled(selected);
    m_saveFunctionTemplate->setEnabled(selected);
    const long id = selected ? long(m_functions->GetItemData(index)) : 0;
    const FuncDataPLGfx* function = Model() ? Model()->GetSafetyFunctionById(id) : nullptr;
    if (!function)
        return;
    if (CPLDiagramLayout* view = PLDiagram::LayoutView()) {
        const std::set<long>& ids = function->GetPLGfxSubsystems()->IdRefGetSet();
        view->SelectSubsystems(std::vector<long>(ids.begin(), ids.end()));
    }
    if (CTreeCtrlPL* tree = PLDiagram::Tree())
        tree->SelectSafetyFunction(id);
}

void CPLAndSFEditDlg::OnAttachPLData()
{
    if (EditAllowed())
        finish(AddPLData, true);
}

void CPLAndSFEditDlg::OnAttachToSF()
{
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    if (!m_element || m_table->GetItemCount() == 0 || !view || !EditAllowed())
        return;
    if (!view->CreateSafetyFunctionForElement(this, m_element))
        return;
    RefreshViews();
    FillSafetyFunctionList();
}

void CPLAndSFEditDlg::OnDetachSafetyFunction()
{
    const int index = m_functions->currentRow();
    CPLDiagramData* model = Model();
    FuncDataPLGfx* function =
        model && index >= 0 ? model->GetSafetyFunctionById(long(m_functions->GetItemData(index))) : nullptr;
    CMovrekAppServices* services = PLDiagram::Services();
    if (!function || !m_element || !services || !EditAllowed())
        return;
    QString question =
        QStringLiteral("Are you sure you want to detach safety function '%1' from the following components?")
            .arg(function->GetName());
    PerformanceLevelCalculation::SubsystemMap subsystems;
    model->GetSubsystemsMapByRefList(managerSubsystemRefs(m_element), subsystems);
    for (const auto& entry : subsystems)
        question += QLatin1Char('\n') + entry.second.GetName();
    if (services->DoMessageBox(question, MsgBox::MB_YESNO) != MsgBox::IDYES)
        return;
    int removed = 0;
    for (long id : managerSubsystemRefs(m_element)->IdRefGetSet())
        removed += model->DeleteSBFromSafetyFunction(function, id, 0);
    if (!removed)
        return;
    FillSafetyFunctionList();
    m_document->SetModifiedFlag(true);
    RefreshViews();
}

bool CPLAndSFEditDlg::DetachShared(long subsystemId, const LayoutMatrixSpace::CLayoutObjectList& carriers,
                                   bool& deleted)
{
    const QStringList choices = {
        QStringLiteral("Completely delete the subsystems and all its references"),
        QStringLiteral("Edit the subsystem channels manually"),
    };
    int choice = 0;
    const int button = PLDiagram::Services()->DoQentarOptionDialog(
        this, choice, choices.back(), QString(), choices, MsgBox::MB_ICONQUESTION,
        MsgBox::TDCBF_OK_BUTTON | MsgBox::TDCBF_CANCEL_BUTTON);
    if (button != MsgBox::IDOK)
        return false;
    if (choice == DeleteEverywhere) {
        for (LayoutMatrixSpace::CLayoutObject* carrier : carriers) {
            int gone = 0;
            Model()->DetachSubsystem(subsystemId, static_cast<CLayoutElement*>(carrier), gone);
        }
        deleted = true;
    } else if (CPLDiagramLayout* view = PLDiagram::LayoutView()) {
        view->EditComponentSB(subsystemId, m_element, this, 1);
    }
    return true;
}

bool CPLAndSFEditDlg::DetachFromElement(int row, long subsystemId, bool& deleted)
{
    const QString question = QStringLiteral("Are you sure do you want to detach component\n'%1'\nfrom element '%2'?")
                                 .arg(m_table->GetItemText(row, ColumnName),
                                      QString::asprintf("%04ld", m_element->GetId()));
    if (PLDiagram::Services()->DoMessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) != MsgBox::IDYES)
        return false;
    int gone = 0;
    Model()->DetachSubsystem(subsystemId, m_element, gone);
    deleted = gone != 0;
    return true;
}

void CPLAndSFEditDlg::OnDetachSubsystem()
{
    const int row = SelectionMark();
    const long id = SubsystemOfRow(row);
    CPLDiagramData* model = Model();
    if (!id || !m_element || !model || !PLDiagram::Services() || !EditAllowed())
        return;
    LayoutMatrixSpace::CLayoutObjectList carriers;
    model->GetLayoutElementWithSubsystemRef(id, carriers);
    bool deleted = false;
    const bool shared = carriers.size() >= 2 && !model->IsSBDirect(id);
    if (!(shared ? DetachShared(id, carriers, deleted) : DetachFromElement(row, id, deleted)))
        return;
    if (deleted)
        for (long functionId : m_listedFunctions)
            model->DeleteSBFromSafetyFunction(model->GetSafetyFunctionById(functionId), id, 0);
    model->ReCalculateElement(m_element);
    m_document->SetModifiedFlag(true);
    FillSubsystemTable();
    RefreshViews();
    RefreshTree(deleted ? 0 : id);
    FillSafetyFunctionList();
    CloseWhenEmpty();
}

void CPLAndSFEditDlg::OnSaveSubsystemTemplate()
{
    const long id = SubsystemOfRow(SelectionMark());
    CPLDiagramLayout* view = PLDiagram::LayoutView();
    if (id && view && EditAllowed())
        view->SaveSubsystemTemplate(id);
}

void CPLAndSFEditDlg::OnSaveSafetyFunctionTemplate()
{
    const int index = m_functions->currentRow();
    if (index >= 0 && m_document && EditAllowed())
        m_document->OnSaveSafetyTemplate(long(m_functions->GetItemData(index)));
}

void CPLAndSFEditDlg::CloseWhenEmpty()
{
    if (m_table->GetItemCount() == 0)
        finish(Done, true);
}

void CPLAndSFEditDlg::finish(int resultCode, bool ok)
{
    m_resultCode = resultCode;
    if (ok)
        QDialog::accept();
    else
        QDialog::reject();
}

void CPLAndSFEditDlg::accept()
{
    finish(Done, true);
}

void CPLAndSFEditDlg::reject()
{
    finish(Cancelled, false);
}
