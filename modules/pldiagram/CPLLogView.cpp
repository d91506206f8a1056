#include "modules/pldiagram/CPLLogView.h"

#include "app/CProgramResources.h"
#include "modules/pldiagram/PLDiagramModule.h"
#include "platform/CImageList.h"

#include <QHeaderView>
#include <QPixmap>

namespace {
constexpr QSize ImageSize(16, 16);
constexpr const char* SeverityKeys[CPLLogView::SeverityCount] = {"IDC_LOGSTOP", "IDC_LOGWARNING", "IDC_LOGINFO"};
} // namespace

CPLLogView::CPLLogView(QWidget* parent) : TUpdatableView<QTreeWidget>(parent)
{
    const QString section = QStringLiteral("PL_UI");
    for (int severity = 0; severity < SeverityCount; ++severity)
        m_severityTexts[severity] = PLDiagram::Text(section, QLatin1String(SeverityKeys[severity]), QString());
    m_severityIcons[SeverityStop] = QIcon(QPixmap::fromImage(
        CImageList::ApplyMask(CProgramResources::LoadBitmap(ProgramStopBitmap, ImageSize), 0xFFFFFFFF)));
    m_severityIcons[SeverityWarning] = PLDiagram::Icon(SeverityBitmaps[SeverityWarning]);
    m_severityIcons[SeverityInformation] = PLDiagram::Icon(SeverityBitmaps[SeverityInformation]);

    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(ImageSize);
    setHeaderLabels({QStringLiteral("!"), PLDiagram::Text(section, QStringLiteral("TXT_DESC"), QStringLiteral("Description"))});
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(true);
    setColumnWidth(0, SeverityColumnWidth);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnDblClick(indexOfTopLevelItem(item)); });
}

CPLLogView::~CPLLogView() = default;

int CPLLogView::AddLogItem(const errorPLItem* reference, const QString& text, int severity)
{
    errorPLItem record = reference ? *reference : errorPLItem{};
    record.nSeverity = severity;
    m_records.push_back(record);
    auto* line = new QTreeWidgetItem(this);
    if (severity >= 0 && severity < SeverityCount) {
        line->setText(0, m_severityTexts[severity]);
        line->setIcon(0, m_severityIcons[severity]);
    }
    line->setText(1, text);
    return 1;
}

void CPLLogView::ClearLog()
{
    clear();
    m_records.clear();
}

int CPLLogView::GetLineCount() const
{
    return topLevelItemCount();
}

const errorPLItem* CPLLogView::GetRecord(int line) const
{
    return line >= 0 && line < int(m_records.size()) ? &m_records[size_t(line)] : nullptr;
}

QIcon CPLLogView::SeverityIcon(int severity) const
{
    return severity >= 0 && severity < SeverityCount ? m_severityIcons[severity] : QIcon();
}

void CPLLogView::OnDblClick(int line)
{
    const errorPLItem* record = GetRecord(line);
    if (!record || record->nRefKind != 1)
        return;
    CTreeCtrlPL* tree = PLDiagram::Tree();
    if (QTreeWidgetItem* node = tree ? tree->FindNode(record->hItem) : nullptr)
        tree->setCurrentItem(node);
}
