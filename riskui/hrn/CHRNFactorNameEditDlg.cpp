#include "riskui/hrn/CHRNFactorNameEditDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/CProgramResources.h"
#include "app/LanguageSections.h"
#include "controls/CComboBoxImg.h"
#include "controls/CListCtrlExModel.h"
#include "controls/CListCtrlExMultiLine.h"
#include "controls/CNumEditCtrl.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

using RisksAssessmentSpace::descAndFactor;
using RisksAssessmentSpace::mapOfFactors;
using RisksAssessmentSpace::min_max_range;
using RisksAssessmentSpace::userDefHRN;

namespace RiskAssessmentUI {

namespace {

const QString FactorRodedezavUi = QStringLiteral("RODEDEZAV_UI");
const QString FactorReportMsg = QStringLiteral("REPORT_MSG");

constexpr int FactorAbbreviationLength = 4;
constexpr int FactorNameLength = 64;
constexpr int FactorIconCount = 22;
constexpr int FactorSortUpIcon = 18;
constexpr int FactorSortDownIcon = 19;
constexpr int FactorAddBitmap = 225;
constexpr int FactorDeleteBitmap = 226;
constexpr int FactorDeleteAllBitmap = 299;
constexpr int FactorOkBitmap = 228;
constexpr int FactorCancelBitmap = 229;
constexpr double FactorNewRangeWidth = 2.0;
constexpr int FactorIdOk = 1;
constexpr int FactorIdCancel = 2;

QString factorText(const QString& section, const QString& key, const QString& english)
{
    return IAppInterface::TextOf(section, key, english);
}

int factorBox(const QString& prompt, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(prompt, style) : int(MsgBox::IDCANCEL);
}

void factorWarn(const QString& prompt)
{
    factorBox(prompt, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

bool factorAskYes(const QString& prompt, unsigned buttons)
{
    return factorBox(prompt, buttons | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

QIcon factorUiIcon(int key)
{
    const auto* services = dynamic_cast<const CMovrekAppServices*>(IAppInterface::instance());
    return services ? services->GetHICONFromUIId(uint32_t(key)) : QIcon();
}

template <typename Widget> Widget* factorWithId(Widget* widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

QPushButton* factorButton(int id, const QIcon& icon, QWidget* parent)
{
    auto* button = factorWithId(new QPushButton(parent), id);
    button->setIcon(icon);
    return button;
}

QIcon factorBitmap(int bitmap)
{
    const QImage picture = CProgramResources::LoadBitmap(bitmap, QSize(), CProgramResources::LoadTransparent);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

QString factorRangeBound(double value)
{
    return QString::asprintf("%.2f", value);
}

// The row whose cell the user last chose; -1 without one.
int factorSelectionMark(const CustomUICtrls::CListCtrlEx* list)
{
    const int row = list->currentIndex().row();
    return row >= 0 && row < list->GetItemCount() ? row : -1;
}

} // namespace

CHRNFactorNameEditDlg::CHRNFactorNameEditDlg(int functionFactorId, int factorId, int iconId, const std::string& formula,
    const QString& name, const QString& abbreviation, const mapOfFactors* values, const FuncRangeVector* ranges,
    const QStringList& abbreviations, const QStringList* names, const CExpressionEval* evaluator, QWidget* parent)
    : QDialog(parent)
    , m_formula(QString::fromLocal8Bit(formula))
    , m_initialIconId(iconId)
    , m_iconId(iconId)
    , m_functionFactorId(functionFactorId)
    , m_factorId(factorId)
    , m_initialFormula(m_formula)
    , m_name(name)
    , m_initialName(name)
    , m_abbreviation(abbreviation)
    , m_initialAbbreviation(abbreviation)
    , m_allAbbreviations(abbreviations)
    , m_allNames(names ? *names : QStringList())
    , m_evaluator(evaluator ? *evaluator : CExpressionEval(CExpressionEval::AllGroups))
{
    if (values && !values->IsEmpty())
        m_values = *values;
    if (ranges && functionFactorId != 0)
        for (const auto& range : *ranges)
            m_ranges.push_back(std::make_unique<min_max_range>(*range));

    buildControls();
    fillIconCombo();
    m_kind = m_functionFactorId == m_factorId ? KindFunction : KindValues;
    setTexts();
    setUpColumns();
    fillValueList();
    fillRangeList();
    m_abbreviationEdit->setText(m_abbreviation);
    m_nameEdit->setText(m_name);
    m_formulaEdit->setPlainText(m_formula);
    (m_kind == KindFunction ? m_functionRadio : m_valuesRadio)->setChecked(true);
    updateButtons();
    m_factorsLabel->setText(availableFactorsText());
    m_functionRadio->setEnabled(m_functionFactorId == 0 || m_functionFactorId == m_factorId);
    applyKind();
    m_initDone = true;
}

CHRNFactorNameEditDlg::~CHRNFactorNameEditDlg() = default;

void CHRNFactorNameEditDlg::buildControls()
{
    using namespace CustomUICtrls;
    auto* labelAbbreviation = factorWithId(new QLabel(this), 1904);
    m_abbreviationEdit = factorWithId(new QLineEdit(this), IdAbbreviation);
    m_abbreviationEdit->setMaxLength(FactorAbbreviationLength);
    auto* labelName = factorWithId(new QLabel(this), 1018);
    m_nameEdit = factorWithId(new QLineEdit(this), IdName);
    m_nameEdit->setMaxLength(FactorNameLength);
    auto* labelIcon = factorWithId(new QLabel(QStringLiteral("Icon:"), this), 1686);
    m_iconCombo = factorWithId(new CComboBoxImg(this), IdIcon);

    auto* labelKind = factorWithId(new QLabel(this), 1908);
    m_valuesRadio = factorWithId(new QRadioButton(this), IdKindValues);
    m_functionRadio = factorWithId(new QRadioButton(this), IdKindFunction);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_valuesRadio, KindValues);
    kinds->addButton(m_functionRadio, KindFunction);
    connect(kinds, &QButtonGroup::idClicked, this, [this] {
        readControls();
        applyKind();
    });

    m_valuesLabel = factorWithId(new QLabel(this), IdValuesLabel);
    m_addValue = factorButton(IdAddValue, factorBitmap(FactorAddBitmap), this);
    m_deleteValue = factorButton(IdDeleteValue, factorBitmap(FactorDeleteBitmap), this);
    m_deleteAllValues = factorButton(IdDeleteAllValues, factorBitmap(FactorDeleteAllBitmap), this);
    m_sortValuesUp = factorButton(IdSortValuesUp, factorUiIcon(FactorSortUpIcon), this);
    m_sortValuesDown = factorButton(IdSortValuesDown, factorUiIcon(FactorSortDownIcon), this);
    m_valueList = factorWithId(new CListCtrlExMultiLine(this), IdValueList);

    m_formulaHelp = factorWithId(new QLabel(this), IdFormulaHelp);
    m_formulaHelp->setWordWrap(true);
    m_formulaEdit = factorWithId(new QPlainTextEdit(this), IdFormula);
    m_factorsLabel = factorWithId(new QLabel(this), IdFactorsLabel);
    m_factorsLabel->setWordWrap(true);
    m_rangesLabel = factorWithId(new QLabel(QStringLiteral("Define ranges for formula result:"), this), IdRangesLabel);
    m_addRange = factorButton(IdAddRange, factorBitmap(FactorAddBitmap), this);
    m_deleteRange = factorButton(IdDeleteRange, factorBitmap(FactorDeleteBitmap), this);
    m_deleteAllRanges = factorButton(IdDeleteAllRanges, factorBitmap(FactorDeleteAllBitmap), this);
    m_sortRanges = factorButton(IdSortRanges, factorUiIcon(FactorSortUpIcon), this);
    m_rangeList = factorWithId(new CListCtrlEx(this), IdRangeList);

    m_textEditor = factorWithId(new QLineEdit(this), IdTextEditor);
    m_textEditor->hide();
    m_numberEditor = factorWithId(new CNumEditCtrl(this), IdNumberEditor);
    m_numberEditor->hide();

    m_ok = factorButton(FactorIdOk, factorBitmap(FactorOkBitmap), this);
    m_cancel = factorButton(FactorIdCancel, factorBitmap(FactorCancelBitmap), this);
    m_ok->setDefault(true);

    auto* names = new QGridLayout;
    names->addWidget(labelAbbreviation, 0, 0);
    names->addWidget(m_abbreviationEdit, 0, 1);
    names->addWidget(labelName, 1, 0);
    names->addWidget(m_nameEdit, 1, 1);
    names->addWidget(labelIcon, 2, 0);
    names->addWidget(m_iconCombo, 2, 1);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(labelKind);
    kindRow->addWidget(m_valuesRadio);
    kindRow->addWidget(m_functionRadio);
    kindRow->addStretch();
    const auto buttonRow = [](QLabel* label, std::initializer_list<QPushButton*> buttons) {
        auto* row = new QHBoxLayout;
        row->addWidget(label);
        row->addStretch();
        for (QPushButton* button : buttons)
            row->addWidget(button);
        return row;
    };
    auto* valueColumn = new QVBoxLayout;
    valueColumn->addLayout(
        buttonRow(m_valuesLabel, {m_addValue, m_deleteValue, m_deleteAllValues, m_sortValuesUp, m_sortValuesDown}));
    valueColumn->addWidget(m_valueList);
    auto* functionColumn = new QVBoxLayout;
    functionColumn->addWidget(m_formulaHelp);
    functionColumn->addWidget(m_formulaEdit);
    functionColumn->addWidget(m_factorsLabel);
    functionColumn->addLayout(buttonRow(m_rangesLabel, {m_addRange, m_deleteRange, m_deleteAllRanges, m_sortRanges}));
    functionColumn->addWidget(m_rangeList);
    auto* lists = new QHBoxLayout;
    lists->addLayout(valueColumn);
    lists->addLayout(functionColumn);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(m_ok);
    closing->addWidget(m_cancel);
    auto* page = new QVBoxLayout(this);
    page->addLayout(names);
    page->addLayout(kindRow);
    page->addLayout(lists);
    page->addLayout(closing);

    connect(m_addValue, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::onAddValue);
    connect(m_deleteValue, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::onDeleteValue);
    connect(m_deleteAllValues, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::onDeleteAllValues);
    connect(m_sortValuesUp, &QPushButton::clicked, this, [this] { onSortValues(false); });
    connect(m_sortValuesDown, &QPushButton::clicked, this, [this] { onSortValues(true); });
    connect(m_addRange, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::onAddRange);
    connect(m_deleteRange, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::onDeleteRange);
    connect(m_deleteAllRanges, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::onDeleteAllRanges);
    connect(m_sortRanges, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::onSortRanges);
    connect(m_ok, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CHRNFactorNameEditDlg::reject);
}

void CHRNFactorNameEditDlg::fillIconCombo()
{
    m_iconCombo->InsertItem(0, factorText(PlUi, QStringLiteral("DC_NONE"), QStringLiteral("None")), -1);
    m_iconCombo->SetItemData(0, -1);
    for (int icon = 0; icon < FactorIconCount; ++icon) {
        const int index = m_iconCombo->InsertItem(
            icon + 1, QStringLiteral("Icon_%1 ").arg(icon), -1, QString(), factorUiIcon(icon));
        m_iconCombo->SetItemData(index, icon);
    }
    for (int index = 0; index < m_iconCombo->GetCount(); ++index)
        if (m_iconCombo->GetItemData(index) == m_iconId)
            m_iconCombo->SetCurSel(index);
}

void CHRNFactorNameEditDlg::setTexts()
{
    setWindowTitle(factorText(
        MovrekUi, QStringLiteral("DLG_CHGFNAMEABR"), QStringLiteral("Edit Factor Description and Abbreviation")));
    findChild<QLabel*>(QStringLiteral("1904"))
        ->setText(factorText(MovrekUi, QStringLiteral("LABEL_ABBREVIATION"), QStringLiteral("Abbreviation")));
    findChild<QLabel*>(QStringLiteral("1018"))
        ->setText(factorText(FactorReportMsg, QStringLiteral("MDESC_LABEL"), QStringLiteral("Description:")));
    findChild<QLabel*>(QStringLiteral("1908"))
        ->setText(factorText(MovrekUi, QStringLiteral("LABEL_VALUESARE"), QStringLiteral("Factor's values are:")));
    m_valuesRadio->setText(factorText(MovrekUi, QStringLiteral("LABEL_DEFBYUSER"), QStringLiteral("defined by User")));
    m_functionRadio->setText(factorText(
        MovrekUi, QStringLiteral("LABEL_DEFBYFUNC"), QStringLiteral("a result of a function from other factors")));
    m_valuesLabel->setText(factorText(MovrekUi, QStringLiteral("LABEL_CURFACTORS"), QStringLiteral("Current Factors")));
    m_formulaHelp->setText(factorText(MovrekUi, QStringLiteral("LABEL_EXPINFO"),
        QStringLiteral("Type here your math function based on current factors , to use a factor "
                       "type the abbreviation in the formula.\nFor example: \nFE+(DPH*NP)")));
    m_ok->setText(factorText(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
    m_cancel->setText(factorText(MovrekUi, QStringLiteral("CANCEL_BUTTON"), QStringLiteral("Cancel")));
    m_emptyText = factorText(PlUi, QStringLiteral("TXT_EMPTY"), QStringLiteral("Empty"));
}

void CHRNFactorNameEditDlg::setUpColumns()
{
    using CustomUICtrls::CListCtrlEx;
    for (CListCtrlEx* list : {static_cast<CListCtrlEx*>(m_valueList), m_rangeList}) {
        list->setAllColumnsShowFocus(true);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    m_valueList->InsertColumn(
        0, factorText(FactorRodedezavUi, QStringLiteral("COL_VAL"), QString()), CListCtrlEx::FormatCenter, 50);
    m_valueList->InsertColumn(
        1, factorText(PlUi, QStringLiteral("IDC_COLNAME"), QString()), CListCtrlEx::FormatLeft, 120);
    m_valueList->InsertColumn(
        2, factorText(MovrekUi, QStringLiteral("COL_GUIDANCE"), QString()), CListCtrlEx::FormatLeft, 200);
    m_rangeList->InsertColumn(
        0, factorText(MovrekUi, QStringLiteral("COL_NAME_DESC"), QString()), CListCtrlEx::FormatLeft, 225);
    m_rangeList->InsertColumn(1, QStringLiteral("> Min."), CListCtrlEx::FormatCenter, 72);
    m_rangeList->InsertColumn(2, QStringLiteral("<= Max"), CListCtrlEx::FormatCenter, 72);

    const auto valueStart = [this](QWidget** editor, int, int column, QString& cell, quintptr, CListCtrlEx*, int) {
        return startValueEdit(editor, column, cell);
    };
    const auto valueEnd = [this](QWidget**, int, int column, QString& cell, quintptr id, CListCtrlEx*, int accepted) {
        return endValueEdit(column, cell, id, accepted);
    };
    const auto rangeStart = [this](QWidget** editor, int, int column, QString& cell, quintptr, CListCtrlEx*, int) {
        return startRangeEdit(editor, column, cell);
    };
    const auto rangeEnd = [this](QWidget**, int, int column, QString& cell, quintptr range, CListCtrlEx*,
                              int accepted) { return endRangeEdit(column, cell, range, accepted); };
    for (int column = 0; column < 3; ++column) {
        m_valueList->SetColumnEditor(column, valueStart, valueEnd);
        m_rangeList->SetColumnEditor(column, rangeStart, rangeEnd);
    }
}

void CHRNFactorNameEditDlg::fillValueList()
{
    m_valueList->DeleteAllItems();
    int row = 0;
    for (const auto& [id, value] : m_values.GetMap()) {
        m_valueList->InsertItem(row, descAndFactor::FormatValue(value->GetFactor()), -1, quintptr(id));
        m_valueList->SetItemText(row, 1, value->GetDescription());
        m_valueList->SetItemText(row, 2, value->GetGuidance());
        ++row;
    }
    m_valueList->AdjustItemsHeight();
    m_valueList->SetColumnWidth(0, 50);
    m_valueList->SetColumnWidth(1, 120);
    m_valueList->SetColumnWidth(2, 200);
}

void CHRNFactorNameEditDlg::fillRangeList()
{
    m_rangeList->DeleteAllItems();
    int row = 0;
    for (const auto& range : m_ranges) {
        m_rangeList->InsertItem(row, range->GetDescription(), -1, reinterpret_cast<quintptr>(range.get()));
        m_rangeList->SetItemText(row, 1, factorRangeBound(range->GetMin()));
        m_rangeList->SetItemText(row, 2, factorRangeBound(range->GetMax()));
        ++row;
    }
}

void CHRNFactorNameEditDlg::updateButtons()
{
    const int values = m_valueList->GetItemCount();
    const int ranges = m_rangeList->GetItemCount();
    m_deleteValue->setEnabled(values > 0);
    m_deleteAllValues->setEnabled(values > 0);
    m_deleteAllRanges->setEnabled(ranges > 0);
    m_deleteRange->setEnabled(ranges > 0);
    m_sortValuesUp->setEnabled(values >= 2);
    m_sortRanges->setEnabled(ranges >= 2);
}

void CHRNFactorNameEditDlg::applyKind()
{
    const bool values = m_kind == KindValues;
    for (QWidget* control : std::initializer_list<QWidget*> {m_addValue, m_deleteValue, m_deleteAllValues,
             m_sortValuesUp, m_sortValuesDown, m_valueList, m_valuesLabel})
        control->setEnabled(values);
    for (QWidget* control : std::initializer_list<QWidget*> {
             m_formulaEdit, m_formulaHelp, m_addRange, m_deleteRange, m_deleteAllRanges, m_rangeList, m_factorsLabel})
        control->setEnabled(!values);
    if (!values && m_initDone)
        m_formulaEdit->setFocus(Qt::OtherFocusReason);
}

void CHRNFactorNameEditDlg::readControls()
{
    m_abbreviation = m_abbreviationEdit->text();
    m_name = m_nameEdit->text();
    m_formula = m_formulaEdit->toPlainText();
    m_kind = m_functionRadio->isChecked() ? KindFunction : KindValues;
}

QString CHRNFactorNameEditDlg::availableFactorsText() const
{
    QString label = factorText(MovrekUi, QStringLiteral("LABEL_AVFACTORS"), QString());
    if (m_allAbbreviations.isEmpty())
        return label;
    label += QLatin1Char('\n');
    for (int index = 0; index < m_allAbbreviations.size(); ++index) {
        if (m_allAbbreviations[index] == m_initialAbbreviation)
            continue;
        label += m_allAbbreviations[index];
        if (index + 1 < m_allAbbreviations.size())
            label += QStringLiteral(", ");
    }
    return label;
}

// ---- values

void CHRNFactorNameEditDlg::onAddValue()
{
    const int id = m_values.GetLastId() + 1;
    if (!m_values.AddFactorValue(id, descAndFactor(m_emptyText, QString(), 0.0)))
        return;
    m_valuesChanged = true;
    const int row = m_valueList->GetItemCount();
    m_valueList->InsertItem(row, QStringLiteral("0.0"), -1, quintptr(id));
    m_valueList->SetItemText(row, 1, m_emptyText);
    updateButtons();
    m_valueList->DisplayEditor(row, 1);
}

void CHRNFactorNameEditDlg::onDeleteValue()
{
    const int row = factorSelectionMark(m_valueList);
    if (row < 0)
        return;
    const QString prompt = SafeFormat(factorText(MovrekUi, QStringLiteral("MSG_ASKDELFACTOR"),
                                          QStringLiteral("Delete factor value corresponding to '%s'?")),
        {m_valueList->GetItemText(row, 1)});
    if (!factorAskYes(prompt, MsgBox::MB_YESNOCANCEL))
        return;
    const int id = int(m_valueList->GetItemData(row));
    if (id > 0 && m_values.DeleteFactor(id)) {
        m_valuesChanged = true;
        fillValueList();
        updateButtons();
    }
}

void CHRNFactorNameEditDlg::onDeleteAllValues()
{
    if (!factorAskYes(factorText(MovrekUi, QStringLiteral("MSG_ASKDELALLFAC"),
                          QStringLiteral("Are you sure you want to delete all factor's values?")),
            MsgBox::MB_YESNO))
        return;
    m_values.Clear();
    m_valuesChanged = true;
    m_valueList->DeleteAllItems();
    updateButtons();
}

void CHRNFactorNameEditDlg::onSortValues(bool descending)
{
    if (m_values.GetFactorCount() < 2 || !m_values.Sort(descending))
        return;
    m_valuesChanged = true;
    fillValueList();
}

int CHRNFactorNameEditDlg::startValueEdit(QWidget** editor, int column, const QString& cell)
{
    if (column == 0) {
        putIntoNumberEditor(cell);
        *editor = m_numberEditor;
    } else {
        m_textEditor->setText(cell);
        *editor = m_textEditor;
    }
    return 1;
}

int CHRNFactorNameEditDlg::endValueEdit(int column, QString& cell, quintptr valueId, int accepted)
{
    const int id = int(valueId);
    if (column == 0) {
        double value = 0.0;
        if (!accepted || !numberEditorValue(value) || !m_values.SetFactorValue(id, value))
            return 0;
        m_valuesChanged = true;
        cell = m_numberEditor->text();
        return 1;
    }
    cell = m_textEditor->text();
    if (!accepted)
        return 0;
    const int stored = column == 1 ? m_values.SetDescription(id, cell) : m_values.SetGuidance(id, cell);
    if (!stored)
        return 0;
    m_valuesChanged = true;
    return 1;
}

void CHRNFactorNameEditDlg::putIntoNumberEditor(const QString& cell)
{
    m_numberEditor->setText(cell);
    m_numberEditor->selectAll();
}

bool CHRNFactorNameEditDlg::numberEditorValue(double& value) const
{
    if (m_numberEditor->IsValid() != CustomUICtrls::NumericEditRules::InRange)
        return false;
    bool read = false;
    value = QLocale::c().toDouble(m_numberEditor->text().trimmed(), &read);
    return read;
}

// ---- ranges

CHRNFactorNameEditDlg::FuncRangeVector::iterator CHRNFactorNameEditDlg::findRange(quintptr rangeData)
{
    const auto* range = reinterpret_cast<const min_max_range*>(rangeData);
    return std::find_if(m_ranges.begin(), m_ranges.end(), [range](const auto& each) { return each.get() == range; });
}

void CHRNFactorNameEditDlg::onAddRange()
{
    double start = 0.0;
    double end = 1.0;
    if (!m_ranges.empty()) {
        start = userDefHRN::GetFuncRangeMaxValue(m_ranges);
        end = start + FactorNewRangeWidth;
    }
    if (!userDefHRN::FuncRangeValid(m_ranges, start, end)) {
        factorWarn(QStringLiteral("Invalid range values"));
        return;
    }
    m_ranges.push_back(std::make_unique<min_max_range>(m_emptyText, start, end, 0));
    const min_max_range* range = m_ranges.back().get();
    const int row = m_rangeList->GetItemCount();
    m_rangeList->InsertItem(row, range->GetDescription(), -1, reinterpret_cast<quintptr>(range));
    m_rangeList->SetItemText(row, 1, factorRangeBound(start));
    m_rangeList->SetItemText(row, 2, factorRangeBound(end));
    m_rangesChanged = true;
    updateButtons();
    m_rangeList->DisplayEditor(row, 0);
}

void CHRNFactorNameEditDlg::onDeleteRange()
{
    const int row = factorSelectionMark(m_rangeList);
    if (row < 0)
        return;
    const QString prompt
        = SafeFormat(factorText(MovrekUi, QStringLiteral("MSG_ASKDELRANGE"), QStringLiteral("Delete range for '%s'?")),
            {m_rangeList->GetItemText(row, 1)});
    if (!factorAskYes(prompt, MsgBox::MB_YESNO))
        return;
    const auto found = findRange(m_rangeList->GetItemData(row));
    if (found == m_ranges.end())
        return;
    m_ranges.erase(found);
    m_rangesChanged = true;
    fillRangeList();
    updateButtons();
}

void CHRNFactorNameEditDlg::onDeleteAllRanges()
{
    if (!factorAskYes(factorText(MovrekUi, QStringLiteral("MSG_ASKDELALLRANGES"),
                          QStringLiteral("Are you sure you want to delete all range values?")),
            MsgBox::MB_YESNO))
        return;
    m_ranges.clear();
    m_rangesChanged = true;
    m_rangeList->DeleteAllItems();
    updateButtons();
}

void CHRNFactorNameEditDlg::onSortRanges()
{
    bool unordered = false;
    for (size_t index = 1; index < m_ranges.size(); ++index)
        unordered = unordered || *m_ranges[index] < *m_ranges[index - 1];
    if (!unordered || userDefHRN::SortFuncRangeValues(m_ranges, false) <= 0)
        return;
    m_rangesChanged = true;
    fillRangeList();
}

int CHRNFactorNameEditDlg::startRangeEdit(QWidget** editor, int column, const QString& cell)
{
    if (column == 0) {
        m_textEditor->setText(cell);
        *editor = m_textEditor;
    } else {
        putIntoNumberEditor(cell);
        *editor = m_numberEditor;
    }
    return 1;
}

int CHRNFactorNameEditDlg::endRangeEdit(int column, QString& cell, quintptr rangeData, int accepted)
{
    const auto held = findRange(rangeData);
    if (held == m_ranges.end())
        return 0;
    min_max_range* range = held->get();
    if (column == 0) {
        cell = m_textEditor->text();
        if (!accepted || userDefHRN::IsFuncRangeDescriptionInUse(m_ranges, cell))
            return 0;
        range->SetDescription(cell);
        m_rangesChanged = true;
        return 1;
    }
    double value = 0.0;
    if (!accepted || !numberEditorValue(value))
        return 0;
    const double min = column == 1 ? value : range->GetMin();
    const double max = column == 2 ? value : range->GetMax();
    FuncRangeVector others;
    for (const auto& each : m_ranges)
        if (each.get() != range)
            others.push_back(std::make_unique<min_max_range>(*each));
    if (!userDefHRN::FuncRangeValid(others, min, max))
        return 0;
    range->SetMin(min);
    range->SetMax(max);
    m_rangesChanged = true;
    cell = m_numberEditor->text();
    return 1;
}

// ---- OK

bool CHRNFactorNameEditDlg::checkName()
{
    if (m_name.isEmpty()) {
        factorWarn(factorText(
            MovrekUi, QStringLiteral("MSG_ERRDESCFIELD"), QStringLiteral("The description field could not be empty.")));
        return false;
    }
    const bool inUse = std::any_of(m_allNames.begin(), m_allNames.end(),
        [this](const QString& other) { return other != m_initialName && other == m_name; });
    if (inUse) {
        factorWarn(SafeFormat(factorText(PlUi, QStringLiteral("MSG_ERRDESCINUSE"),
                                  QStringLiteral("The entered description '%s' is already in use.")),
            {m_name}));
        return false;
    }
    return true;
}

bool CHRNFactorNameEditDlg::checkAbbreviation() const
{
    const std::string variable = m_abbreviation.toLocal8Bit().toStdString();
    if (!CExpressionEval::IsValidVariableName(variable) || m_evaluator.HasVariable(variable))
        return false;
    return std::none_of(m_allAbbreviations.begin(), m_allAbbreviations.end(),
        [this](const QString& other) { return other != m_initialAbbreviation && other == m_abbreviation; });
}

bool CHRNFactorNameEditDlg::checkFormula(const QString& formula)
{
    if (formula.isEmpty())
        return false;
    // The other factors become variables of a copy: a refused OK must not leave them behind
    // in the evaluator that checks the abbreviation at the next one.
    CExpressionEval evaluator = m_evaluator;
    for (const QString& other : m_allAbbreviations) {
        if (other == m_abbreviation)
            continue;
        const std::string variable = other.toLocal8Bit().toStdString();
        if (!evaluator.AddVariable(variable, 1.0))
            evaluator.SetVariableValue(variable, 1.0);
    }
    int error = CExpressionEval::NoError;
    evaluator.Evaluate(formula.toLocal8Bit().toStdString(), error);
    if (error == CExpressionEval::NoError)
        return true;
    factorWarn(SafeFormat(
        factorText(MovrekUi, QStringLiteral("MSG_INVFORMULA"), QStringLiteral("Formula is incorrect, error is:\n\n%s")),
        {evaluator.GetErrorText(error)}));
    return false;
}

bool CHRNFactorNameEditDlg::checkRanges()
{
    int index = -1;
    if (!userDefHRN::HasFuncRangeDifferentDescriptions(m_ranges, index) && index >= 0) {
        m_rangeList->setFocus(Qt::OtherFocusReason);
        m_rangeList->setCurrentIndex(m_rangeList->Model()->index(index, 0));
        m_rangeList->SelectItem(index, true);
        factorWarn(SafeFormat(factorText(MovrekUi, QStringLiteral("MSG_ERANGEDDUP"),
                                  QStringLiteral("There are duplicated descriptions for the range '%s'.Please change "
                                                 "descriptions to avoid repetitions.")),
            {m_ranges[size_t(index)]->GetDescription()}));
        return false;
    }
    userDefHRN::SortFuncRangeValues(m_ranges, false);
    fillRangeList();
    index = -1;
    if (!userDefHRN::AreRangesAdjacent(m_ranges, index) && index >= 0 && size_t(index) + 1 < m_ranges.size()) {
        factorWarn(SafeFormat(
            factorText(MovrekUi, QStringLiteral("MSG_ERANGENONC"),
                QStringLiteral("The range '%s' is not adjacent with the previous one. Please correct the values.")),
            {m_ranges[size_t(index) + 1]->GetDescription()}));
        return false;
    }
    return true;
}

void CHRNFactorNameEditDlg::accept()
{
    readControls();
    m_iconId = m_iconCombo->GetCurSel() >= 0 ? int(m_iconCombo->GetItemData(m_iconCombo->GetCurSel())) : -1;
    if (!checkName()) {
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!checkAbbreviation()) {
        factorWarn(factorText(MovrekUi, QStringLiteral("MSG_ERRABBREVIATION"),
            QStringLiteral("The abbreviation must not be empty, must not have spaces , must not start with a digit, "
                           "and must be unique.")));
        m_abbreviationEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_kind == KindValues) {
        if (m_valueList->GetItemCount() == 0) {
            factorBox(
                factorText(MovrekUi, QStringLiteral("MSG_EFACEMPTY"),
                    QStringLiteral("List of factors values could not be empty, you must create at least one value.")),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
            return;
        }
        if (!m_values.AreFactorValuesSorted()
            && !factorAskYes(factorText(MovrekUi, QStringLiteral("MSG_ASKNONUMVALSORT"),
                                 QStringLiteral("The numerical factor values are not sorted.\nContinue anyway?")),
                MsgBox::MB_YESNO))
            return;
    } else {
        m_formula.remove(QRegularExpression(QStringLiteral("\\s")));
        if (!checkFormula(m_formula)) {
            m_formulaEdit->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!checkRanges())
            return;
        m_formulaChanged = m_formula != m_initialFormula;
    }
    m_nameChanged = m_name != m_initialName || m_abbreviation != m_initialAbbreviation;
    m_values.SetAbbreviation(m_abbreviation);
    m_values.SetName(m_name);
    QDialog::accept();
}

} // namespace RiskAssessmentUI
