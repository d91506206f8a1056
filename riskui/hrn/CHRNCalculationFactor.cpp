#include "riskui/hrn/CHRNCalculationFactor.h"

#include "app/CMovrekAppServices.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListBoxST.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMyHeaderListCtrl.h"
#include "controls/CNumEditCtrl.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/base_cell_table.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/hrn/CHRNFactorNameEditDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace RiskAssessmentUI {

using RisksAssessmentSpace::userDefHRN;

namespace {

// Images of the factor list: the function factor, a factor of values.
constexpr int FunctionFactorImage = 0;
constexpr int UserFactorImage = 1;
constexpr quint32 Black = 0x000000;
constexpr quint32 White = 0xFFFFFF;

QIcon hrnUIIcon(int key)
{
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? services->GetHICONFromUIId(uint32_t(key)) : QIcon();
}

quint32 hrnSystemColour(QPalette::ColorRole role)
{
    return fromQColor(QApplication::palette().color(role));
}

QString hrnNumber(double value)
{
    return QString::asprintf("%.0f", value);
}

} // namespace

CHRNCalculationFactor::CHRNCalculationFactor(QWidget* parent) : QDialog(parent)
{
    const QString result = text(MovrekUi, QStringLiteral("COL_HRNR"), QStringLiteral("HRN Result"));
    const QString colour = text(MovrekUi, QStringLiteral("IDC_PROPCOLOR"), QStringLiteral("Color"));
    m_rangeColumns = {result, QStringLiteral(">= Min."), QStringLiteral("<= Max"), colour};
    m_matrixColumns = {result, colour};
    m_addEntryText = text(PlUi, QStringLiteral("LABEL_ADDENTRY"), QStringLiteral("Add new entry"));
    m_deleteEntryText = text(PlUi, QStringLiteral("LABEL_DELENTRY"), QStringLiteral("Delete entry"));
    m_notDefinedText = text(MovrekUi, QStringLiteral("LABEL_APNOTDEFINED"), QStringLiteral("Not defined"));
    m_factorImages.Create(QSize(16, 16));
    for (const int key : {20, 15}) {
        QImage picture = hrnUIIcon(key).pixmap(16, 16).toImage();
        if (picture.isNull()) {
            // The list keeps its indexes even where the program has no such picture.
            picture = QImage(16, 16, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
        }
        m_factorImages.Add(picture);
    }
    buildControls();
}

CHRNCalculationFactor::~CHRNCalculationFactor() = default;

void CHRNCalculationFactor::SetScoring(const userDefHRN* scoring)
{
    if (scoring)
        m_scoring = *scoring;
}

int CHRNCalculationFactor::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

bool CHRNCalculationFactor::EditDocumentScoring(QWidget* parent, CMovrekDoc& document)
{
    CHRNCalculationFactor dialog(parent);
    const QUuid projectId = document.GetHRNFactorsObj().GetGUID();
    dialog.SetProject(
        {[&document] { return document.HasRisksDefined() != 0 || !document.IsEditAllowed(); }, document.GetDialogs()});
    dialog.SetScoring(&document.GetHRNFactorsObj());
    if (dialog.DoModal() != MsgBox::IDOK)
        return false;
    if (!document.IsEditAllowed() || (!dialog.IsModified() && dialog.m_scoring.GetGUID() == projectId))
        return false;
    document.SetUserModifiedHRNScoring(&dialog.m_scoring);
    return true;
}

// ---------------------------------------------------------------- building

void CHRNCalculationFactor::buildControls()
{
    auto named = [this](auto* control, int id) {
        control->setObjectName(QString::number(id));
        return control;
    };
    auto imageButton = [&](int id, int bitmap) {
        auto* button = named(new CustomUICtrls::CMFCButtonEx(this), id);
        button->SetImage(bitmap);
        button->setAutoDefault(false);
        return button;
    };
    auto iconButton = [&](int id, int icon) {
        auto* button = named(new CustomUICtrls::CMFCButtonEx(this), id);
        button->setIcon(hrnUIIcon(icon));
        button->setAutoDefault(false);
        return button;
    };

    m_factorLabel = named(new QLabel(this), IdFactorLabel);
    m_factorList = named(new CustomUICtrls::CListBoxST(this), IdFactorList);
    m_addFactor = imageButton(IdAddFactor, 225);
    m_deleteFactor = imageButton(IdDeleteFactor, 226);
    m_deleteAllFactors = imageButton(IdDeleteAllFactors, 299);
    m_editFactor = iconButton(IdEditFactor, 16);
    m_options = named(new QToolButton(this), IdOptions);
    m_options->setPopupMode(QToolButton::InstantPopup);
    m_optionsMenu = new QMenu(m_options);
    m_options->setMenu(m_optionsMenu);
    m_ok = imageButton(IdOk, 228);
    m_ok->setAutoDefault(true);
    m_ok->setDefault(true);
    m_hrnLabel = named(new QLabel(this), IdHRNLabel);
    m_hrnList = named(new CustomUICtrls::CMyHeaderListCtrl(this), IdHRNList);
    m_addEntry = imageButton(IdAddEntry, 225);
    m_deleteEntry = imageButton(IdDeleteEntry, 226);
    m_deleteAllEntries = imageButton(IdDeleteAllEntries, 299);
    m_sort = iconButton(IdSort, 18);
    m_matrixLabel = named(new QLabel(this), IdMatrixLabel);
    m_severityLabel = named(new QLabel(QStringLiteral("Severity Field:"), this), IdSeverityLabel);
    m_severityCombo = named(new QComboBox(this), IdSeverityCombo);
    m_matrix = named(new CustomUICtrls::CTableCtrl(this), IdMatrix);
    m_textEditor = named(new QLineEdit(this), IdTextEditor);
    m_textEditor->hide();
    m_numberEditor = named(new CustomUICtrls::CNumEditCtrl(this), IdNumberEditor);
    m_numberEditor->hide();

    auto* factorButtons = new QVBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(m_addFactor), static_cast<QWidget*>(m_deleteFactor),
                            static_cast<QWidget*>(m_deleteAllFactors), static_cast<QWidget*>(m_editFactor)})
        factorButtons->addWidget(button);
    factorButtons->addStretch();
    auto* entryButtons = new QVBoxLayout;
    for (QWidget* button : {static_cast<QWidget*>(m_addEntry), static_cast<QWidget*>(m_deleteEntry),
                            static_cast<QWidget*>(m_deleteAllEntries), static_cast<QWidget*>(m_sort)})
        entryButtons->addWidget(button);
    entryButtons->addStretch();
    auto* severity = new QHBoxLayout;
    severity->addWidget(m_severityLabel);
    severity->addWidget(m_severityCombo, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_options);
    bottom->addStretch();
    bottom->addWidget(m_ok);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_factorLabel, 0, 0);
    grid->addWidget(m_factorList, 1, 0);
    grid->addLayout(factorButtons, 1, 1);
    grid->addWidget(m_hrnLabel, 0, 2);
    grid->addWidget(m_hrnList, 1, 2);
    grid->addLayout(entryButtons, 1, 3);
    grid->addWidget(m_matrixLabel, 2, 0);
    grid->addLayout(severity, 2, 2);
    grid->addWidget(m_matrix, 3, 0, 1, 4);
    grid->addLayout(bottom, 4, 0, 1, 4);
    grid->setRowStretch(3, 1);
    setSizeGripEnabled(true);

    // Opening, as the window first appears.
    m_factorList->SetImageList(&m_factorImages);
    m_factorList->SetRowSelect(CustomUICtrls::CListBoxST::WholeRow);
    for (QLabel* label : {m_severityLabel, m_factorLabel, m_matrixLabel, m_hrnLabel})
        if (const IAppInterface* app = IAppInterface::instance())
            label->setFont(app->GetFont());

    connect(m_addEntry, &QPushButton::clicked, this, &CHRNCalculationFactor::OnAddEntry);
    connect(m_deleteEntry, &QPushButton::clicked, this, &CHRNCalculationFactor::OnDeleteEntry);
    connect(m_deleteAllEntries, &QPushButton::clicked, this, &CHRNCalculationFactor::OnDeleteAllEntries);
    connect(m_sort, &QPushButton::clicked, this, &CHRNCalculationFactor::OnSortRanges);
    connect(m_addFactor, &QPushButton::clicked, this, &CHRNCalculationFactor::OnAddFactor);
    connect(m_editFactor, &QPushButton::clicked, this, &CHRNCalculationFactor::OnEditFactor);
    connect(m_factorList, &CustomUICtrls::CListBoxST::itemDoubleClick, this, [this](int index) {
        if (index >= 0 && !templateLocked())
            OnEditFactor();
    });
    connect(m_deleteFactor, &QPushButton::clicked, this, &CHRNCalculationFactor::OnDeleteFactor);
    connect(m_deleteAllFactors, &QPushButton::clicked, this, &CHRNCalculationFactor::OnDeleteAllFactors);
    connect(m_ok, &QPushButton::clicked, this, &CHRNCalculationFactor::accept);
    connect(m_severityCombo, &QComboBox::currentIndexChanged, this, &CHRNCalculationFactor::OnSeverityChanged);
    connect(m_factorList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_editFactor->setEnabled(m_factorList->GetItemData(row) != 0);
    });
    connect(m_optionsMenu, &QMenu::triggered, this,
            [this](const QAction* action) { OnOptionCommand(action->data().toInt()); });
    connect(m_hrnList, &CustomUICtrls::CListCtrlEx::itemDoubleClicked, this,
            &CHRNCalculationFactor::OnHRNListDoubleClick);
    connect(m_hrnList, &CustomUICtrls::CListCtrlEx::rowContextMenu, this,
            [this](CustomUICtrls::CListCtrlEx*, const QPoint& screenPoint) {
                const std::unique_ptr<QMenu> menu = CreateEntryMenu();
                if (const QAction* chosen = menu ? menu->exec(screenPoint) : nullptr)
                    OnEntryCommand(chosen->data().toInt());
            });
}

void CHRNCalculationFactor::TranslateControls()
{
    setWindowTitle(text(MovrekUi, QStringLiteral("DLG_VIEWHRNSCORING"),
                        QStringLiteral("Current values used for HRN calculation:")));
    m_factorLabel->setText(
        text(MovrekUi, QStringLiteral("LABEL_DEFFACTORS"), QStringLiteral("Defined calculation factors")));
    m_options->setText(text(PlUi, QStringLiteral("LABEL_SCORINGOPT"), QStringLiteral("Scoring Options")));
    m_ok->setText(text(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_hrnLabel->setText(text(MovrekUi, QStringLiteral("LABEL_HRNSCORINGR"), QStringLiteral("HRN Scoring Ranges")));
    m_matrixLabel->setText(text(MovrekUi, QStringLiteral("LABEL_HRNMATRIX"), QStringLiteral("HRN Matrix")));
}

void CHRNCalculationFactor::BuildOptionsMenu()
{
    m_optionsMenu->clear();
    const bool locked = templateLocked();
    const struct
    {
        int command;
        const char* key;
        const char* english;
    } entries[] = {{SaveXML, "LABEL_SAVEXML", "Save to XML"},
                   {LoadXML, "LABEL_LOADXML", "Load from XML"},
                   {SetDefaults, "LABEL_SETTOQENTARDEF", "Set to Qentar Defaults"}};
    for (const auto& entry : entries) {
        QAction* action = m_optionsMenu->addAction(
            text(PlUi, QString::fromLatin1(entry.key), QString::fromLatin1(entry.english)));
        action->setData(entry.command);
        action->setEnabled(entry.command == SaveXML || !locked);
    }
}

void CHRNCalculationFactor::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        m_emptyText = text(PlUi, QStringLiteral("TXT_EMPTY"), QStringLiteral("Empty"));
        BuildOptionsMenu();
        TranslateControls();
        RefreshAll();
    }
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------- refreshing

void CHRNCalculationFactor::RefreshAll()
{
    SetupHRNListColumns();
    FillFactorsList(false);
    RefreshHRNMatrix();
    FillHRNList();
    UpdateButtons();
}

void CHRNCalculationFactor::SetupHRNListColumns()
{
    m_hrnList->Reset();
    m_hrnList->setAllColumnsShowFocus(true);
    m_hrnList->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QStringList& titles = isMatrixMode() ? m_matrixColumns : m_rangeColumns;
    const std::vector<int> widths = isMatrixMode() ? std::vector<int>{200, 100} : std::vector<int>{200, 80, 80, 100};
    for (int column = 0; column < titles.size(); ++column)
        m_hrnList->InsertColumn(column, titles[column], CustomUICtrls::CListCtrlEx::FormatCenter,
                                widths[std::size_t(column)]);
    auto begin = [this](QWidget** editor, int row, int column, QString& cellText, quintptr,
                        CustomUICtrls::CListCtrlEx*, int) {
        return beginEditHRNCell(editor, row, column, cellText);
    };
    auto end = [this](QWidget** editor, int row, int column, QString& cellText, quintptr itemData,
                      CustomUICtrls::CListCtrlEx* list, int accepted) {
        return endEditHRNCell(editor, row, column, cellText, itemData, list, accepted);
    };
    m_hrnList->SetColumnEditor(0, begin, end, m_textEditor);
    if (!isMatrixMode())
        for (const int column : {1, 2})
            m_hrnList->SetColumnEditor(column, begin, end, m_numberEditor);
}

void CHRNCalculationFactor::FillFactorsList(bool reselect)
{
    const int current = m_factorList->currentRow();
    const qintptr remembered = current >= 0 ? m_factorList->GetItemData(current) : 0;
    m_factorList->ResetContent();
    const CMovrekAppServices* services = CMovrekAppServices::Instance();
    for (const auto& [id, factor] : m_scoring.GetFactorsMap()) {
        QString label;
        if (!m_scoring.GetFactorLabel(id, label))
            continue;
        const bool function = id == m_scoring.GetFunctionFactor();
        const QIcon icon = services ? services->GetHICONFromUIId(uint32_t(factor->GetIconId())) : QIcon();
        const int index = m_factorList->AddString(QStringLiteral("%1 - %2").arg(id).arg(label),
                                                  function ? FunctionFactorImage : UserFactorImage, icon);
        m_factorList->SetItemData(index, id);
        if (function)
            m_factorList->SetItemBkColor(index, hrnSystemColour(QPalette::ToolTipBase));
    }
    const int count = m_factorList->count();
    if (count == 0)
        m_editFactor->setEnabled(false);
    int select = count - 1;
    if (reselect) {
        select = -1;
        for (int index = 0; index < count; ++index)
            if (m_factorList->GetItemData(index) == remembered)
                select = index;
    }
    m_factorList->setCurrentRow(select);
    FillSeverityCombo();
}

void CHRNCalculationFactor::FillSeverityCombo()
{
    {
        const QSignalBlocker quiet(m_severityCombo);
        m_severityCombo->clear();
        m_severityCombo->addItem(m_notDefinedText, 0);
        int select = 0;
        if (isMatrixMode()) {
            for (const auto& [id, factor] : m_scoring.GetFactorsMap()) {
                m_severityCombo->addItem(factor->GetFactorLabel(), id);
                if (id == m_scoring.GetSeverityFactor())
                    select = m_severityCombo->count() - 1;
            }
        }
        m_severityCombo->setCurrentIndex(select);
    }
    m_scoring.SetSeverityFactor(m_severityCombo->currentData().toInt());
    RefreshHRNMatrix();
    m_severityCombo->setEnabled(isMatrixMode());
    m_severityLabel->setEnabled(isMatrixMode());
}

int CHRNCalculationFactor::FillHRNList()
{
    m_hrnList->DeleteAllItems();
    const quint32 infoText = hrnSystemColour(QPalette::ToolTipText);
    if (isMatrixMode()) {
        for (const auto& [code, result] : m_scoring.GetHRNMatrixValues()) {
            const int row = m_hrnList->InsertItem(m_hrnList->GetItemCount(), result->GetDescription());
            m_hrnList->SetCellColors(row, 1, result->GetColor(), infoText);
            m_hrnList->SetItemData(row, quintptr(code));
        }
    } else {
        for (const auto& [id, range] : m_scoring.GetHRNMap()) {
            const int row = m_hrnList->InsertItem(m_hrnList->GetItemCount(), range->GetDescription());
            m_hrnList->SetItemText(row, 1, hrnNumber(range->GetMin()));
            m_hrnList->SetItemText(row, 2, hrnNumber(range->GetMax()));
            m_hrnList->SetCellColors(row, 1, White, infoText);
            m_hrnList->SetCellColors(row, 2, White, infoText);
            m_hrnList->SetCellColors(row, 3, range->GetColor(), infoText);
            m_hrnList->SetItemData(row, quintptr(id));
        }
    }
    const int rows = m_hrnList->GetItemCount();
    if (rows > 0) {
        m_hrnList->setCurrentIndex(m_hrnList->model()->index(0, 0));
        m_hrnList->SelectItem(0, true);
    }
    return rows;
}

void CHRNCalculationFactor::RefreshHRNMatrix()
{
    if (IAppInterface* app = IAppInterface::instance())
        app->FillHRNMatrixTable(m_matrix, m_scoring, templateLocked() ? 0 : 1,
                                [this](QWidget* combo, unsigned row, unsigned column, unsigned long code) {
                                    return FillMatrixResultCombo(combo, row, column, code);
                                });
}

int CHRNCalculationFactor::FillMatrixResultCombo(QWidget* window, unsigned, unsigned, unsigned long code)
{
    auto* combo = qobject_cast<QComboBox*>(window);
    if (!combo)
        return 0;
    for (const auto& [resultCode, result] : m_scoring.GetHRNMatrixValues()) {
        combo->addItem(result->GetDescription(), resultCode);
        if (quint32(resultCode) == quint32(code))
            combo->setCurrentIndex(combo->count() - 1);
    }
    return combo->count();
}

void CHRNCalculationFactor::UpdateButtons()
{
    const bool open = !templateLocked();
    const bool factorSelected = m_factorList->currentRow() >= 0;
    const bool entries = m_hrnList->GetItemCount() > 0;
    m_addEntry->setEnabled(open);
    m_addFactor->setEnabled(open);
    m_editFactor->setEnabled(factorSelected && open);
    m_deleteFactor->setEnabled(factorSelected && open);
    m_deleteAllFactors->setEnabled(m_factorList->count() > 0 && open);
    m_sort->setEnabled(entries && !isMatrixMode() && open);
    m_deleteEntry->setEnabled(entries && open);
    m_deleteAllEntries->setEnabled(entries && open);
}

int CHRNCalculationFactor::selectedFactorId() const
{
    const int row = m_factorList->currentRow();
    return row >= 0 ? int(m_factorList->GetItemData(row)) : 0;
}

// ---------------------------------------------------------------- factors

void CHRNCalculationFactor::OnAddFactor()
{
    if (m_scoring.GetFactorsCount() >= userDefHRN::MaxFactors) {
        showBox(text(MovrekUi, QStringLiteral("MSG_FACTORLIMIT"),
                     QStringLiteral("The number of factors is limited to 5, you can not add more factors to the "
                                    "scoring template.")),
                MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
        return;
    }
    editFactor(m_scoring.GetLastFactorId() + 1, true);
}

void CHRNCalculationFactor::OnEditFactor()
{
    const int id = selectedFactorId();
    QString name;
    QString abbreviation;
    if (id != 0 && m_scoring.GetFactorName(id, name) && m_scoring.GetAbbreviation(id, abbreviation))
        editFactor(id, false);
}

void CHRNCalculationFactor::editFactor(int factorId, bool isNew)
{
    QString name;
    QString abbreviation;
    if (!isNew) {
        m_scoring.GetFactorName(factorId, name);
        m_scoring.GetAbbreviation(factorId, abbreviation);
    }
    const CExpressionEval evaluator(CExpressionEval::AllGroups);
    const QStringList names = m_scoring.GetAllFactorNames();
    CHRNFactorNameEditDlg dialog(m_scoring.GetFunctionFactor(), factorId, m_scoring.GetFactorIconId(factorId),
                                 isNew ? std::string() : m_scoring.GetFunctionFactorFormula(), name, abbreviation,
                                 isNew ? nullptr : m_scoring.GetMapByType(factorId),
                                 isNew ? nullptr : &m_scoring.GetFuncRanges(), m_scoring.GetAbbreviations(), &names,
                                 &evaluator, this);
    if (dialog.exec() == QDialog::Accepted)
        ApplyFactorEdit(factorId, dialog, isNew);
}

void CHRNCalculationFactor::ApplyFactorEdit(int factorId, const CHRNFactorNameEditDlg& dialog, bool isNew)
{
    const int functionBefore = m_scoring.GetFunctionFactor();
    bool changed = false;
    if (isNew) {
        if (!m_scoring.AddFactorMap(factorId, dialog.m_values)) {
            showBox(QStringLiteral("Unexpected Error: Map factor with id=%1 already exists on the scoring!")
                        .arg(factorId),
                    MsgBox::MB_OK | MsgBox::MB_ICONERROR);
            return;
        }
        setModified();
    } else if (dialog.m_nameChanged) {
        // A renamed factor is an edit of the template like any other: the caller must store it.
        m_scoring.SetFactorName(factorId, dialog.GetName());
        m_scoring.SetAbbreviation(factorId, dialog.GetAbbreviation());
        setModified();
        changed = true;
    }
    if (dialog.m_iconId != dialog.m_initialIconId && m_scoring.SetFactorIconId(factorId, dialog.m_iconId)) {
        setModified();
        changed = true;
    }
    bool refill = changed;
    if (dialog.m_kind == CHRNFactorNameEditDlg::KindValues) {
        if (dialog.m_valuesChanged || (isNew && dialog.m_nameChanged)) {
            m_scoring.ReplaceMap(factorId, dialog.m_values);
            setModified();
            changed = true;
        }
        if (factorId == m_scoring.GetFunctionFactor() && m_scoring.SetFunctionFactor(0, QString())) {
            setModified();
            changed = true;
        }
        refill = changed;
    } else {
        if (dialog.m_rangesChanged && m_scoring.ReplaceFuncRanges(dialog.m_ranges))
            setModified();
        if (dialog.m_formulaChanged) {
            if (m_scoring.SetFunctionFactor(factorId, dialog.m_formula))
                setModified();
            refill = true;
        }
    }
    if (refill) {
        FillFactorsList(!isNew && m_factorList->count() > 0);
        UpdateButtons();
    }
    if (m_scoring.GetFunctionFactor() != functionBefore)
        RefreshAll();
}

void CHRNCalculationFactor::OnDeleteFactor()
{
    const int id = selectedFactorId();
    if (id == 0)
        return;
    const bool shapesTemplate = id == m_scoring.GetFunctionFactor() || id == m_scoring.GetSeverityFactor();
    if (!m_scoring.DeleteFactor(id))
        return;
    if (shapesTemplate) {
        RefreshAll();
    } else {
        FillFactorsList(false);
        UpdateButtons();
    }
    setModified();
}

void CHRNCalculationFactor::OnDeleteAllFactors()
{
    if (!confirm(QStringLiteral("MSF_ASKDELHRNFACTORS"),
                 QStringLiteral("Are you sure you want to delete all template's factors?")))
        return;
    if (!m_scoring.DeleteFactors())
        return;
    if (isMatrixMode())
        m_scoring.ClearHRNMatValues();
    else
        m_scoring.ClearHRNMap();
    RefreshAll();
    setModified();
}

void CHRNCalculationFactor::OnSeverityChanged(int index)
{
    if (index < 0)
        return;
    m_scoring.SetSeverityFactor(m_severityCombo->itemData(index).toInt());
    RefreshHRNMatrix();
}

// ---------------------------------------------------------------- HRN list

void CHRNCalculationFactor::OnAddEntry()
{
    int newId = 0;
    const bool added = isMatrixMode() ? m_scoring.AddHRNMatrixValue(m_emptyText, newId, White) != nullptr
                                      : m_scoring.AddHRNRange(m_emptyText, newId) != nullptr;
    if (!added)
        return;
    setModified();
    FillHRNList();
    UpdateButtons();
}

void CHRNCalculationFactor::OnDeleteEntry()
{
    const int row = m_hrnList->currentIndex().isValid() ? m_hrnList->currentIndex().row() : -1;
    const int id = row >= 0 ? int(m_hrnList->GetItemData(row)) : 0;
    if (isMatrixMode()) {
        if (!m_scoring.DeleteHRNMatrixValue(id))
            return;
        setModified();
        FillHRNList();
        RefreshHRNMatrix();
        UpdateButtons();
    } else if (id != 0 && m_scoring.DeleteHRNRange(id)) {
        setModified();
        FillHRNList();
        UpdateButtons();
    }
}

void CHRNCalculationFactor::OnDeleteAllEntries()
{
    if (!confirm(QStringLiteral("MSF_ASKDELHRNSCORING"),
                 QStringLiteral("Are you sure you want to delete the scorings from the template?")))
        return;
    const bool matrix = isMatrixMode();
    if (!(matrix ? m_scoring.ClearHRNMatValues() : m_scoring.ClearHRNMap()))
        return;
    setModified();
    FillHRNList();
    if (matrix)
        RefreshHRNMatrix();
    UpdateButtons();
}

void CHRNCalculationFactor::OnSortRanges()
{
    if (isMatrixMode() || !m_scoring.SortHRNRanges())
        return;
    FillHRNList();
    UpdateButtons();
    setModified();
}

void CHRNCalculationFactor::OnHRNListDoubleClick(int row, int column)
{
    const int colourColumn = isMatrixMode() ? 1 : 3;
    if (row < 0 || row >= m_hrnList->GetItemCount() || column != colourColumn)
        return;
    const int code = int(m_hrnList->GetItemData(row));
    quint32 colour = m_scoring.GetHRNColor(code);
    if (!m_project.dialogs || !m_project.dialogs->ChooseColor(this, colour))
        return;
    if (!m_scoring.SetHRNColor(code, colour))
        return;
    m_hrnList->SetCellColors(row, column, colour, Black);
    setModified();
    m_hrnList->SelectItem(row, false);
    RefreshHRNMatrix();
}

std::unique_ptr<QMenu> CHRNCalculationFactor::CreateEntryMenu()
{
    if (templateLocked())
        return {};
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(m_addEntryText)->setData(AddEntry);
    menu->addAction(m_deleteEntryText)->setData(DeleteEntry);
    return menu;
}

void CHRNCalculationFactor::OnEntryCommand(int command)
{
    // The matrix results are what the list shows in matrix mode: the menu acts on them as
    // the buttons do, never on the hidden HRN ranges.
    if (isMatrixMode()) {
        if (command == AddEntry)
            OnAddEntry();
        else if (command == DeleteEntry)
            OnDeleteEntry();
        return;
    }
    if (command == AddEntry) {
        int newId = 0;
        if (!m_scoring.AddHRNRange(QStringLiteral("..."), newId))
            return;
        appendRangeRow(newId);
        setModified();
        m_hrnList->DisplayEditor(m_hrnList->GetItemCount() - 1, 0);
    } else if (command == DeleteEntry) {
        const int row = m_hrnList->currentIndex().isValid() ? m_hrnList->currentIndex().row() : -1;
        if (row < 0 || row >= m_hrnList->GetItemCount())
            return;
        m_hrnList->SelectItem(row, true);
        if (!m_scoring.DeleteHRNRange(int(m_hrnList->GetItemData(row))))
            return;
        m_hrnList->DeleteItem(row);
        setModified();
    }
}

void CHRNCalculationFactor::appendRangeRow(int id)
{
    QString description;
    std::pair<double, double> limits;
    m_scoring.GetHRNRangeAndDescByID(id, description, limits);
    const int row = m_hrnList->InsertItem(m_hrnList->GetItemCount(), description);
    m_hrnList->SetItemText(row, 1, hrnNumber(limits.first));
    m_hrnList->SetItemText(row, 2, hrnNumber(limits.second));
    m_hrnList->SetItemData(row, quintptr(id));
}

int CHRNCalculationFactor::beginEditHRNCell(QWidget**, int, int column, QString& cellText)
{
    if (column == 0) {
        m_textEditor->setText(cellText);
    } else {
        m_numberEditor->setText(cellText);
        m_numberEditor->selectAll();
    }
    return 1;
}

int CHRNCalculationFactor::endEditHRNCell(QWidget**, int row, int column, QString& cellText, quintptr itemData,
                                          CustomUICtrls::CListCtrlEx* list, int accepted)
{
    if (list != m_hrnList)
        return 0;
    return EndEditHRNCell(row, column, cellText, itemData, accepted != 0) ? 1 : 0;
}

bool CHRNCalculationFactor::EndEditHRNCell(int, int column, QString& cellText, quintptr itemData, bool accepted)
{
    const int id = int(itemData);
    if (column == 0) {
        cellText = m_textEditor->text();
        if (!accepted)
            return false;
        bool stored = false;
        if (isMatrixMode()) {
            if (RisksAssessmentSpace::hrn_mat_value* result = m_scoring.GetHRNMatrixValue(id)) {
                result->SetDescription(cellText);
                stored = true;
            }
        } else {
            stored = m_scoring.SetHRNFactor(id, cellText) != 0;
        }
        if (stored) {
            setModified();
            RefreshHRNMatrix();
        }
        return stored;
    }
    if ((column != 1 && column != 2) || !accepted || m_numberEditor->IsValid() != 0)
        return false;
    const double value = m_numberEditor->GetValue();
    if (!(column == 1 ? m_scoring.SetHRNMinFactor(id, value) : m_scoring.SetHRNMaxFactor(id, value)))
        return false;
    setModified();
    RefreshHRNMatrix();
    cellText = m_numberEditor->text();
    return true;
}

// ---------------------------------------------------------------- matrix

int CHRNCalculationFactor::OnMatrixCellEdited(unsigned row, unsigned column, quint32 code)
{
    CustomUICtrls::base_cell_table* cell = m_matrix->GetCell(row, column);
    if (row == 0 || column == 0 || !m_matrix->IsEditable() || !cell)
        return -1;
    const quint32 colour = m_scoring.GetHRNColor(int(code));
    cell->SetItemData(code);
    cell->SetBkColor(colour);
    cell->SetTextColor(ReadableTextColor(colour));
    setModified();
    return 0;
}

long CHRNCalculationFactor::OnTableNotify(CustomUICtrls::NMTABLECELL& record)
{
    if (record.hdr.hwndFrom != m_matrix || record.hdr.code != CustomUICtrls::TableNotify::CellEdited)
        return 0;
    return OnMatrixCellEdited(unsigned(record.row), unsigned(record.col), record.value);
}

bool CHRNCalculationFactor::CommitHRNMatrix(bool defaultResult)
{
    if (!isMatrixMode())
        return true;
    const int rows = m_matrix->GetRowCount();
    const int columns = m_matrix->GetColCount();
    std::vector<int> codes;
    for (int row = 1; row < rows; ++row)
        for (int column = 1; column < columns; ++column)
            if (const CustomUICtrls::base_cell_table* cell = m_matrix->GetCell(unsigned(row), unsigned(column)))
                codes.push_back(int(cell->GetItemData()));
    if (!m_matrix->IsEditable() || rows < 2 || columns < 2 || qint64(codes.size()) != qint64(rows - 1) * (columns - 1))
        codes.clear();
    if (m_scoring.SetHRNMatrixValues(codes.empty() ? nullptr : codes.data(), rows - 1, columns - 1))
        return true;
    return defaultResult;
}

bool CHRNCalculationFactor::commitEditableMatrix()
{
    if (!m_matrix->IsEditable() || CommitHRNMatrix(false))
        return true;
    showError(PlUi, QStringLiteral("MSG_INCOMPLETEHRNMAT"),
              QStringLiteral("HRN Matrix is incomplete or not defined for all combinations."));
    return false;
}

void CHRNCalculationFactor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int columns = m_matrix->GetColCount();
    if (columns <= 0)
        return;
    m_matrix->AutoFitColumnns(false, std::vector<float>(std::size_t(columns), 100.0f / float(columns)), 1.0f);
    m_matrix->AutoSizeAllRowsHeight(true, 36, false);
}

// ---------------------------------------------------------------- options, files and OK

void CHRNCalculationFactor::OnOptionCommand(int command)
{
    switch (command) {
    case SaveXML:
        SaveScoringToXML();
        break;
    case LoadXML:
        LoadScoringFromXML();
        break;
    case SetDefaults:
        m_scoring.SetAllToDefaults(1);
        RefreshAll();
        m_modified = false;
        m_loadedFromFile = false;
        break;
    default:
        break;
    }
}

QString CHRNCalculationFactor::xmlFilter() const
{
    QString filter;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_XML"));
    return filter;
}

QString CHRNCalculationFactor::scoringsFolder() const
{
    const IAppInterface* app = IAppInterface::instance();
    return app ? app->GetScoringsPath() : QString();
}

void CHRNCalculationFactor::SaveScoringToXML()
{
    // A matrix with a cell left without a result would be written as the previous one.
    if (!commitEditableMatrix())
        return;
    const QString path =
        m_project.dialogs ? m_project.dialogs->AskSaveFileName(scoringsFolder(), QStringLiteral("*.xml"), xmlFilter())
                          : QString();
    if (path.isEmpty())
        return;
    if (m_modified) {
        if (m_scoring.HasGUID()
            && showBox(text(MovrekUi, QStringLiteral("MSG_DERIVEDSCORINGSAVE"),
                            QStringLiteral("This scoring template is already derived from a custom one, the target "
                                           "template will be saved with another unique identifier.\nThis newer "
                                           "template can only be used for new projects.")),
                       MsgBox::MB_OKCANCEL | MsgBox::MB_ICONQUESTION)
                   != MsgBox::IDOK)
            return;
        const QUuid id = QUuid::createUuid();
        m_scoring.SetGUID(&id);
    }
    if (!m_scoring.WriteXML(path))
        showError(PlUi, QStringLiteral("MSG_ERR_SAVEXML"), QStringLiteral("ERROR: Could not save XML file."));
}

void CHRNCalculationFactor::LoadScoringFromXML()
{
    const QString path = m_project.dialogs ? m_project.dialogs->AskOpenFile(xmlFilter(), scoringsFolder()) : QString();
    if (path.isEmpty())
        return;
    userDefHRN loaded;
    loaded.ClearScoring(0);
    if (!loaded.ReadXML(path)) {
        showError(MovrekUi, QStringLiteral("MSG_ERR_LOADSCORINGXML"),
                  QStringLiteral("ERROR: Could not load HRN scoring template file or format is invalid."));
        m_loadedFromFile = false;
        return;
    }
    int index = 0;
    if (const int error = loaded.VerifyScoring(index); error != userDefHRN::ScoringValid) {
        showScoringError(loaded, error, index);
        m_loadedFromFile = false;
        return;
    }
    if (!loaded.HasGUID() && !loaded.AreParametersIDSameAsDefault()) {
        showError(MovrekUi, QStringLiteral("MSG_ERR_LOADSCORINGXML2"),
                  QStringLiteral("ERROR: Could not load HRN scoring XML file. Template is for default scoring but it "
                                 "does not match."));
        m_loadedFromFile = false;
        return;
    }
    m_scoring = loaded;
    RefreshAll();
    m_modified = false;
    m_loadedFromFile = true;
}

void CHRNCalculationFactor::accept()
{
    if (!commitEditableMatrix())
        return;
    int index = 0;
    if (const int error = m_scoring.VerifyScoring(index); error != userDefHRN::ScoringValid) {
        showScoringError(m_scoring, error, index);
        return;
    }
    if (m_modified) {
        const QUuid id = QUuid::createUuid();
        if (!id.isNull())
            m_scoring.SetGUID(&id);
    }
    QDialog::accept();
}

// ---------------------------------------------------------------- services

bool CHRNCalculationFactor::templateLocked() const
{
    return m_project.templateLocked && m_project.templateLocked();
}

QString CHRNCalculationFactor::text(const QString& section, const QString& key, const QString& english) const
{
    return IAppInterface::TextOf(section, key, english);
}

int CHRNCalculationFactor::showBox(const QString& prompt, unsigned style) const
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(prompt, style) : int(MsgBox::IDCANCEL);
}

bool CHRNCalculationFactor::confirm(const QString& key, const QString& english) const
{
    return showBox(text(MovrekUi, key, english), MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

void CHRNCalculationFactor::showError(const QString& section, const QString& key, const QString& english) const
{
    if (IAppInterface* app = IAppInterface::instance())
        app->ShowErrorMsgBox(key, section, MsgBox::MB_ICONERROR, english);
}

void CHRNCalculationFactor::showScoringError(const userDefHRN& scoring, int code, int index) const
{
    const QString format = text(PlUi, QStringLiteral("MSG_INCOMPLETESCORING"),
                                QStringLiteral("The scoring template is incomplete or has an error:\nDetailed "
                                               "information:\n%s"));
    showBox(QString(format).replace(QStringLiteral("%s"), scoring.ErrorToString(code, index)),
            MsgBox::MB_OK | MsgBox::MB_ICONERROR);
}

} // namespace RiskAssessmentUI
