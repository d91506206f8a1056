#include "serialization/NodeWriter.h"

#include "platform/CLogFont.h"
#include "platform/CRuntimeClass.h"
#include "platform/Windows1252.h"
#include "serialization/ISerializableObject.h"
#include "serialization/XMLFileText.h"
#include "serialization/XMLStatusError.h"
#include "serialization/XMLValueText.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

QByteArrayView nodeText(const XMLNode* node)
{
    return QByteArrayView(node->value(), qsizetype(node->value_size()));
}

// A text as the file can hold it: one control pasted into a name would leave the whole file
// unreadable.
QByteArray legalUtf8(const QString& text)
{
    return xmlLegalText(text).toUtf8();
}

// Narrow texts of the program are UTF-8; bytes that are not are taken as Windows-1252.
QByteArray narrowToUtf8(QByteArrayView bytes)
{
    return legalUtf8(isValidUtf8(bytes) ? QString::fromUtf8(bytes) : fromWindows1252(bytes));
}

template <class Small>
bool loadWholeNumber(const XMLNode* node, Small& value)
{
    long long number = 0;
    if (!node || !parseWholeNumber(nodeText(node), number) || number < std::numeric_limits<Small>::min()
        || number > std::numeric_limits<Small>::max())
        return false;
    value = Small(number);
    return true;
}

template <class Integer>
int loadInteger(const XMLNode* node, Integer& value)
{
    if (!node)
        return 0;
    value = extractInteger<Integer>(nodeText(node));
    return 1;
}

template <class Real>
int loadReal(const XMLNode* node, Real& value)
{
    return node && parseReal(nodeText(node), value);
}

bool isUuidText(QByteArrayView text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen != (text[i] == '-') || (!hyphen && !std::isxdigit(static_cast<unsigned char>(text[i]))))
            return false;
    }
    return true;
}

struct FontNumberField {
    const char* name;
    qint32 CLogFont::*field;
};
constexpr FontNumberField FontNumbers[] = {{"Height", &CLogFont::lfHeight},
                                           {"Width", &CLogFont::lfWidth},
                                           {"Escapement", &CLogFont::lfEscapement},
                                           {"Orientation", &CLogFont::lfOrientation},
                                           {"Weight", &CLogFont::lfWeight}};

struct FontByteField {
    const char* name;
    quint8 CLogFont::*field;
};
constexpr FontByteField FontBytes[] = {{"Italic", &CLogFont::lfItalic},
                                       {"Underline", &CLogFont::lfUnderline},
                                       {"StrikeOut", &CLogFont::lfStrikeOut},
                                       {"CharSet", &CLogFont::lfCharSet},
                                       {"OutPrecision", &CLogFont::lfOutPrecision},
                                       {"ClipPrecision", &CLogFont::lfClipPrecision},
                                       {"Quality", &CLogFont::lfQuality},
                                       {"PitchFamily", &CLogFont::lfPitchAndFamily}};

constexpr const char* RectParts[] = {"X", "Y", "Width", "Height"};

} // namespace

XMLNode* firstElement(const XMLNode* node, const char* name)
{
    if (!node)
        return nullptr;
    XMLNode* child = node->first_node(name);
    while (child && child->type() != rapidxml::node_element)
        child = child->next_sibling(name);
    return child;
}

XMLNode* nextElement(const XMLNode* node)
{
    XMLNode* sibling = node->next_sibling();
    while (sibling && sibling->type() != rapidxml::node_element)
        sibling = sibling->next_sibling();
    return sibling;
}

void NodeWriter::SetXMLDocument(XMLDocument* document, int storing)
{
    m_document = document;
    m_storing = storing;
}

int NodeWriter::PushNode(XMLNode* node)
{
    if (!node)
        return 0;
    m_nodes.push_back(node);
    return 1;
}

void NodeWriter::PopNode()
{
    if (!m_nodes.empty())
        m_nodes.pop_back();
}

int NodeWriter::CloseNode()
{
    if (m_nodes.empty())
        return 0;
    XMLNode* node = m_nodes.back();
    m_nodes.pop_back();
    if (!m_nodes.empty())
        return 0;
    m_document->append_node(node);
    return 1;
}

XMLNode* NodeWriter::CloseAllNodes()
{
    if (m_nodes.empty())
        return nullptr;
    XMLNode* bottom = m_nodes.front();
    m_nodes.clear();
    return bottom;
}

XMLNode* NodeWriter::ManageNode(int attach, XMLNode* node)
{
    if (!m_nodes.empty() && attach) {
        m_nodes.back()->append_node(node);
        return m_nodes.back();
    }
    m_nodes.push_back(node);
    return node;
}

XMLNode* NodeWriter::AddNode(int attach, const char* name)
{
    XMLNode* element = newElement(name);
    if (!m_nodes.empty() && attach)
        m_nodes.back()->append_node(element);
    m_nodes.push_back(element);
    return element;
}

XMLNode* NodeWriter::AddNode(XMLNode* node)
{
    return ManageNode(1, node);
}

int NodeWriter::AddClassTypeAttribute(XMLNode* node, ISerializableObject* object)
{
    const auto* runtimeObject = dynamic_cast<const CObject*>(object);
    if (!runtimeObject)
        return 0;
    const char* className = m_document->allocate_string(runtimeObject->GetRuntimeClass()->ClassName());
    node->append_attribute(m_document->allocate_attribute(ClassAttribute, className));
    return 1;
}

const char* NodeWriter::GetClassNameFromNode(const XMLNode* node)
{
    const rapidxml::xml_attribute<char>* attribute = node ? node->first_attribute(ClassAttribute) : nullptr;
    return attribute ? attribute->value() : nullptr;
}

XMLNode* NodeWriter::newElement(const char* name)
{
    return m_document->allocate_node(rapidxml::node_element, name);
}

XMLNode* NodeWriter::addTextNode(int attach, const char* name, QByteArrayView text)
{
    XMLNode* element = newElement(name);
    if (!text.isEmpty())
        element->value(m_document->allocate_string(text.data(), size_t(text.size())), size_t(text.size()));
    return ManageNode(attach, element);
}

XMLNode* NodeWriter::addStaticTextNode(int attach, const char* name, const char* text)
{
    XMLNode* element = newElement(name);
    element->value(text);
    return ManageNode(attach, element);
}

// ---- single values

XMLNode* NodeWriter::AddNode(int attach, const char* name, const QUuid& value)
{
    return addTextNode(attach, name, value.toString(QUuid::WithoutBraces).toUpper().toLatin1());
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, char value)
{
    return addTextNode(attach, name, narrowToUtf8(QByteArrayView(&value, 1)));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, signed char value)
{
    return addTextNode(attach, name, integerText(int(value)));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const char* value)
{
    return addTextNode(attach, name, value ? narrowToUtf8(QByteArrayView(value)) : QByteArray());
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, unsigned char value)
{
    return addTextNode(attach, name, integerText(unsigned(value)));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, short value)
{
    return addTextNode(attach, name, integerText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, unsigned short value)
{
    return addTextNode(attach, name, integerText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, int value)
{
    return addTextNode(attach, name, integerText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, unsigned int value)
{
    return addTextNode(attach, name, integerText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, long value)
{
    return addTextNode(attach, name, integerText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, unsigned long value)
{
    return addTextNode(attach, name, integerText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, unsigned long long value)
{
    return addTextNode(attach, name, integerText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, float value)
{
    return addTextNode(attach, name, realText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, double value)
{
    return addTextNode(attach, name, realText(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, bool value)
{
    return addStaticTextNode(attach, name, value ? "true" : "false");
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const std::wstring& value)
{
    return AddNode(attach, name, QString::fromStdWString(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const std::string& value)
{
    return addTextNode(attach, name, narrowToUtf8(QByteArrayView(value.data(), qsizetype(value.size()))));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const QString& value)
{
    return addTextNode(attach, name, legalUtf8(value));
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const QDateTime& value)
{
    const QDateTime local = value.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    if (!local.isValid() || date.year() < 1 || date.year() > 9999)
        throw XMLStatusError(XMLStatusError::InvalidArg, "time has no local-time form");
    return addTextNode(attach, name,
                       QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", date.month(), date.day(), date.year(), time.hour(),
                                         time.minute(), time.second())
                           .toLatin1());
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const QRect& value)
{
    const int parts[] = {value.x(), value.y(), value.width(), value.height()};
    return addParentNode(attach, name, [&] {
        for (size_t i = 0; i < std::size(RectParts); ++i)
            AddNode(1, RectParts[i], parts[i]);
    });
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, const CLogFont& value)
{
    return addParentNode(attach, name, [&] {
        AddNode(1, "Name", value.faceName());
        for (const FontNumberField& number : FontNumbers)
            AddNode(1, number.name, long(value.*number.field));
        for (const FontByteField& byte : FontBytes)
            AddNode(1, byte.name, static_cast<unsigned char>(value.*byte.field));
    });
}

int NodeWriter::LoadNode(XMLNode* node, QUuid& value)
{
    if (!node || !isUuidText(nodeText(node)))
        return 0;
    value = QUuid::fromString(QLatin1StringView(nodeText(node)));
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, char& value)
{
    const QString text = node ? QString::fromUtf8(nodeText(node)).trimmed() : QString();
    if (text.isEmpty())
        return 0;
    value = toWindows1252(QStringView(text).left(1)).at(0);
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, signed char& value)
{
    return loadWholeNumber(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, char* buffer, size_t capacity)
{
    if (!node || !buffer || capacity == 0)
        return 0;
    const size_t length = std::min(node->value_size(), capacity - 1);
    std::memcpy(buffer, node->value(), length);
    buffer[length] = '\0';
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, unsigned char& value)
{
    return loadWholeNumber(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, short& value)
{
    return loadInteger(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, unsigned short& value)
{
    return loadInteger(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, int& value)
{
    return loadInteger(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, unsigned int& value)
{
    return loadInteger(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, long& value)
{
    return loadInteger(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, unsigned long& value)
{
    return loadInteger(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, unsigned long long& value)
{
    return loadInteger(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, float& value)
{
    return loadReal(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, double& value)
{
    return loadReal(node, value);
}

int NodeWriter::LoadNode(XMLNode* node, bool& value)
{
    if (!node)
        return 0;
    const QByteArray text = nodeText(node).toByteArray().toLower();
    value = text == "true" || text == "1";
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, std::wstring& value)
{
    QString text;
    if (!LoadNode(node, text))
        return 0;
    value = text.toStdWString();
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, std::string& value)
{
    if (!node)
        return 0;
    value.assign(node->value(), node->value_size());
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, QString& value)
{
    if (!node)
        return 0;
    value = QString::fromUtf8(nodeText(node));
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, QDateTime& value)
{
    if (!node)
        return 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const std::string text(node->value(), node->value_size());
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute, &second) < 6)
        return 0;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23
        || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw XMLStatusError(XMLStatusError::Fail, "date or time field out of range");
    // Day overflow carries into the next month (February 30 is March 1 or 2).
    const QDate date = QDate(year, month, 1).addDays(day - 1);
    const QDateTime time(date, QTime(hour, minute, second), Qt::LocalTime);
    if (!time.isValid())
        throw XMLStatusError(XMLStatusError::InvalidArg, "time cannot be represented");
    value = time;
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, QRect& value)
{
    if (!node)
        return 0;
    int parts[std::size(RectParts)] = {};
    for (size_t i = 0; i < std::size(RectParts); ++i) {
        if (!loadWholeNumber(firstElement(node, RectParts[i]), parts[i]))
            return 1;
    }
    value = QRect(parts[0], parts[1], parts[2], parts[3]);
    return 1;
}

int NodeWriter::LoadNode(XMLNode* node, CLogFont& value)
{
    QString faceName;
    if (!LoadNode(firstElement(node, "Name"), faceName))
        return 0;
    CLogFont font(value.faceForm());
    font.setFaceName(faceName);
    for (const FontNumberField& number : FontNumbers) {
        if (XMLNode* child = firstElement(node, number.name))
            font.*number.field = extractInteger<qint32>(nodeText(child));
    }
    for (const FontByteField& byte : FontBytes)
        LoadNode(firstElement(node, byte.name), font.*byte.field);
    value = font;
    return 1;
}

// ---- objects

XMLNode* NodeWriter::AddNode(int attach, const char* name, ISerializableObject* object)
{
    if (!object || !name)
        return nullptr;
    XMLNode* element = object->writeAsNestedObject(m_document, m_storing, name);
    AddClassTypeAttribute(element, object);
    return ManageNode(attach, element);
}

XMLNode* NodeWriter::AddNode(int attach, const char* name, CObject* object)
{
    auto* serializable = dynamic_cast<ISerializableObject*>(object);
    if (!serializable || !name)
        return m_nodes.empty() ? nullptr : m_nodes.back();
    return AddNode(attach, name, serializable);
}

int NodeWriter::LoadNode(XMLNode* node, ISerializableObject* object)
{
    if (!node || !object)
        return 0;
    return object->readAsNestedObject(m_document, m_storing, node);
}

int NodeWriter::LoadNode(XMLNode* node, CObject* object)
{
    return LoadNode(node, dynamic_cast<ISerializableObject*>(object));
}

CObject* NodeWriter::CreateCObjectFromName(const char* className)
{
    if (const CRuntimeClass* runtimeClass = className ? CRuntimeClass::FromName(className) : nullptr)
        return runtimeClass->CreateObject();
    throw std::runtime_error(std::string("ERROR Could not create object of class '") + (className ? className : "")
                             + "' object node does not match any registered class");
}

CObject* NodeWriter::readNewCObject(XMLNode* node)
{
    std::unique_ptr<CObject> object(CreateCObjectFromName(GetClassNameFromNode(node)));
    return object && LoadNode(node, object.get()) ? object.release() : nullptr;
}

// ---- callback members

XMLNode* NodeWriter::AddNode(int attach, const char* name, const Serializer& serializer)
{
    if (!serializer)
        return nullptr;
    return addParentNode(attach, name, [&] { serializer(name, m_nodes.back(), 1, this); });
}

int NodeWriter::LoadNode(XMLNode* node, const Serializer& serializer)
{
    return serializer && node && serializer(nullptr, node, 0, this);
}
