#include "layout/CLayoutLink.h"

#include "layout/CLayoutElement.h"
#include "layout/drawing/LayoutDrawing.h"
#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"

#include <algorithm>
#include <climits>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(CLayoutLink, CLayoutObject, VERSIONABLE_SCHEMA | 7)

namespace {

// What each schema of the link's level added; schemas before 3 and after 7 end after the
// switch type.
constexpr quint32 LinkSchemaWithValidationFlags = 3;
constexpr quint32 LinkSchemaWithConsumption = 4;
constexpr quint32 LinkSchemaWithStepByStep = 5;
constexpr quint32 LinkSchemaWithOSSDs = 6;
constexpr quint32 LinkSchemaWithSFRef = 7;
constexpr quint32 LinkSchema = LinkSchemaWithSFRef;

// An output of the step-by-step map before its tests: its id and its number of tests.
constexpr quint64 OutputEntrySize = 4 + 4;
// The smallest stored test: a class reference, number, result, two empty 8-bit texts, type.
constexpr quint64 SmallestStoredTest = 2 + 4 + 4 + 1 + 1 + 1;

// A 32-bit value of the file: written is stored, or what is read goes to read.
void exchangeLong(CArchive& ar, long written, long& read)
{
    if (ar.IsStoring()) {
        ar << qint32(written);
        return;
    }
    qint32 value = 0;
    ar >> value;
    read = value;
}

qint32 readInt32(CArchive& ar)
{
    qint32 value = 0;
    ar >> value;
    return value;
}

} // namespace

CLayoutLink::CLayoutLink()
{
    ClearMemberList();
}

CLayoutLink::CLayoutLink(const CLayoutLink& source)
    : CLayoutObject(source), m_inputElement(source.m_inputElement), m_outputElement(source.m_outputElement),
      m_swType(source.m_swType), m_validationWidgetRadius(source.m_validationWidgetRadius),
      m_ossdWidgetRadius(source.m_ossdWidgetRadius), m_sfRef(source.m_sfRef), m_ossds(source.m_ossds),
      m_validated(source.m_validated), m_verified(source.m_verified), m_outputConsume(source.m_outputConsume),
      m_inputConsume(source.m_inputConsume), m_firstContainerId(source.m_firstContainerId),
      m_subOutputId(source.m_subOutputId), m_inputId(source.m_inputId), m_outputId(source.m_outputId),
      m_valWidgetPoint(source.m_valWidgetPoint), m_curve(source.m_curve), m_color(source.m_color),
      m_colorSWOff(source.m_colorSWOff)
{
    ClearMemberList();
    for (const auto& [outputId, tests] : source.m_stepByStep) {
        auto copy = std::make_unique<ValidationParamList>();
        CopyValidationList(*copy, *tests);
        m_stepByStep.emplace(outputId, std::move(copy));
    }
}

CLayoutLink::~CLayoutLink() = default;

void CLayoutLink::Serialize(CArchive& ar)
{
    CLayoutObject::Serialize(ar);
    ar.SerializeClass(CLayoutLink::staticClass());
    const quint32 schema = ar.IsStoring() ? LinkSchema : ar.GetObjectSchema();
    ar.Exchange(m_color);
    ar.Exchange(m_colorSWOff);
    // Attached ends give their present ids, which the stored ones may lag behind.
    exchangeLong(ar, GetInputId(), m_inputId);
    exchangeLong(ar, GetOutputId(), m_outputId);
    // The element inside a target container is found again when the links are bound.
    exchangeLong(ar, 0, m_subOutputId);
    qint32 type = m_swType;
    ar.Exchange(type);
    if (ar.IsLoading())
        RequireInDomain(type, SwitchedOffLink, FeedbackLink, "connection switch type");
    m_swType = eSWType(type);
    if (schema < LinkSchemaWithValidationFlags || schema > LinkSchema)
        return;
    ar.Exchange(m_validated);
    ar.Exchange(m_verified);
    if (ar.IsLoading()) {
        RequireStoredFlag(m_validated, "connection validated flag");
        RequireStoredFlag(m_verified, "connection verified flag");
    }
    if (schema < LinkSchemaWithConsumption)
        return;
    exchangeLong(ar, 0, m_firstContainerId);
    ar.Exchange(m_outputConsume);
    ar.Exchange(m_inputConsume);
    if (schema >= LinkSchemaWithSFRef)
        exchangeLong(ar, m_sfRef, m_sfRef);
    if (schema >= LinkSchemaWithStepByStep)
        SerializeStepByStepValParams(ar);
    if (schema >= LinkSchemaWithOSSDs)
        m_ossds.Serialize(ar);
}

void CLayoutLink::SerializeStepByStepValParams(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(m_stepByStep.size());
        for (const auto& [outputId, tests] : m_stepByStep) {
            ar << qint32(outputId) << qint32(tests->size());
            for (const auto& test : *tests)
                test->Serialize(ar);
        }
        return;
    }
    // The flags summarize the tests but are stored apart: they stay as read.
    m_stepByStep.clear();
    const qint32 outputs = readInt32(ar);
    ar.RequireRoomFor(outputs, OutputEntrySize);
    for (qint32 i = 0; i < outputs; ++i) {
        const long outputId = readInt32(ar);
        const qint32 count = readInt32(ar);
        ar.RequireRoomFor(count, SmallestStoredTest);
        auto tests = std::make_unique<ValidationParamList>();
        for (qint32 j = 0; j < count; ++j) {
            auto test = std::make_unique<ValidationParam>();
            test->Serialize(ar);
            tests->push_back(std::move(test));
        }
        // An output stored twice keeps its first tests; the later list is destroyed here.
        m_stepByStep.try_emplace(outputId, std::move(tests));
    }
}

int CLayoutLink::MapMembersOfClassToXML()
{
    if (IsStoring()) {
        m_inputId = GetInputId();
        m_outputId = GetOutputId();
    }
    MapMemberToXMLNodeByType(&m_swType, XMLTypeCodeTable::codeOf<int>(), "SWType");
    MapMemberToXMLNode(&m_color, "Color");
    MapMemberToXMLNode(&m_colorSWOff, "ColorSWOff");
    MapMemberToXMLNode(&m_inputId, "InputId");
    MapMemberToXMLNode(&m_outputId, "OutputId");
    MapMemberToXMLNode(&m_validated, "Validated");
    MapMemberToXMLNode(&m_verified, "Verified");
    MapMemberToXMLNode(&m_outputConsume, "OutputConsume");
    MapMemberToXMLNode(&m_inputConsume, "InputConsume");
    m_ossds.MapToXML(*this);
    MapMemberToXMLNode(&m_stepByStep, "TestValidationsMap");
    return 1;
}

void CLayoutLink::Free()
{
    ClearAllStepByStepValParams();
    FreePoints();
}

void CLayoutLink::FreePoints()
{
    m_curve.Clear();
}

void CLayoutLink::GetRect(QRect& rect) const
{
    rect = BoxEdges(m_rect.x(), m_rect.y(), BoxRight(m_rect), BoxBottom(m_rect));
}

namespace {

QRect boxOf(const CLayoutElement* element)
{
    QRect box(0, 0, 0, 0);
    if (element)
        element->GetRect(box);
    return box;
}

// The centre as the framework rounds it: half the extent, truncated, from the left or top.
int centreX(const QRect& box)
{
    return box.x() + box.width() / 2;
}

int centreY(const QRect& box)
{
    return box.y() + box.height() / 2;
}

// Whether the rectangles of these edges share area; the bands reach the ends of the int range.
bool meets(const QRect& box, qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    return std::max<qint64>(box.x(), left) < std::min<qint64>(BoxRight(box), right)
        && std::max<qint64>(box.y(), top) < std::min<qint64>(BoxBottom(box), bottom);
}

} // namespace

void CLayoutLink::CalcRect()
{
    m_rect = curveEnds();
}

QRect CLayoutLink::curveEnds() const
{
    return curveEnds(boxOf(m_inputElement), boxOf(m_outputElement));
}

QRect CLayoutLink::curveEnds(const QRect& a, const QRect& b)
{
    const int aRight = BoxRight(a), aBottom = BoxBottom(a);
    QPoint start, end;
    // A target beside the source, overlapping its height range, is joined side to side.
    if (meets(b, a.x(), a.y(), INT_MAX, aBottom)) {
        start = QPoint(aRight, centreY(a));
        end = QPoint(b.x(), centreY(b));
    } else if (meets(b, INT_MIN, a.y(), aRight, aBottom)) {
        start = QPoint(a.x(), centreY(a));
        end = QPoint(BoxRight(b), centreY(b));
    } else if (a.y() < b.y()) {
        start = QPoint(centreX(a), aBottom);
        end = QPoint(centreX(b), b.y());
    } else {
        start = QPoint(centreX(a), a.y());
        end = QPoint(centreX(b), BoxBottom(b));
    }
    return QRect(start.x(), start.y(), end.x() - start.x(), end.y() - start.y());
}

int CLayoutLink::SetInputElement(CLayoutElement* element)
{
    if (!element)
        return 0;
    m_inputElement = element;
    m_inputId = element->GetId();
    CalcRect();
    return 1;
}

int CLayoutLink::SetOutputElement(CLayoutElement* element)
{
    if (!element)
        return 0;
    m_outputElement = element;
    m_outputId = element->GetId();
    CalcRect();
    return 1;
}

long CLayoutLink::GetInputId() const
{
    return m_inputElement ? m_inputElement->GetId() : m_inputId;
}

long CLayoutLink::GetOutputId() const
{
    return m_outputElement ? m_outputElement->GetId() : m_outputId;
}

int CLayoutLink::IsIdInLink(long id) const
{
    return GetInputId() == id || GetOutputId() == id ? 1 : 0;
}

int CLayoutLink::AllElementsAreVisible() const
{
    return m_inputElement && m_outputElement && m_inputElement->IsVisible() && m_outputElement->IsVisible() ? 1 : 0;
}

int CLayoutLink::HasIOModule() const
{
    return (m_inputElement && m_inputElement->IsIOModule()) || (m_outputElement && m_outputElement->IsIOModule())
        ? 1
        : 0;
}

} // namespace LayoutMatrixSpace
