// The project file's sections of pictures and of the layout: the logo, the PL model and the
// drawing's background; validation data, ids, display settings, the layout's own background,
// its elements and links.

#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "layout/CLayoutElementFactory.h"
#include "layout/CLayoutLink.h"
#include "layout/CLayoutObject.h"
#include "platform/ArchiveDomain.h"
#include "platform/ArchiveVersion.h"
#include "platform/ProjectFileHeader.h"
#include "platform/MessageBoxStyles.h"
#include "platform/ObjectList.h"
#include "plcalc/PLArchiveFields.h"
#include "riskdata/ArchiveForms.h"
#include "riskdata/MCData.h"

#include <QBuffer>
#include <QImage>

#include <memory>
#include <vector>

using LayoutMatrixSpace::CLayoutLink;
using LayoutMatrixSpace::CLayoutObject;
using LayoutMatrixSpace::CLayoutObjectList;

namespace {

bool sectionFrom(const CArchive& ar, quint16 minor)
{
    return ar.IsStoring() || IsVersionFrom(IAppInterface::DocVersionInUse(), minor);
}

void exchangeLayoutInt(CArchive& ar, int& value)
{
    qint32 field = value;
    ar.Exchange(field);
    value = field;
}

// The object list into the layout list; the list's own objects must be gone already. Objects
// of another class fail the read (badClass) before any is listed.
template <class Object>
void readLayoutList(CArchive& ar, CLayoutObjectList& list)
{
    std::vector<std::unique_ptr<Object>> loaded;
    ReadObjectList(ar, loaded);
    for (auto& object : loaded)
        if (object)
            list.push_back(object.release());
}

// 0 none, 1 a picture, 2 a metafile.
void requireBackgroundTypeInDomain(int type, const char* field)
{
    RequireInDomain(type, 0, 2, field);
}

// A background's type and its picture or metafile.
void writeBackground(CArchive& ar, quint8 type, CPicture* picture, CMetaFile& metafile)
{
    // A picture that holds nothing would leave the reader a picture to look for.
    if (type == 1 && !(picture && picture->GetHandle()))
        type = 0;
    ar << type;
    if (type == 1)
        picture->Serialize(ar);
    else if (type == 2)
        metafile.Serialize(ar);
}

// The metafile of a background, in the older form in files up to 1.93.
void readBackgroundMetafile(CArchive& ar, CMetaFile& metafile)
{
    if (IsVersionUpTo(IAppInterface::DocVersionInUse(), 93))
        metafile.SerializeBits(ar);
    else
        metafile.Serialize(ar);
}

} // namespace

void CMovrekDoc::SerializeLayoutMatrix(CArchive& ar)
{
    if (sectionFrom(ar, 64))
        SerializeValidationData(ar);
    if (!sectionFrom(ar, 60))
        return;
    LayoutIdGenerator.Serialize(ar);
    if (ar.IsLoading())
        repairLoadedIds();
    SerializeVisFilter(ar);
    SerializeLayoutFont(ar);
    SerializeLayoutImage(ar);
    // Written in the order a reader leaves it, so a file saved again comes out the same.
    if (ar.IsStoring())
        SortElementList(LayoutObjects);
    SerializeLayoutElements(ar);
    SerializeLayoutLinks(ar, 1);
    SortElementList(LayoutObjects);
}

// Types the file did not know get their sequences; sequences that start where another type's
// does move away unless their ids are in use.
void CMovrekDoc::repairLoadedIds()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app || app->GetLayoutElementsMap().empty())
        return;
    InitializeIdGenerator(LayoutIdGenerator, app->GetLayoutElementsMap(), 1);
    if (!LayoutIdGenerator.CountDuplicatedGens(0))
        return;
    loadMessage(QStringLiteral("WARNING: There are new element ids that collide with current element identifiers on "
                               "the project.\n\nThis could be caused to a change on the element identifiers or when "
                               "a new type of element is added on a newer version.\nIf you don't have elements on "
                               "the layout please reset the identifiers to the default when adding new "
                               "elements.\n\nQentar will change the numbering of the new duplicated ones to avoid "
                               "collisions."),
                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    LayoutIdGenerator.CountDuplicatedGens(1);
}

void CMovrekDoc::SerializeValidationData(CArchive& ar)
{
    if (ar.IsLoading() && IsVersionUpTo(IAppInterface::DocVersionInUse(), 94)) {
        QString name;
        QString company;
        qint32 isSigned = 0;
        ar >> name >> company >> m_validationTime >> isSigned;
        m_defaultRespVal.setName(name);
        m_defaultRespVal.setCompany(company);
        m_validationSigned = isSigned;
        if (isSigned) {
            quint32 size = 0;
            ar >> size;
            const QImage signature = QImage::fromData(ar.ReadBytes(size));
            if (!signature.isNull())
                m_defaultRespVal.setSignature(signature);
        }
        return;
    }
    if (sectionFrom(ar, 96)) {
        exchangeLayoutInt(ar, m_implSameVal);
        if (ar.IsLoading())
            RequireStoredFlag(m_implSameVal, "implementation as validation flag");
    }
    m_defaultRespImpl.Serialize(ar);
    m_defaultRespVal.Serialize(ar);
    ar.Exchange(m_validationTime);
    if (sectionFrom(ar, 99))
        ar.Exchange(m_implementationTime);
}

void CMovrekDoc::exchangeLogFont(CArchive& ar, CLogFont& font, const char* field)
{
    if (ar.IsStoring()) {
        const QByteArray bytes = font.toBytes();
        ar.Write(bytes.constData(), bytes.size());
        return;
    }
    font = *CLogFont::fromBytes(ar.ReadBytes(CLogFont::RecordSize));
    const auto describe = [&](const char* part, qint64 value) {
        return QStringLiteral("%1 %2 %3 is no value of a font").arg(QLatin1String(field), QLatin1String(part)).arg(value);
    };
    RequireInDomain(font.lfQuality <= CLogFont::LargestQuality, [&] { return describe("quality", font.lfQuality); });
    RequireInDomain(font.lfWidth >= 0 && font.lfWidth <= CLogFont::LargestWidth,
                    [&] { return describe("width", font.lfWidth); });
}

void CMovrekDoc::SerializeLayoutFont(CArchive& ar)
{
    if (ar.IsStoring()) {
        exchangeLogFont(ar, m_layoutElementsLogFont, "layout font");
        return;
    }
    CLogFont font;
    exchangeLogFont(ar, font, "layout font");
    CreateLayoutFonts(&font);
}

void CMovrekDoc::SerializeLayoutImage(CArchive& ar)
{
    exchangeLayoutInt(ar, m_layoutUsesExImg);
    exchangeLayoutInt(ar, m_drawAPsOnLayout);
    exchangeLayoutInt(ar, m_layoutUpdateAPOnMove);
    exchangeLayoutInt(ar, m_drawBkgndImg);
    exchangeLayoutInt(ar, m_drawLinks);
    exchangeLayoutInt(ar, m_drawLinkOpt);
    if (sectionFrom(ar, 61))
        ar.Exchange(m_defElementScale);
    if (sectionFrom(ar, 83)) {
        exchangeLayoutInt(ar, m_drawBkgndImgGray);
        exchangeLayoutInt(ar, m_nLabelDisplayOpt);
    }
    if (sectionFrom(ar, 92))
        exchangeLayoutInt(ar, m_drawAPGray);
    if (ar.IsStoring()) {
        if (m_layoutUsesExImg)
            writeBackground(ar, m_layoutBkgImageType, m_layoutImage.get(), m_layoutBkgWMF);
        return;
    }
    requireLayoutDisplayInDomain();
    EnableDrawAccessPointsOnLayoutView(m_drawAPsOnLayout);
    if (!m_layoutUsesExImg) {
        m_layoutBkgImageType = 0;
        return;
    }
    ar >> m_layoutBkgImageType;
    requireBackgroundTypeInDomain(m_layoutBkgImageType, "layout background type");
    if (m_layoutBkgImageType == 1) {
        RemoveLayoutPicture();
        auto picture = std::make_unique<CPicture>();
        picture->Serialize(ar);
        m_layoutImage = std::move(picture);
        MakeGrayScaleVerOfLayoutPicture();
    } else if (m_layoutBkgImageType == 2) {
        readBackgroundMetafile(ar, m_layoutBkgWMF);
    }
}

// The layout's display settings: the ticks of its visualization pane and the default scale
// of new elements, which the pane takes above 0 up to its largest.
void CMovrekDoc::requireLayoutDisplayInDomain() const
{
    const struct
    {
        int value;
        const char* field;
    } flags[] = {{m_layoutUsesExImg, "layout own image flag"},
                 {m_drawAPsOnLayout, "layout access points flag"},
                 {m_layoutUpdateAPOnMove, "layout access point update flag"},
                 {m_drawBkgndImg, "layout background flag"},
                 {m_drawLinks, "layout connections flag"},
                 {m_drawBkgndImgGray, "layout grey background flag"},
                 {m_drawAPGray, "layout grey access points flag"}};
    for (const auto& flag : flags)
        RequireStoredFlag(flag.value, flag.field);
    RequireQuantityInRange(m_defElementScale, 0.0, LargestElementScale, "layout element scale");
}

void CMovrekDoc::SerializeLayoutElements(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteObjectList(ar, LayoutObjects);
        return;
    }
    // Links name the elements they join: they go with them.
    deleteLayout();
    readLayoutList<CLayoutObject>(ar, LayoutObjects);
    const LayoutMatrixSpace::CLayoutElementFactory factory(&LayoutIdGenerator, &m_layoutElementsFont,
                                                           &m_layoutElementsVertFont);
    for (CLayoutObject* object : LayoutObjects)
        factory.InitializeCommonElementPicturesAndFonts(object);
}

void CMovrekDoc::SerializeLayoutLinks(CArchive& ar, int deleteCurrent)
{
    if (ar.IsStoring()) {
        WriteObjectList(ar, LayoutLinks);
        return;
    }
    if (deleteCurrent)
        DeleteLayoutLinks();
    readLayoutList<CLayoutLink>(ar, LayoutLinks);
    LayoutLinksUpdate();
}

// Fields 30 to 35: the logo, the PL model and the drawing's background.
void CMovrekDoc::serializePictureFields(CArchive& ar, quint32 version)
{
    if (ar.IsStoring()) {
        const bool logo = m_hasLogo && m_logo;
        ar << quint32(logo ? 1 : 0);
        if (logo)
            m_logo->Serialize(ar);
        ar << quint8(m_plModule);
        PLDiagram.Serialize(ar);
        serializeGraphicFunctionsW(ar, version);
        writeBackground(ar, m_bkgImageType, m_bkgImage.get(), m_bkgWMF);
        return;
    }
    qint32 hasLogo = 0;
    ar >> hasLogo;
    m_hasLogo = hasLogo;
    if (m_hasLogo) {
        auto logo = std::make_unique<CPicture>();
        logo->Serialize(ar);
        m_logo = std::move(logo);
    }
    if (IsVersionFrom(version, 79)) {
        quint8 module = 0;
        ar >> module;
        if (module == StandardPLModel || module == PLDiagramModel)
            m_plModule = activePLModule(module);
        PLDiagram.Serialize(ar);
        serializeGraphicFunctionsW(ar, version);
    } else {
        m_plModule = StandardPLModel;
    }
    ar >> m_bkgImageType;
    requireBackgroundTypeInDomain(m_bkgImageType, "drawing background type");
    if (m_bkgImageType == 1) {
        m_bkgImage.reset();
        auto picture = std::make_unique<CPicture>();
        picture->Serialize(ar);
        if (picture->GetHandle())
            m_bkgImage = std::move(picture);
        else
            m_bkgImageType = 0;
    } else if (m_bkgImageType == 2) {
        readBackgroundMetafile(ar, m_bkgWMF);
    }
}

// From 1.103 on: the count, then each function's id and W. Older files leave W at 0, as the
// functions were read.
void CMovrekDoc::serializeGraphicFunctionsW(CArchive& ar, quint32 version)
{
    auto& functions = PLDiagram.GetSafetyFunctionMap();
    if (ar.IsStoring()) {
        ar << qint32(functions.size());
        for (const auto& [id, function] : functions)
            ar << qint32(id) << qint32(function.GetProbSILW());
        return;
    }
    if (!IsVersionFrom(version, RisksAssessmentSpace::MCData::FirstProbSILWMinor))
        return;
    PerformanceLevelCalculation::ReadIdEntries(ar, 2 * sizeof(qint32), [&](qint32 id) {
        qint32 w = 0;
        ar >> w;
        const auto found = functions.find(id);
        RequireInDomain(found != functions.end(),
                        QStringLiteral("W of graphic safety function %1, which the file does not hold").arg(id));
        RisksAssessmentSpace::RequireStoredAnswer(w, "graphic safety function W category");
        found->second.SetProbSILW(w);
    });
}
