#include "modules/plcalcmodule/CPLInfo.h"

#include "app/CMovrekAppServices.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CScrollPanel.h"
#include "controls/CSpellCheckEdit.h"
#include "controls/CStaticPicture.h"
#include "controls/CTreeCtrlX.h"
#include "document/CMovrekDoc.h"
#include "modules/plcalcmodule/CPSMRSTreeForm.h"
#include "modules/plcalcmodule/PLCalcModule.h"
#include "modules/plcalcmodule/PLPagePicture.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

using CustomUICtrls::CMFCButtonEx;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::Subsistema;
using RiskAssessmentUI::WithControlId;

namespace {

// The rows the subsystem table shows however little room the page has: a function's usual
// three subsystems, input, logic and output, and the room to add one. The page scrolls instead.
constexpr int ShownSubsystemRows = 4;

// The labels and buttons that take the language database's text only when it has the key.
struct KeyedText
{
    int control;
    const char* key;
};

const KeyedText KeyedTexts[] = {
    {CPLInfo::IDC_BTNLOADSFPIC, "IDC_BTNLOADSFPIC"},
    {CPLInfo::IDC_STATICFUNCNAME, "IDC_STATICFUNCNAME"},
    {CPLInfo::IDC_STATICFUNCTYPE, "IDC_STATICFUNCTYPE"},
    {CPLInfo::IDC_STATICFUNCEVENT, "IDC_STATICFUNCEVENT"},
    {CPLInfo::IDC_STATICFUNCREACT, "IDC_STATICFUNCREACT"},
    {CPLInfo::IDC_STATICPLR, "IDC_STATICPLR"},
    {CPLInfo::IDC_STATICDOCUMENT, "IDC_STATICDOCUMENT"},
    {CPLInfo::IDC_BTADD, "IDC_BTADD"},
    {CPLInfo::IDC_BTDEL, "IDC_BTDEL"},
    {CPLInfo::IDC_BTEDIT, "IDC_BTEDIT"},
    {CPLInfo::IDC_STATICSAFESTATE, "IDC_STATICSAFESTATE"},
    {CPLInfo::IDC_STATICDOCUMENTATION, "IDC_STATICDOCUMENTATION"},
};

QLabel* label(QWidget* parent, int id, const QString& text)
{
    return WithControlId(new QLabel(text, parent), id);
}

CMFCButtonEx* button(QWidget* parent, int id, const QString& text, int image = 0)
{
    auto* made = WithControlId(new CMFCButtonEx(parent), id);
    made->setText(text);
    if (image)
        made->setIcon(PLTree::Icon(image));
    return made;
}

CustomUICtrls::CSpellCheckEdit* textBox(QWidget* parent, int id)
{
    auto* edit = WithControlId(new CustomUICtrls::CSpellCheckEdit(parent), id);
    edit->SetMinimumLines(CustomUICtrls::CSpellCheckEdit::FieldLines);
    return edit;
}

QString number(double value, char format)
{
    return QLocale::c().toString(value, format, 2);
}

// The table's cells of one subsystem, after its name; its PL worked out again, so the row
// never shows a letter older than the subsystem's data.
QStringList subsystemValues(Subsistema& subsystem)
{
    const int category = subsystem.GetCategory();
    return {QString(QChar::fromLatin1(subsystem.GetPL())),
            number(subsystem.GetPFh(), 'e'),
            number(subsystem.GetCCF(), 'f'),
            number(subsystem.GetDCAvg(), 'f'),
            number(subsystem.GetMTTFd(), 'f'),
            category == PerformanceLevelCalculation::CategoryB ? QStringLiteral("B") : QString::number(category),
            QString()};
}

CPSMRSTreeForm* treeForm()
{
    return PLTree::GetTreeForm();
}

CMovrekDoc* document()
{
    const CPSMRSTreeForm* form = treeForm();
    return form ? form->GetDocument() : nullptr;
}

} // namespace

CPLInfo::CPLInfo(QWidget* parent) : RiskAssessmentUI::CDialogToolTips(TemplateId, parent)
{
    buildControls();
    OnInitDialog();
}

CPLInfo::~CPLInfo() = default;

QWidget* CPLInfo::Control(int id) const
{
    return findChild<QWidget*>(QString::number(id));
}

void CPLInfo::buildControls()
{
    m_name = WithControlId(new QLineEdit(this), IDC_FUNCNAME);
    m_type = WithControlId(new QComboBox(this), IDC_FUNCTYPE);
    m_type->setEditable(true);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    m_event = textBox(this, IDC_FUNCEVENT);
    m_reaction = textBox(this, IDC_FUNCREACT);
    m_safeState = textBox(this, IDC_SAFESTATE);
    m_documentation = textBox(this, IDC_DOCUMENTATION);
    m_picture = WithControlId(new CustomUICtrls::CStaticPicture(this), IDC_SFPICTURE);
    m_picture->setMinimumSize(160, 120);
    m_loadPicture = button(this, IDC_BTNLOADSFPIC, QStringLiteral("&Load..."), LoadImage);
    m_removePicture = button(this, IDC_BTNREMOVESFPIC, QStringLiteral("X"));
    m_add = button(this, IDC_BTADD, QStringLiteral("Add"), AddImage);
    m_delete = button(this, IDC_BTDEL, QStringLiteral("Delete"), DeleteImage);
    m_edit = button(this, IDC_BTEDIT, QStringLiteral("Edit"), EditImage);

    auto* frame = WithControlId(new QGroupBox(QStringLiteral("Subsystems"), this), IDC_FRAMSUBSYSTXT);
    m_subsystems = WithControlId(new QTableWidget(0, SubsystemColumnCount, frame), IDC_SUBSYSTEMS);
    m_subsystems->setShowGrid(true);
    m_subsystems->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_subsystems->setSelectionMode(QAbstractItemView::SingleSelection);
    m_subsystems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_subsystems->verticalHeader()->hide();
    m_subsystems->setMinimumHeight(m_subsystems->horizontalHeader()->sizeHint().height()
                                   + ShownSubsystemRows * m_subsystems->verticalHeader()->defaultSectionSize()
                                   + 2 * m_subsystems->frameWidth());
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_subsystems, 1);
    auto* tableButtons = new QHBoxLayout;
    tableButtons->addWidget(m_add);
    tableButtons->addWidget(m_delete);
    tableButtons->addWidget(m_edit);
    tableButtons->addStretch(1);
    frameLayout->addLayout(tableButtons);

    // The required PL and the PFH are the function's values in the tree form's panel.
    QLabel* requiredPL = label(this, IDC_STATICPLR, QStringLiteral("Required PLr:"));
    QLabel* pfh = label(this, IDC_STATICPFH, QStringLiteral("PFH [1/h]:"));
    requiredPL->hide();
    pfh->hide();

    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(label(this, IDC_STATICFUNCNAME, QStringLiteral("Nombre de la función de seguridad:")), row, 0);
    grid->addWidget(m_name, row++, 1);
    grid->addWidget(label(this, IDC_STATICFUNCTYPE, QStringLiteral("Tipo de función de seguridad:")), row, 0);
    grid->addWidget(m_type, row++, 1);
    const struct
    {
        int label;
        const char* text;
        QWidget* edit;
    } texts[] = {{IDC_STATICFUNCEVENT, "Evento que la dispara:", m_event},
                 {IDC_STATICFUNCREACT, "Reacción:", m_reaction},
                 {IDC_STATICSAFESTATE, "Estado de seguridad:", m_safeState},
                 {IDC_STATICDOCUMENTATION, "Documentación:", m_documentation}};
    for (const auto& text : texts) {
        grid->addWidget(label(this, text.label, QString::fromUtf8(text.text)), row, 0, Qt::AlignTop);
        grid->addWidget(text.edit, row++, 1);
    }
    auto* side = new QVBoxLayout;
    side->addWidget(label(this, IDC_STATICDOCUMENT, QStringLiteral("Document:")));
    side->addWidget(m_picture, 1);
    auto* pictureButtons = new QHBoxLayout;
    pictureButtons->addWidget(m_loadPicture);
    pictureButtons->addWidget(m_removePicture);
    side->addLayout(pictureButtons);
    side->addWidget(requiredPL);
    side->addWidget(pfh);
    grid->addLayout(side, 0, 2, row, 1);
    grid->addWidget(frame, row, 0, 1, 3);
    grid->setRowStretch(row, 2);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);
    // The texts and the subsystems scroll: together they are taller than the node view has
    // room for on a small screen beside the tree and above the log.
    auto* page = new QVBoxLayout(this);
    page->addWidget(new CustomUICtrls::CScrollPanel(grid, this));

    connect(m_name, &QLineEdit::textChanged, this, &CPLInfo::OnNameChanged);
    connect(m_event, &QPlainTextEdit::textChanged, this, &CPLInfo::OnEventChanged);
    connect(m_reaction, &QPlainTextEdit::textChanged, this, &CPLInfo::OnReactionChanged);
    connect(m_safeState, &QPlainTextEdit::textChanged, this, &CPLInfo::OnSafeStateChanged);
    connect(m_documentation, &QPlainTextEdit::textChanged, this, &CPLInfo::OnDocumentationChanged);
    connect(m_type->lineEdit(), &QLineEdit::textEdited, this, &CPLInfo::OnTypeEdited);
    connect(m_type, &QComboBox::activated, this, &CPLInfo::OnTypeChosen);
    connect(m_add, &QPushButton::clicked, this, &CPLInfo::OnAddSubsystem);
    connect(m_delete, &QPushButton::clicked, this, &CPLInfo::OnDeleteSubsystem);
    connect(m_edit, &QPushButton::clicked, this, &CPLInfo::OnEditSubsystem);
    connect(m_subsystems, &QTableWidget::cellDoubleClicked, this, &CPLInfo::OnEditSubsystem);
    connect(m_loadPicture, &QPushButton::clicked, this, &CPLInfo::OnLoadSFPicture);
    connect(m_removePicture, &QPushButton::clicked, this, &CPLInfo::OnRemoveSFPicture);
}

void CPLInfo::OnInitDialog()
{
    SetToolTips();
    setControlTexts();
    m_filling = true;
    if (CMovrekAppServices* services = PLTree::Services())
        services->PopulateComboWithSFTypes(m_type, false, -1);
    m_filling = false;
    LoadSFData();
    FillSubsystemList();
}

void CPLInfo::setControlTexts()
{
    for (const KeyedText& keyed : KeyedTexts) {
        QWidget* control = Control(keyed.control);
        const QString key = QString::fromLatin1(keyed.key);
        if (auto* text = qobject_cast<QLabel*>(control))
            PLTree::SetTextByKey(text, PLTree::PlUi, key);
        else if (auto* pushButton = qobject_cast<QAbstractButton*>(control))
            PLTree::SetTextByKey(pushButton, PLTree::PlUi, key);
    }
    auto* frame = qobject_cast<QGroupBox*>(Control(IDC_FRAMSUBSYSTXT));
    QString title = frame->title();
    if (PLTree::LookupText(PLTree::PlUi, QStringLiteral("IDC_FRAMSUBSYSTXT"), title))
        frame->setTitle(title);

    QStringList headers{PLTree::Text(PLTree::PlUi, QStringLiteral("STR_SUBSYSTEM"), QStringLiteral("Subsystem")),
                        QStringLiteral("PL"),
                        QStringLiteral("PFH (1/h)"),
                        QStringLiteral("CCF"),
                        QStringLiteral("DCavg(%)"),
                        QStringLiteral("MTTFd"),
                        QStringLiteral("Cat"),
                        PLTree::Text(PLTree::PlUi, QStringLiteral("IDC_CATREQUER"), QStringLiteral("Required Cat."))};
    m_subsystems->setHorizontalHeaderLabels(headers);
}

// ---- the function's data

FuncData* CPLInfo::selectedSF() const
{
    const CPSMRSTreeForm* form = treeForm();
    return form ? form->GetSelectedSF() : nullptr;
}

bool CPLInfo::mayEdit() const
{
    return PLTree::EditAllowed(document());
}

FuncData* CPLInfo::editableSF() const
{
    return m_filling || !mayEdit() ? nullptr : selectedSF();
}

void CPLInfo::LoadSFData()
{
    const FuncData* sf = selectedSF();
    m_filling = true;
    if (sf) {
        m_name->setText(sf->GetName());
        m_event->setPlainText(sf->GetEvent());
        m_reaction->setPlainText(sf->GetReaction());
        m_safeState->setPlainText(sf->GetSState());
        m_documentation->setPlainText(sf->GetDocumentation());
        m_type->setEditText(sf->GetType());
    }
    m_filling = false;
    showPicture(sf);
    enableEditing();
}

void CPLInfo::enableEditing()
{
    const bool editable = mayEdit();
    const bool sfEditable = editable && selectedSF();
    for (QWidget* field : std::initializer_list<QWidget*>{m_name, m_type, m_event, m_reaction, m_safeState,
                                                          m_documentation, m_loadPicture})
        field->setEnabled(sfEditable);
    for (QWidget* subsystemButton : {m_add, m_delete, m_edit})
        subsystemButton->setEnabled(editable);
}

void CPLInfo::showPicture(const FuncData* sf)
{
    const CPicture* picture = sf ? sf->GetPicture() : nullptr;
    if (!picture || !m_picture->SetPicture(picture))
        m_picture->RemovePicture();
    m_removePicture->setEnabled(picture && mayEdit());
}

void CPLInfo::storeText(const QString& text, QString (FuncData::*get)() const, void (FuncData::*set)(QString))
{
    FuncData* sf = editableSF();
    if (!sf || (sf->*get)() == text)
        return;
    (sf->*set)(text);
    treeForm()->SetDocumentModified();
}

void CPLInfo::OnEventChanged()
{
    storeText(m_event->toPlainText(), &FuncData::GetEvent, &FuncData::SetEvent);
}

void CPLInfo::OnReactionChanged()
{
    storeText(m_reaction->toPlainText(), &FuncData::GetReaction, &FuncData::SetReaction);
}

void CPLInfo::OnSafeStateChanged()
{
    storeText(m_safeState->toPlainText(), &FuncData::GetSState, &FuncData::SetSState);
}

void CPLInfo::OnDocumentationChanged()
{
    storeText(m_documentation->toPlainText(), &FuncData::GetDocumentation, &FuncData::SetDocumentation);
}

void CPLInfo::OnTypeEdited()
{
    storeText(m_type->currentText(), &FuncData::GetType, &FuncData::SetType);
}

void CPLInfo::OnTypeChosen(int index)
{
    if (index < 0 || index >= m_type->count())
        return;
    m_type->setEditText(m_type->itemText(index));
    OnTypeEdited();
}

void CPLInfo::OnNameChanged()
{
    FuncData* sf = editableSF();
    const QString name = m_name->text();
    if (!sf || sf->GetName() == name)
        return;
    sf->SetName(name);
    CPSMRSTreeForm* form = treeForm();
    QTreeWidgetItem* item = form->SelectedItem();
    form->RenameSFItem(item);
    form->SetDocumentModified();
    form->ShowSFValues(form->FindNodeData(item), sf);
    form->VerifySF(sf);
}

// ---- the subsystem table

void CPLInfo::FillSubsystemList()
{
    fillSubsystemRows();
    // Each column as wide as its title or its widest value: fitted to the titles alone, a
    // column of short title ("CCF") cut its figures.
    m_subsystems->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

void CPLInfo::fillSubsystemRows()
{
    m_subsystems->setRowCount(0);
    CPSMRSTreeForm* form = treeForm();
    QTreeWidgetItem* sfItem = form ? form->SelectedItem() : nullptr;
    FuncData* sf = selectedSF();
    if (!sf || !sfItem || sfItem->childCount() == 0)
        return;
    // The children of a function's item are its subsystems in the list's order.
    form->SyncRecords(sfItem);
    if (auto* subsystems = sf->GetSubsistemas()) {
        int row = 0;
        for (const std::unique_ptr<Subsistema>& held : *subsystems) {
            // One row a child item: the table never names a subsystem the tree lacks.
            if (row == sfItem->childCount())
                break;
            Subsistema& subsystem = *held;
            m_subsystems->insertRow(row);
            m_subsystems->setItem(row, 0, new QTableWidgetItem(subsystem.GetName()));
            int column = 1;
            for (const QString& value : subsystemValues(subsystem)) {
                auto* cell = new QTableWidgetItem(value);
                cell->setTextAlignment(Qt::AlignCenter);
                m_subsystems->setItem(row, column++, cell);
            }
            ++row;
        }
    }
    const bool rowsEditable = m_subsystems->rowCount() > 0 && mayEdit();
    m_delete->setEnabled(rowsEditable);
    m_edit->setEnabled(rowsEditable);
}

QTreeWidgetItem* CPLInfo::currentRowItem() const
{
    const CPSMRSTreeForm* form = treeForm();
    QTreeWidgetItem* sfItem = form && selectedSF() ? form->SelectedItem() : nullptr;
    const int row = m_subsystems->currentRow();
    if (!sfItem || row < 0 || row >= sfItem->childCount())
        return nullptr;
    QTreeWidgetItem* item = sfItem->child(row);
    const PLTreeNodeData* record = form->FindNodeData(item);
    return record && record->kind == PLTreeNodeData::NODE_SUBSYSTEM ? item : nullptr;
}

void CPLInfo::OnAddSubsystem()
{
    CPSMRSTreeForm* form = treeForm();
    if (!form || !selectedSF() || !mayEdit())
        return;
    // The command may move the tree's selection, and the node view then replaces this page.
    const QPointer<CPLInfo> page(this);
    if (form->AddSubsystem(form->SelectedItem()) && page)
        FillSubsystemList();
}

void CPLInfo::OnDeleteSubsystem()
{
    QTreeWidgetItem* item = currentRowItem();
    if (!item || !mayEdit())
        return;
    CPSMRSTreeForm* form = treeForm();
    const QPointer<CPLInfo> page(this);
    if (form->DeleteSubsystem(item, form->FindNodeData(item)->subsystemPosition) && page)
        FillSubsystemList();
}

void CPLInfo::OnEditSubsystem()
{
    QTreeWidgetItem* item = currentRowItem();
    if (!item)
        return;
    item->setExpanded(true);
    // Selecting the subsystem makes the node view replace this page: nothing may follow.
    treeForm()->GetTree()->setCurrentItem(item);
}

// ---- the picture

FuncData* CPLInfo::pictureSF() const
{
    FuncData* sf = selectedSF();
    if (!sf) {
        PLTree::MessageBox(QStringLiteral("ERROR: Could not get function data."), MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return nullptr;
    }
    return PLPagePicture::MayChange(document()) ? sf : nullptr;
}

void CPLInfo::OnLoadSFPicture()
{
    FuncData* sf = pictureSF();
    if (!sf)
        return;
    // A file that cannot be read or shown leaves the function with the picture it had.
    const std::unique_ptr<CPicture> picture = PLPagePicture::Choose(document(), *m_picture);
    if (picture) {
        sf->SetPicture(picture.get());
        treeForm()->SetDocumentModified();
    }
    showPicture(sf);
}

void CPLInfo::OnRemoveSFPicture()
{
    FuncData* sf = pictureSF();
    if (!sf || !sf->GetPicture())
        return;
    sf->DeletePicture();
    treeForm()->SetDocumentModified();
    showPicture(sf);
}

// ---- show and hide

void CPLInfo::showEvent(QShowEvent* event)
{
    CDialogToolTips::showEvent(event);
    if (!event->spontaneous())
        FillSubsystemList();
}

void CPLInfo::hideEvent(QHideEvent* event)
{
    CDialogToolTips::hideEvent(event);
    if (!event->spontaneous())
        FillSubsystemList();
}
