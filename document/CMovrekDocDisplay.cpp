#include "document/CMovrekDoc.h"

#include "services/IAppInterface.h"
#include "document/IDocumentFrame.h"
#include "layout/CLayoutLegend.h"
#include "layout/CLayoutTypedElement.h"
#include "riskdata/CRiskZone.h"

#include <memory>

using LayoutMatrixSpace::CLayoutElement;
using LayoutMatrixSpace::CLayoutObject;

// Named, so that these stay apart from the helpers of the document's other sources.
namespace LayoutDisplay {

// Tenths of a degree: the containers' side labels read from top to bottom.
constexpr qint32 VerticalEscapement = -900;
constexpr quint8 DefaultQuality = 0;
// The function kind of containers, which stand for no kind of element in the legend.
constexpr int ContainerKind = 2;
// The element-type table marks undefined types with this function kind.
constexpr int UndefinedKind = -1;

CLogFont defaultLayoutFont()
{
    CLogFont font;
    font.lfHeight = -9;
    font.lfWeight = 600;
    font.lfCharSet = CLogFont::DefaultCharSet;
    font.setFaceName(QStringLiteral("Arial"));
    return font;
}

CLogFont turnedFont(CLogFont font)
{
    font.lfEscapement = font.lfOrientation = VerticalEscapement;
    return font;
}

} // namespace LayoutDisplay

// The fonts are assigned in place: elements keep pointers to them.
void CMovrekDoc::CreateLayoutFonts(CLogFont* font)
{
    m_layoutElementsLogFont = font ? *font : LayoutDisplay::defaultLayoutFont();
    if (font)
        font->lfQuality = LayoutDisplay::DefaultQuality;
    m_layoutElementsVertLogFont = LayoutDisplay::turnedFont(font ? *font : m_layoutElementsLogFont);
    m_layoutElementsFont = m_layoutElementsLogFont.toQFont();
    m_layoutElementsVertFont = m_layoutElementsVertLogFont.toQFont();
}

int CMovrekDoc::LayoutChangeFontSize(int size)
{
    if (!IsEditAllowed())
        return 0;
    m_layoutElementsLogFont.lfHeight = m_layoutElementsVertLogFont.lfHeight = -size;
    m_layoutElementsFont = m_layoutElementsLogFont.toQFont();
    m_layoutElementsVertFont = m_layoutElementsVertLogFont.toQFont();
    // Setting an object's own rectangle again lays its label out with the new font.
    for (CLayoutObject* object : LayoutObjects) {
        QRect rect;
        object->GetRect(rect);
        object->SetRect(rect);
    }
    SetModifiedFlag(true);
    return 1;
}

// A way of showing labels for the whole program rather than a change of the project, so it
// needs no edit rights. Elements without a label ignore it; a container passes it on.
void CMovrekDoc::LayoutSetLabelDisplayOpt(int option)
{
    m_nLabelDisplayOpt = option;
    for (CLayoutObject* object : LayoutObjects)
        if (object->IsLayoutElement())
            static_cast<CLayoutElement*>(object)->SetLabelOpt(option);
}

// The language database names every type of the element-type table whose function kind is
// defined.
void CMovrekDoc::EnableAllVisFilters()
{
    LayoutVisFilter.Clear();
    if (const IAppInterface* app = IAppInterface::instance())
        for (const auto& [type, item] : app->GetLayoutElementsMap())
            if (item.Tipo != LayoutDisplay::UndefinedKind)
                LayoutVisFilter.SetVisible(qint16(type), 1);
}

void CMovrekDoc::EnableDrawAccessPointsOnLayoutView(int enable)
{
    m_drawAPsOnLayout = enable;
    if (m_frame)
        m_frame->EnableDrawAccessPointsOnLayoutViews(enable);
}

void CMovrekDoc::RestoreLayoutAPGeometryFromDesign()
{
    if (!IsEditAllowed())
        return;
    for (int index = 0; index < AccessPoints.GetCount(); ++index)
        AccessPoints.GetAt(index)->CopyDesignPointsToLayoutPoints();
    SetModifiedFlag(true);
}

void CMovrekDoc::LayoutInitializeLegend(LayoutMatrixSpace::CLayoutLegend& legend) const
{
    IAppInterface* app = IAppInterface::instance();
    const QString title = QStringLiteral("ELEMENTS LEGEND");
    if (!app) {
        legend.SetHeaderTxt(title);
        return;
    }
    const std::map<uint16_t, MatrixTableItem>& types = app->GetLayoutElementsMap();
    if (!types.empty()) {
        legend.Clear();
        for (const auto& [type, item] : types) {
            if (item.Tipo == LayoutDisplay::ContainerKind)
                continue;
            auto element = std::make_unique<LayoutMatrixSpace::CLayoutTypedElement>();
            element->SetType(elementDbTypes(type), nullptr);
            element->SetGenericBitmap(app->LookupFirstIdMap(type), app->LookupSecondIdMap(type));
            legend.AddItem(element.release(), item.Descripcion);
        }
    }
    legend.SetHeaderTxt(app->Text(QStringLiteral("RODEDEZAV_UI"), QStringLiteral("LABEL_LEGEND"), title));
}
