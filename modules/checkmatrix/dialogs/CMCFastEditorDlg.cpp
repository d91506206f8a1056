#include "modules/checkmatrix/dialogs/CMCFastEditorDlg.h"

#include "controls/CListCtrlExMultiLine.h"
#include "document/CMovrekDoc.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CMCFastEditorModalDlg.h"
#include "modules/checkmatrix/dialogs/DropDownWidth.h"
#include "modules/checkmatrix/dialogs/MeasureStatusList.h"
#include "modules/checkmatrix/dialogs/MeasureValidationStatus.h"
#include "platform/ColorRef.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CRiskZone.h"
#include "riskdata/MCData.h"
#include "riskdata/MCValidationData.h"
#include "riskdata/ModeData.h"
#include "riskdata/RiskData.h"
#include "riskui/DialogControls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CheckMatrixModule;
using CustomUICtrls::CListCtrlEx;
using CustomUICtrls::CListCtrlExMultiLine;
using RisksAssessmentSpace::CRiskZone;
using RisksAssessmentSpace::MCData;
using RisksAssessmentSpace::MCValidationData;
using RisksAssessmentSpace::ModeData;
using RisksAssessmentSpace::RiskData;
using RiskAssessmentUI::WithControlId;

namespace FastEditorDetail {

const quint32 LockedColour = RGBValue(230, 230, 230);
const quint32 EditableColour = RGBValue(255, 255, 255);
const quint32 KeyHazardColour = RGBValue(252, 255, 179);
const quint32 TextColour = RGBValue(0, 0, 0);
// The pencil of "Modify".
constexpr int PencilBitmap = 2060;

template <class Widget>
Widget* hiddenEditor(Widget* widget, int id)
{
    widget->hide();
    return RiskAssessmentUI::WithControlId(widget, id);
}

} // namespace FastEditorDetail
using namespace FastEditorDetail;

CMCFastEditorDlg::CMCFastEditorDlg(CMovrekDoc* document, QWidget* parent)
    : QDialog(parent),
      m_document(document),
      m_implementerValidates(document && document->isImplSameVal())
{
    setObjectName(QString::number(IDD));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);
    createControls();
    translate();
    insertColumns();
    setupEditors();
    fillAccessPoints();
    resize(988, 612);
}

CMCFastEditorDlg::~CMCFastEditorDlg()
{
    // The editors are the dialog's; none may stay open over a list that goes first.
    m_table->HideEditor(0);
}

void CMCFastEditorDlg::createControls()
{
    m_pointLabel = WithControlId(new QLabel(this), AccessPointLabelId);
    m_pointList = WithControlId(new QComboBox(this), AccessPointListId);
    m_table = WithControlId(new CListCtrlExMultiLine(this), TableId);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_implStatus = hiddenEditor(new QComboBox(this), ImplStatusEditorId);
    m_valStatus = hiddenEditor(new QComboBox(this), ValStatusEditorId);
    m_implDate = hiddenEditor(new QDateEdit(this), ImplDateEditorId);
    m_valDate = hiddenEditor(new QDateEdit(this), ValDateEditorId);
    // A status picked from the dropped list is kept at once, not only when the focus leaves;
    // queued, so the list is not moved away while it still reports the pick.
    for (QComboBox* status : {m_implStatus, m_valStatus})
        connect(status, &QComboBox::activated, this, [this] { m_table->HideEditor(1); }, Qt::QueuedConnection);
    for (QDateEdit* date : {m_implDate, m_valDate}) {
        date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        date->setCalendarPopup(true);
    }
    m_modify = WithControlId(new QPushButton(this), ModifyId);
    m_modify->setEnabled(false);
    m_modify->setAutoDefault(false);
    m_modify->setIcon(Icon(PencilBitmap));
    auto* ok = WithControlId(new QPushButton(this), 1);
    ok->setIcon(Icon(OkBitmap));
    ok->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(m_pointLabel);
    top->addWidget(m_pointList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_modify);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        // A cell still being edited keeps what was picked in it.
        m_table->HideEditor(1);
        accept();
    });
    connect(m_modify, &QPushButton::clicked, this, &CMCFastEditorDlg::OnModify);
    connect(m_pointList, qOverload<int>(&QComboBox::currentIndexChanged), this, &CMCFastEditorDlg::buildTable);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CMCFastEditorDlg::updateModify);
    connect(m_table, &CListCtrlEx::rowContextMenu, this,
            [this](CListCtrlEx*, const QPoint& screenPoint) { onSelectionMenu(screenPoint); });
    connect(m_table, &CListCtrlEx::itemDoubleClicked, this, &CMCFastEditorDlg::onDoubleClick);
}

void CMCFastEditorDlg::translate()
{
    setWindowTitle(Text(CheckMatrixUi, QStringLiteral("LB_BULKEDITCMVALDATA"),
                        QStringLiteral("Bulk edit corrective measures validation data")));
    m_pointLabel->setText(Text(MovrekUi, QStringLiteral("IDC_STATICZONE"), QStringLiteral("Access point:")));
    m_modify->setText(Text(MovrekUi, QStringLiteral("BT_MODIFY"), QStringLiteral("Modify")));
    findChild<QPushButton*>(QStringLiteral("1"))->setText(Text(MovrekUi, QStringLiteral("OK_BUTTON"), QStringLiteral("Ok")));
}

void CMCFastEditorDlg::insertColumns()
{
    struct Heading
    {
        const QString& section;
        const char* key;
        const char* text;
        int width;
    };
    const Heading headings[] = {
        {RodeUi, "COL_ZONE", "Access Point", 300},
        {MovrekUi, "LABEL_MODEORSTEP", "Mode or Step", 150},
        {ReportMsg, "RISK_LABEL", "Hazard", 300},
        {RodeUi, "COL_CM", "Corrective Measure", 150},
        {CheckMatrixUi, "COL_IMPLEMENTATIONSTATUS", "Implementation Status", 200},
        {CheckMatrixUi, "COL_IMPLEMENTATIONDATE", "Implementation Date", 150},
        {CheckMatrixUi, "COL_VALIDATIONSTATUS", "Validation Status", 200},
        {CheckMatrixUi, "COL_VALIDATIONDATE", "Validation Date", 150},
    };
    int column = 0;
    for (int heading = 0; heading < int(std::size(headings)); ++heading) {
        const bool implementation = heading == ColumnImplStatus || heading == ColumnImplDate;
        if (implementation && m_implementerValidates)
            continue;
        const Heading& h = headings[heading];
        m_table->InsertColumn(column++, Text(h.section, QString::fromLatin1(h.key), QString::fromLatin1(h.text)),
                              CListCtrlEx::FormatLeft, h.width);
    }
}

void CMCFastEditorDlg::setupEditors()
{
    FillMeasureStatusList(*m_implStatus, MCValidationData::ImplementationStatus);
    FillMeasureStatusList(*m_valStatus, MCValidationData::ValidationStatus);
    const struct
    {
        Editor editor;
        QWidget* widget;
    } editors[] = {{Editor::ImplStatus, m_implStatus},
                   {Editor::ImplDate, m_implDate},
                   {Editor::ValStatus, m_valStatus},
                   {Editor::ValDate, m_valDate}};
    for (const auto& [editor, widget] : editors) {
        if (m_implementerValidates && (editor == Editor::ImplStatus || editor == Editor::ImplDate))
            continue;
        m_table->SetColumnEditor(
            columnOf(editor),
            [this, editor = editor](QWidget** shown, int, int, QString&, quintptr data, CListCtrlEx*, int) {
                auto* measure = reinterpret_cast<MCData*>(data);
                return measure ? showEditor(editor, *shown, *measure) : 0;
            },
            [this, editor = editor](QWidget** shown, int row, int, QString&, quintptr data, CListCtrlEx*, int update) {
                auto* measure = reinterpret_cast<MCData*>(data);
                if (update != 0 && row >= 0 && measure)
                    endEditor(editor, *shown, row, *measure);
                // The cells were written above, with those the change unlocked or locked.
                return 0;
            },
            widget);
    }
}

void CMCFastEditorDlg::fillAccessPoints()
{
    const QSignalBlocker blocker(m_pointList);
    m_pointList->clear();
    m_points.clear();
    if (m_document)
        m_document->GetAllAccessPoints(m_points);
    if (!m_points.empty()) {
        m_pointList->addItem(Text(RodeUi, QStringLiteral("LABEL_ALL"), QStringLiteral("All")), -1);
        for (int index = 0; index < int(m_points.size()); ++index)
            m_pointList->addItem(
                QStringLiteral("%1 - %2").arg(m_points[index]->GetAccessPointTag(), m_points[index]->GetDescription()),
                index);
        m_pointList->setCurrentIndex(0);
        FitDropDownWidth(*m_pointList);
    }
    buildTable();
}

void CMCFastEditorDlg::buildTable()
{
    m_table->HideEditor(0);
    m_table->DeleteAllItems();
    const int chosen = m_pointList->currentIndex() >= 0 ? m_pointList->currentData().toInt() : -2;
    if (chosen == -1) {
        for (CRiskZone* point : m_points)
            addRows(*point);
    } else if (chosen >= 0 && chosen < int(m_points.size())) {
        addRows(*m_points[chosen]);
    }
    m_table->AdjustItemsHeight();
    updateModify();
}

void CMCFastEditorDlg::addRows(CRiskZone& point)
{
    const QString pointText = QStringLiteral("%1 - %2").arg(point.GetAccessPointTag(), point.GetDescription());
    for (const auto& mode : point.GetModesLst()) {
        if (!mode)
            continue;
        for (int index = 0; index < mode->GetCount(); ++index) {
            const RiskData* hazard = mode->GetAt(index);
            if (!hazard || !hazard->IsApplied() || !hazard->HasMCApplied() || hazard->IsClone() || !hazard->GetMCData())
                continue;
            int number = 0;
            for (const auto& measure : *hazard->GetMCData()) {
                if (!measure || !measure->HasOptions())
                    continue;
                const int row = m_table->InsertItem(m_table->GetItemCount(), pointText, -1, quintptr(measure.get()));
                m_table->SetItemText(row, ColumnMode, mode->GetDescription());
                m_table->SetItemText(row, ColumnHazard, hazard->GetDescription());
                if (hazard->IsKey())
                    m_table->SetCellColors(row, ColumnHazard, KeyHazardColour, TextColour);
                m_table->SetItemText(row, ColumnMeasure,
                                     QStringLiteral("MC%1.%2.H%3")
                                         .arg(++number, 2, 10, QLatin1Char('0'))
                                         .arg(point.GetAccessPointTag())
                                         .arg(index + 1, 2, 10, QLatin1Char('0')));
                showRecords(row);
            }
        }
    }
}

MCData* CMCFastEditorDlg::MeasureOfRow(int row) const
{
    return row >= 0 && row < m_table->GetItemCount() ? reinterpret_cast<MCData*>(m_table->GetItemData(row)) : nullptr;
}

// The status and date cells of a row from its measure's records, each editable or locked.
void CMCFastEditorDlg::showRecords(int row)
{
    MCData* measure = MeasureOfRow(row);
    if (!measure)
        return;
    MCValidationData& implementation = *measure->GetMCImplData();
    MCValidationData& validation = *measure->GetMCValData();
    const bool implemented = implementation.getStatus() != MeasureValidationStatus::NotImplemented;
    if (!m_implementerValidates) {
        m_table->SetItemText(row, columnOf(Editor::ImplStatus),
                             implementation.getStatusString(MCValidationData::ImplementationStatus));
        m_table->SetItemText(row, columnOf(Editor::ImplDate), dateText(effectiveDate(implementation, true)));
        setEditable(row, columnOf(Editor::ImplStatus), true);
        setEditable(row, columnOf(Editor::ImplDate), implemented);
    }
    m_table->SetItemText(row, columnOf(Editor::ValStatus), validation.getStatusString(MCValidationData::ValidationStatus));
    m_table->SetItemText(row, columnOf(Editor::ValDate), dateText(effectiveDate(validation, false)));
    const bool validationOpen = MeasureValidationStatus::ValidationEditable(m_document, *measure);
    setEditable(row, columnOf(Editor::ValStatus), validationOpen);
    setEditable(row, columnOf(Editor::ValDate),
                validationOpen && validation.getStatus() != MeasureValidationStatus::NotTested);
}

void CMCFastEditorDlg::setEditable(int row, int column, bool editable)
{
    m_table->SetCellReadOnly(row, column, !editable);
    m_table->SetCellColors(row, column, editable ? EditableColour : LockedColour, TextColour);
}

int CMCFastEditorDlg::columnOf(Editor editor) const
{
    return ColumnImplStatus + int(editor) - (m_implementerValidates ? 2 : 0);
}

int CMCFastEditorDlg::showEditor(Editor editor, QWidget* widget, MCData& measure)
{
    switch (editor) {
    case Editor::ImplStatus:
    case Editor::ValStatus: {
        const MCValidationData* record = editor == Editor::ImplStatus ? measure.GetMCImplData() : measure.GetMCValData();
        SelectMeasureStatus(*static_cast<QComboBox*>(widget), record->getStatus());
        break;
    }
    case Editor::ImplDate:
    case Editor::ValDate: {
        const bool implementation = editor == Editor::ImplDate;
        const MCValidationData* record = implementation ? measure.GetMCImplData() : measure.GetMCValData();
        static_cast<QDateEdit*>(widget)->setDate(effectiveDate(*record, implementation).toLocalTime().date());
        break;
    }
    }
    return 1;
}

void CMCFastEditorDlg::endEditor(Editor editor, QWidget* widget, int row, MCData& measure)
{
    switch (editor) {
    case Editor::ImplStatus:
    case Editor::ValStatus: {
        const QVariant chosen = static_cast<QComboBox*>(widget)->currentData();
        if (!chosen.isValid())
            return;
        const int status = chosen.toInt();
        if (editor == Editor::ImplStatus) {
            if (status == measure.GetMCImplData()->getStatus())
                return;
            MeasureValidationStatus::SetImplementationStatus(m_document, measure, status);
        } else {
            if (status == measure.GetMCValData()->getStatus()
                || !MeasureValidationStatus::ValidationEditable(m_document, measure))
                return;
            MeasureValidationStatus::SetValidationStatus(m_document, measure, status);
        }
        m_changed = true;
        break;
    }
    case Editor::ImplDate:
        pickDate(*measure.GetMCImplData(), true, static_cast<QDateEdit*>(widget)->date());
        break;
    case Editor::ValDate:
        pickDate(*measure.GetMCValData(), false, static_cast<QDateEdit*>(widget)->date());
        break;
    }
    showRecords(row);
}

void CMCFastEditorDlg::pickDate(MCValidationData& record, bool implementation, const QDate& picked)
{
    const QDateTime shown = effectiveDate(record, implementation).toLocalTime();
    if (!picked.isValid() || picked == shown.date())
        return;
    // The picker changes the day only; the time of day stays as it was shown.
    record.setDate(QDateTime(picked, shown.isValid() ? shown.time() : QTime(0, 0)));
    record.setDateDefault(0);
    MeasureValidationStatus::MarkChanged(m_document);
    m_changed = true;
}

QDateTime CMCFastEditorDlg::effectiveDate(const MCValidationData& record, bool implementation) const
{
    if (record.isDateDefault() && m_document)
        return implementation ? m_document->GetImplementationTime() : m_document->GetValidationTime();
    return record.getDate();
}

QString CMCFastEditorDlg::dateText(const QDateTime& date)
{
    const QDate day = date.isValid() ? date.toLocalTime().date() : QDate();
    const bool known = day.isValid();
    return QStringLiteral("%1/%2/%3")
        .arg(known ? day.day() : 0, 2, 10, QLatin1Char('0'))
        .arg(known ? day.month() : 0, 2, 10, QLatin1Char('0'))
        .arg(known ? day.year() : 0, 4, 10, QLatin1Char('0'));
}

void CMCFastEditorDlg::updateModify()
{
    m_modify->setEnabled(!m_table->GetSelectedRows().isEmpty());
}

void CMCFastEditorDlg::onDoubleClick(int row, int column)
{
    if (row >= 0 && column >= ColumnAccessPoint && column <= ColumnMeasure)
        OnModify();
}

void CMCFastEditorDlg::onSelectionMenu(const QPoint& screenPoint)
{
    QMenu menu(this);
    const QAction* all = menu.addAction(Text(MovrekUi, QStringLiteral("SELECT_ALL"), QStringLiteral("Select all")));
    const QAction* none = menu.addAction(Text(MovrekUi, QStringLiteral("UNSELECT_ALL"), QStringLiteral("Deselect all")));
    m_table->setUpdatesEnabled(false);
    const QAction* chosen = menu.exec(screenPoint);
    if (chosen == all)
        m_table->selectAll();
    else if (chosen == none)
        m_table->clearSelection();
    m_table->setUpdatesEnabled(true);
}

void CMCFastEditorDlg::OnModify()
{
    const QList<int> rows = m_table->GetSelectedRows();
    if (rows.isEmpty())
        return;
    CMCFastEditorModalDlg options(this);
    options.SetDocument(m_document);
    if (RunModal(options) != MsgBox::IDOK)
        return;
    const CMCFastEditorModalDlg::RecordChoice& implementation = options.Implementation();
    const CMCFastEditorModalDlg::RecordChoice& validation = options.Validation();
    const auto setDate = [this](MCValidationData& record, const CMCFastEditorModalDlg::RecordChoice& choice) {
        if (!choice.setDate)
            return;
        record.setDateDefault(choice.useDefaultDate ? 1 : 0);
        if (!choice.useDefaultDate)
            record.setDate(choice.date);
        MeasureValidationStatus::MarkChanged(m_document);
        m_changed = true;
    };
    std::vector<MCData*> measures;
    for (int row : rows)
        measures.push_back(MeasureOfRow(row));
    for (MCData* measure : measures) {
        if (!measure)
            continue;
        if (implementation.setStatus) {
            MeasureValidationStatus::SetImplementationStatus(m_document, *measure, implementation.status);
            m_changed = true;
        }
        setDate(*measure->GetMCImplData(), implementation);
        // A measure left not implemented keeps "Not Tested", as the list cell would.
        if (validation.setStatus && MeasureValidationStatus::ValidationEditable(m_document, *measure)) {
            MeasureValidationStatus::SetValidationStatus(m_document, *measure, validation.status);
            m_changed = true;
        }
        setDate(*measure->GetMCValData(), validation);
    }
    buildTable();
}
