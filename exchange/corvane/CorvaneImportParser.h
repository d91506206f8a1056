#pragma once

#include "exchange/corvane/CorvaneDeviceData.h"
#include "exchange/corvane/CorvaneHeaderData.h"
#include "exchange/corvane/CorvanePropertyTable.h"
#include "exchange/corvane/CorvaneSistemaData.h"
#include "exchange/corvane/CorvaneZoneData.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

#include <rapidxml/rapidxml.hpp>

namespace PerformanceLevelCalculation {
class BElement;
class Bloque;
class SCanal;
class Subsistema;
} // namespace PerformanceLevelCalculation

// Reads an exchange file that the outside safety design tool gives back into the import
// model, and builds PL objects from a device's SISTEMA data. It never changes the project;
// every message goes as a line into the log its caller hands in ("WARNING:" and "ERROR:"
// lines are counted by the dialog).
class CorvaneImportParser
{
public:
    using XMLNode = rapidxml::xml_node<char>;

    // What a log line counts as: a warning when it holds "WARNING:" anywhere, otherwise an
    // error when it holds "ERROR:".
    enum class LogLineKind { Plain, Warning, Error };
    static LogLineKind KindOfLogLine(const QString& line);

    // The largest exchange file read: the tool's files of large plants stay far below it, and
    // a larger file, damaged or not one of them, would take as much memory again to parse.
    static constexpr qint64 MaxFileBytes = qint64(32) << 20;

    CorvaneImportParser() = default;
    CorvaneImportParser(const CorvaneImportParser&) = delete;
    CorvaneImportParser& operator=(const CorvaneImportParser&) = delete;

    // The file's bytes decoded (UTF-16 LE by its mark; UTF-8 by its mark, its declaration or,
    // undeclared, its valid bytes; Windows-1252 otherwise) and parsed into the document the
    // readings below work on.
    // False, with the reason logged, for a file too short, UTF-16 BE, text that does not
    // decode or malformed XML; the previous document is gone in any case.
    bool LoadDocument(const QByteArray& fileBytes, QStringList& log);

    // False when the document has no root QentarData; the header's missing values keep theirs.
    bool ReadHeader(CorvaneHeaderData& header) const;
    // Whether the root QentarData holds the list QentarZones, which every exchange file has, if
    // empty: a file without it is no exchange file.
    bool HasZoneList() const;
    // Empties the map and fills it with the zones and their safety functions; the zone count.
    int ReadZones(CorvaneZoneMap& zones, QStringList& log);
    // Zones plus safety functions read by the last ReadZones, duplicates dropped or not.
    int GetProgressTotal() const { return m_progressTotal; }

    // listName: "Input", "Output", "Logic" or "AccessoryDevices"; the devices of the list in
    // the container element into the map; the map's size afterwards.
    static int ReadDeviceList(const QString& listName, const XMLNode* container, CorvaneDeviceMap& devices,
                              QStringList& log);
    // True when the device is accepted.
    static bool ReadDevice(const XMLNode& device, QStringList& log, CorvaneDeviceData& record);
    // True when SISTEMA data of version 1 was read.
    static bool ReadSistemaData(const XMLNode& device, CorvaneSistemaData& data, QStringList& log);
    // The tables of the container's child listName; the number of tables afterwards.
    static int ReadTableList(const XMLNode& container, const char* listName, CorvaneTableList& tables);
    // The entries of the element itself when name is "QentarTable", else of its child of
    // that name; the number of SISTEMA properties.
    static int ReadPropertyTable(const XMLNode& element, const char* name, CorvanePropertyTable& table);

    // A whole base-10 32-bit integer: blanks and a sign before it, nothing after it.
    static bool TryParseInt(QByteArrayView text, qint32& value);
    // The whole text a finite number of the form [-]digits[.|,digits][e|E[sign]digits];
    // empty gives 0.0. A failed parse leaves the value as it was.
    static bool TryParseDouble(QByteArrayView text, double& value);

    // Property readers on one row; each sets the value only when the column is there and,
    // for numbers, reads as one, and says whether it did.
    static bool GetTextProperty(const CorvanePropertyMap& row, const QString& column, QString& value);
    static bool GetIntProperty(const CorvanePropertyMap& row, const QString& column, qint32& value);
    static bool GetFlagProperty(const CorvanePropertyMap& row, const QString& column, bool& value);
    static bool GetDoubleProperty(const CorvanePropertyMap& row, const QString& column, double& value);

    // The first row, in list order, whose column holds exactly the value; null when none.
    static const CorvanePropertyMap* FindTableRow(const CorvaneTableList& tables, const QString& column,
                                                  const QString& value);
    // The DCMeasures row of the measure operator; null, with an ERROR line, when none.
    static const CorvanePropertyMap* FindDCMeasure(const CorvaneSistemaData& data, const QString& measureOpOid,
                                                   QStringList& log);
    // The "oid" of every child row of the parent, in list order, into the emptied list; the count.
    static int GetChannelBlockOids(const CorvaneSistemaData& data, const QString& channelOid, QStringList& oids);
    static int GetBlockElementOids(const CorvaneSistemaData& data, const QString& blocOid, QStringList& oids);
    static int GetComponentCCFMeasureOids(const CorvaneSistemaData& data, const QString& componentOid,
                                          QStringList& oids);

    // The PL objects of a device's SISTEMA data (CorvaneImportParserBuild.cpp); each new
    // object belongs to the caller, null when there is nothing to build it from. name names
    // the device in messages; withMeasures is false inside a test channel.
    static std::unique_ptr<PerformanceLevelCalculation::Subsistema>
    BuildSubsystem(const CorvaneDeviceData& device, const CorvaneSistemaData& data, const QString& name,
                   QStringList& log);
    static std::unique_ptr<PerformanceLevelCalculation::SCanal> BuildChannel(const CorvaneSistemaData& data,
                                                                            const QString& channelOid,
                                                                            QStringList& log);
    static std::unique_ptr<PerformanceLevelCalculation::Bloque> BuildBlock(const CorvaneSistemaData& data,
                                                                          const QString& blocOid,
                                                                          bool withMeasures, QStringList& log);
    static std::unique_ptr<PerformanceLevelCalculation::BElement>
    BuildElement(const CorvaneSistemaData& data, const QString& elementOid, bool withMeasures, QStringList& log);

private:
    // The root's QentarZones; null when there is none.
    const XMLNode* zoneList() const;

    // The parser reads in place: the document points into this text.
    QByteArray m_text;
    rapidxml::xml_document<char> m_document;
    int m_progressTotal = 0;
};
