#include "riskui/CSFView.h"

#include "app/CProgramResources.h"
#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "document/CMovrekDoc.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "platform/CImageList.h"
#include "platform/NumberText.h"
#include "riskdata/CRiskZone.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace RiskAssessmentUI {

namespace {

using PerformanceLevelCalculation::CommonSFData;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;

struct SFViewColumn
{
    const char* section; // null: the English text always
    const char* key;
    const char* english;
    Qt::Alignment alignment;
    int width;
};

constexpr int SFViewIdWidthExtra = 25;

// By column; the Id column's width follows the system's icons.
const SFViewColumn SFViewColumns[CSFView::ColumnCount] = {
    {nullptr, nullptr, "Id", Qt::AlignHCenter, 0},
    {"MOVREK_UI", "IDC_DLGSFEDIT", "Safety Function", Qt::AlignLeft, 200},
    {"MOVREK_UI", "IDC_STATICZONE", "Access Point", Qt::AlignLeft, 200},
    {"RODEDEZAV_UI", "COL_TYPE", "Type", Qt::AlignLeft, 100},
    {nullptr, nullptr, "PLr", Qt::AlignHCenter, 50},
    {"MOVREK_UI", "LABEL_CATEGORY", "Category", Qt::AlignHCenter, 50},
    {nullptr, nullptr, "Nop", Qt::AlignHCenter, 50},
    {"RODEDEZAV_UI", "COL_CM", "CM", Qt::AlignLeft, 200},
    {nullptr, nullptr, "Corvane Inputs", Qt::AlignHCenter, 100},
    {nullptr, nullptr, "Corvane Logic", Qt::AlignHCenter, 100},
    {nullptr, nullptr, "Corvane Outputs", Qt::AlignHCenter, 100},
};

constexpr struct
{
    int bitmap;
    QRgb mask;
} SFViewPictures[3] = {{1029, 0xFF000000}, {164, 0xFFC0C0C0}, {1043, 0xFFC0C0C0}};

template <class T>
int threeWay(const T& first, const T& second)
{
    return first < second ? -1 : second < first ? 1 : 0;
}

QString accessPointText(const RisksAssessmentSpace::CRiskZone* point, const QString& none)
{
    return point ? QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription()) : none;
}

} // namespace

CSFView::CSFView(QWidget* parent)
    : TUpdatableView<QTreeWidget>(parent)
    , m_yes(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_YES"), QString()))
    , m_no(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_NO"), QString()))
    , m_noAccessPoint(IAppInterface::TextOf(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("ZONE_NONE"), QString()))
    , m_images(std::make_unique<CImageList>())
{
    m_images->Create(QSize(16, 16));
    for (const auto& picture : SFViewPictures)
        m_images->Add(CProgramResources::LoadBitmap(picture.bitmap, QSize(16, 16)), picture.mask);

    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(ColumnCount);
    auto* headerItem = new QTreeWidgetItem;
    for (int column = 0; column < ColumnCount; ++column) {
        const SFViewColumn& spec = SFViewColumns[column];
        const QString english = QString::fromLatin1(spec.english);
        headerItem->setText(column, spec.section ? IAppInterface::TextOf(QString::fromLatin1(spec.section),
                                                                         QString::fromLatin1(spec.key), english)
                                                 : english);
        headerItem->setTextAlignment(column, spec.alignment | Qt::AlignVCenter);
    }
    setHeaderItem(headerItem);
    // A column keeps its width unless its heading, in this font or language, needs more.
    for (int column = 0; column < ColumnCount; ++column)
        setColumnWidth(column, std::max(header()->sectionSizeHint(column),
                                        column == colId ? style()->pixelMetric(QStyle::PM_LargeIconSize) + SFViewIdWidthExtra
                                                        : SFViewColumns[column].width));
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CSFView::OnHdnItemclick);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnNMDblclk(indexOfTopLevelItem(item)); });
}

CSFView::~CSFView() = default;

bool CSFView::event(QEvent* event)
{
    return HandleCommandEvent(event) || TUpdatableView<QTreeWidget>::event(event);
}

void CSFView::OnUpdate(QWidget*, qintptr hint, CObject*)
{
    if (hint == 1 || hint == 2)
        UpdateSFView();
}

void CSFView::UpdateSFView()
{
    if (!m_document)
        return;
    switch (m_document->GetPLCalculationModule()) {
    case 0:
        UpdateSFViewForStandardPL();
        break;
    case 1:
        UpdateSFViewForGraphicPL();
        break;
    default:
        break;
    }
}

bool CSFView::BuiltDeviceString(const CommonSFData::ComponentList* devices, QString& text)
{
    text.clear();
    if (!devices || devices->empty())
        return false;
    IAppInterface* app = IAppInterface::instance();
    QStringList names;
    for (const RisksAssessmentSpace::XMLComponent& device : *devices) {
        QString name;
        if (app && app->GetLayoutElementNameByType(device.id, name))
            names << name;
    }
    text = names.join(QLatin1Char(','));
    return true;
}

QTreeWidgetItem* CSFView::AddFunctionRow(const CommonSFData& function, qint64 id, const QString& accessPoint, int image,
                                         bool referenced, void* data)
{
    auto* row = new QTreeWidgetItem(this);
    row->setText(colId, QString::number(id));
    row->setIcon(colId, m_images->Icon(image));
    row->setText(colName, function.GetName());
    row->setText(colAccessPoint, accessPoint);
    row->setText(colType, function.GetType());
    row->setText(colPLr, m_document->GetRequiredLevelText(function.GetPLr()));
    row->setText(colCategory, function.GetCategory() >= 1 ? QString::number(int(function.GetCategory())) : QStringLiteral("-"));
    row->setText(colNop, NumberText::Shortest(function.GetNop()));
    row->setData(colId, Qt::UserRole, QVariant::fromValue(data));
    row->setText(colCM, referenced ? m_yes : m_no);
    const CommonSFData::ComponentList* devices[3] = {function.GetCorvaneInputDevices(),
                                                     function.GetCorvaneLogicDevices(),
                                                     function.GetCorvaneOutputDevices()};
    for (int i = 0; i < 3; ++i) {
        QString names;
        if (BuiltDeviceString(devices[i], names))
            row->setText(colInputs + i, names);
    }
    for (int column = 0; column < ColumnCount; ++column)
        row->setTextAlignment(column, SFViewColumns[column].alignment | Qt::AlignVCenter);
    return row;
}

void CSFView::UpdateSFViewForStandardPL()
{
    setUpdatesEnabled(false);
    clear();
    for (const auto& point : m_document->GetAccessPointsArray()) {
        if (!point)
            continue;
        const QString pointText = accessPointText(point.get(), m_noAccessPoint);
        for (const auto& function : point->GetSFList())
            if (function)
                AddFunctionRow(*function, function->GetCode(), pointText, ImageCorrect,
                               point->GetMCForSF(function->GetCode()) != nullptr, function.get());
    }
    setUpdatesEnabled(true);
}

void CSFView::UpdateSFViewForGraphicPL()
{
    clear();
    PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
    for (auto& [id, function] : diagram.GetSafetyFunctionMap()) {
        const int image = !function.IsCorrect() ? ImageNotCorrect : function.HasWarnings() ? ImageWarnings : ImageCorrect;
        AddFunctionRow(function, id, accessPointText(m_document->GetAccesPointById(function.GetAccessPointId()),
                                                     m_noAccessPoint),
                       image, diagram.IsReferencedSF(id) != 0, &function);
    }
}

void* CSFView::GetRowFunction(int row) const
{
    const QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    return item ? item->data(colId, Qt::UserRole).value<void*>() : nullptr;
}

int CSFView::MyCompareProcPLDiagramAsc(const FuncDataPLGfx& first, const FuncDataPLGfx& second)
{
    switch (m_lastClickedColumn) {
    case colName:
        return threeWay(first.GetName(), second.GetName());
    case colAccessPoint:
        return threeWay(first.GetAccessPointId(), second.GetAccessPointId());
    case colType:
        return threeWay(first.GetType(), second.GetType());
    case colPLr:
        return threeWay(static_cast<signed char>(first.GetPLr()), static_cast<signed char>(second.GetPLr()));
    case colCategory:
        return threeWay(int(first.GetCategory()), int(second.GetCategory()));
    case colNop:
        return threeWay(first.GetNop(), second.GetNop());
    default:
        return 0;
    }
}

int CSFView::MyCompareProcPLDiagramDesc(const FuncDataPLGfx& first, const FuncDataPLGfx& second)
{
    return MyCompareProcPLDiagramAsc(second, first);
}

void CSFView::OnHdnItemclick(int column)
{
    if (!m_document || m_document->GetPLCalculationModule() != 1)
        return;
    m_sortAscending = column == m_lastClickedColumn ? !m_sortAscending : true;
    m_lastClickedColumn = column;
    if (column == colId) {
        UpdateSFView();
        return;
    }
    const auto compare = m_sortAscending ? &CSFView::MyCompareProcPLDiagramAsc : &CSFView::MyCompareProcPLDiagramDesc;
    std::vector<QTreeWidgetItem*> rows;
    while (topLevelItemCount() > 0)
        rows.push_back(takeTopLevelItem(0));
    const auto function = [](const QTreeWidgetItem* row) {
        return static_cast<const FuncDataPLGfx*>(row->data(colId, Qt::UserRole).value<void*>());
    };
    std::ranges::stable_sort(rows, [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return compare(*function(a), *function(b)) < 0;
    });
    for (QTreeWidgetItem* row : rows)
        addTopLevelItem(row);
}

void CSFView::OnNMDblclk(int row)
{
    void* data = GetRowFunction(row);
    if (!data || !m_document)
        return;
    switch (m_document->GetPLCalculationModule()) {
    case 0:
        m_document->DoEditSafetyFunctionPLStandard(this, static_cast<FuncData*>(data));
        break;
    case 1:
        m_document->DoEditSafetyFunctionPLDiagram(this, static_cast<FuncDataPLGfx*>(data));
        break;
    default:
        break;
    }
}

} // namespace RiskAssessmentUI
