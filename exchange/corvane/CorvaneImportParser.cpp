#include "exchange/corvane/CorvaneImportParser.h"

#include "platform/Windows1252.h"
#include "serialization/XMLFileText.h"
#include "serialization/XMLNestingScanner.h"
#include "serialization/XMLValueText.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

using CorvaneNode = CorvaneImportParser::XMLNode;

QString corvaneNodeText(const CorvaneNode& node)
{
    return QString::fromUtf8(node.value(), qsizetype(node.value_size()));
}

QByteArrayView corvaneRawText(const CorvaneNode& node)
{
    return QByteArrayView(node.value(), qsizetype(node.value_size()));
}

// The text of the first child of that name; false, with the text unchanged, when there is none.
bool corvaneReadText(const CorvaneNode& parent, const char* name, QString& text)
{
    const CorvaneNode* child = parent.first_node(name);
    if (!child)
        return false;
    text = corvaneNodeText(*child);
    return true;
}

// The text of the first child of that name, none when there is none.
std::optional<QString> corvaneOptionalText(const CorvaneNode& parent, const char* name)
{
    const CorvaneNode* child = parent.first_node(name);
    return child ? std::optional<QString>(corvaneNodeText(*child)) : std::nullopt;
}

// "true" and "false" in any case; any other text, or none, leaves the flag.
void corvaneReadFlag(const CorvaneNode& parent, const char* name, bool& flag)
{
    QString text;
    if (!corvaneReadText(parent, name, text))
        return;
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        flag = true;
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        flag = false;
}

void corvaneReadInt(const CorvaneNode& parent, const char* name, qint32& value)
{
    if (const CorvaneNode* child = parent.first_node(name))
        CorvaneImportParser::TryParseInt(corvaneRawText(*child), value);
}

void corvaneReadDouble(const CorvaneNode& parent, const char* name, double& value)
{
    if (const CorvaneNode* child = parent.first_node(name))
        CorvaneImportParser::TryParseDouble(corvaneRawText(*child), value);
}

// The children of one name in file order.
template <class Visit>
void corvaneEachChild(const CorvaneNode& parent, const char* name, Visit visit)
{
    for (const CorvaneNode* child = parent.first_node(name); child; child = child->next_sibling(name))
        visit(*child);
}

// A row's text with the tool's escaped line breaks turned back into real ones.
QString corvanePropertyText(const QString& stored)
{
    QString text = stored;
    return text.replace(QLatin1String("&cr;&lf;"), QLatin1String("\r\n"));
}

const QString* corvaneColumn(const CorvanePropertyMap& row, const QString& column)
{
    const auto found = row.find(column);
    return found == row.end() ? nullptr : &found->second;
}

} // namespace

CorvaneImportParser::LogLineKind CorvaneImportParser::KindOfLogLine(const QString& line)
{
    if (line.contains(QLatin1String("WARNING:")))
        return LogLineKind::Warning;
    return line.contains(QLatin1String("ERROR:")) ? LogLineKind::Error : LogLineKind::Plain;
}

bool CorvaneImportParser::TryParseInt(QByteArrayView text, qint32& value)
{
    long long whole = 0;
    if (!parseWholeNumber(text, whole) || whole < std::numeric_limits<qint32>::min()
        || whole > std::numeric_limits<qint32>::max())
        return false;
    value = qint32(whole);
    return true;
}

bool CorvaneImportParser::TryParseDouble(QByteArrayView text, double& value)
{
    // The number reader also takes "inf" and "nan" and saturates on overflow; neither is a
    // value a position or a rate may take.
    double read = 0.0;
    if (!parseReal(text, read) || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool CorvaneImportParser::GetTextProperty(const CorvanePropertyMap& row, const QString& column, QString& value)
{
    const QString* text = corvaneColumn(row, column);
    if (!text)
        return false;
    value = corvanePropertyText(*text);
    return true;
}

bool CorvaneImportParser::GetIntProperty(const CorvanePropertyMap& row, const QString& column, qint32& value)
{
    const QString* text = corvaneColumn(row, column);
    return text && TryParseInt(text->toUtf8(), value);
}

bool CorvaneImportParser::GetFlagProperty(const CorvanePropertyMap& row, const QString& column, bool& value)
{
    qint32 number = 0;
    if (!GetIntProperty(row, column, number))
        return false;
    value = number != 0;
    return true;
}

bool CorvaneImportParser::GetDoubleProperty(const CorvanePropertyMap& row, const QString& column, double& value)
{
    const QString* text = corvaneColumn(row, column);
    return text && TryParseDouble(text->toUtf8(), value);
}

const CorvanePropertyMap* CorvaneImportParser::FindTableRow(const CorvaneTableList& tables, const QString& column,
                                                            const QString& value)
{
    for (const CorvanePropertyTable& table : tables) {
        const QString* text = corvaneColumn(table.SistemaProperties, column);
        if (text && *text == value)
            return &table.SistemaProperties;
    }
    return nullptr;
}

const CorvanePropertyMap* CorvaneImportParser::FindDCMeasure(const CorvaneSistemaData& data,
                                                             const QString& measureOpOid, QStringList& log)
{
    const CorvanePropertyMap* row = FindTableRow(data.DCMeasures, QStringLiteral("dcmeasureopoid"), measureOpOid);
    if (!row)
        log << QStringLiteral("ERROR: Could not find DC measure '%1'").arg(measureOpOid);
    return row;
}

namespace {

// The encoding named by the XML declaration; empty when there is none.
QString corvaneDeclaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    static const QRegularExpression encoding(QStringLiteral("\\sencoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    return encoding.match(QString::fromLatin1(bytes.left(end))).captured(1);
}

// The file's text as UTF-8; none, with the reason logged, when it does not decode.
std::optional<QByteArray> corvaneFileText(const QByteArray& bytes, QStringList& log)
{
    if (bytes.startsWith("\xFF\xFE")) {
        log << QStringLiteral("Encoded Unicode UTF-16 (LE) XML detected.");
        QStringDecoder decode(QStringDecoder::Utf16LE);
        const QString text = decode(QByteArrayView(bytes).sliced(2));
        if (bytes.size() % 2 != 0 || decode.hasError() || !text.isValidUtf16()) {
            log << QStringLiteral("ERROR: Invalid UNICODE xml file");
            return std::nullopt;
        }
        log << QStringLiteral("Parsing converted UTF-16 file.");
        return text.toUtf8();
    }
    if (bytes.startsWith("\xFE\xFF")) {
        log << QStringLiteral("Encoded Unicode UTF-16 (BE) XML detected.")
            << QStringLiteral("ERROR: Format not supported.");
        return std::nullopt;
    }
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView text = QByteArrayView(bytes).sliced(marked ? 3 : 0);
    const QString declared = corvaneDeclaredEncoding(bytes);
    const bool saysUtf8 = marked || declared.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0;
    const bool validUtf8 = isValidUtf8(text);
    // Taken in another code page, a damaged UTF-8 name would come into the project changed.
    if (saysUtf8 && !validUtf8) {
        log << QStringLiteral("ERROR: Invalid UTF-8 xml file");
        return std::nullopt;
    }
    // Undeclared XML is UTF-8 by its rules; text that is not valid UTF-8 is an older file of
    // the Western code page.
    if (saysUtf8 || (declared.isEmpty() && validUtf8)) {
        log << QStringLiteral("Parsing as UTF-8 file.");
        return text.toByteArray();
    }
    log << QStringLiteral("Parsing as ANSI file.");
    return fromWindows1252(bytes).toUtf8();
}

// Whether the decoded text holds only characters XML allows. A character reference may name one
// it does not (&#0;, &#1;, a lone surrogate), which the parser decodes all the same; such a name
// would come into the project and break every file the project is written to.
bool corvaneLegalText(QByteArrayView text)
{
    for (const char c : text) {
        const auto byte = uchar(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
            return false;
    }
    const auto noCharacter = [&text](const char* bytes) { return text.indexOf(QByteArrayView(bytes)) >= 0; };
    return isValidUtf8(text) && !noCharacter("\xEF\xBF\xBE") && !noCharacter("\xEF\xBF\xBF");
}

// Every value and attribute below node, in document order, without recursion.
bool corvaneLegalTree(const CorvaneNode& node)
{
    for (const CorvaneNode* at = node.first_node(); at;) {
        if (!corvaneLegalText(corvaneRawText(*at)))
            return false;
        for (const auto* attribute = at->first_attribute(); attribute; attribute = attribute->next_attribute())
            if (!corvaneLegalText(QByteArrayView(attribute->value(), qsizetype(attribute->value_size()))))
                return false;
        if (const CorvaneNode* child = at->first_node()) {
            at = child;
            continue;
        }
        while (at && !at->next_sibling() && at->parent() != &node)
            at = at->parent();
        at = at ? at->next_sibling() : nullptr;
    }
    return true;
}

} // namespace

bool CorvaneImportParser::LoadDocument(const QByteArray& fileBytes, QStringList& log)
{
    m_document.clear();
    m_text.clear();
    if (fileBytes.size() < 2) {
        log << QStringLiteral("ERROR: Invalid xml file");
        return false;
    }
    const std::optional<QByteArray> text = corvaneFileText(fileBytes, log);
    if (!text)
        return false;
    m_text = fromXMLFileBytes(*text);
    try {
        parseNestingLimitedXML(m_document, m_text.data());
    } catch (const rapidxml::parse_error& error) {
        m_document.clear();
        m_text.clear();
        log << QStringLiteral("ERROR: Parse error in file: character %1, file could not be imported!")
                   .arg(QString::fromUtf8(error.what()));
        return false;
    }
    if (!corvaneLegalTree(m_document)) {
        m_document.clear();
        m_text.clear();
        log << QStringLiteral("ERROR: Parse error in file: character reference to a character XML does not "
                              "allow, file could not be imported!");
        return false;
    }
    log << QStringLiteral("File parsed.");
    return true;
}

bool CorvaneImportParser::ReadHeader(CorvaneHeaderData& header) const
{
    const XMLNode* root = m_document.first_node("QentarData");
    if (!root)
        return false;
    corvaneReadText(*root, "ID", header.ID);
    corvaneReadText(*root, "ProjectName", header.ProjectName);
    corvaneReadText(*root, "CanvasImageFile", header.CanvasImageFile);
    corvaneReadText(*root, "CorvaneProjectFile", header.CorvaneProjectFile);
    if (const XMLNode* version = root->first_node("Version"))
        header.Version = extractInteger<qint32>(corvaneRawText(*version));
    return true;
}

namespace {

// Names in the messages of one safety function.
struct CorvaneSFContext
{
    QString function;
    QString zone;
};

// The third blank-separated token of "PLr - d", when it is a letter a to e.
char corvaneReadPLr(const CorvaneNode& function, const CorvaneSFContext& names, QStringList& log)
{
    QString text;
    if (!corvaneReadText(function, "PerformanceLevel", text)) {
        log << QStringLiteral("WARNING: Missing PLr for SF %1 zone '%2'").arg(names.function, names.zone);
        return '-';
    }
    const QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString token = tokens.size() >= 3 ? tokens[2] : QString();
    if (token.size() != 1) {
        log << QStringLiteral("WARNING: no valid PLr for SF %1 zone '%2' found: '%3'")
                   .arg(names.function, names.zone, token);
        return '-';
    }
    const char16_t letter = token[0].unicode();
    // Our export writes a function without a PLr with a hyphen for its letter.
    if (letter == u'-')
        return '-';
    if (letter < u'a' || letter > u'e') {
        log << QStringLiteral("WARNING: Error in PLr, invalid value for SF '%1' zone '%2' found: '%3'")
                   .arg(names.function, names.zone, token);
        return '-';
    }
    return char(letter);
}

// The whole number of the function's element, what naming it in the lines; none, after a
// line, when the element is missing or holds no whole number.
std::optional<qint32> corvaneReadWholeNumber(const CorvaneNode& function, const char* name, const QString& what,
                                             const CorvaneSFContext& names, QStringList& log)
{
    const CorvaneNode* node = function.first_node(name);
    if (!node) {
        log << QStringLiteral("WARNING: Missing %1 for SF '%2' zone '%3'").arg(what, names.function, names.zone);
        return std::nullopt;
    }
    qint32 number = 0;
    if (!CorvaneImportParser::TryParseInt(corvaneRawText(*node), number)) {
        const QString leading = QString::number(extractInteger<qint32>(corvaneRawText(*node)));
        log << QStringLiteral("WARNING: Unexpected %1 for SF '%2' zone '%3' found: %4")
                   .arg(what, names.function, names.zone, leading);
        return std::nullopt;
    }
    return number;
}

// The export writes category B as 0, which the tool's numbering does not define: it is read
// back as B without a word. Any other number outside 1 to 4 is no category.
std::optional<qint32> corvaneReadCategory(const CorvaneNode& function, const CorvaneSFContext& names,
                                          QStringList& log)
{
    const std::optional<qint32> category =
        corvaneReadWholeNumber(function, "Category", QStringLiteral("category"), names, log);
    if (!category)
        return std::nullopt;
    if (*category == 0)
        return 0;
    if (*category < 1 || *category > 4) {
        log << QStringLiteral("WARNING: Undefined category for SF '%1' zone '%2' found: %3")
                   .arg(names.function, names.zone, QString::number(*category));
        return std::nullopt;
    }
    return *category;
}

// A negative count is none: the PL computation would take it, and the project file refuses it.
std::optional<double> corvaneReadOperations(const CorvaneNode& function, const CorvaneSFContext& names,
                                            QStringList& log)
{
    const std::optional<qint32> operations =
        corvaneReadWholeNumber(function, "OperationsPerYear", QStringLiteral("NOP"), names, log);
    if (operations && *operations < 0) {
        log << QStringLiteral("WARNING: Unexpected NOP for SF '%1' zone '%2' found: %3")
                   .arg(names.function, names.zone, QString::number(*operations));
        return std::nullopt;
    }
    return operations;
}

CorvaneSFData corvaneReadSafetyFunction(const CorvaneNode& node, const QString& zoneName, QStringList& log)
{
    CorvaneSFData function;
    function.Name = corvaneOptionalText(node, "Name");
    const CorvaneSFContext names{function.Name.value_or(QString()), zoneName};
    if (!corvaneReadText(node, "QentarID", function.QentarID))
        log << QStringLiteral("WARNING: Invalid QentarID for SF '%1' zone '%2'").arg(names.function, zoneName);
    function.SafetyFunctionType = corvaneOptionalText(node, "SafetyFunctionType");
    function.TriggeringEvent = corvaneOptionalText(node, "TriggeringEvent");
    function.SafeState = corvaneOptionalText(node, "SafeState");
    function.Reaction = corvaneOptionalText(node, "Reaction");
    function.QentarDocumentation = corvaneOptionalText(node, "QentarDocumentation");
    function.QentarProcessRequirements = corvaneOptionalText(node, "QentarProcessRequirements");
    function.QentarSuccessConditions = corvaneOptionalText(node, "QentarSuccessConditions");
    function.PLr = corvaneReadPLr(node, names, log);
    function.Category = corvaneReadCategory(node, names, log);
    function.OperationsPerYear = corvaneReadOperations(node, names, log);
    log << QStringLiteral("Parsing input devices...");
    CorvaneImportParser::ReadDeviceList(QStringLiteral("Input"), &node, function.InputDevices, log);
    log << QStringLiteral("Parsing output devices...");
    CorvaneImportParser::ReadDeviceList(QStringLiteral("Output"), &node, function.OutputDevices, log);
    log << QStringLiteral("Parsing logic devices...");
    CorvaneImportParser::ReadDeviceList(QStringLiteral("Logic"), &node, function.LogicDevices, log);
    return function;
}

CorvaneZoneData corvaneReadZone(const CorvaneNode& node, QStringList& log)
{
    CorvaneZoneData zone;
    if (!corvaneReadText(node, "QentarID", zone.QentarID))
        log << QStringLiteral("WARNING: Qentar uuid of zone not found!");
    zone.Name = corvaneOptionalText(node, "Name");
    if (zone.Name)
        log << QStringLiteral("Verifying zone: '%1'").arg(*zone.Name);
    if (const CorvaneNode* functions = node.first_node("SafetyFunctions")) {
        corvaneEachChild(*functions, "QentarSafetyFunction", [&](const CorvaneNode& child) {
            CorvaneSFData function = corvaneReadSafetyFunction(child, zone.Name.value_or(QString()), log);
            const QString key = function.QentarID;
            zone.SafetyFunctions.try_emplace(key, std::move(function));
        });
    }
    return zone;
}

} // namespace

const CorvaneImportParser::XMLNode* CorvaneImportParser::zoneList() const
{
    const XMLNode* root = m_document.first_node("QentarData");
    return root ? root->first_node("QentarZones") : nullptr;
}

bool CorvaneImportParser::HasZoneList() const
{
    return zoneList() != nullptr;
}

int CorvaneImportParser::ReadZones(CorvaneZoneMap& zones, QStringList& log)
{
    zones.clear();
    m_progressTotal = 0;
    const XMLNode* list = zoneList();
    if (list) {
        corvaneEachChild(*list, "QentarZone", [&](const XMLNode& node) {
            CorvaneZoneData zone = corvaneReadZone(node, log);
            // A zone dropped as a duplicate still counted its functions in the progress.
            m_progressTotal += int(zone.SafetyFunctions.size());
            const QString key = zone.QentarID;
            zones.try_emplace(key, std::move(zone));
        });
    }
    m_progressTotal += int(zones.size());
    return int(zones.size());
}

namespace {

void corvaneReadDevices(const QString& listName, const CorvaneNode& list, CorvaneDeviceMap& devices,
                        QStringList& log);

// The device's key in its list and its name in messages: the tool's identifier, or, for a device
// the tool has not given one (every device of a file we wrote has an empty one), the identifier
// we wrote, so that the devices of a list do not all fall on one key. None without an ID element.
std::optional<QString> corvaneDeviceKey(const CorvaneNode& device)
{
    std::optional<QString> key = corvaneOptionalText(device, "ID");
    if (key && key->isEmpty())
        corvaneReadText(device, "QentarID", *key);
    return key;
}

void corvaneReadAccessories(const CorvaneNode& accessories, CorvaneDeviceData& device, QStringList& log)
{
    corvaneEachChild(accessories, "QentarDevice", [&](const CorvaneNode& node) {
        CorvaneDeviceData accessory;
        if (CorvaneImportParser::ReadDevice(node, log, accessory))
            device.Accessories.push_back(std::move(accessory));
    });
}

void corvaneReadDevices(const QString& listName, const CorvaneNode& list, CorvaneDeviceMap& devices,
                        QStringList& log)
{
    corvaneEachChild(list, "QentarDevice", [&](const CorvaneNode& node) {
        CorvaneDeviceData device;
        if (!CorvaneImportParser::ReadDevice(node, log, device))
            return;
        const CorvaneNode* accessories = node.first_node("AccessoryDevices");
        if (accessories && accessories->first_node("QentarDevice")) {
            if (device.QentarDeviceType == CorvaneDeviceData::EmbeddedDeviceType) {
                corvaneReadAccessories(*accessories, device, log);
            } else {
                // Only an embedded device holds others; the accessories of any other stand in
                // the list in its place, and the devices after it are still read.
                log << QStringLiteral("Parsing %1 Accesory devices...").arg(listName);
                corvaneReadDevices(listName, *accessories, devices, log);
                return;
            }
        }
        devices.try_emplace(corvaneDeviceKey(node).value_or(QString()), std::move(device));
    });
}

} // namespace

int CorvaneImportParser::ReadDeviceList(const QString& listName, const XMLNode* container,
                                        CorvaneDeviceMap& devices, QStringList& log)
{
    const QString elementName =
        listName == QLatin1String("AccessoryDevices") ? listName : listName + QLatin1String("DeviceItemList");
    const QByteArray name = elementName.toUtf8();
    if (const XMLNode* list = container ? container->first_node(name.constData()) : nullptr)
        corvaneReadDevices(listName, *list, devices, log);
    return int(devices.size());
}

bool CorvaneImportParser::ReadDevice(const XMLNode& device, QStringList& log, CorvaneDeviceData& record)
{
    const std::optional<QString> key = corvaneDeviceKey(device);
    if (!key)
        return false;
    const QString& id = *key;
    corvaneReadFlag(device, "IsConfigured", record.IsConfigured);
    corvaneReadFlag(device, "IsCustom", record.IsCustom);
    corvaneReadFlag(device, "IsProductShared", record.IsProductShared);
    corvaneReadFlag(device, "IsComponentBloc", record.IsComponentBloc);
    if (!corvaneReadText(device, "CatalogNumber", record.CatalogNumber) && record.IsConfigured)
        log << QStringLiteral("WARNING: No catalog number for device '%1'").arg(id);
    corvaneReadText(device, "VDMA_Identifier", record.VDMA_Identifier);
    corvaneReadText(device, "VDMA_Hierarchy", record.VDMA_Hierarchy);
    corvaneReadText(device, "CorvaneDeviceType", record.CorvaneDeviceType);
    corvaneReadText(device, "DeviceImageFile", record.DeviceImageFile);
    corvaneReadText(device, "SistemaTableName", record.SistemaTableName);
    if (record.IsComponentBloc) {
        corvaneReadText(device, "ComponentBlocName", record.ComponentBlocName);
        corvaneReadText(device, "ComponentBlocChannelName", record.ComponentBlocChannelName);
    }
    corvaneReadInt(device, "Version", record.Version);
    corvaneReadDouble(device, "XPos", record.XPos);
    corvaneReadDouble(device, "YPos", record.YPos);
    corvaneReadDouble(device, "Height", record.Height);
    corvaneReadDouble(device, "Width", record.Width);
    corvaneReadInt(device, "Quantity", record.Quantity);

    const XMLNode* type = device.first_node("QentarDeviceType");
    if (!type) {
        log << QStringLiteral("ERROR: NO QentarDeviceType for Device '%1 device ignored'").arg(id);
        return false;
    }
    qint32 number = 0;
    if (!TryParseInt(corvaneRawText(*type), number) || number < std::numeric_limits<qint16>::min()
        || number > std::numeric_limits<qint16>::max()) {
        log << QStringLiteral("ERROR: Invalid QentarDeviceType for Device '%1' device ignored").arg(id);
        return false;
    }
    record.QentarDeviceType = qint16(number);

    log << QStringLiteral("Parsing SISTEMA data for device %1...").arg(id);
    record.HasSistemaData = ReadSistemaData(device, record.SistemaData, log);
    return true;
}

bool CorvaneImportParser::ReadSistemaData(const XMLNode& device, CorvaneSistemaData& data, QStringList& log)
{
    const XMLNode* node = device.first_node("SistemaData");
    if (!node)
        return false;
    corvaneReadText(*node, "ID", data.ID);
    data.Version = 0;
    corvaneReadInt(*node, "Version", data.Version);
    if (data.Version != 1) {
        log << QStringLiteral("ERROR: Invalid SISTEMA data version, found version %1").arg(data.Version);
        return false;
    }
    log << QStringLiteral("Parsing Component table...");
    const int properties = ReadPropertyTable(*node, "Component", data.Component);
    if (properties > 0)
        log << QStringLiteral("Found %1 properties.").arg(properties);

    const struct
    {
        CorvaneTableList& tables;
        const char* element;
        const char* line;
    } lists[] = {
        {data.Channels, "Channels", "Parsing Channels list table..."},
        {data.Blocs, "Blocs", "Parsing Blocs list table.."},
        {data.Elements, "Elements", "Parsing Elements list table.."},
        {data.DCMeasures, "DCMeasures", "Parsing DCMeasures list table.."},
        {data.CCFMeasures, "CCFMeasures", "Parsing CCFMeasures list table.."},
        {data.CatConditions, "CatConditions", "Parsing CatConditions list table.."},
    };
    for (const auto& list : lists) {
        log << QString::fromLatin1(list.line);
        const int tables = ReadTableList(*node, list.element, list.tables);
        if (tables > 0)
            log << QStringLiteral("Found %1 tables.").arg(tables);
    }
    return true;
}

int CorvaneImportParser::ReadTableList(const XMLNode& container, const char* listName, CorvaneTableList& tables)
{
    if (const XMLNode* list = container.first_node(listName)) {
        corvaneEachChild(*list, "QentarTable", [&](const XMLNode& node) {
            CorvanePropertyTable table;
            if (ReadPropertyTable(node, "QentarTable", table) > 0)
                tables.push_back(std::move(table));
        });
    }
    return int(tables.size());
}

namespace {

// The Name and Value of each entry of that kind; an entry lacking either is skipped.
void corvaneReadProperties(const CorvaneNode& list, const char* kind, CorvanePropertyMap& properties)
{
    corvaneEachChild(list, kind, [&](const CorvaneNode& entry) {
        QString name;
        QString value;
        if (corvaneReadText(entry, "Name", name) && corvaneReadText(entry, "Value", value))
            properties.try_emplace(name, value);
    });
}

} // namespace

int CorvaneImportParser::ReadPropertyTable(const XMLNode& element, const char* name, CorvanePropertyTable& table)
{
    const XMLNode* holder = std::strcmp(name, "QentarTable") == 0 ? &element : element.first_node(name);
    if (const XMLNode* list = holder ? holder->first_node("PropertyList") : nullptr) {
        corvaneReadProperties(*list, "VDMAProperty", table.VdmaProperties);
        corvaneReadProperties(*list, "SistemaProperty", table.SistemaProperties);
    }
    return int(table.SistemaProperties.size());
}
