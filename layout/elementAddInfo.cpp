#include "layout/elementAddInfo.h"

#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"

#include <limits>

namespace LayoutMatrixSpace {

QENTAR_IMPLEMENT_SERIAL(elementAddInfo, CObject, 1)

namespace {

// A channel is numbered from 0; -1 is none.
void requireChannelInDomain(int channel, const char* field)
{
    RequireInDomain(channel, -1, std::numeric_limits<qint32>::max(), field);
}

// Page numbers of older files became page texts; page 0 meant none.
QString pageText(qint32 number)
{
    return number == 0 ? QString() : QString::number(number);
}

} // namespace

elementAddInfo::elementAddInfo(const elementAddInfo& source) : CObject(), ISerializableObject()
{
    DeepCopy(source);
}

elementAddInfo& elementAddInfo::operator=(const elementAddInfo& source)
{
    DeepCopy(source);
    return *this;
}

void elementAddInfo::Clear()
{
    m_slot = {};
    m_diagrams = {};
    m_feedback = {};
}

int elementAddInfo::Replace(const elementAddInfo* source)
{
    if (!source)
        return 0;
    m_slot = source->m_slot;
    m_diagrams.electricalPage = source->m_diagrams.electricalPage;
    m_diagrams.automatismPage = source->m_diagrams.automatismPage;
    m_feedback = source->m_feedback;
    return 1;
}

void elementAddInfo::DeepCopy(const elementAddInfo& source)
{
    m_slot = source.m_slot;
    m_diagrams = source.m_diagrams;
    m_feedback = source.m_feedback;
}

void elementAddInfo::GetIOsString(QString& text) const
{
    text = m_slot.io1 + QLatin1Char(',') + m_slot.io2;
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
}

void elementAddInfo::Serialize(CArchive& ar)
{
    ar.SerializeClass(staticClass());
    if (ar.IsLoading())
        Clear();
    ar.Exchange(m_slot.chNumber);
    ar.Exchange(m_slot.chNumber2);
    if (ar.IsLoading())
        requireChannelsInDomain();
    for (QString* text : {&m_slot.io1, &m_slot.io2, &m_slot.module, &m_slot.slot, &m_slot.compRefFault})
        ar.Exchange(*text);
    ar.Exchange(m_slot.ctrlStopTime);
    for (QString* text : {&m_diagrams.automatismPage, &m_diagrams.electricalPage, &m_feedback.fbckDiscRefs})
        ar.Exchange(*text);
    ar.Exchange(m_feedback.fbckDiscTime);
}

void elementAddInfo::Serialize(CArchive& ar, quint32 /*schema*/, int twoChannels)
{
    if (ar.IsLoading())
        Clear();
    ar.Exchange(m_slot.chNumber);
    if (twoChannels) {
        ar.Exchange(m_slot.chNumber2);
        ar.Exchange(m_slot.io1);
        ar.Exchange(m_slot.io2);
    } else {
        ar.Exchange(m_slot.io1);
    }
    if (ar.IsLoading())
        requireChannelsInDomain();
    ar.Exchange(m_slot.module);
    ar.Exchange(m_slot.slot);
    ar.Exchange(m_diagrams.automatismPageNumber);
    ar.Exchange(m_diagrams.electricalPageNumber);
    if (ar.IsLoading()) {
        m_diagrams.automatismPage = pageText(m_diagrams.automatismPageNumber);
        m_diagrams.electricalPage = pageText(m_diagrams.electricalPageNumber);
    }
}

void elementAddInfo::requireChannelsInDomain() const
{
    requireChannelInDomain(m_slot.chNumber, "first channel number");
    requireChannelInDomain(m_slot.chNumber2, "second channel number");
}

int elementAddInfo::MapMembersOfClassToXML()
{
    MapMemberToXMLNode(&m_slot.chNumber, "Ch_Number1");
    MapMemberToXMLNode(&m_slot.chNumber2, "Ch_Number2");
    MapMemberToXMLNode(&m_slot.io1, "IO1");
    MapMemberToXMLNode(&m_slot.io2, "IO2");
    MapMemberToXMLNode(&m_slot.module, "Module");
    MapMemberToXMLNode(&m_slot.slot, "Slot");
    MapMemberToXMLNode(&m_slot.compRefFault, "CompRefFault");
    MapMemberToXMLNode(&m_slot.ctrlStopTime, "CtrlStopTime");
    MapMemberToXMLNode(&m_diagrams.automatismPage, "AutomatismPage");
    MapMemberToXMLNode(&m_diagrams.electricalPage, "ElectricalPage");
    MapMemberToXMLNode(&m_feedback.fbckDiscRefs, "FeedbackReference");
    MapMemberToXMLNode(&m_feedback.fbckDiscTime, "DiscrepancyTime");
    return 1;
}

} // namespace LayoutMatrixSpace
