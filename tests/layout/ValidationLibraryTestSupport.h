#pragma once

#include "RecordingApp.h"
#include "layout/libraries/CXMLValidations.h"
#include "productdb/ValData.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <map>

namespace ValidationLibraryTest {

using LayoutMatrixSpace::CXMLValidations;
using LayoutMatrixSpace::ValidationParam;
using LayoutMatrixSpace::ValidationParamList;

// Element types of the host: id -> function and name.
enum Type : int { Input = 10, Output = 11, Plc = 12, SafetyRelay = 13, AuxRelay = 14, IOModule = 15, Guard = 20 };

// The host's element-type table: functions, names and descriptions of a few types.
class LibraryHost : public RecordingApp
{
public:
    struct ElementType
    {
        functionType function;
        QString name;
    };
    std::map<elementDbTypes, ElementType> elementTypes = {
        {Input, {0, QStringLiteral("Switch")}},        {Output, {1, QStringLiteral("Contactor")}},
        {Plc, {7, QStringLiteral("PLC")}},              {SafetyRelay, {9, QStringLiteral("Safety relay")}},
        {AuxRelay, {10, QStringLiteral("aux relay")}}, {IOModule, {11, QStringLiteral("IO module")}},
        {Guard, {2, QStringLiteral("Guard")}},
    };

    functionType GetLayoutElementFuncByTypeId(elementDbTypes type) const override
    {
        const auto it = elementTypes.find(type);
        return it == elementTypes.end() ? -1 : it->second.function;
    }
    int GetLayoutElementNameByType(elementDbTypes type, QString& text) const override
    {
        const auto it = elementTypes.find(type);
        if (it == elementTypes.end())
            return 0;
        text = it->second.name;
        return 1;
    }
    int GetDescByID(const QString& table, const QString& column, int id, QString& text) override
    {
        const auto it = elementTypes.find(id);
        if (table != QLatin1String("MATRIX_ELEMENTS") || column != QLatin1String("Id") || it == elementTypes.end())
            return 0;
        text = it->second.name + QStringLiteral(" (described)");
        return 1;
    }
};

inline MyDAODatabases::valdata record(int type, int number, quint8 testType, const char* name, const char* method)
{
    return {type, number, testType, QString::fromUtf8(name), QString::fromUtf8(method)};
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A library file with the given header and the given ValidationData content.
inline QByteArray libraryText(const QByteArray& libraryName, const QByteArray& blocks)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Manufacturer>Maker</Manufacturer>\n<Version>2.1</Version>\n"
           "<Language>EN</Language>\n<ValidationLibraryName>"
        + libraryName + "</ValidationLibraryName>\n<ValidationData>" + blocks + "</ValidationData>\n";
}

// One ElementValData block with one test per method given.
inline QByteArray block(const QByteArray& idType, std::initializer_list<const char*> methods,
                        const QByteArray& enabledElement = {})
{
    QByteArray text = "<ElementValData><IDType>" + idType + "</IDType>" + enabledElement + "<ListOfValidations>";
    int number = 0;
    for (const char* method : methods) {
        const QByteArray numberText = QByteArray::number(++number);
        text += "<Validation><TestNum>" + numberText + "</TestNum><TestType>1</TestType><Name>n" + numberText
            + "</Name><Method>" + method + "</Method></Validation>";
    }
    return text + "</ListOfValidations></ElementValData>";
}

} // namespace ValidationLibraryTest
