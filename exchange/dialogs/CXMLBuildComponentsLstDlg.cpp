#include "exchange/dialogs/CXMLBuildComponentsLstDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "controls/dragdrop/CDragDropMgr.h"
#include "riskui/DialogControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

using PerformanceLevelCalculation::CommonSFData;
using RiskAssessmentUI::WithControlId;

namespace {

// The function kinds of the layout element types that decide what a page offers.
enum ComponentPageKind : int {
    KindInput = 0,
    KindOutput = 1,
    KindContainer = 2,
    KindLogicBlock = 3,
    KindPictogram = 4,
    KindReset = 5,
    KindResetLogicBlock = 6,
    KindPLC = 7,
    KindBridge = 8,
    KindSafetyRelay = 9,
    KindAuxiliaryRelay = 10,
    KindIOModule = 11,
};

// The edition's element pictures, as the available list shows them.
constexpr int ComponentPageEditionImages = 1;

} // namespace

CXMLBuildComponentsLstDlg::CXMLBuildComponentsLstDlg(QWidget* parent)
    : QDialog(parent)
    , m_dragDrop(new CDragDropMgr(this))
    , m_available(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_AVAILABLE))
    , m_components(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_COMPONENTS))
    , m_delete(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_DELETE))
    , m_clear(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_BTCLEAR))
{
    setWindowTitle(QStringLiteral("XML Build List Of Materials"));
    m_delete->setText(QStringLiteral("Delete"));
    // Enter on the page must not press a button.
    m_delete->setAutoDefault(false);
    m_clear->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_available, 0, 0, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_clear);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(m_components, 1, 1);
    layout->setColumnStretch(0, 139);
    layout->setColumnStretch(1, 168);
    resize(504, 525);

    connect(m_delete, &QPushButton::clicked, this, &CXMLBuildComponentsLstDlg::OnBnClickedDelete);
    connect(m_clear, &QPushButton::clicked, this, &CXMLBuildComponentsLstDlg::OnBnClickedClear);
    connect(m_dragDrop, &CDragDropMgr::DragEnter, this, &CXMLBuildComponentsLstDlg::onDragEnter);
    connect(m_dragDrop, &CDragDropMgr::DragDrop, this, &CXMLBuildComponentsLstDlg::onDragDrop);
}

CXMLBuildComponentsLstDlg::~CXMLBuildComponentsLstDlg() = default;

void CXMLBuildComponentsLstDlg::SetListKind(bool inputs, bool outputs, bool logic)
{
    m_inputs = inputs;
    m_outputs = outputs;
    m_logic = logic;
}

std::set<int> CXMLBuildComponentsLstDlg::ExcludedFunctionTypes() const
{
    std::set<int> excluded{KindContainer, KindLogicBlock, KindPictogram, KindReset, KindResetLogicBlock, KindBridge};
    if (m_inputs)
        excluded.insert({KindSafetyRelay, KindAuxiliaryRelay});
    else
        excluded.insert(KindInput);
    if (m_outputs)
        excluded.insert(KindSafetyRelay);
    else
        excluded.insert(KindOutput);
    if (m_logic)
        excluded.insert(KindAuxiliaryRelay);
    else
        excluded.insert({KindPLC, KindIOModule});
    return excluded;
}

void CXMLBuildComponentsLstDlg::OnInitDialog()
{
    RiskAssessmentUI::TranslateControl(m_delete, MovrekUi, QStringLiteral("IDC_DELETE"));
    m_delete->SetImage(DeleteBitmap);
    m_clear->SetImage(ClearBitmap);
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        services->PopulateListBoxWithElements(m_available, ExcludedFunctionTypes(), ComponentPageEditionImages);
    m_components->ResetContent();
    m_components->SetImageList(m_available->GetImageList());
    appendStartEntries();
    static const DRAGDROPWND windows[] = {{IDC_AVAILABLE, DRAGDROPWND::DDW_SOURCE},
                                          {IDC_COMPONENTS, DRAGDROPWND::DDW_TARGET},
                                          {0, 0}};
    m_dragDrop->AddWindow(this, windows);
    updateButtons();
}

void CXMLBuildComponentsLstDlg::appendStartEntries()
{
    IAppInterface* app = IAppInterface::instance();
    if (!m_startList || !app)
        return;
    for (const RisksAssessmentSpace::XMLComponent& entry : *m_startList) {
        QString name;
        // A type the element table no longer names cannot be shown, so it leaves the list.
        if (!app->GetLayoutElementNameByType(entry.id, name))
            continue;
        m_components->SetItemData(m_components->AddString(name, offeredImage(entry.id)), entry.id);
    }
}

int CXMLBuildComponentsLstDlg::offeredImage(qintptr type) const
{
    for (int row = 0; row < m_available->count(); ++row) {
        if (m_available->GetItemData(row) == type) {
            int image = -1;
            m_available->GetImage(row, image);
            return image;
        }
    }
    return -1;
}

CommonSFData::ComponentList CXMLBuildComponentsLstDlg::ChosenComponents() const
{
    CommonSFData::ComponentList chosen;
    for (int row = 0; row < m_components->count(); ++row)
        chosen.push_back(RisksAssessmentSpace::XMLComponent{qint32(m_components->GetItemData(row)), {}, {}});
    return chosen;
}

int CXMLBuildComponentsLstDlg::ChosenCount() const
{
    return m_components->count();
}

void CXMLBuildComponentsLstDlg::OnBnClickedDelete()
{
    const int row = m_components->currentRow();
    if (row >= 0 && m_components->item(row)->isSelected())
        m_components->DeleteString(row);
    updateButtons();
}

void CXMLBuildComponentsLstDlg::OnBnClickedClear()
{
    m_components->ResetContent();
    updateButtons();
}

void CXMLBuildComponentsLstDlg::updateButtons()
{
    const bool any = m_components->count() > 0;
    m_delete->setEnabled(any);
    m_clear->setEnabled(any);
}

void CXMLBuildComponentsLstDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    case Qt::Key_Escape:
        // The page has nothing to cancel; the dialog that holds it has.
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// ---------------------------------------------------------------- drag and drop

void CXMLBuildComponentsLstDlg::onDragEnter(unsigned sourceId, DRAGDROPINFO* info)
{
    auto* source = findChild<CustomUICtrls::CListBoxST*>(QString::number(sourceId));
    if (!source || !info)
        return;
    bool outside = true;
    const int row = source->ItemFromPoint(source->viewport()->mapFrom(source, info->pt), outside);
    if (!outside && row >= 0)
        info->data = new CDragDropText(source->item(row)->text());
}

void CXMLBuildComponentsLstDlg::onDragDrop(unsigned targetId, DRAGDROPINFO* info)
{
    // The click that began the drag selected the row dragged.
    const int source = m_available->currentRow();
    if (targetId == unsigned(IDC_COMPONENTS) && info && info->data && info->hwndSource == m_available && source >= 0) {
        const qintptr type = m_available->GetItemData(source);
        int image = -1;
        m_available->GetImage(source, image);
        bool outside = true;
        const int under = m_components->ItemFromPoint(m_components->viewport()->mapFrom(m_components, info->pt), outside);
        const QString text = info->data->GetItemData().toString();
        const int row = m_components->InsertString(!outside && under >= 0 ? under : -1, text, image);
        if (row >= 0) {
            m_components->SetItemData(row, type);
            m_components->setCurrentRow(row);
        }
    }
    updateButtons();
}
