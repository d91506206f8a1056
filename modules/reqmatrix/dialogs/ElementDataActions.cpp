#include "modules/reqmatrix/dialogs/ElementDataActions.h"

#include "app/CMovrekAppServices.h"
#include "controls/CComboBoxImg.h"
#include "controls/CStaticPicture.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "layout/CAccesoryList.h"
#include "layout/CLayoutElement.h"
#include "layout/CValidableElement.h"
#include "layout/drawing/CElementImage.h"
#include "layoutui/CAccesoriesDlg.h"
#include "layoutui/CElementLinkEditDlg.h"
#include "layoutui/CElementValidationsDlg.h"
#include "modules/reqmatrix/CMatrixView.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/MessageBoxStyles.h"
#include "productdb/CProductDataReg.h"
#include "serialization/CPicture.h"
#include "serialization/ImageUtils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMimeData>

using namespace LayoutMatrixSpace;

namespace {

// The option that lets the user choose what of the product the element takes.
constexpr unsigned ProductCopyChoice = 128;
constexpr unsigned CopiedReference = 2;
constexpr unsigned CopiedManufacturer = 4;
constexpr unsigned CopiedDescription = 8;

void setField(QLineEdit* field, const QString& text)
{
    if (field)
        field->setText(text);
}

QString fieldText(const QLineEdit* field)
{
    return field ? field->text() : QString();
}

} // namespace

ElementDataActions::ElementDataActions(QDialog& editor, CLayoutElement* element, const ElementDataFields& fields,
                                       KindTest validationKind)
    : QObject(&editor)
    , m_editor(editor)
    , m_element(element)
    , m_fields(fields)
    , m_validationKind(std::move(validationKind))
{
}

ElementDataActions::~ElementDataActions() = default;

CMovrekDoc* ElementDataActions::document() const
{
    if (m_document)
        return m_document;
    const LayoutMatrixUI::CLayoutViewBasic* layout = view();
    return layout ? layout->GetDocument() : nullptr;
}

LayoutMatrixUI::CLayoutViewBasic* ElementDataActions::view() const
{
    return ReqMatrixModule::MatrixView();
}

CElementImage* ElementDataActions::image() const
{
    return dynamic_cast<CElementImage*>(m_element);
}

bool ElementDataActions::MayChange(const CMovrekDoc* document)
{
    if (ReqMatrixModule::EditAllowed(document))
        return true;
    if (CMovrekAppServices* services = ReqMatrixModule::Services())
        services->ShowErrorMsgBox(QStringLiteral("MSG_NORIGHTS"), ReqMatrixModule::MovrekUi,
                                  MsgBox::MB_ICONEXCLAMATION,
                                  QStringLiteral("You don't have permission to edit this information."));
    return false;
}

int ElementDataActions::FillAccessPoints(CMovrekDoc* document, int imageSize, CImageList& images,
                                         CustomUICtrls::CComboBoxImg& list, const CLayoutElement* element)
{
    if (document)
        document->FillCbWithAccessPoints(imageSize, images, list, 0, 0, 1);
    int selected = -1;
    if (!element)
        return selected;
    for (int item = 0; item < list.GetCount(); ++item)
        if (list.GetItemData(item) == element->GetAccessPointId()) {
            list.SetCurSel(item);
            selected = element->GetAccessPointId();
        }
    return selected;
}

void ElementDataActions::EditLinks(QWidget* parent, CMovrekDoc* document, CLayoutElement* element)
{
    LayoutMatrixUI::CElementLinkEditDlg links(parent);
    links.SetDocument(document);
    links.SetElement(element);
    links.SetLayoutView(ReqMatrixModule::MatrixView());
    links.OnInitDialog();
    ReqMatrixModule::RunModal(links);
}

void ElementDataActions::markModified() const
{
    if (CMovrekDoc* doc = document())
        doc->SetModifiedFlag(true);
}

void ElementDataActions::selectInView() const
{
    if (LayoutMatrixUI::CLayoutViewBasic* layout = view())
        layout->SelectElement(m_element, 0, 1);
}

void ElementDataActions::ShowPicture()
{
    const CElementImage* picture = image();
    if (m_fields.picture) {
        if (picture && picture->GetImage())
            m_fields.picture->SetImage(picture->GetImage());
        else
            m_fields.picture->RemovePicture();
        m_fields.picture->update();
    }
    CMovrekAppServices::ShowElementPictureState(m_fields.pictureButton, picture && !picture->IsBitmapGeneric());
}

void ElementDataActions::ProductData()
{
    if (!m_element || !mayChange())
        return;
    CMovrekDoc* doc = document();
    IDocumentDialogs* dialogs = doc->GetDialogs();
    UniversalDb::CProductDataReg product;
    if (!dialogs || !dialogs->BrowseUDMProduct(&m_editor, m_element->GetType(), product))
        return;
    const unsigned copied =
        doc->DoCopyUDMProductDataToExistingLayoutElement(&m_editor, m_element, product, ProductCopyChoice);
    if (!copied)
        return;
    if (copied & CopiedManufacturer)
        setField(m_fields.manufacturer, product.GetManufacturer());
    if (copied & CopiedReference)
        setField(m_fields.reference, product.GetReference());
    if (copied & CopiedDescription)
        setField(m_fields.manufacturerDescription, product.GetDescription());
    // The product's picture may not have arrived (no file, no network): the user is offered
    // the picture sources instead of keeping the type's picture unknowingly.
    const CElementImage* picture = image();
    if (!product.GetImagePath().isEmpty() && picture && (picture->IsBitmapGeneric() || !picture->GetImage()))
        Picture();
    else
        ShowPicture();
    if (LayoutMatrixUI::CLayoutViewBasic* layout = view())
        layout->UpdateTabbedViewForElement(m_element, nullptr);
}

void ElementDataActions::Picture()
{
    CElementImage* picture = image();
    CMovrekAppServices* services = ReqMatrixModule::Services();
    if (!picture || !services || !mayChange())
        return;
    CElementImage copy(*picture);
    if (services->ReplaceElementImage(quint16(m_element->GetType()), copy, m_fields.pictureButton)) {
        *picture = copy;
        markModified();
        selectInView();
    }
    ShowPicture();
}

void ElementDataActions::PastePicture()
{
    CElementImage* picture = image();
    if (!picture || !mayChange())
        return;
    const QImage bitmap = GetClipboardBitmap();
    if (!bitmap.isNull() && picture->SetImage(bitmap)) {
        markModified();
        selectInView();
    }
    ShowPicture();
}

QString ElementDataActions::WebQuery(const QString& manufacturer, const QString& reference)
{
    QString query = manufacturer;
    if (!reference.isEmpty())
        query += QLatin1Char(' ') + reference;
    return query;
}

void ElementDataActions::WebImageSearch()
{
    CElementImage* picture = image();
    if (!picture || !mayChange())
        return;
    IDocumentDialogs* dialogs = document()->GetDialogs();
    QImage chosen;
    const QString query = WebQuery(fieldText(m_fields.manufacturer), fieldText(m_fields.reference));
    if (!dialogs || !dialogs->SearchWebImage(&m_editor, query, chosen) || chosen.isNull())
        return;
    CPicture found;
    if (!found.CreateFromTrueColorBitmap(chosen))
        return;
    CMovrekAppServices* services = ReqMatrixModule::Services();
    const CPicture* fitted =
        services ? services->ResizePicture(&found, int(services->GetMaxSamplingXRes()),
                                           int(services->GetMaxSamplingYRes()), false)
                 : &found;
    if (fitted && picture->SetImage(fitted)) {
        markModified();
        if (LayoutMatrixUI::CLayoutViewBasic* layout = view())
            layout->InvalidateElementRect(m_element);
    }
    ShowPicture();
    if (m_fields.picture && m_fields.picture->IsEmpty() && services)
        services->ShowErrorMsgBox(QStringLiteral("ERROR_IMAGELOAD"), ReqMatrixModule::PlUi, MsgBox::MB_ICONEXCLAMATION,
                                  QString());
}

void ElementDataActions::Accessories()
{
    auto* accessories = dynamic_cast<CAccesoryList*>(m_element);
    if (!accessories || !mayChange())
        return;
    CMovrekDoc* doc = document();
    LayoutMatrixUI::CAccesoriesDlg dialog(&m_editor);
    dialog.SetDocument(doc);
    dialog.SetAccesoryList(*accessories);
    dialog.SetElementType(m_element->GetType());
    dialog.SetElementId(m_element->GetId());
    dialog.OnInitDialog();
    if (ReqMatrixModule::RunModal(dialog) != MsgBox::IDOK || !ReqMatrixModule::EditAllowed(doc))
        return;
    CAccesoryList edited;
    dialog.GetAccesoryList(edited);
    *accessories = edited;
    markModified();
    if (LayoutMatrixUI::CLayoutViewBasic* layout = view())
        layout->UpdateTabbedViewForElement(m_element, nullptr);
}

void ElementDataActions::ValidationConfiguration()
{
    auto* validable = dynamic_cast<CValidableElement*>(m_element);
    if (!validable || !m_validationKind || !m_validationKind(*m_element) || !mayChange())
        return;
    CMovrekDoc* doc = document();
    LayoutMatrixUI::CElementValidationsDlg dialog(&m_editor);
    dialog.SetDocument(doc);
    dialog.SetLayoutView(view());
    if (!dialog.SetElement(m_element, nullptr))
        return;
    dialog.OnInitDialog();
    if (ReqMatrixModule::RunModal(dialog) == MsgBox::IDOK && ReqMatrixModule::EditAllowed(doc)
        && dialog.ApplyTo(*validable))
        markModified();
}

bool ElementDataActions::CanPastePicture() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return m_element && data && data->hasImage() && ReqMatrixModule::EditAllowed(document());
}

bool ElementDataActions::CanSearchWeb() const
{
    const CMovrekAppServices* services = ReqMatrixModule::Services();
    return m_element && services && ReqMatrixModule::EditAllowed(document()) &&
           !services->GetGoogleAPIKey().isEmpty() && !services->GetSearchEngineId().isEmpty();
}
