#include "riskui/measures/CSFLimitsEditDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CNumEditCtrl2Dec.h"
#include "controls/NumericEditRules.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"
#include "serialization/PathUtils.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

using PerformanceLevelCalculation::safeLimitCollection;
using PerformanceLevelCalculation::safeLimitParam;

namespace RiskAssessmentUI {

QENTAR_IMPLEMENT_DYNAMIC(CSFLimitsEditDlg, CObject)

namespace {

QString limitsText(const QString& section, const char* key, const char* english)
{
    return IAppInterface::TextOf(section, QString::fromLatin1(key), QString::fromLatin1(english));
}

int limitsMessage(const QString& text, unsigned style)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->DoMessageBox(text, style) : int(MsgBox::IDCANCEL);
}

} // namespace

CSFLimitsEditDlg::CSFLimitsEditDlg(const safeLimitCollection& limits, IDocumentDialogs* fileDialogs, QWidget* parent)
    : QDialog(parent)
    , m_limits(limits)
    , m_fileDialogs(fileDialogs)
    , m_list(WithControlId(new CustomUICtrls::CListCtrlEx(this), IDC_LIMITS))
    , m_add(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_ADD))
    , m_remove(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_REMOVE))
    , m_removeAll(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_REMOVEALL))
    , m_export(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_EXPORT))
    , m_import(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_IMPORT))
    , m_paramEdit(WithControlId(new QLineEdit(this), IDC_PARAM_EDIT))
    , m_unitsEdit(WithControlId(new QComboBox(this), IDC_UNITS_EDIT))
    , m_valueEdit(WithControlId(new CustomUICtrls::CNumEditCtrl2Dec(this), IDC_VALUE_EDIT))
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Safety Function Physical Limits"));
    resize(515, 325);
    m_columnTitles = {limitsText(MovrekUi, "COL_PARAM", "Parameter"), limitsText(MovrekUi, "COL_UNITS", "Units"),
                      limitsText(MovrekUi, "COL_MAXV", "Max. Value"), limitsText(MovrekUi, "COL_MINV", "Min. Value"),
                      limitsText(MovrekUi, "COL_DEVIATION", "Deviation (%)")};
    m_maxLessMin = limitsText(PlUi, "MSG_MAXLESSMIN", "Max value is less than Min. \nExchange them ?");
    m_minGreatMax = limitsText(PlUi, "MSG_MINGREATMAX", "Min value is greater than Max. \nExchange them ?");
    for (QWidget* editor : std::initializer_list<QWidget*>{m_paramEdit, m_unitsEdit, m_valueEdit})
        editor->hide();
    // Enter belongs to the cell editors.
    for (CustomUICtrls::CMFCButtonEx* button : {m_add, m_remove, m_removeAll, m_export, m_import, m_ok, m_cancel})
        button->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    for (QWidget* button : std::initializer_list<QWidget*>{m_add, m_remove, m_removeAll, m_export, m_import})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(OkCancelRow(m_ok, m_cancel));

    connect(m_add, &QPushButton::clicked, this, &CSFLimitsEditDlg::OnBnClickedAdd);
    connect(m_remove, &QPushButton::clicked, this, &CSFLimitsEditDlg::OnBnClickedBtremove);
    connect(m_removeAll, &QPushButton::clicked, this, &CSFLimitsEditDlg::OnBnClickedBtremoveall);
    connect(m_export, &QPushButton::clicked, this, &CSFLimitsEditDlg::OnBnClickedBtexport);
    connect(m_import, &QPushButton::clicked, this, &CSFLimitsEditDlg::OnBnClickedBtimport);
    connect(m_list, &CustomUICtrls::CListCtrlEx::itemClicked, this, [this] { UpdateUI(); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RunOnFirstShow(this, [this] { OnInitDialog(); });
}

CSFLimitsEditDlg::~CSFLimitsEditDlg() = default;

int CSFLimitsEditDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CSFLimitsEditDlg::keyPressEvent(QKeyEvent* event)
{
    if (!EndCellEditByKey(event, m_list))
        QDialog::keyPressEvent(event);
}

void CSFLimitsEditDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    PopulateUnits();
    PrepareListHeaders();
    m_valueEdit->AllowDecimal(true);
    PopulateLimits();
    UpdateUI();
}

void CSFLimitsEditDlg::TranslateStaticCtrls()
{
    setWindowTitle(limitsText(MovrekUi, "DLG_SFPLIMITS", "Safety Function Physical Limits"));
    const struct
    {
        CustomUICtrls::CMFCButtonEx* button;
        const QString& section;
        const char* key;
        const char* english;
        int bitmap;
    } buttons[] = {
        {m_cancel, MovrekUi, "CANCEL_BUTTON", "Cancel", CancelButtonBitmap},
        {m_ok, MovrekUi, "OK_BUTTON", "Ok", OkButtonBitmap},
        {m_add, MovrekUi, "IDC_ADD", "Add", 225},
        {m_remove, MovrekUi, "IDC_DELETE", "Delete", 226},
        {m_removeAll, MovrekUi, "IDC_DELALL", "Delete All", 401},
        {m_export, PlUi, "LABEL_SAVEXML", "Save as XML", 323},
        {m_import, PlUi, "LABEL_LOADXML", "Load as XML", 224},
    };
    for (const auto& entry : buttons) {
        entry.button->setText(limitsText(entry.section, entry.key, entry.english));
        entry.button->SetImage(entry.bitmap);
    }
}

void CSFLimitsEditDlg::PopulateUnits()
{
    m_unitsEdit->clear();
    m_unitsEdit->addItems({QStringLiteral("sec."), QStringLiteral("msecs."), QStringLiteral("mm/s."),
                           QStringLiteral("N/m."), QStringLiteral("mm/s^2"), QStringLiteral("N/m^2"),
                           QStringLiteral("ft/s"), QStringLiteral("ft/s^2"), QStringLiteral("g."), QStringLiteral("Pa."),
                           QStringLiteral("bar."), QStringLiteral("deg."), QStringLiteral("rad."),
                           QStringLiteral("rpm.")});
}

void CSFLimitsEditDlg::PrepareListHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->Reset();
    const int widths[] = {145, 50, 70, 70, 85};
    for (int column = ColumnParameter; column <= ColumnDeviation; ++column) {
        m_list->InsertColumn(column, m_columnTitles[column], CListCtrlEx::FormatLeft, widths[column]);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle,
                                 column <= ColumnUnits ? CListCtrlEx::ComparerString : CListCtrlEx::ComparerNumberString);
        QWidget* editor = column == ColumnParameter ? static_cast<QWidget*>(m_paramEdit)
                          : column == ColumnUnits   ? static_cast<QWidget*>(m_unitsEdit)
                                                    : static_cast<QWidget*>(m_valueEdit);
        m_list->SetColumnEditor(
            column,
            [this](QWidget** shown, int, int edited, QString& text, quintptr, CListCtrlEx*, int) {
                return InitEditor(shown, edited, text);
            },
            [this](QWidget**, int row, int edited, QString& text, quintptr parameter, CListCtrlEx*, int update) {
                return EndEditor(row, edited, text, parameter, update);
            },
            editor);
    }
}

int CSFLimitsEditDlg::InitEditor(QWidget** editor, int column, const QString& text)
{
    if (!editor || !*editor)
        return 0;
    if (column == ColumnUnits)
        m_unitsEdit->setCurrentIndex(m_unitsEdit->findText(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(*editor))
        edit->setText(text);
    return 1;
}

int CSFLimitsEditDlg::EndEditor(int row, int column, QString& text, quintptr parameter, int update)
{
    auto* edited = reinterpret_cast<safeLimitParam*>(parameter);
    if (!update || !edited || row < 0)
        return 0;
    switch (column) {
    case ColumnParameter:
        text = m_paramEdit->text();
        edited->SetDescription(text);
        return 1;
    case ColumnUnits:
        text = m_unitsEdit->currentText();
        edited->SetUnits(text);
        return 1;
    case ColumnMax:
    case ColumnMin:
    case ColumnDeviation:
        return EditNumericValue(edited, row, column, text) ? 1 : 0;
    default:
        return 0;
    }
}

bool CSFLimitsEditDlg::EditNumericValue(safeLimitParam* parameter, int row, int column, QString& text)
{
    if (!parameter)
        return false;
    const QString typed = m_valueEdit->text();
    // The number edit gives its lowest value for a text that is no number: that would become
    // the limit, so such an edit is dropped.
    float checked = 0;
    bool read = false;
    const double value = QLocale::c().toDouble(typed.trimmed(), &read);
    if (!CustomUICtrls::NumericEditRules::ReadNumber(typed, checked) || !read)
        return false;
    switch (column) {
    case ColumnDeviation:
        parameter->SetTolerance(value);
        text = typed;
        return true;
    case ColumnMax:
    case ColumnMin: {
        const bool isMax = column == ColumnMax;
        if (isMax ? parameter->SetMax(value) : parameter->SetMin(value)) {
            text = typed;
            return true;
        }
        if (!askExchange(isMax ? m_maxLessMin : m_minGreatMax))
            return false;
        // The value goes to the other end of the range, which takes the old one.
        if (isMax)
            parameter->SetRange(value, parameter->GetMin());
        else
            parameter->SetRange(parameter->GetMax(), value);
        ExchangeMinAndMaxValues(row);
        text = m_list->GetItemText(row, column);
        return true;
    }
    default:
        return false;
    }
}

bool CSFLimitsEditDlg::askExchange(const QString& question) const
{
    return limitsMessage(question, MsgBox::MB_YESNO | MsgBox::MB_ICONQUESTION) == MsgBox::IDYES;
}

QString CSFLimitsEditDlg::formatValue(double value)
{
    QString format;
    m_valueEdit->ConstructFormat(format, float(value));
    return QString::asprintf(format.toLatin1().constData(), value);
}

void CSFLimitsEditDlg::ExchangeMinAndMaxValues(int row)
{
    const auto* parameter = reinterpret_cast<const safeLimitParam*>(m_list->GetItemData(row));
    if (!parameter)
        return;
    m_list->SetItemText(row, ColumnMax, formatValue(parameter->GetMax()));
    m_list->SetItemText(row, ColumnMin, formatValue(parameter->GetMin()));
}

int CSFLimitsEditDlg::PopulateLimits()
{
    m_list->setUpdatesEnabled(false);
    m_list->DeleteAllItems();
    int rows = 0;
    for (int index = 0; index < m_limits.GetCount(); ++index) {
        safeLimitParam* parameter = m_limits.GetAt(index);
        const int item = m_list->InsertItem(rows, parameter->GetDescription(), -1, reinterpret_cast<quintptr>(parameter));
        if (item < 0)
            continue;
        m_list->SetItemText(item, ColumnUnits, parameter->GetUnits());
        m_list->SetItemText(item, ColumnMax, QString::asprintf("%.2f", parameter->GetMax()));
        m_list->SetItemText(item, ColumnMin, QString::asprintf("%.2f", parameter->GetMin()));
        m_list->SetItemText(item, ColumnDeviation, QString::asprintf("%.2f", parameter->GetTolerance()));
        ++rows;
    }
    if (rows > 0)
        m_list->SetColumnWidthAuto(-1, true);
    m_list->setUpdatesEnabled(true);
    return rows;
}

safeLimitParam* CSFLimitsEditDlg::markedParameter() const
{
    const QList<int> rows = m_list->GetSelectedRows();
    return rows.isEmpty() ? nullptr : reinterpret_cast<safeLimitParam*>(m_list->GetItemData(rows.first()));
}

void CSFLimitsEditDlg::markRow(int row)
{
    if (row >= 0 && row < m_list->GetItemCount())
        m_list->SelectItem(row, true);
}

void CSFLimitsEditDlg::UpdateUI()
{
    const bool any = m_limits.GetCount() > 0;
    m_remove->setEnabled(any && markedParameter() != nullptr);
    m_removeAll->setEnabled(any);
    m_export->setEnabled(any);
}

void CSFLimitsEditDlg::OnBnClickedAdd()
{
    m_list->HideEditor(1);
    const QList<int> marked = m_list->GetSelectedRows();
    safeLimitParam added;
    added.SetDescription(QStringLiteral("Param %1").arg(m_limits.GetCount()));
    m_limits.Add(added);
    PopulateLimits();
    if (!marked.isEmpty())
        markRow(marked.first());
    UpdateUI();
}

void CSFLimitsEditDlg::OnBnClickedBtremove()
{
    m_list->HideEditor(0);
    const QList<int> marked = m_list->GetSelectedRows();
    if (marked.isEmpty())
        return;
    m_limits.Remove(reinterpret_cast<const safeLimitParam*>(m_list->GetItemData(marked.first())));
    PopulateLimits();
    markRow(marked.first());
    UpdateUI();
}

void CSFLimitsEditDlg::OnBnClickedBtremoveall()
{
    m_list->HideEditor(0);
    m_limits.RemoveAll();
    PopulateLimits();
    UpdateUI();
}

QString CSFLimitsEditDlg::xmlFilter() const
{
    QString filter;
    if (IAppInterface* app = IAppInterface::instance())
        app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_XML"));
    return filter;
}

void CSFLimitsEditDlg::OnBnClickedBtexport()
{
    m_list->HideEditor(1);
    const IAppInterface* app = IAppInterface::instance();
    if (!m_fileDialogs || !app)
        return;
    // The name comes from the safety function's text: it must not lead out of the folder.
    QString name = m_exportName;
    SanitizeFileName(name, false);
    const QString folder = app->GetTPLPath();
    const QString proposed = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const QString path = m_fileDialogs->AskSaveFileName(proposed, QStringLiteral("*.xml"), xmlFilter());
    if (path.isEmpty())
        return;
    if (!m_limits.WriteXML(path))
        limitsMessage(limitsText(PlUi, "MSG_ERR_SAVEXML", "ERROR: Could not save XML file."),
                      MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    PopulateLimits();
    UpdateUI();
}

void CSFLimitsEditDlg::OnBnClickedBtimport()
{
    m_list->HideEditor(0);
    const IAppInterface* app = IAppInterface::instance();
    if (!m_fileDialogs || !app)
        return;
    const QString path = m_fileDialogs->AskOpenFile(xmlFilter(), app->GetTPLPath());
    if (path.isEmpty())
        return;
    // Read whole into a collection of its own: a damaged file leaves the list as it was.
    safeLimitCollection read;
    if (read.ReadXML(path))
        m_limits = read;
    else
        limitsMessage(limitsText(MovrekUi, "MSG_ERR_LOADSFPARAMS",
                                 "ERROR: Could not load safety function parameters from XML file or file is not "
                                 "valid."),
                      MsgBox::MB_OK | MsgBox::MB_ICONERROR);
    PopulateLimits();
    UpdateUI();
}

} // namespace RiskAssessmentUI
