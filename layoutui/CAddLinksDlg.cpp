#include "layoutui/CAddLinksDlg.h"

#include "app/CMovrekAppServices.h"
#include "app/WindowUtils.h"
#include "controls/CMFCButtonEx.h"
#include "controls/CMultiLineCheckListBoxImg.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutLink.h"
#include "riskui/DialogControls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <typeinfo>

using namespace LayoutMatrixSpace;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

int CAddLinksDlg::m_selOpt = 0;
int CAddLinksDlg::m_nFilter = 0;

CAddLinksDlg::CAddLinksDlg(QWidget* parent)
    : CLinkRequestDlg(IDD, parent)
    , m_existingCombo(WithControlId(new QComboBox(this), IDC_EXISTING_COMBO))
    , m_connectionsList(WithControlId(new CustomUICtrls::CMultiLineCheckListBoxImg(this), IDC_CONNECTIONS_LIST))
    , m_selectionList(WithControlId(new CustomUICtrls::CMultiLineCheckListBoxImg(this), IDC_SELECTION_LIST))
    , m_modeRadios{WithControlId(new QRadioButton(
                                     QStringLiteral("Select link element from existing element connections"), this),
                                 IDC_MODE_EXISTING),
                   WithControlId(new QRadioButton(QStringLiteral("Select connections from a list"), this),
                                 IDC_MODE_LIST)}
    , m_kindRadios{WithControlId(new QRadioButton(QStringLiteral("Inputs"), this), IDC_KIND_INPUTS),
                   WithControlId(new QRadioButton(QStringLiteral("Outputs"), this), IDC_KIND_OUTPUTS),
                   WithControlId(new QRadioButton(QStringLiteral("I/O mod."), this), IDC_KIND_IOMODULES),
                   WithControlId(new QRadioButton(QStringLiteral("Others"), this), IDC_KIND_OTHERS)}
    , m_fromLabel(WithControlId(new QLabel(QStringLiteral("from"), this), IDC_FROM_LABEL))
    , m_linkToLabel(WithControlId(new QLabel(QStringLiteral("link to:"), this), IDC_LINKTO_LABEL))
    , m_linkToLabel2(WithControlId(new QLabel(QStringLiteral("link to:"), this), IDC_LINKTO_LABEL2))
{
    setWindowTitle(QStringLiteral("Add Links"));
    auto* modes = new QButtonGroup(this);
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* radio : m_modeRadios)
        modes->addButton(radio);
    auto* kindRow = new QHBoxLayout;
    for (QRadioButton* radio : m_kindRadios) {
        kinds->addButton(radio);
        kindRow->addWidget(radio);
    }
    kindRow->addStretch();
    auto* existingRow = new QHBoxLayout;
    existingRow->addWidget(m_fromLabel);
    existingRow->addWidget(m_existingCombo, 1);

    QVBoxLayout* layout = StartLayout();
    layout->addWidget(m_modeRadios[0]);
    layout->addLayout(existingRow);
    layout->addWidget(m_linkToLabel);
    layout->addWidget(m_connectionsList, 1);
    layout->addWidget(m_modeRadios[1]);
    layout->addLayout(kindRow);
    layout->addWidget(m_linkToLabel2);
    layout->addWidget(m_selectionList, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));
    // 255 x 264 dialog units.
    resize(383, 429);

    connect(m_okButton, &QPushButton::clicked, this, &CAddLinksDlg::OnBnClickedOk);
    connect(m_zoneCombo, &QComboBox::currentIndexChanged, this, &CAddLinksDlg::OnCbnSelchangeCbselAP);
    connect(m_existingCombo, &QComboBox::currentIndexChanged, this, &CAddLinksDlg::OnCbnSelchangeCbexistingelement);
    for (QRadioButton* radio : m_modeRadios)
        connect(radio, &QRadioButton::clicked, this, &CAddLinksDlg::OnBnClickedRlinkopt);
    for (QRadioButton* radio : m_kindRadios)
        connect(radio, &QRadioButton::clicked, this, &CAddLinksDlg::OnBnClickedRlinkopt);
}

CAddLinksDlg::~CAddLinksDlg() = default;

bool CAddLinksDlg::CanLinkToIOModules(const CLayoutElement* element, CMovrekDoc* document)
{
    return !(element
             && ((element->IsInput() && document
                  && static_cast<const CLayoutInputElement*>(element)->HasIOModuleLink(&document->GetLayoutLinkLst()))
                 || element->IsIOModule()));
}

void CAddLinksDlg::OnInitDialog()
{
    TranslateStaticCtrls();
    if (m_pDoc)
        m_nLabelOpt = CMovrekDoc::LayoutGetLabelDisplayOpt();
    if (CMovrekAppServices* services = CMovrekAppServices::Instance()) {
        m_connectionsList->SetImageList(&services->GetLayoutElementsImageList());
        m_selectionList->SetImageList(&services->GetLayoutElementsImageList());
    }
    PopulateAPCombo();
    m_modeRadios[std::clamp(m_selOpt, 0, 1)]->setChecked(true);
    m_kindRadios[std::clamp(m_nFilter, 0, 3)]->setChecked(true);
    const bool ioModuleKindAllowed = CanLinkToIOModules(m_pElement, m_pDoc);
    m_kindRadios[KindIOModules]->setEnabled(ioModuleKindAllowed);
    m_kindRadios[KindIOModules]->setVisible(ioModuleKindAllowed);
    OnBnClickedRlinkopt();
}

void CAddLinksDlg::TranslateStaticCtrls()
{
    using LinkDialogSupport::Translate;
    TranslateCommonCtrls();
    Translate(m_fromLabel, "RODEDEZAV_UI", "LABEL_FROM");
    Translate(m_linkToLabel, "RODEDEZAV_UI", "LABEL_LINKTO");
    Translate(m_linkToLabel2, "RODEDEZAV_UI", "LABEL_LINKTO");
    Translate(m_modeRadios[0], "RODEDEZAV_UI", "CHECK_SELFROMEL");
    Translate(m_modeRadios[1], "RODEDEZAV_UI", "CHECK_SELFROMLIST");
    Translate(m_kindRadios[KindInputs], "RODEDEZAV_UI", "PANE_INPUTE");
    Translate(m_kindRadios[KindOutputs], "RODEDEZAV_UI", "PANE_OUTPUTE");
    Translate(m_kindRadios[KindOthers], "RODEDEZAV_UI", "PANE_LOGICBLOCKS");
}

void CAddLinksDlg::ReadRadios()
{
    m_selOpt = m_modeRadios[1]->isChecked() ? 1 : 0;
    for (int kind = KindInputs; kind <= KindOthers; ++kind)
        if (m_kindRadios[kind]->isChecked())
            m_nFilter = kind;
}

void CAddLinksDlg::EmptyLists()
{
    m_connectionsList->ResetContent();
    m_selectionList->ResetContent();
    m_lstLinks.clear();
}

void CAddLinksDlg::OnBnClickedRlinkopt()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReadRadios();
    const bool fromList = m_selOpt == 1;
    m_existingCombo->setEnabled(!fromList);
    m_connectionsList->setEnabled(!fromList);
    m_selectionList->setEnabled(fromList);
    for (QRadioButton* radio : m_kindRadios)
        radio->setEnabled(fromList && !radio->isHidden());
    EmptyLists();
    if (fromList)
        PopulateLinkToList(m_pElement, m_selectionList, false);
    else
        PopulateExistingElements();
    QApplication::restoreOverrideCursor();
}

void CAddLinksDlg::OnCbnSelchangeCbselAP()
{
    PopulateExistingElements();
    OnBnClickedRlinkopt();
}

void CAddLinksDlg::PopulateExistingElements()
{
    const QSignalBlocker quiet(m_existingCombo);
    m_existingCombo->clear();
    if (!m_pDoc || !m_pElement || m_zoneCombo->currentIndex() < 0)
        return;
    const RisksAssessmentSpace::CRiskZone* zone = GetSelectedAccessPoint();
    const CLayoutElement& source = *m_pElement;
    LinkDialogSupport::ForEachCandidate(*m_pDoc, [&](CLayoutElement& element, CLayoutContainer* container) {
        if (&element == &source || typeid(element) != typeid(source) || !LinkDialogSupport::InZone(element, zone)
            || (container && !element.IsLinkageAllowed()))
            return;
        const QString text = LinkDialogSupport::CandidateText(element, m_nLabelOpt, container, QStringLiteral(" -"));
        m_existingCombo->addItem(text, QVariant::fromValue<qlonglong>(qlonglong(reinterpret_cast<qintptr>(&element))));
    });
    if (m_existingCombo->count() == 0)
        return;
    m_existingCombo->setCurrentIndex(0);
    AdjustComboDropWidth(m_existingCombo);
    OnCbnSelchangeCbexistingelement();
}

void CAddLinksDlg::OnCbnSelchangeCbexistingelement()
{
    if (m_existingCombo->currentIndex() < 0) {
        m_connectionsList->ResetContent();
        return;
    }
    auto* existing = reinterpret_cast<CLayoutElement*>(qintptr(m_existingCombo->currentData().toLongLong()));
    PopulateLinkToList(existing, m_connectionsList, true);
}

void CAddLinksDlg::PopulateLinkToList(CLayoutElement* element, CustomUICtrls::CMultiLineCheckListBoxImg* list,
                                      bool fromExisting)
{
    list->ResetContent();
    m_lstLinks.clear();
    if (!m_pDoc || !m_pElement || !element || !GetActiveLayoutView())
        return;
    if (fromExisting)
        PopulateFromExisting(*element, list);
    else
        PopulateFromLayout(list);
}

void CAddLinksDlg::PopulateFromExisting(CLayoutElement& existing, CustomUICtrls::CMultiLineCheckListBoxImg* list)
{
    const CLayoutObjectList* links = &m_pDoc->GetLayoutLinkLst();
    for (const CLayoutObjectList::iterator& position : existing.GetLinkPositions()) {
        const auto* link = static_cast<const CLayoutLink*>(*position);
        // The other end of each connection is what the source takes over.
        CLayoutElement* candidate =
            link->GetOutputElement() == &existing ? link->GetInputElement() : link->GetOutputElement();
        if (candidate && candidate != m_pElement && LinkDialogSupport::Linkable(*m_pElement, *candidate)
            && !candidate->IsFullyConnected(links))
            AddLinkToElementLst(candidate, linkData{}, list, QString());
    }
}

bool CAddLinksDlg::MatchesKind(const CLayoutElement& candidate, bool contained) const
{
    switch (m_nFilter) {
    case KindInputs:
        return candidate.IsInput();
    case KindOutputs:
        return candidate.IsOutput();
    case KindIOModules:
        return candidate.IsIOModule();
    default:
        // Outputs held by a container are listed among the others too.
        return !candidate.IsInput() && !candidate.IsIOModule() && (contained || !candidate.IsOutput());
    }
}

void CAddLinksDlg::PopulateFromLayout(CustomUICtrls::CMultiLineCheckListBoxImg* list)
{
    CLayoutElement* source = m_pElement;
    ForEachCandidate([&](CLayoutElement& candidate, CLayoutContainer* container, const CLayoutObjectList*) {
        if (!LinkDialogSupport::Linkable(*source, candidate) || !MatchesKind(candidate, container != nullptr)
            || (container ? !candidate.IsLinkageAllowed() : m_pDoc->AlreadyLinked(*source, &candidate) != 0))
            return;
        linkData& record = m_lstLinks.emplace_back(LinkDialogSupport::RequestFor(candidate, container));
        LinkDialogSupport::AddRequestRow(
            list, LinkDialogSupport::CandidateText(candidate, m_nLabelOpt, container, QStringLiteral(" -")), candidate,
            record);
    });
}

int CAddLinksDlg::AddLinkToElementLst(CLayoutElement* candidate, const linkData& request,
                                      CustomUICtrls::CMultiLineCheckListBoxImg* list, const QString& label)
{
    if (!m_pDoc || !GetActiveLayoutView() || !candidate || !m_pElement || m_pDoc->AlreadyLinked(*m_pElement, candidate))
        return -1;
    const CLayoutContainer* container = request.pSubElement && request.pElement && request.pElement->IsContainer()
                                            ? static_cast<const CLayoutContainer*>(request.pElement)
                                            : nullptr;
    QString text = LinkDialogSupport::CandidateText(*candidate, m_nLabelOpt, container, QStringLiteral(" -"));
    if (!label.isEmpty())
        text = candidate->GetDescription().isEmpty() ? label
                                                      : label + QStringLiteral(" -") + candidate->GetDescription();
    linkData& record = m_lstLinks.emplace_back(request);
    record.bLink = 0;
    if (!record.pElement)
        record.pElement = candidate;
    return LinkDialogSupport::AddRequestRow(list, text, *candidate, record);
}

linkData* CAddLinksDlg::GetSelectedLinkData() const
{
    const QListWidgetItem* item = m_selectionList->currentItem();
    return item ? reinterpret_cast<linkData*>(qintptr(item->data(Qt::UserRole).toLongLong())) : nullptr;
}

void CAddLinksDlg::OnBnClickedOk()
{
    if (m_connectionsList->GetCheckedCount() == 0 && m_selectionList->GetCheckedCount() == 0)
        return;
    ReadRadios();
    for (linkData* record : LinkDialogSupport::CheckedRequests(m_selOpt == 0 ? m_connectionsList : m_selectionList))
        CheckLink(record);
    TakeSourceContainer();
    accept();
}

} // namespace LayoutMatrixUI
