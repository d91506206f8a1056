#include "layoutui/CDlgChangeElementSymbol.h"

#include "app/CMovrekAppServices.h"
#include "controls/CListBoxST.h"
#include "controls/CMFCButtonEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CIdRefList.h"
#include "layout/CLayoutElement.h"
#include "layout/drawing/CElementImage.h"
#include "layoutui/CLayoutViewBasic.h"
#include "platform/MessageBoxStyles.h"
#include "riskui/DialogControls.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using LayoutMatrixSpace::CElementImage;
using LayoutMatrixSpace::CLayoutElement;
using RiskAssessmentUI::WithControlId;

namespace LayoutMatrixUI {

namespace {
const QString SymbolRodeSection = QStringLiteral("RODEDEZAV_UI");
const QString SymbolMovrekSection = QStringLiteral("MOVREK_UI");

CElementImage* symbolPictureOf(CLayoutElement* element)
{
    return dynamic_cast<CElementImage*>(element);
}
} // namespace

CDlgChangeElementSymbol::CDlgChangeElementSymbol(QWidget* parent)
    : QDialog(parent)
    , m_types(WithControlId(new CustomUICtrls::CListBoxST(this), IDC_TYPE_LIST))
    , m_prompt(WithControlId(new QLabel(QStringLiteral("Select the new element to replace current element:"), this),
                             IDC_PROMPT))
    , m_cancelButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_CANCEL))
    , m_okButton(WithControlId(new CustomUICtrls::CMFCButtonEx(this), IDC_OK))
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Change Symbol"));
    m_cancelButton->setText(QStringLiteral("Cancel"));
    m_okButton->setText(QStringLiteral("Ok"));
    m_okButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_types, 1);
    layout->addLayout(RiskAssessmentUI::OkCancelRow(m_okButton, m_cancelButton));
    resize(360, 420);

    connect(m_okButton, &QPushButton::clicked, this, &CDlgChangeElementSymbol::OnBnClickedOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &CDlgChangeElementSymbol::reject);
    connect(m_types, &QListWidget::currentRowChanged, this, &CDlgChangeElementSymbol::OnLbnSelchangeTypes);
}

CDlgChangeElementSymbol::~CDlgChangeElementSymbol()
{
    m_types->blockSignals(true);
}

bool CDlgChangeElementSymbol::RefusedForPLData(const LayoutMatrixSpace::CLayoutObject& object)
{
    const auto* references = dynamic_cast<const LayoutMatrixSpace::CIdRefList*>(&object);
    if (!references || references->IdRefGetcount() == 0)
        return false;
    RiskAssessmentUI::AppMessageBox(
        IAppInterface::TextOf(QStringLiteral("PL_UI"), QStringLiteral("MSG_SRSRELHASPLDATA"),
                              QStringLiteral("The element has associated PL Data, you must dissociate any PL data "
                                             "before trying to change its symbol.")),
        MsgBox::MB_OK | MsgBox::MB_ICONINFORMATION);
    return true;
}

bool CDlgChangeElementSymbol::SetElement(LayoutMatrixSpace::CLayoutObject* object)
{
    auto* element = dynamic_cast<CLayoutElement*>(object);
    if (!element || !element->IsLayoutElement())
        return false;
    m_element = element;
    const CElementImage* symbol = symbolPictureOf(element);
    m_savedSymbol = symbol && !symbol->IsBitmapGeneric() && symbol->GetImage() ? *symbol->GetImage() : QImage();
    return true;
}

int CDlgChangeElementSymbol::DoModal()
{
    if (!OnInitDialog())
        return MsgBox::IDCANCEL;
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

bool CDlgChangeElementSymbol::OnInitDialog()
{
    TranslateStaticCtrls();
    m_applied = false;
    if (!m_element)
        return false;
    m_initialType = m_element->GetType();
    PopulateTypes();
    m_okButton->setEnabled(false);
    return true;
}

void CDlgChangeElementSymbol::TranslateStaticCtrls()
{
    setWindowTitle(IAppInterface::TextOf(SymbolRodeSection, QStringLiteral("DLG_LAYCHANGESYMBOL"), QStringLiteral("Change Symbol")));
    RiskAssessmentUI::TranslateControl(m_prompt, SymbolRodeSection, QStringLiteral("LABEL_SELSYMBOL"));
    RiskAssessmentUI::TranslateControl(m_okButton, SymbolMovrekSection, QStringLiteral("OK_BUTTON"));
    RiskAssessmentUI::TranslateControl(m_cancelButton, SymbolMovrekSection, QStringLiteral("CANCEL_BUTTON"));
    m_cancelButton->SetImage(RiskAssessmentUI::CancelButtonBitmap);
    m_okButton->SetImage(RiskAssessmentUI::OkButtonBitmap);
}

void CDlgChangeElementSymbol::PopulateTypes()
{
    const QSignalBlocker blocker(m_types);
    m_types->ResetContent();
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    // The types of the element's function, as the application's table lists them.
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    if (services)
        m_types->SetImageList(&services->GetLayoutElementsImageList());
    const functionType kind = app->GetLayoutElementFuncByTypeId(m_initialType);
    for (const auto& [type, item] : app->GetLayoutElementsMap())
        if (item.Tipo == kind)
            m_types->SetItemData(
                m_types->AddString(item.Descripcion, services ? services->LayoutElementIdToImgIndex(type) : -1), type);
}

void CDlgChangeElementSymbol::OnLbnSelchangeTypes()
{
    const int row = m_types->currentRow();
    if (row < 0 || !m_element)
        return;
    const auto type = elementDbTypes(m_types->GetItemData(row));
    CMovrekDoc* document = m_view ? m_view->GetDocument() : CMovrekDoc::GetActiveMovrekDoc();
    if (!m_element->SetType(type, document ? &document->GetLayoutLinkLst() : nullptr)) {
        m_applied = false;
        if (m_element->IsIOModule())
            RiskAssessmentUI::AppMessageBox(
                IAppInterface::TextOf(SymbolRodeSection, QStringLiteral("MSG_IOMODCHTYPEERR"),
                                      QStringLiteral("An IO module could not change its type if it has any link.")),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    } else {
        SetGenericSymbol(type);
        m_applied = true;
        InvalidateElement();
    }
    m_okButton->setEnabled(true);
}

void CDlgChangeElementSymbol::SetGenericSymbol(elementDbTypes type)
{
    IAppInterface* app = IAppInterface::instance();
    if (CElementImage* symbol = symbolPictureOf(m_element); symbol && app)
        symbol->SetGenericBitmap(app->LookupFirstIdMap(uint16_t(type)), app->LookupSecondIdMap(uint16_t(type)));
}

void CDlgChangeElementSymbol::InvalidateElement()
{
    if (m_view)
        m_view->InvalidateElementRect(m_element);
}

void CDlgChangeElementSymbol::OnBnClickedOk()
{
    // A refused last choice must not leave an earlier preview behind an answer of Cancel.
    if (m_applied)
        accept();
    else
        reject();
}

void CDlgChangeElementSymbol::reject()
{
    if (m_element) {
        CElementImage* symbol = symbolPictureOf(m_element);
        if (symbol && !m_savedSymbol.isNull())
            symbol->SetImage(m_savedSymbol);
        else
            SetGenericSymbol(m_initialType);
        // The type the element had is taken back even where the class refuses it as a new
        // type (a linked IO module): it held that type with these links before.
        if (!m_element->SetType(m_initialType, nullptr))
            m_element->CLayoutElement::SetType(m_initialType, nullptr);
        InvalidateElement();
    }
    QDialog::reject();
}

} // namespace LayoutMatrixUI
