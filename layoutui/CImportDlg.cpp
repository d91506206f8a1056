#include "layoutui/CImportDlg.h"

#include "controls/CListCtrlEx.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"
#include "layoutui/CLayoutViewBasic.h"
#include "layoutui/ElementBlockList.h"
#include "layoutui/LinkDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <set>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {
const char* const ImportRodeSection = "RODEDEZAV_UI";
const char* const ImportMovrekSection = "MOVREK_UI";
constexpr int ImportColumnWidths[5] = {70, 100, 100, 275, 100};
constexpr int OpenButtonBitmap = 224;

void deleteObject(CLayoutObject* object)
{
    object->Free();
    delete object;
}

// The ids of the elements and of what the containers among them hold.
std::set<long> idsWithContents(const CLayoutObjectList& objects)
{
    std::set<long> ids;
    for (const CLayoutObject* object : objects) {
        if (const auto* element = dynamic_cast<const CLayoutElement*>(object))
            ids.insert(element->GetId());
        if (const auto* container = dynamic_cast<const CLayoutContainer*>(object))
            for (const CLayoutElement* inner : container->GetContainedElements())
                if (inner)
                    ids.insert(inner->GetId());
    }
    return ids;
}
} // namespace

CImportDlg::CImportDlg(QWidget* parent)
    : CElementBlockDlg(IDD, QStringLiteral("Import elements from external file:"), parent)
    , m_ok(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
    , m_cancel(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_open(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OPEN))
    , m_elementCountLabel(WithControlId(new QLabel(QStringLiteral("Total number of elements:"), this),
                                        IDC_ELEMENT_COUNT_LABEL))
    , m_plcCountLabel(WithControlId(new QLabel(QStringLiteral("Number of PLCs:"), this), IDC_PLC_COUNT_LABEL))
    , m_elementCountEdit(WithControlId(new QLineEdit(this), IDC_ELEMENT_COUNT))
    , m_plcCountEdit(WithControlId(new QLineEdit(this), IDC_PLC_COUNT))
{
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel->setText(QStringLiteral("Cancel"));
    m_open->setText(QStringLiteral("Open"));
    m_elementCountEdit->setReadOnly(true);
    m_plcCountEdit->setReadOnly(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_open, 0, 0);
    grid->addWidget(m_list, 1, 0, 1, 4);
    grid->addWidget(m_previewCtrl, 1, 4, 3, 1);
    grid->addWidget(m_elementCountLabel, 2, 0);
    grid->addWidget(m_elementCountEdit, 2, 1);
    grid->addWidget(m_plcCountLabel, 3, 0);
    grid->addWidget(m_plcCountEdit, 3, 1);
    grid->addLayout(RiskAssessmentUI::OkCancelRow(m_ok, m_cancel), 4, 0, 1, 5);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(4, 1);
    resize(874, 574);

    connect(m_ok, &QPushButton::clicked, this, &CImportDlg::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CImportDlg::reject);
    connect(m_open, &QPushButton::clicked, this, &CImportDlg::OnOpen);
}

CImportDlg::~CImportDlg()
{
    DeleteElementsAndLinks(1, 1);
}

void CImportDlg::TranslateTexts()
{
    using LinkDialogSupport::Translate;
    TranslateCaption(ImportRodeSection, "IDD_ELEMENTIMPORTDLG");
    Translate(m_ok, ImportRodeSection, "OK_BUTTON");
    Translate(m_elementCountLabel, ImportRodeSection, "LABEL_TOTALELCOUNT");
    Translate(m_plcCountLabel, ImportRodeSection, "LABEL_TOTALPLCCOUNT");
    Translate(m_open, ImportRodeSection, "BT_LOADCFG");
    Translate(m_cancel, ImportMovrekSection, "CANCEL_BUTTON");
    m_ok->SetImage(RiskAssessmentUI::OkButtonBitmap);
    m_cancel->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_open->SetImage(OpenButtonBitmap);
}

void CImportDlg::DeleteElementsAndLinks(int deleteElements, int deleteLinks)
{
    m_ticked.clear();
    if (deleteElements)
        for (CLayoutObject* object : m_objects)
            deleteObject(object);
    m_objects.clear();
    if (deleteLinks) {
        // A link may stand twice in the list; it is deleted once.
        const std::set<CLayoutObject*> links(m_links.begin(), m_links.end());
        for (CLayoutObject* link : links)
            delete link;
    }
    m_links.clear();
}

void CImportDlg::OnOpen()
{
    if (!m_view)
        return;
    DeleteElementsAndLinks(1, 1);
    // The reader tells a damaged file itself and hands over nothing of it.
    if (m_view->ImportElementsFromTemplate(m_blockSize, m_blockRect, m_objects, m_links)) {
        if (m_document)
            m_document->InitializeElements(m_objects);
    } else {
        DeleteElementsAndLinks(1, 1);
    }
    PopulateElements();
    UpdateSelection();
    UpdateBlockPreview();
}

void CImportDlg::PopulateElements()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_populating = true;
    m_list->setUpdatesEnabled(false);
    const ElementBlockList::Texts texts;
    ElementBlockList::PrepareColumns(m_list, texts, ImportColumnWidths);
    quintptr position = 0;
    for (const CLayoutObject* object : m_objects) {
        if (object->IsLayoutElement())
            ElementBlockList::AddRow(m_list, static_cast<const CLayoutElement&>(*object), position, m_document, texts);
        ++position;
    }
    m_list->setUpdatesEnabled(true);
    m_populating = false;
    QApplication::restoreOverrideCursor();
}

void CImportDlg::UpdateSelection()
{
    m_ticked = ElementBlockList::TickedObjects(m_list, m_objects);
    m_plcCount = int(std::ranges::count_if(m_objects, [](const CLayoutObject* object) { return object->IsPLC(); }));
    m_elementCount = int(m_objects.size()) - m_plcCount;
    m_elementCountEdit->setText(QString::number(m_elementCount));
    m_plcCountEdit->setText(QString::number(m_plcCount));
    m_ok->setEnabled(!m_readOnly && m_elementCount + m_plcCount >= 1);
}

void CImportDlg::UpdateBlockPreview()
{
    if (!m_view || m_objects.empty()) {
        ClearPreview();
        return;
    }
    ElementBlockList::DrawPreview(m_view, m_blockSize, ElementBlockList::GrownBlock(m_blockRect), m_ticked, 0,
                                  m_preview, m_previewCtrl);
}

void CImportDlg::DeleteLinksOf(long id)
{
    std::set<CLayoutObject*> gone;
    for (CLayoutObject* link : m_links)
        if (static_cast<const CLayoutLink*>(link)->IsIdInLink(id))
            gone.insert(link);
    std::erase_if(m_links, [&gone](CLayoutObject* link) { return gone.count(link) > 0; });
    for (CLayoutObject* link : gone)
        delete link;
}

void CImportDlg::DeleteLinksOfObject(const CLayoutObject& object)
{
    if (const auto* element = dynamic_cast<const CLayoutElement*>(&object))
        DeleteLinksOf(element->GetId());
    if (const auto* container = dynamic_cast<const CLayoutContainer*>(&object))
        for (const CLayoutElement* inner : container->GetContainedElements())
            if (inner)
                DeleteLinksOf(inner->GetId());
}

void CImportDlg::OnOK()
{
    if (m_readOnly)
        return;
    UpdateSelection();
    CLayoutObjectList unticked;
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        const quintptr position = m_list->GetItemData(row);
        if (!m_list->GetCheck(row) && position < m_objects.size())
            unticked.push_back(*std::next(m_objects.begin(), std::ptrdiff_t(position)));
    }
    for (CLayoutObject* object : unticked) {
        DeleteLinksOfObject(*object);
        std::erase(m_objects, object);
        deleteObject(object);
    }
    m_ticked.clear();
    const std::set<long> kept = idsWithContents(m_objects);
    std::set<CLayoutObject*> loose;
    for (CLayoutObject* link : m_links) {
        const auto* linked = static_cast<const CLayoutLink*>(link);
        if (!kept.count(linked->GetInputId()) || !kept.count(linked->GetOutputId()))
            loose.insert(link);
    }
    std::erase_if(m_links, [&loose](CLayoutObject* link) { return loose.count(link) > 0; });
    for (CLayoutObject* link : loose)
        delete link;
    accept();
}

void CImportDlg::reject()
{
    DeleteElementsAndLinks(1, 1);
    m_list->DeleteAllItems();
    QDialog::reject();
}

} // namespace LayoutMatrixUI
