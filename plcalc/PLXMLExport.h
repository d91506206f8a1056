#pragma once

#include "serialization/NodeWriter.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace PerformanceLevelCalculation {

class CommonSFData;
class PLCommonSubsystemData;
class PLSubsystemInterface;

// The pieces every writer of the Performance Level XML export is made of. The file is
// read by people and other tools, never by the program, so values are printed as the C
// library prints them; names are literals, values are copied into the document's pool.
class PLXMLExport
{
public:
    // A new element, appended as the last child of parent.
    static XMLNode* AppendElement(XMLDocument& doc, XMLNode& parent, const char* name);
    static void AddAttribute(XMLDocument& doc, XMLNode& element, const char* name, const QByteArray& value);
    // The text as an attribute value; the printed file goes through withAttributeReferences.
    static void AddText(XMLDocument& doc, XMLNode& element, const char* name, const QString& text);

    static QByteArray Integer(qint32 value);
    static QByteArray Letter(char letter);
    // MTTFd values and times in years; +infinity prints "inf".
    static QByteArray Years(double value);
    static QByteArray PFh(double value);
    static QByteArray Flag(int flag);
    // A count truncated toward zero; one beyond 32 bits is written whole, not wrapped.
    static QByteArray Truncated(double value);
    // Operations per year as a whole count, rounded up: more operations give the lower MTTFd,
    // so a reader of the file never gets a better figure than the one computed.
    static QByteArray OperationsRoundedUp(double value);

    // The "SF" element of either model with its attributes; the caller knows its id and
    // whether every subsystem is excluded from faults.
    static XMLNode* AppendSafetyFunction(XMLDocument& doc, XMLNode& parent, const CommonSFData& function, qint32 id,
                                         int faultExclusion);
    // The "SB" element of either model with its attributes; only the graphic model has ids.
    static XMLNode* AppendSubsystem(XMLDocument& doc, XMLNode& parent, const PLCommonSubsystemData& data,
                                    std::optional<qint32> id, int faultExclusion);

    // The channels a subsystem of this category uses: the first as number 1, then the
    // test channel for category 2 or the second channel for categories 3 and 4.
    static void SaveChannels(XMLDocument& doc, XMLNode& parent, PLSubsystemInterface& subsystem,
                             const PLCommonSubsystemData& data, long context);
};

} // namespace PerformanceLevelCalculation
