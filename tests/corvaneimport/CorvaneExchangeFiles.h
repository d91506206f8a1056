#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

// Exchange files as the outside safety design tool gives them back, written into a private
// folder: a header and the zones' XML as the tests give it.
struct CorvaneExchangeFiles
{
    QTemporaryDir folder;

    // The file's text: the header of the project identifier and the zones inside QentarZones.
    static QString exchangeText(const QString& projectId, const QString& zones)
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                              "<QentarData><ID>%1</ID><Version>1</Version><ProjectName>Line 4</ProjectName>"
                              "<CanvasImageFile>line4.png</CanvasImageFile>"
                              "<CorvaneProjectFile>Line4.cvp</CorvaneProjectFile>"
                              "<QentarZones>%2</QentarZones></QentarData>\r\n")
            .arg(projectId, zones);
    }

    // A zone with the safety functions' XML.
    static QString zone(const QString& id, const QString& name, const QString& functions = {})
    {
        return QStringLiteral("<QentarZone><QentarID>%1</QentarID><Name>%2</Name><SafetyFunctions>%3"
                              "</SafetyFunctions></QentarZone>")
            .arg(id, name, functions);
    }

    // A safety function whose values are all valid, with the device lists' XML; a category
    // of "" leaves its element out.
    static QString function(const QString& id, const QString& name, const QString& category = QStringLiteral("3"),
                            const QString& devices = {})
    {
        const QString categoryElement =
            category.isEmpty() ? QString() : QStringLiteral("<Category>%1</Category>").arg(category);
        return QStringLiteral("<QentarSafetyFunction><Name>%1</Name><QentarID>%2</QentarID>"
                              "<PerformanceLevel>PLr - d</PerformanceLevel>%3"
                              "<OperationsPerYear>8760</OperationsPerYear>%4</QentarSafetyFunction>")
            .arg(name, id, categoryElement, devices);
    }

    // An input device list of one device of the type, without SISTEMA data.
    static QString inputDevice(const QString& id, int type)
    {
        return QStringLiteral("<InputDeviceItemList><QentarDevice><ID>%1</ID><IsConfigured>true</IsConfigured>"
                              "<CatalogNumber>C-%1</CatalogNumber><QentarDeviceType>%2</QentarDeviceType>"
                              "</QentarDevice></InputDeviceItemList>")
            .arg(id)
            .arg(type);
    }

    // An input device list of one configured device of the type whose SISTEMA data give its PL
    // directly, with the component's properties besides.
    static QString inputDeviceWithPL(const QString& id, int type, const QList<std::pair<QString, QString>>& properties)
    {
        QString entries;
        for (const auto& [name, value] :
             QList<std::pair<QString, QString>>{{QStringLiteral("oid"), QStringLiteral("c-") + id},
                                                {QStringLiteral("cat"), QStringLiteral("cat3")},
                                                {QStringLiteral("pldet"), QStringLiteral("detDirect")},
                                                {QStringLiteral("isplpfhbind"), QStringLiteral("0")},
                                                {QStringLiteral("pldirectnobind"), QStringLiteral("plD")},
                                                {QStringLiteral("pfh"), QStringLiteral("2.5E-08")}}
                 + properties)
            entries += QStringLiteral("<SistemaProperty><Name>%1</Name><Value>%2</Value></SistemaProperty>").arg(name, value);
        return QStringLiteral("<InputDeviceItemList><QentarDevice><ID>%1</ID><IsConfigured>true</IsConfigured>"
                              "<CatalogNumber>C-%1</CatalogNumber><QentarDeviceType>%2</QentarDeviceType>"
                              "<SistemaData><Version>1</Version><Component><PropertyList>%3</PropertyList></Component>"
                              "</SistemaData></QentarDevice></InputDeviceItemList>")
            .arg(id)
            .arg(type)
            .arg(entries);
    }

    // The file in UTF-8, without a byte order mark.
    QString writeUtf8(const QString& name, const QString& text)
    {
        return write(name, text.toUtf8());
    }

    // The same text in UTF-16 little endian with its byte order mark, as the tool may save it.
    QString writeUtf16(const QString& name, QString text)
    {
        text.replace(QStringLiteral("encoding=\"utf-8\""), QStringLiteral("encoding=\"utf-16\""));
        QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return write(name, encode(text));
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }
};
