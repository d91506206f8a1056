#include "plcalc/PLXMLExport.h"

#include "plcalc/BElement.h"
#include "plcalc/FuncData.h"
#include "plcalc/PLBlockInterface.h"
#include "plcalc/PLChannelInterface.h"
#include "plcalc/PLCommonSubsystemData.h"
#include "plcalc/PLSubsystemInterface.h"
#include "plcalc/Subsistema.h"
#include "serialization/CPicture.h"
#include "serialization/XMLFileText.h"

#include <cmath>
#include <limits>

namespace PerformanceLevelCalculation {

namespace {

// Qt's printf always writes C numbers, whatever the user's locale: the peer reads a '.'.
QByteArray printed(const char* format, double value)
{
    return QString::asprintf(format, value).toLatin1();
}

// A count beyond 32 bits is written whole, not wrapped.
QByteArray wholeText(double whole)
{
    if (whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max())
        return QByteArray::number(qint32(whole));
    return printed("%.0f", whole);
}

} // namespace

XMLNode* PLXMLExport::AppendElement(XMLDocument& doc, XMLNode& parent, const char* name)
{
    XMLNode* element = doc.allocate_node(rapidxml::node_element, name);
    parent.append_node(element);
    return element;
}

void PLXMLExport::AddAttribute(XMLDocument& doc, XMLNode& element, const char* name, const QByteArray& value)
{
    // The terminator is copied too, so that an empty value is a valid text.
    const char* copy = doc.allocate_string(value.constData(), size_t(value.size()) + 1);
    element.append_attribute(doc.allocate_attribute(name, copy));
}

void PLXMLExport::AddText(XMLDocument& doc, XMLNode& element, const char* name, const QString& text)
{
    AddAttribute(doc, element, name, xmlAttributeText(text));
}

QByteArray PLXMLExport::Integer(qint32 value)
{
    return QByteArray::number(value);
}

QByteArray PLXMLExport::Letter(char letter)
{
    return QByteArray(1, letter);
}

QByteArray PLXMLExport::Years(double value)
{
    return printed("%.2f", value);
}

QByteArray PLXMLExport::PFh(double value)
{
    return printed("%.2e", value);
}

QByteArray PLXMLExport::Flag(int flag)
{
    return flag ? QByteArrayLiteral("Yes") : QByteArrayLiteral("No");
}

QByteArray PLXMLExport::Truncated(double value)
{
    return wholeText(std::trunc(value));
}

QByteArray PLXMLExport::OperationsRoundedUp(double value)
{
    return wholeText(std::ceil(value) + 0.0);
}

XMLNode* PLXMLExport::AppendSafetyFunction(XMLDocument& doc, XMLNode& parent, const CommonSFData& function,
                                           qint32 id, int faultExclusion)
{
    XMLNode* element = AppendElement(doc, parent, "SF");
    AddText(doc, *element, "Name", function.GetName());
    AddAttribute(doc, *element, "Id", Integer(id));
    AddAttribute(doc, *element, "PLr", Letter(function.GetPLr()));
    AddText(doc, *element, "Type", function.GetType());
    AddAttribute(doc, *element, "PLDirect", Flag(function.IsDirectPLr() == 1));
    AddAttribute(doc, *element, "FE", Flag(faultExclusion));
    return element;
}

XMLNode* PLXMLExport::AppendSubsystem(XMLDocument& doc, XMLNode& parent, const PLCommonSubsystemData& data,
                                      std::optional<qint32> id, int faultExclusion)
{
    XMLNode* element = AppendElement(doc, parent, "SB");
    AddText(doc, *element, "Name", data.GetName());
    AddText(doc, *element, "Reference", data.GetReference());
    AddText(doc, *element, "Manufacturer", data.GetManufacturer());
    if (id)
        AddAttribute(doc, *element, "Id", Integer(*id));
    AddAttribute(doc, *element, "Category", Integer(data.GetCategory()));
    AddAttribute(doc, *element, "PFh", PFh(data.GetPFh()));
    // The capped MTTFd is read, never stored: the export leaves the entered value alone.
    AddAttribute(doc, *element, "MTTFd", Years(data.GetMTTFd()));
    AddAttribute(doc, *element, "FE", Flag(faultExclusion));
    AddAttribute(doc, *element, "PLDirect", Flag(data.IsPLDirect()));
    return element;
}

void PLXMLExport::SaveChannels(XMLDocument& doc, XMLNode& parent, PLSubsystemInterface& subsystem,
                               const PLCommonSubsystemData& data, long context)
{
    PLChannelInterface* second = nullptr;
    if (data.GetRequiredChannels() != 1)
        second = subsystem.GetSecondChannel();
    else if (data.GetCategory() == Category2)
        second = subsystem.GetTestChannel();
    // A channel the subsystem does not have is not written.
    if (PLChannelInterface* first = subsystem.GetFirstChannel())
        first->SaveAsXML(doc, parent, 1, context);
    if (second)
        second->SaveAsXML(doc, parent, 2, context);
}

int BElement::SaveAsXML(XMLDocument& doc, XMLNode& parent) const
{
    XMLNode* element = PLXMLExport::AppendElement(doc, parent, "Element");
    PLXMLExport::AddText(doc, *element, "Name", GetName());
    PLXMLExport::AddAttribute(doc, *element, "MTTFd", PLXMLExport::Years(GetMTTFd()));
    if (GetMTTFdFrom() == ElementMTTFdFromB10d) {
        PLXMLExport::AddAttribute(doc, *element, "B10d", PLXMLExport::Truncated(GetB10d()));
        PLXMLExport::AddAttribute(doc, *element, "nop", PLXMLExport::OperationsRoundedUp(GetSFNop()));
    }
    PLXMLExport::AddAttribute(doc, *element, "MissionTime", PLXMLExport::Years(GetMT()));
    PLXMLExport::AddAttribute(doc, *element, "FE", PLXMLExport::Flag(IsFaultExclusion()));
    return 1;
}

int PLBlockInterface::SaveAsXML(XMLDocument& doc, XMLNode& parent, const std::vector<const BElement*>& elements) const
{
    XMLNode* block = PLXMLExport::AppendElement(doc, parent, "Block");
    PLXMLExport::AddText(doc, *block, "Name", GetName());
    PLXMLExport::AddAttribute(doc, *block, "MTTFd", PLXMLExport::Years(GetMTTFd()));
    PLXMLExport::AddAttribute(doc, *block, "MissionTime", PLXMLExport::Years(GetMT()));
    PLXMLExport::AddAttribute(doc, *block, "FE", PLXMLExport::Flag(IsFaultExclusion(elements)));
    PLXMLExport::AddAttribute(doc, *block, "MTTFdFromElements", PLXMLExport::Flag(IsMTTFdFromElements()));
    SaveComponentsAsXML(doc, *block, elements);
    return 1;
}

int PLBlockInterface::SaveComponentsAsXML(XMLDocument& doc, XMLNode& parent,
                                          const std::vector<const BElement*>& elements) const
{
    if (!IsMTTFdFromElements() || elements.empty())
        return 0;
    for (const BElement* element : elements)
        element->SaveAsXML(doc, parent);
    return 1;
}

int PLChannelInterface::SaveAsXML(XMLDocument& doc, XMLNode& parent, int number, long context)
{
    XMLNode* channel = PLXMLExport::AppendElement(doc, parent, "Channel");
    PLXMLExport::AddAttribute(doc, *channel, "Num", PLXMLExport::Integer(number));
    PLXMLExport::AddAttribute(doc, *channel, "IsTest", PLXMLExport::Flag(IsTestCh()));
    PLXMLExport::AddAttribute(doc, *channel, "MTTFd", PLXMLExport::Years(GetMTTFd()));
    for (const PLBlockInterface* block : ToVectorOfBlockInterfaces()) {
        if (block)
            block->SaveAsXML(doc, *channel, block->GetBlockElements(context));
    }
    return 1;
}

int Subsistema::SaveAsXML(XMLDocument& doc, XMLNode& parent, long context)
{
    XMLNode* subsystem = PLXMLExport::AppendSubsystem(doc, parent, *this, std::nullopt, GetFaultExclusion());
    if (!IsPLDirect())
        PLXMLExport::SaveChannels(doc, *subsystem, *this, *this, context);
    return 1;
}

int FuncData::SaveAsXML(XMLDocument& doc, XMLNode& parent)
{
    // A function without subsystems has nothing excluded from faults, whatever the
    // empty list answers to the computations.
    XMLNode* function = PLXMLExport::AppendSafetyFunction(doc, parent, *this, qint32(GetCode()),
                                                          hasSubsystems() && IsGlobalFaultExclusion());
    if (Subsistemas) {
        for (const auto& subsystem : *Subsistemas)
            subsystem->SaveAsXML(doc, *function, 0);
    }
    return 1;
}

} // namespace PerformanceLevelCalculation
