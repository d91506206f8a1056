// Element templates: one layout element with its links, and blocks of elements, in the archive
// form that element template files, element block template files and the safety-function and
// subsystem templates share.

#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "document/TemplateMessages.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutTypedElement.h"
#include "layout/LayoutPageRange.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "platform/ObjectList.h"
#include "platform/OpenRegularFile.h"
#include "platform/SaveArchiveFile.h"
#include "serialization/CPicture.h"

#include <QFile>

#include <algorithm>
#include <functional>

using LayoutMatrixSpace::CLayoutContainer;
using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;
using LayoutMatrixSpace::CLayoutTypedElement;
using LayoutMatrixSpace::LayoutPageRange;

namespace {

const QString ElementTemplateSection = QStringLiteral("RODEDEZAV_UI");
// The element block template's header: magic, view size, rectangle, block offset, preview flag.
constexpr qint64 BlockOffsetField = 28;
constexpr qint64 BlockHeaderSize = 40;

// False after the message of a file that cannot be opened.
bool openTemplateFile(const QString& path, QFile& file)
{
    if (!OpenRegularFile(file, path)) {
        TemplateMessages::showNotLoaded();
        return false;
    }
    return true;
}

// Runs read on the block of the element block template with the view size and rectangle of
// its header; 0 after the message of a file that cannot be opened, is no element block
// template or whose block lies outside it.
int readElementBlockFile(const QString& path,
                         const std::function<int(CArchive&, const QSize&, const QRect&)>& read)
{
    QFile file;
    if (!openTemplateFile(path, file))
        return 0;
    CArchive ar(&file, CArchive::load);
    if (ar.BytesLeft() < BlockHeaderSize) {
        TemplateMessages::showInvalid();
        return 0;
    }
    quint32 magic = 0;
    qint32 width = 0, height = 0;
    QRect rect;
    qint64 blockStart = 0;
    quint32 hasPreview = 0;
    ar >> magic >> width >> height >> rect >> blockStart >> hasPreview;
    // The block lies after the header and the preview, and its count inside the file.
    qint64 previewEnd = BlockHeaderSize;
    if (hasPreview == 1 && ar.BytesLeft() >= qint64(sizeof(quint32))) {
        quint32 previewSize = 0;
        ar >> previewSize;
        previewEnd += qint64(sizeof(quint32)) + previewSize;
    }
    if (magic != CMovrekDoc::ElementBlockTemplateMagic || hasPreview > 1 || blockStart < previewEnd
        || blockStart > file.size() - qint64(sizeof(quint32)) || !LayoutPageRange::Contains(QSize(width, height))
        || !LayoutPageRange::Contains(rect) || !file.seek(blockStart)) {
        TemplateMessages::showInvalid();
        return 0;
    }
    return read(ar, QSize(width, height), rect);
}

} // namespace

// Every link read from one archive, each once however often it was referred to. Links are
// deleted with the store unless they were handed on.
struct CMovrekDoc::TemplateLinks
{
    std::vector<CLayoutLink*> read;
    TemplateLinks() = default;
    TemplateLinks(const TemplateLinks&) = delete;
    TemplateLinks& operator=(const TemplateLinks&) = delete;
    ~TemplateLinks()
    {
        for (CLayoutLink* link : read)
            delete link;
    }
    // True for a link not read before.
    bool add(CLayoutLink* link)
    {
        if (std::find(read.begin(), read.end(), link) != read.end())
            return false;
        read.push_back(link);
        return true;
    }
    void handOn(const CLayoutObjectList& links)
    {
        for (CLayoutObject* link : links)
            read.erase(std::remove(read.begin(), read.end(), link), read.end());
    }
};

struct CMovrekDoc::TemplateElement
{
    struct Freer
    {
        void operator()(CLayoutElement* element) const
        {
            if (element) {
                element->Free();
                delete element;
            }
        }
    };
    using Owned = std::unique_ptr<CLayoutElement, Freer>;

    Owned element;
    // In the order read, each once.
    CLayoutObjectList links;
};

void CMovrekDoc::writeTemplateElement(CArchive& ar, const CLayoutElement& element)
{
    ar.WriteClass(element.GetRuntimeClass());
    const_cast<CLayoutElement&>(element).Serialize(ar);
    std::vector<CLayoutLink*> links;
    element.GetLinks(&LayoutLinks, links, 0);
    ar << quint32(links.size());
    if (!links.empty())
        WriteObjectList(ar, links);
}

CMovrekDoc::TemplateElement CMovrekDoc::readTemplateElement(CArchive& ar, TemplateLinks& store)
{
    const CRuntimeClass* runtimeClass = ar.ReadClass(CLayoutElement::staticClass());
    TemplateElement read;
    read.element.reset(dynamic_cast<CLayoutElement*>(runtimeClass->CreateObject()));
    if (!read.element)
        throw CArchiveException(CArchiveException::badClass, {},
                                QStringLiteral("%1 cannot be created").arg(QLatin1String(runtimeClass->ClassName())));
    read.element->Serialize(ar);
    quint32 linkCount = 0;
    ar >> linkCount;
    if (linkCount == 0)
        return read;
    // A link between two elements of a block is written in full once, then referred to.
    for (quint64 count = ar.ReadCount(sizeof(quint16)); count > 0; --count) {
        auto* link = static_cast<CLayoutLink*>(ar.ReadObject(CLayoutLink::staticClass()));
        if (!link)
            continue;
        store.add(link);
        if (std::find(read.links.begin(), read.links.end(), link) == read.links.end())
            read.links.push_back(link);
    }
    return read;
}

int CMovrekDoc::SerializeElementAndLinks(CLayoutElement::copyFlags flags, quint32 x, quint32 y, CArchive& ar,
                                         CLayoutElement* element, CLayoutObjectList* links)
{
    if (!element)
        return 0;
    try {
        if (ar.IsStoring()) {
            writeTemplateElement(ar, *element);
            return 1;
        }
        TemplateLinks store;
        TemplateElement stored = readTemplateElement(ar, store);
        if (stored.element->GetType() != element->GetType()) {
            TemplateMessages::show(ElementTemplateSection, "MSG_INVELTYPE",
                                       QStringLiteral("ERROR: The element stored in the template is not of the same "
                                                      "element type as the one you're editing."),
                                       MsgBox::MB_ICONERROR);
            return 1;
        }
        quint32 chosen = 0;
        if (!m_dialogs || !m_dialogs->ChooseElementCopyFlags(ElementCopyFilterRequest::FromCopyFlags(flags), chosen))
            return 1;
        CLayoutObjectList review;
        applyTemplateElement(*stored.element, *element, CLayoutElement::copyFlags(chosen), review);
        if ((chosen & CLayoutElement::CopyLinks) && !stored.links.empty()) {
            ReplaceIdInElementLinks(stored.element->GetId(), element->GetId(), &stored.links);
            // The layout takes or deletes each.
            store.handOn(stored.links);
            AddLinksToLayout(x, y, &stored.links);
            if (links)
                links->insert(links->end(), stored.links.begin(), stored.links.end());
        }
        ChangeElementsPLC(review);
        SetModifiedFlag(true);
        return 1;
    } catch (const CArchiveException& error) {
        TemplateMessages::showError(error.message().left(255));
        return 0;
    }
}

void CMovrekDoc::applyTemplateElement(CLayoutElement& stored, CLayoutElement& target, CLayoutElement::copyFlags flags,
                                      CLayoutObjectList& review)
{
    if ((stored.IsInput() || stored.IsOutput()) && !stored.IsContainer() && stored.IsTypedElement()) {
        const auto& typed = static_cast<const CLayoutTypedElement&>(stored);
        auto* typedTarget = dynamic_cast<CLayoutTypedElement*>(&target);
        if (typedTarget && !VerifyPLCForElement(typed.GetPLC(), &typed)) {
            typedTarget->SetPLC(typed.GetPLC(), 1);
            review.push_back(typedTarget);
        }
    }
    if (!stored.IsContainer()) {
        target.CopyInfo(&stored, flags);
        return;
    }
    auto& source = static_cast<CLayoutContainer&>(stored);
    auto* container = dynamic_cast<CLayoutContainer*>(&target);
    const int copied = container ? CopyContainerAndElements(&source, container, flags, nullptr, review) : 0;
    if (copied < source.GetCount()) {
        QString tag;
        target.GetTagId(tag);
        TemplateMessages::show(ElementTemplateSection, "MSG_WARNINGCONCOPY",
                                   QStringLiteral("WARNING: Some elements on container '%s' could not be copied"),
                                   MsgBox::MB_ICONEXCLAMATION, {tag});
    }
}

int CMovrekDoc::SerializeElements(QWidget* view, const ElementTemplateFilter& filter,
                                  CLayoutElement::copyFlags flags, CArchive& ar, CLayoutObjectList* elements,
                                  const QPoint* point, CLayoutObjectList* links, CLayoutObjectList* plcReview)
{
    if (ar.IsLoading())
        return readElementBlock(view, filter, flags, ar, elements, point, links, plcReview, nullptr);
    if (!elements)
        return 0;
    try {
        std::vector<const CLayoutElement*> labelled;
        for (const CLayoutObject* object : *elements)
            if (object && object->IsElementWithLabel())
                labelled.push_back(static_cast<const CLayoutElement*>(object));
        ar << quint32(labelled.size());
        for (const CLayoutElement* element : labelled)
            writeTemplateElement(ar, *element);
        return 1;
    } catch (const CArchiveException& error) {
        TemplateMessages::showError(error.message().left(255));
        return 0;
    }
}

int CMovrekDoc::readElementBlock(QWidget* view, const ElementTemplateFilter& filter,
                                 CLayoutElement::copyFlags flags, CArchive& ar, CLayoutObjectList* elements,
                                 const QPoint* point, CLayoutObjectList* links, CLayoutObjectList* plcReview,
                                 std::map<long, long>* newIds)
{
    TemplateLinks store;
    std::vector<TemplateElement::Owned> taken;
    // Refused elements live until the whole block is read: later records may refer to them.
    std::vector<TemplateElement::Owned> refused;
    CLayoutObjectList takenLinks;
    try {
        quint32 count = 0;
        ar >> count;
        for (; count > 0; --count) {
            TemplateElement read = readTemplateElement(ar, store);
            if (filter && !filter(*read.element)) {
                refused.push_back(std::move(read.element));
                continue;
            }
            taken.push_back(std::move(read.element));
            for (CLayoutObject* link : read.links)
                if (std::find(takenLinks.begin(), takenLinks.end(), link) == takenLinks.end())
                    takenLinks.push_back(link);
        }
    } catch (const CArchiveException& error) {
        TemplateMessages::showError(error.message().left(255));
        return 0;
    }
    CLayoutObjectList read;
    for (const TemplateElement::Owned& element : taken)
        read.push_back(element.get());
    if (point && !read.empty()) {
        InitializeElements(read);
        QPoint at = *point;
        CLayoutObjectList unsettled;
        const CLayoutObjectList offered = takenLinks;
        if (InsertElementsIntoLayout(view, read, takenLinks, at, flags, unsettled, newIds)) {
            // The layout took or deleted each link offered.
            store.handOn(offered);
            if (plcReview) {
                plcReview->insert(plcReview->end(), unsettled.begin(), unsettled.end());
                ChangeElementsPLC(unsettled);
            }
        }
    }
    if (links) {
        store.handOn(takenLinks);
        links->insert(links->end(), takenLinks.begin(), takenLinks.end());
    }
    if (elements) {
        for (TemplateElement::Owned& element : taken)
            elements->push_back(element.release());
    }
    return 1;
}

int CMovrekDoc::SaveElementTemplate(const QString& path, CLayoutElement& element)
{
    const int saved = SaveArchiveFile(path, [&](CArchive& ar) {
        ar << ElementTemplateMagic;
        writeTemplateElement(ar, element);
        return 1;
    });
    if (!saved)
        TemplateMessages::showNotSaved();
    return saved;
}

int CMovrekDoc::LoadElementTemplate(const QString& path, CLayoutElement& target, quint32 x, quint32 y)
{
    QFile file;
    if (!openTemplateFile(path, file))
        return 0;
    CArchive ar(&file, CArchive::load);
    quint32 magic = 0;
    if (ar.BytesLeft() >= qint64(sizeof(magic)))
        ar >> magic;
    if (magic != ElementTemplateMagic) {
        TemplateMessages::showInvalid();
        return 0;
    }
    return SerializeElementAndLinks(ElementTemplateCopyFlags, x, y, ar, &target, nullptr);
}

int CMovrekDoc::SaveElementBlockTemplate(const QString& path, const QSize& viewSize, const QRect& rect,
                                         const CPicture* preview, const CLayoutObjectList& elements)
{
    const int saved = SaveArchiveFile(path, [&](CArchive& ar) {
        ar << ElementBlockTemplateMagic << qint32(viewSize.width()) << qint32(viewSize.height()) << rect;
        QIODevice* device = ar.GetFile();
        ar << qint64(device->pos());
        ar << quint32(preview ? 1 : 0);
        if (preview)
            const_cast<CPicture*>(preview)->Serialize(ar);
        const qint64 blockStart = device->pos();
        if (!device->seek(BlockOffsetField))
            return 0;
        ar << blockStart;
        if (!device->seek(blockStart))
            return 0;
        CLayoutObjectList block = elements;
        return SerializeElements(nullptr, {}, CLayoutElement::CopyNothing, ar, &block, nullptr, nullptr, nullptr);
    });
    if (!saved)
        TemplateMessages::showNotSaved();
    return saved;
}

int CMovrekDoc::LoadElementBlockTemplate(const QString& path, QWidget* view, const ElementTemplateFilter& filter,
                                         const QPoint& point)
{
    return readElementBlockFile(path, [&](CArchive& ar, const QSize&, const QRect&) {
        return SerializeElements(view, filter, ElementTemplateCopyFlags, ar, nullptr, &point, nullptr, nullptr);
    });
}

int CMovrekDoc::ReadElementBlockTemplate(const QString& path, QSize& viewSize, QRect& rect,
                                         CLayoutObjectList& elements, CLayoutObjectList& links)
{
    return readElementBlockFile(path, [&](CArchive& ar, const QSize& readSize, const QRect& readRect) {
        if (!SerializeElements(nullptr, {}, ElementTemplateCopyFlags, ar, &elements, nullptr, &links, nullptr))
            return 0;
        viewSize = readSize;
        rect = readRect;
        return 1;
    });
}
