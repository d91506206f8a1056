// Layout elements leaving and entering the view as data: the clipboard, element templates and
// dropped products; and the layout's background picture.
#include "layoutui/CLayoutViewBasic.h"

#include "app/CMovrekAppServices.h"
#include "controls/CModelessWithMenu.h"
#include "controls/dragdrop/COleDataSourceEx.h"
#include "document/CMovrekDoc.h"
#include "document/IDocumentDialogs.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutPLC.h"
#include "layoutui/CElementExportDlg.h"
#include "layoutui/CImportDlg.h"
#include "layout/CLayoutElement.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "platform/SaveArchiveFile.h"
#include "productdb/CProductDataReg.h"
#include "productdb/UDMCopyOptionsFlags.h"
#include "serialization/CPicture.h"
#include "serialization/PathUtils.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <set>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

const QString MovrekSection = QStringLiteral("MOVREK_UI");

// The file dialogs of one kind of template file.
struct TemplateFiles
{
    const char* filterKey;
    const char* defaultFilter;
    const char* extension;
};
const TemplateFiles ElementTemplateFiles{"FILE_FILTER_TEL", "Element Template files |*.tel|All types (*.*)|*.*||",
                                         "*.tel"};
const TemplateFiles BlockTemplateFiles{"FILE_FILTER_BEL",
                                       "Element block Template files |*.bel|All types (*.*)|*.*||", "*.bel"};

QString templateFilter(IAppInterface& app, const TemplateFiles& files)
{
    QString filter;
    if (!app.GetFileFilter(filter, QLatin1String(files.filterKey)) || filter.isEmpty())
        filter = QLatin1String(files.defaultFilter);
    return filter;
}

// The file to write in the templates folder, proposed under the name; empty after Cancel.
QString askTemplateToSave(const CMovrekDoc& document, const TemplateFiles& files, QString proposedName)
{
    IAppInterface* app = IAppInterface::instance();
    IDocumentDialogs* dialogs = document.GetDialogs();
    if (!app || !dialogs)
        return {};
    // The name is the element's text: it must not lead the dialog out of the folder.
    SanitizeFileName(proposedName, false);
    const QString folder = app->GetTPLPath();
    const QString proposed = folder.isEmpty() ? proposedName : QDir(folder).filePath(proposedName);
    return dialogs->AskSaveFileName(proposed, QLatin1String(files.extension), templateFilter(*app, files));
}

// An existing template file from the templates folder; empty after Cancel.
QString askTemplateToOpen(const CMovrekDoc& document, const TemplateFiles& files)
{
    IAppInterface* app = IAppInterface::instance();
    IDocumentDialogs* dialogs = document.GetDialogs();
    if (!app || !dialogs)
        return {};
    return dialogs->AskOpenFile(templateFilter(*app, files), app->GetTPLPath());
}

// The background the layout shows: its own when it uses one, else the access-point drawing's.
struct BackgroundInUse
{
    int type;
    const CPicture* picture;
};

BackgroundInUse backgroundInUse(const CMovrekDoc& document)
{
    if (document.LayoutUsesExImg())
        return {document.GetLayoutBkgImageType(), document.GetLayoutBkgImage(false)};
    return {document.GetBkgImageType(), document.GetBkgImage()};
}

constexpr int PictureBackground = 1;

} // namespace

namespace LayoutMatrixUI {

int CLayoutViewBasic::CopySelectedElementsToClipBoard()
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return 0;
    CLayoutObjectList elements;
    for (LayoutMatrixSpace::CLayoutObject* object : m_tracker.GetTrackedObjects())
        if (object && object->IsLayoutElement())
            elements.push_back(object);
    // Links travel inside their elements' records: a selection of links alone copies nothing.
    if (elements.empty())
        return 0;
    QByteArray block;
    {
        CArchive ar(block, CArchive::store);
        // The document tells a failed write; the clipboard keeps what it held.
        if (!document->SerializeElements(this, {}, CLayoutElement::CopyNothing, ar, &elements, nullptr, nullptr,
                                         nullptr))
            return 0;
    }
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(ElementsMimeType), block);
    QGuiApplication::clipboard()->setMimeData(data);
    return 1;
}

bool CLayoutViewBasic::PasteElementsFromClipBoard(const QPoint& point)
{
    CMovrekDoc* document = GetDocument();
    const QString format = QString::fromLatin1(ElementsMimeType);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!document || !data || !data->hasFormat(format))
        return false;
    QByteArray record = data->data(format);
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    // The copies whose PLC no longer fits are offered for a new one.
    CLayoutObjectList plcReview;
    return document->SerializeElements(this, {}, CMovrekDoc::ElementTemplateCopyFlags, ar, nullptr, &point, nullptr,
                                       &plcReview)
           != 0;
}

bool CLayoutViewBasic::ExportElementToTemplate(CLayoutElement* element)
{
    CMovrekDoc* document = GetDocument();
    if (!element || !document)
        return false;
    const QString path = askTemplateToSave(*document, ElementTemplateFiles, element->GetDescription());
    return !path.isEmpty() && document->SaveElementTemplate(path, *element) != 0;
}

bool CLayoutViewBasic::ImportElementFromTemplate(CLayoutElement* element)
{
    CMovrekDoc* document = GetDocument();
    if (!element || !document || !document->IsEditAllowed())
        return false;
    const QString path = askTemplateToOpen(*document, ElementTemplateFiles);
    return !path.isEmpty()
           && document->LoadElementTemplate(path, *element, m_signalsForInputLink, m_signalsForOutputLink) != 0;
}

bool CLayoutViewBasic::ExportElementsToTemplate(const QRect& rect, const CLayoutObjectList& elements,
                                                const CPicture* preview)
{
    CMovrekDoc* document = GetDocument();
    if (elements.empty() || !document)
        return false;
    const QString path = askTemplateToSave(*document, BlockTemplateFiles, QString());
    if (path.isEmpty())
        return false;
    const CPicture* shown = preview && preview->GetHandle() ? preview : nullptr;
    return document->SaveElementBlockTemplate(path, GetTotalSize(), rect, shown, elements) != 0;
}

bool CLayoutViewBasic::ImportElementsFromTemplate(QSize& pageSize, QRect& rect, CLayoutObjectList& elements,
                                                  CLayoutObjectList& links)
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return false;
    const QString path = askTemplateToOpen(*document, BlockTemplateFiles);
    return !path.isEmpty() && document->ReadElementBlockTemplate(path, pageSize, rect, elements, links) != 0;
}

void CLayoutViewBasic::OnImportElements()
{
    CMovrekDoc* document = GetDocument();
    if (!document)
        return;
    CImportDlg dialog(this);
    dialog.SetLayoutView(this);
    dialog.SetDocument(document);
    dialog.SetReadOnly(!document->IsEditAllowed());
    if (dialog.DoModal() != MsgBox::IDOK || dialog.GetElements().empty())
        return;
    // The layout takes copies of the elements, which stay the dialog's, and the links themselves.
    CLayoutObjectList links;
    links.swap(dialog.GetLinks());
    IDocumentFrame* frame = document->GetFrame();
    QPoint centre = frame ? frame->LayoutViewCentreOnScreen(this) : QPoint();
    CLayoutObjectList unsettled;
    if (!document->InsertElementsIntoLayout(this, dialog.GetElements(), links, centre,
                                            CMovrekDoc::ElementTemplateCopyFlags, unsettled)) {
        links.swap(dialog.GetLinks());
        return;
    }
    document->ChangeElementsPLC(unsettled);
    document->SetModifiedFlag(true);
    viewport()->update();
}

void CLayoutViewBasic::OnExportElements()
{
    CMovrekDoc* document = GetDocument();
    CLayoutObjectList candidates;
    if (!document || !GetSelectedItems(candidates))
        return;
    CElementExportDlg dialog(this);
    dialog.SetElementList(&candidates);
    dialog.SetLayoutView(this);
    dialog.SetDocument(document);
    if (dialog.DoModal() != MsgBox::IDOK)
        return;
    CLayoutObjectList block = dialog.GetFilteredElementList();
    if (dialog.IncludePLCs()) {
        std::set<LayoutMatrixSpace::CLayoutPLC*> plcs;
        document->GetPLCsForElementList(block, plcs);
        for (LayoutMatrixSpace::CLayoutPLC* plc : plcs)
            if (std::find(block.begin(), block.end(), plc) == block.end())
                block.push_back(plc);
    }
    QRect rect;
    dialog.GetSelRect(rect);
    ExportElementsToTemplate(rect, block, &dialog.GetPreviewPicture());
}

unsigned CLayoutViewBasic::OnDragEnter(const QMimeData*, Qt::KeyboardModifiers, QPoint)
{
    return COleDataSourceEx::EffectNone;
}

unsigned CLayoutViewBasic::OnDragOver(const QMimeData* data, Qt::KeyboardModifiers, QPoint)
{
    const bool product = data && data->hasFormat(QString::fromLatin1(CMovrekAppServices::UDMProductMimeType));
    return product ? COleDataSourceEx::EffectCopy : COleDataSourceEx::EffectNone;
}

bool CLayoutViewBasic::OnDrop(const QMimeData* data, unsigned, QPoint point)
{
    // Only a drag that offers the product first is a product's.
    if (!data || data->formats().value(0) != QLatin1String(CMovrekAppServices::UDMProductMimeType))
        return false;
    UniversalDb::CProductDataReg product;
    if (!CMovrekAppServices::ReadUDMProduct(data, product))
        return false;
    CMovrekDoc* document = GetDocument();
    return document && document->AddUDMProduct(point, this, product, UniversalDb::CopyAll) != 0;
}

void CLayoutViewBasic::OnFileChangeLayoutImage()
{
    CMovrekDoc* document = GetDocument();
    if (document && document->ChangeLayoutImage(this))
        viewport()->update();
}

void CLayoutViewBasic::OnExportImgBkgnd()
{
    const CMovrekDoc* document = GetDocument();
    IAppInterface* app = IAppInterface::instance();
    if (!document || !app)
        return;
    const BackgroundInUse background = backgroundInUse(*document);
    if (background.type != PictureBackground || !background.picture) {
        app->ShowErrorMsgBox(QStringLiteral("MSG_BKGI_EXPERR"), MovrekSection,
                             MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION,
                             QStringLiteral("Only backgrounds of image type could be exported, WMF backgrounds are "
                                            "not allowed."));
        return;
    }
    IDocumentDialogs* dialogs = document->GetDialogs();
    if (!dialogs)
        return;
    QString filter;
    app->GetFileFilter(filter, QStringLiteral("FILE_FILTER_PIC"));
    const QString path = dialogs->AskSaveFileName(app->GetUserImageFolder(), QStringLiteral("*.bmp"), filter);
    if (path.isEmpty())
        return;
    const CPicture& picture = *background.picture;
    if (!SaveArchiveFile(path, [&picture](CArchive& ar) { return picture.SaveToFile(ar) > 0 ? 1 : 0; }))
        app->ShowErrorMsgBox(QStringLiteral("MSG_ERR_FILESAVE"), MovrekSection,
                             MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION,
                             QStringLiteral("ERROR: Could not open file for writing. Check you've permissions to "
                                            "open the file."));
}

void CLayoutViewBasic::OnUpdateExportImgBkgnd(CCmdUI& state) const
{
    const CMovrekDoc* document = GetDocument();
    state.Enable(document && backgroundInUse(*document).type != 0);
}

bool CLayoutViewBasic::CanExportBackground() const
{
    const CMovrekDoc* document = GetDocument();
    return document && backgroundInUse(*document).type == PictureBackground;
}

bool CLayoutViewBasic::OnUpdateCommandUI(CCmdUI& state)
{
    switch (state.m_nID) {
    case ChangeLayoutImageCommand:
        state.Enable(GetDocument() != nullptr);
        return true;
    case ExportBackgroundCommand:
        OnUpdateExportImgBkgnd(state);
        return true;
    default:
        return updateLayoutCommand(state);
    }
}

bool CLayoutViewBasic::OnViewCommand(int command)
{
    switch (command) {
    case ChangeLayoutImageCommand:
        OnFileChangeLayoutImage();
        return true;
    case ExportBackgroundCommand:
        OnExportImgBkgnd();
        return true;
    default:
        return runLayoutCommand(command);
    }
}

} // namespace LayoutMatrixUI
