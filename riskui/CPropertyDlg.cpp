#include "riskui/CPropertyDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CPropTree.h"
#include "document/CMovrekDoc.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "serialization/SafeFormat.h"

#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace RiskAssessmentUI {

using CustomUICtrls::CPropTreeItem;
using CustomUICtrls::CPropTreeItemColor;
using CustomUICtrls::CPropTreeItemCombo;
using CustomUICtrls::CPropTreeItemEdit;
using CustomUICtrls::CPropTreeItemStatic;

namespace {

struct PropertyText
{
    const char* key;
    const char* english;
};

QString propertyText(const PropertyText& text)
{
    return IAppInterface::TextOf(MovrekUi, QLatin1String(text.key), QLatin1String(text.english));
}

// The hatch styles in their stored order.
constexpr PropertyText HatchStyles[] = {
    {"IDC_PROPFILLSTYLE_H", "Horizontal"}, {"IDC_PROPFILLSTYLE_V", "Vertical"},  {"IDC_PROPFILLSTYLE_45D", "45 down"},
    {"IDC_PROPFILLSTYLE_45U", "45 up"},    {"IDC_PROPFILLSTYLE_C", "Crossed"},   {"IDC_PROPFILLSTYLE_45C", "Crossed 45"},
};
// The label positions in their stored order.
constexpr PropertyText LabelPositions[] = {
    {"IDC_PROPCENTER", "Center"},          {"IDC_PROPUP", "Up"},
    {"IDC_PROPDOWN", "Down"},              {"IDC_PROPLEFT", "Left"},
    {"IDC_PROPRIGHT", "Right"},            {"IDC_PROPUPLEFT", "Upper left"},
    {"IDC_PROPUPRIGHT", "Upper right"},    {"IDC_PROPBOTTOMLEFT", "Bottom left"},
    {"IDC_PROPBOTTOMRIGHT", "Bottom right"},
};

} // namespace

CPropertyDlg::CPropertyDlg(QWidget* parentView, CMovrekDoc* document)
    : QDialog(parentView, Qt::Tool), m_document(document), m_tree(new CustomUICtrls::CPropTree(this))
{
    setObjectName(QString::number(IDD));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_DLGCAPTIONPROPIERTIES"),
                                         QStringLiteral("Graphic properties:")));
    m_tree->setObjectName(QString::number(IDC_PROPTREE));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    resize(280, 360);
    BuildTree();
    connect(m_tree, &CustomUICtrls::CPropTree::itemChanged, this, &CPropertyDlg::OnItemChanged);
    enableTree();
}

CPropertyDlg::~CPropertyDlg() = default;

void CPropertyDlg::BuildTree()
{
    const auto insert = [this](CPropTreeItem* item, CPropTreeItem* parent, const PropertyText& label,
                               const PropertyText& info) {
        m_tree->InsertItem(item, parent);
        item->SetLabelText(propertyText(label));
        item->SetInfoText(propertyText(info));
        return item;
    };
    const auto insertList = [&insert](CPropTreeItem* parent, const PropertyText& label, const PropertyText& info,
                                      const auto& entries) {
        auto* combo = new CPropTreeItemCombo;
        insert(combo, parent, label, info);
        long value = 0;
        for (const PropertyText& entry : entries)
            combo->AddString(propertyText(entry), value++);
    };
    const auto insertBool = [&insert](CPropTreeItem* parent, const PropertyText& label, const PropertyText& info) {
        auto* combo = new CPropTreeItemCombo;
        insert(combo, parent, label, info);
        combo->CreateComboBoxBool();
        combo->SetItemValue(1);
    };

    CPropTreeItem* contour = insert(new CPropTreeItemStatic, nullptr, {"IDC_PROPCONTOUR", "Contour"},
                                    {"IDC_PROPCONTOURDESC", "Graphic properties of contour"});
    insert(new CPropTreeItemColor, contour, {"IDC_PROPCOLOR", "Color"}, {"IDC_PROPCOLORDESC", "Color of the contour"});
    insert(new CPropTreeItemEdit, contour, {"IDC_PROPWIDTH", "Width"}, {"IDC_PROPWIDTHDESC", "Width of contour"})
        ->SetItemValue(0);

    CPropTreeItem* fill = insert(new CPropTreeItemStatic, nullptr, {"IDC_PROPFILL", "Fill"},
                                 {"IDC_PROPFILLDESC", "Fill graphic properties"});
    insertBool(fill, {"IDC_PROPFILL", "Fill"}, {"IDC_PROPFILLDESC2", "Fill graphic properties"});
    insert(new CPropTreeItemColor, fill, {"IDC_PROPFILLCOLOR", "Fill color"},
           {"IDC_PROPFILLCOLORDESC", "Fill color to use"});
    insert(new CPropTreeItemColor, fill, {"IDC_PROPBKGNDCOLOR", "Background color"},
           {"IDC_PROPBKGNDCOLORDESC", "Background color to use"});
    insertBool(fill, {"IDC_PROPTRANS", "Transparent"}, {"IDC_PROPTRANSDESC", "Transparent or opaque fill"});
    insertList(fill, {"IDC_PROPFILLSTYLE", "Style"}, {"IDC_PROPFILLSTYLEDESC", "Filling style"}, HatchStyles);

    CPropTreeItem* label = insert(new CPropTreeItemStatic, nullptr, {"IDC_PROPLABEL", "Label"},
                                  {"IDC_PROPLABELDESC", "Label properties"});
    insert(new CPropTreeItemColor, label, {"IDC_PROPCOLOR", "Color"},
           {"IDC_PROPLABELCOLOR", "Label colour of the contour"});
    insertList(label, {"IDC_PROPPOS", "Position"}, {"IDC_PROPPOSDESC", "Label relative position"}, LabelPositions);

    for (CPropTreeItem* group : {contour, fill, label})
        group->Expand();
}

void CPropertyDlg::setRowValue(int row, long value) const
{
    if (CPropTreeItem* item = m_tree->FindItem(row))
        item->SetItemValue(value);
}

void CPropertyDlg::setRowReadOnly(int row, bool readOnly) const
{
    if (CPropTreeItem* item = m_tree->FindItem(row))
        item->ReadOnly(readOnly);
}

void CPropertyDlg::SetAccessPoint(RisksAssessmentSpace::CRiskZone* point)
{
    if (point) {
        m_tree->setUpdatesEnabled(false);
        setRowValue(RowContourColor, long(point->GetPenColor()));
        setRowValue(RowContourWidth, point->GetPenWidth());
        setRowValue(RowHatch, point->HasHatch());
        setRowValue(RowHatchColor, long(point->GetHatchColor()));
        setRowValue(RowBackgroundColor, long(point->GetHatchBkColor()));
        setRowValue(RowTransparent, point->IsTransparent());
        setRowValue(RowHatchStyle, point->GetHatchStyle());
        setRowValue(RowLabelColor, long(point->GetLabelColor()));
        setRowValue(RowLabelPosition, point->GetLabelPos());
        const bool noHatch = !point->HasHatch();
        for (int row : {RowHatchColor, RowTransparent, RowHatchStyle})
            setRowReadOnly(row, noHatch);
        setRowReadOnly(RowBackgroundColor, point->IsTransparent() != 0);
        setWindowTitle(SafeFormat(IAppInterface::TextOf(MovrekUi, QStringLiteral("IDC_PROPCAPTION"),
                                                        QStringLiteral("Properties of %s")),
                                  {point->GetDescription()}));
        m_tree->setUpdatesEnabled(true);
        m_tree->update();
    }
    m_point = point;
    enableTree();
}

bool CPropertyDlg::mayEdit() const
{
    return m_document && m_document->IsEditAllowed();
}

void CPropertyDlg::enableTree()
{
    m_tree->setEnabled(m_point && mayEdit());
}

bool CPropertyDlg::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        enableTree();
    return handled;
}

void CPropertyDlg::OnItemChanged(CPropTreeItem* item)
{
    if (!item || !m_point || !m_document)
        return;
    // An access point deleted while the window still showed it is never written.
    const RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
    const bool inProject = std::any_of(points.begin(), points.end(),
                                       [this](const auto& listed) { return listed.get() == m_point; });
    if (!inProject || !mayEdit()) {
        SetAccessPoint(inProject ? m_point : nullptr);
        return;
    }
    const long value = item->GetItemValue();
    const auto comboIndex = [item] {
        const auto* combo = dynamic_cast<const CPropTreeItemCombo*>(item);
        return combo ? combo->GetCurSel() : -1;
    };
    switch (item->GetCtrlID()) {
    case RowContourColor:
        m_point->SetPenColor(quint32(value));
        break;
    case RowContourWidth:
        m_point->SetPenWidth(int(value));
        break;
    case RowHatch:
        m_point->SetHatch(int(value));
        SetAccessPoint(m_point);
        break;
    case RowHatchColor:
        m_point->SetHatchColor(quint32(value));
        break;
    case RowBackgroundColor:
        m_point->SetHatchBkColor(quint32(value));
        break;
    case RowTransparent:
        m_point->SetTransparent(int(value));
        SetAccessPoint(m_point);
        break;
    case RowHatchStyle:
        m_point->SetHatchStyle(comboIndex());
        break;
    case RowLabelColor:
        m_point->SetLabelColor(quint32(value));
        break;
    case RowLabelPosition:
        m_point->SetLabelPos(quint8(comboIndex()));
        break;
    default:
        return;
    }
    m_document->SetModifiedFlag(true);
    emit accessPointChanged(m_point);
}

} // namespace RiskAssessmentUI
