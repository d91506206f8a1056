#include "layoutui/CDlgElementSelect.h"

#include "app/ButtonImage.h"
#include "app/CMovrekAppServices.h"
#include "app/LanguageSections.h"
#include "controls/CComboBoxImg.h"
#include "controls/CMultiLineCheckListBox.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutElement.h"
#include "platform/MessageBoxStyles.h"
#include "plcalc/SubsistemaPLGfx.h"
#include "riskdata/CRiskZone.h"
#include "serialization/SafeFormat.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;

namespace LayoutMatrixUI {

namespace {
const QString UiSection = QStringLiteral("RODEDEZAV_UI");
constexpr quint32 OkButtonImage = 228;
constexpr quint32 CancelButtonImage = 229;
constexpr int ElementRole = Qt::UserRole;
// The template's 157 by 310 dialog units at the usual 2 by 2 pixels per unit.
constexpr QSize TemplateSize(314, 620);

// The text of the key; empty when it is not found.
QString foundText(const QString& section, const QString& key)
{
    QString found;
    IAppInterface* app = IAppInterface::instance();
    return app && app->GetUICtrlTxt(section, key, found) ? found : QString();
}

// The button keeps its default text unless the key is found.
void translateButton(QPushButton* button, const QString& key)
{
    if (const QString caption = foundText(MovrekUi, key); !caption.isEmpty())
        button->setText(caption);
}

template <class Widget>
Widget* ctrl(int id, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::number(id));
    return widget;
}
} // namespace

CDlgElementSelect::CDlgElementSelect(QWidget* parent)
    : QDialog(parent)
    , m_zoneLabel(ctrl<QLabel>(IDC_ZONE_LABEL, this))
    , m_zoneCombo(ctrl<QComboBox>(IDC_ZONE_COMBO, this))
    , m_searchEdit(ctrl<QLineEdit>(IDC_SEARCH_EDIT, this))
    , m_searchLabel(ctrl<QLabel>(IDC_SEARCH_LABEL, this))
    , m_typeCombo(ctrl<CustomUICtrls::CComboBoxImg>(IDC_TYPE_COMBO, this))
    , m_typeLabel(ctrl<QLabel>(IDC_TYPE_LABEL, this))
    , m_list(ctrl<CustomUICtrls::CMultiLineCheckListBox>(IDC_ELEMENT_LIST, this))
    , m_withheldNote(ctrl<QLabel>(IDC_WITHHELD_NOTE, this))
    , m_okButton(ctrl<QPushButton>(IDC_OK, this))
    , m_cancelButton(ctrl<QPushButton>(IDC_CANCEL, this))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Element selection:"));
    resize(TemplateSize);
    m_okButton->setText(QStringLiteral("OK"));
    m_okButton->setDefault(true);
    m_cancelButton->setText(QStringLiteral("Cancel"));
    m_withheldNote->setWordWrap(true);
    m_withheldNote->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_zoneLabel, 0, 0, 1, 2);
    grid->addWidget(m_zoneCombo, 1, 0, 1, 2);
    grid->addWidget(m_typeLabel, 2, 0, 1, 2);
    grid->addWidget(m_typeCombo, 3, 0, 1, 2);
    grid->addWidget(m_searchLabel, 4, 0);
    grid->addWidget(m_searchEdit, 4, 1);
    grid->addWidget(m_list, 5, 0, 1, 2);
    grid->addWidget(m_withheldNote, 6, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    grid->addLayout(buttons, 7, 0, 1, 2);
    grid->setRowStretch(5, 1);

    connect(m_okButton, &QPushButton::clicked, this, &CDlgElementSelect::OnBnClickedOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &CDlgElementSelect::reject);
    connect(m_zoneCombo, &QComboBox::currentIndexChanged, this, &CDlgElementSelect::OnCbnSelchangeCombo1);
    connect(m_typeCombo, &QComboBox::currentIndexChanged, this, &CDlgElementSelect::OnCbnSelchangeCbellist);
    connect(m_list, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { OnCheckChangeMyList(m_list->row(item)); });
    connect(m_list, &QListWidget::currentRowChanged, this, &CDlgElementSelect::OnLbnSelchangeList1);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &CDlgElementSelect::OnEnChangeEditsearchfor);
}

CDlgElementSelect::CDlgElementSelect(QWidget* parent, const QString& section, const QString& key)
    : CDlgElementSelect(parent)
{
    m_title = foundText(section, key);
}

CDlgElementSelect::~CDlgElementSelect()
{
    // The list outlives this part of the dialog while the base destroys the children.
    m_list->blockSignals(true);
}

void CDlgElementSelect::SetFilterClass(const CRuntimeClass* runtimeClass)
{
    if (runtimeClass && runtimeClass->IsDerivedFrom(CLayoutElement::staticClass()))
        m_classFilter.insert(runtimeClass);
    else
        m_classFilter.clear();
}

void CDlgElementSelect::SetWithheldIds(const std::set<long>& ids, const QString& reason)
{
    m_withheldIds = ids;
    m_withheldReason = reason;
}

int CDlgElementSelect::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

int CDlgElementSelect::GetOfferedCount() const
{
    return m_list->count();
}

int CDlgElementSelect::GetSelectedAccessPoint() const
{
    return m_zoneCombo->currentIndex() < 0 ? -1 : m_zoneCombo->currentData().toInt();
}

void CDlgElementSelect::OnInitDialog()
{
    // A dialog run again must not hand out the choice of an earlier run.
    m_selected.clear();
    PopulateComboOfElements();
    if (m_oneCheckOnly) {
        m_list->setContextMenuPolicy(Qt::NoContextMenu);
    } else {
        m_list->setContextMenuPolicy(Qt::DefaultContextMenu);
        if (IAppInterface* app = IAppInterface::instance())
            app->TranslateCheckListCxtMnu(m_list);
    }
    SetButtonImageFromResource(m_okButton, nullptr, OkButtonImage);
    SetButtonImageFromResource(m_cancelButton, nullptr, CancelButtonImage);
    TranslateStaticCtrls();
    PopulateAPCombo();
    PopulateElements();
    UpdateOkButton();
}

void CDlgElementSelect::reject()
{
    emit UnSelectAllInView();
    QDialog::reject();
}

void CDlgElementSelect::TranslateStaticCtrls()
{
    const auto text = [](const char* key, const char* english) {
        return IAppInterface::TextOf(UiSection, QLatin1String(key), QLatin1String(english));
    };
    setWindowTitle(m_title.isEmpty() ? text("DLG_ELEMENTSEL", "Element selection:") : m_title);
    m_zoneLabel->setText(text("ZONE_FILTER", "Filter by Access Point:"));
    m_typeLabel->setText(text("LABEL_FILTERBYEL", "Filter by element of type:"));
    m_searchLabel->setText(text("LABEL_SEARCHFOR", "Search for:"));
    translateButton(m_okButton, QStringLiteral("OK_BUTTON"));
    translateButton(m_cancelButton, QStringLiteral("CANCEL_BUTTON"));
}

void CDlgElementSelect::PopulateComboOfElements()
{
    const QSignalBlocker blocker(m_typeCombo);
    m_typeCombo->ResetContent();
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (!services || !services->FillComboBoxImgWithElements(m_typeCombo, {}))
        return;
    const QString any = IAppInterface::TextOf(UiSection, QStringLiteral("ELEMENT_ANY"), QStringLiteral("Any"));
    m_typeCombo->InsertItem(0, QStringLiteral("<%1>").arg(any), -1);
    m_typeCombo->SetItemData(0, -1);
    m_typeCombo->setCurrentIndex(m_typeCombo->findData(m_typeFilter));
}

void CDlgElementSelect::PopulateAPCombo()
{
    const QSignalBlocker blocker(m_zoneCombo);
    m_zoneCombo->clear();
    if (!m_document)
        return;
    m_zoneCombo->addItem(IAppInterface::TextOf(UiSection, QStringLiteral("ZONE_SWALL"), QStringLiteral("<Show All>")),
                         -1);
    const QFontMetrics metrics = m_zoneCombo->fontMetrics();
    int widest = 0;
    const RisksAssessmentSpace::CAccessPoints& points = m_document->GetAccessPointsArray();
    for (int i = 0; i < points.GetSize(); ++i) {
        const RisksAssessmentSpace::CRiskZone* point = points.GetAt(i);
        if (!point)
            continue;
        const QString item = QStringLiteral("%1 - %2").arg(point->GetAccessPointTag(), point->GetDescription());
        m_zoneCombo->addItem(item, point->GetID());
        widest = std::max(widest, metrics.horizontalAdvance(item) + metrics.averageCharWidth());
    }
    const QStyle* style = m_zoneCombo->style();
    m_zoneCombo->view()->setMinimumWidth(widest + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                                         style->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_zoneCombo->setCurrentIndex(0);
}

void CDlgElementSelect::PopulateElements()
{
    // Refilling is no selection or check of the user's.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    QStringList withheld;
    if (m_document) {
        const LayoutMatrixSpace::CLayoutObjectList& objects =
            m_selectionList ? *m_selectionList : m_document->GetLayoutElementLst();
        for (CLayoutObject* object : objects) {
            if (!object || !object->IsLayoutElement())
                continue;
            if (object->IsContainer()) {
                const auto* container = static_cast<const CLayoutContainer*>(object);
                for (CLayoutElement* element : container->GetContainedElements())
                    if (IsClassOffered(element))
                        OfferElement(element, container, withheld);
            } else if (IsClassOffered(object)) {
                OfferElement(static_cast<CLayoutElement*>(object), nullptr, withheld);
            }
        }
    }
    ShowWithheld(withheld);
}

void CDlgElementSelect::ShowWithheld(const QStringList& withheld)
{
    m_withheldNote->setVisible(!withheld.isEmpty());
    if (withheld.isEmpty()) {
        m_withheldNote->clear();
        return;
    }
    const QString format =
        IAppInterface::TextOf(UiSection, QStringLiteral("LABEL_NOTOFFERED"), QStringLiteral("Not offered: %s. %s"));
    m_withheldNote->setText(SafeFormat(format, {withheld.join(QStringLiteral(", ")), m_withheldReason}));
}

bool CDlgElementSelect::IsClassOffered(const CLayoutObject* object) const
{
    return m_classFilter.empty() || m_classFilter.count(object->GetRuntimeClass());
}

void CDlgElementSelect::OfferElement(CLayoutElement* element, const CLayoutContainer* container, QStringList& withheld)
{
    if (!PassesFilters(element))
        return;
    if (m_withheldIds.count(element->GetId()))
        withheld << RowText(element, container);
    else
        AddElementToLst(element, container);
}

bool CDlgElementSelect::PassesFilters(const CLayoutElement* element) const
{
    if (m_typeFilter != -1 && element->GetType() != m_typeFilter)
        return false;
    if (m_excludedIds && m_excludedIds->count(element->GetId()))
        return false;
    const int accessPoint = GetSelectedAccessPoint();
    if (accessPoint != -1 && element->GetAccessPointId() != accessPoint)
        return false;
    if (m_onlyWithSBRefs && element->CouldBeSubsystem()) {
        const LayoutMatrixSpace::CIdRefList* refs = element->GetSBRefs();
        return refs && refs->IdRefGetcount() > 0;
    }
    return true;
}

void CDlgElementSelect::AddElementToLst(CLayoutElement* element, const CLayoutContainer* container)
{
    QListWidgetItem* item = m_list->AddCheckItem(RowText(element, container));
    item->setData(ElementRole, QVariant::fromValue(static_cast<void*>(element)));
    if (CMovrekAppServices* services = CMovrekAppServices::Instance())
        item->setIcon(services->GetLayoutElementsImageList().Icon(services->LayoutElementIdToImgIndex(element->GetType())));
}

QString CDlgElementSelect::RowText(const CLayoutElement* element, const CLayoutContainer* container) const
{
    QString description = element->GetDescription();
    const LayoutMatrixSpace::CIdRefList* refs = element->CouldBeSubsystem() ? element->GetSBRefs() : nullptr;
    if (description.isEmpty() && refs) {
        QStringList names;
        const PerformanceLevelCalculation::CPLDiagramData& diagram = m_document->GetPLGfxData();
        for (long id : refs->IdRefGetSet())
            if (const PerformanceLevelCalculation::SubsistemaPLGfx* subsystem = diagram.GetSBById(id))
                names.append(subsystem->GetName());
        description = names.join(QLatin1Char('\n'));
    }
    return QStringLiteral("%1-%2").arg(element->ComposeTag(m_labelDisplayOpt, container), description);
}

CLayoutElement* CDlgElementSelect::ElementOfRow(int row) const
{
    const QListWidgetItem* item = m_list->item(row);
    return item ? static_cast<CLayoutElement*>(item->data(ElementRole).value<void*>()) : nullptr;
}

void CDlgElementSelect::HighlightRow(int row)
{
    if (CLayoutElement* element = ElementOfRow(row))
        emit SelectElementInView(element);
    else
        emit UnSelectAllInView();
}

bool CDlgElementSelect::HasCheckedRow() const
{
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->checkState() == Qt::Checked)
            return true;
    return false;
}

void CDlgElementSelect::UpdateOkButton()
{
    m_okButton->setEnabled(HasCheckedRow());
}

void CDlgElementSelect::OnCbnSelchangeCombo1()
{
    PopulateElements();
}

void CDlgElementSelect::OnCbnSelchangeCbellist()
{
    m_typeFilter = m_typeCombo->currentIndex() < 0 ? -1 : m_typeCombo->currentData().toInt();
    PopulateElements();
}

void CDlgElementSelect::OnCheckChangeMyList(int row)
{
    if (m_oneCheckOnly)
        KeepOnlyRowChecked(row);
    UpdateOkButton();
}

void CDlgElementSelect::KeepOnlyRowChecked(int row)
{
    const QSignalBlocker blocker(m_list);
    for (int other = 0; other < m_list->count(); ++other)
        if (other != row)
            m_list->item(other)->setCheckState(Qt::Unchecked);
}

void CDlgElementSelect::OnLbnSelchangeList1()
{
    HighlightRow(m_list->currentRow());
}

void CDlgElementSelect::OnEnChangeEditsearchfor(const QString& searchText)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (item->text().isEmpty() || !item->text().contains(searchText, Qt::CaseInsensitive))
            continue;
        // The one-check rule holds for every row, not only for the row selected before.
        if (m_oneCheckOnly)
            KeepOnlyRowChecked(row);
        {
            const QSignalBlocker blocker(m_list);
            m_list->setCurrentRow(row);
            item->setCheckState(Qt::Checked);
        }
        HighlightRow(row);
        break;
    }
    UpdateOkButton();
}

void CDlgElementSelect::OnBnClickedOk()
{
    emit UnSelectAllInView();
    m_selected.clear();
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->checkState() == Qt::Checked)
            if (CLayoutElement* element = ElementOfRow(row))
                m_selected.push_back(element);
    accept();
}

} // namespace LayoutMatrixUI
