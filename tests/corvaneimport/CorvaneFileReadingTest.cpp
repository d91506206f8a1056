// Exchange files as the outside tool gives them back, read into the import model: the file's
// encodings, the header, the zones with their safety functions and the devices of each list.
#include "QtPrinters.h"
#include "TestData.h"

#include "exchange/corvane/CorvaneImportParser.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray fixtureBytes(const char* name)
{
    return fileBytes(testDataPath(QStringLiteral("exchange/") + QString::fromLatin1(name)));
}

// One file read as the import dialog reads it: document, header, zones.
struct ReadFile
{
    explicit ReadFile(const QByteArray& bytes)
    {
        loaded = parser.LoadDocument(bytes, log);
        hasRoot = parser.ReadHeader(header);
        zoneCount = parser.ReadZones(zones, log);
    }

    const CorvaneSFData& function(const char* zone, const char* id) const
    {
        return zones.at(QString::fromLatin1(zone)).SafetyFunctions.at(QString::fromLatin1(id));
    }

    CorvaneImportParser parser;
    QStringList log;
    bool loaded = false;
    bool hasRoot = false;
    CorvaneHeaderData header;
    CorvaneZoneMap zones;
    int zoneCount = 0;
};

QStringList keysOf(const CorvaneDeviceMap& devices)
{
    QStringList keys;
    for (const auto& entry : devices)
        keys << entry.first;
    return keys;
}

QStringList linesWith(const QStringList& log, const char* mark)
{
    return log.filter(QString::fromLatin1(mark));
}

// Every value of the model as text, so that two readings compare whole.
void dumpProperties(const CorvanePropertyMap& properties, const QString& prefix, QStringList& out)
{
    for (const auto& [name, value] : properties)
        out << prefix + name + QLatin1Char('=') + value;
}

void dumpTables(const CorvaneTableList& tables, const QString& prefix, QStringList& out)
{
    for (const CorvanePropertyTable& table : tables) {
        dumpProperties(table.SistemaProperties, prefix + QStringLiteral(" S "), out);
        dumpProperties(table.VdmaProperties, prefix + QStringLiteral(" V "), out);
    }
}

void dumpDevice(const QString& key, const CorvaneDeviceData& d, QStringList& out)
{
    out << QStringList{key,
                       QString::number(d.Version),
                       QString::number(d.XPos),
                       QString::number(d.YPos),
                       QString::number(d.Width),
                       QString::number(d.Height),
                       QString::number(d.QentarDeviceType),
                       QString::number(d.Quantity),
                       d.CatalogNumber,
                       d.VDMA_Identifier,
                       d.VDMA_Hierarchy,
                       d.CorvaneDeviceType,
                       d.DeviceImageFile,
                       d.SistemaTableName,
                       d.ComponentBlocName,
                       d.ComponentBlocChannelName,
                       QString::number(int(d.IsConfigured) + 2 * d.IsCustom + 4 * d.IsProductShared
                                       + 8 * d.IsComponentBloc + 16 * d.HasSistemaData),
                       d.SistemaData.ID,
                       QString::number(d.SistemaData.Version)}
               .join(QLatin1Char('|'));
    const CorvaneSistemaData& s = d.SistemaData;
    dumpProperties(s.Component.SistemaProperties, key + QStringLiteral(" component S "), out);
    dumpProperties(s.Component.VdmaProperties, key + QStringLiteral(" component V "), out);
    dumpTables(s.Channels, key + QStringLiteral(" channels"), out);
    dumpTables(s.Blocs, key + QStringLiteral(" blocs"), out);
    dumpTables(s.Elements, key + QStringLiteral(" elements"), out);
    dumpTables(s.DCMeasures, key + QStringLiteral(" dc"), out);
    dumpTables(s.CCFMeasures, key + QStringLiteral(" ccf"), out);
    dumpTables(s.CatConditions, key + QStringLiteral(" cat"), out);
    for (const CorvaneDeviceData& accessory : d.Accessories)
        dumpDevice(key + QStringLiteral(" accessory"), accessory, out);
}

QString dumpText(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("none"));
}

QStringList dumpModel(const CorvaneHeaderData& header, const CorvaneZoneMap& zones)
{
    QStringList out{header.ID, QString::number(header.Version), header.ProjectName, header.CanvasImageFile,
                    header.CorvaneProjectFile};
    for (const auto& [zoneKey, zone] : zones) {
        out << zoneKey << zone.QentarID << dumpText(zone.Name);
        for (const auto& [key, f] : zone.SafetyFunctions) {
            out << QStringList{key,
                               f.QentarID,
                               dumpText(f.Name),
                               QString(QLatin1Char(f.PLr)),
                               f.Category ? QString::number(*f.Category) : QStringLiteral("none"),
                               f.OperationsPerYear ? QString::number(*f.OperationsPerYear) : QStringLiteral("none"),
                               dumpText(f.SafetyFunctionType),
                               dumpText(f.TriggeringEvent),
                               dumpText(f.Reaction),
                               dumpText(f.SafeState),
                               dumpText(f.QentarDocumentation),
                               dumpText(f.QentarProcessRequirements),
                               dumpText(f.QentarSuccessConditions)}
                       .join(QLatin1Char('|'));
            for (const auto* list : {&f.InputDevices, &f.OutputDevices, &f.LogicDevices}) {
                out << QStringLiteral("list");
                for (const auto& [deviceKey, device] : *list)
                    dumpDevice(deviceKey, device, out);
            }
        }
    }
    return out;
}

QStringList deviceListLines()
{
    return {QStringLiteral("Parsing input devices..."), QStringLiteral("Parsing output devices..."),
            QStringLiteral("Parsing logic devices...")};
}

} // namespace

TEST(CorvaneImportFile, HeaderZonesAndFunctionsComeBackWithTheirAccentedTexts)
{
    const ReadFile file(fixtureBytes("corvane-import.xml"));
    ASSERT_TRUE(file.loaded);
    ASSERT_TRUE(file.hasRoot);
    EXPECT_EQ(file.log.mid(0, 2),
              (QStringList{QStringLiteral("Parsing as UTF-8 file."), QStringLiteral("File parsed.")}));
    // A file of valid values gives the dialog nothing to ask about.
    EXPECT_TRUE(linesWith(file.log, "WARNING:").isEmpty()) << file.log.join(u'\n').toStdString();
    EXPECT_TRUE(linesWith(file.log, "ERROR:").isEmpty()) << file.log.join(u'\n').toStdString();

    EXPECT_EQ(file.header.ID, QStringLiteral("5f0c2a7e-91d4-4b8a-a3f1-0c6e2d9b7a10"));
    EXPECT_EQ(file.header.Version, 1);
    EXPECT_EQ(file.header.ProjectName, QStringLiteral("Presse Nº 4 – Rückseite & Zuführung"));
    EXPECT_EQ(file.header.CanvasImageFile, QStringLiteral("C:\\Corvane\\Qentar\\Presse_layout.png"));
    EXPECT_EQ(file.header.CorvaneProjectFile, QStringLiteral("C:\\Corvane\\Projects\\Presse_4.cvp"));

    ASSERT_EQ(file.zoneCount, 2);
    const CorvaneZoneData& zone = file.zones.at(QStringLiteral("a1b2c3d4-0001-4000-8000-000000000001"));
    EXPECT_EQ(zone.QentarID, QStringLiteral("a1b2c3d4-0001-4000-8000-000000000001"));
    EXPECT_EQ(zone.Name, QStringLiteral("Zone d'accès côté opérateur"));
    EXPECT_EQ(file.parser.GetProgressTotal(), 4);

    const CorvaneSFData& f = file.function("a1b2c3d4-0001-4000-8000-000000000001", "f0000000-0001-4000-8000-00000000000a");
    EXPECT_EQ(f.QentarID, QStringLiteral("f0000000-0001-4000-8000-00000000000a"));
    EXPECT_EQ(f.Name, QStringLiteral("Arrêt d'urgence – Türverriegelung"));
    EXPECT_EQ(f.PLr, 'd');
    EXPECT_EQ(f.Category, 3);
    EXPECT_EQ(f.OperationsPerYear, 8760.0);
    EXPECT_EQ(f.SafetyFunctionType, QStringLiteral("Arrêt"));
    EXPECT_EQ(f.TriggeringEvent, QStringLiteral("Ouverture de la porte"));
    EXPECT_EQ(f.SafeState, QStringLiteral("Moteur à l'arrêt"));
    EXPECT_EQ(f.Reaction, QStringLiteral("Coupure <0,5 s>"));
    EXPECT_EQ(f.QentarDocumentation, QStringLiteral("Schéma électrique p. 12"));
    EXPECT_EQ(f.QentarProcessRequirements, QStringLiteral("Réarmement manuel"));
    EXPECT_EQ(f.QentarSuccessConditions, QStringLiteral("Essai fonctionnel réussi"));

    const CorvaneSFData& other = file.function("a1b2c3d4-0002-4000-8000-000000000002", "f0000000-0002-4000-8000-00000000000b");
    EXPECT_EQ(other.PLr, 'c');
    EXPECT_EQ(other.Category, 2);
    EXPECT_EQ(other.OperationsPerYear, 120.0);
    EXPECT_TRUE(other.InputDevices.empty() && other.OutputDevices.empty() && other.LogicDevices.empty());
}

TEST(CorvaneImportFile, DevicesAreKeyedByIdPerListAndAccessoriesStayWithTheirDevice)
{
    const ReadFile file(fixtureBytes("corvane-import.xml"));
    const CorvaneSFData& f = file.function("a1b2c3d4-0001-4000-8000-000000000001", "f0000000-0001-4000-8000-00000000000a");

    // The second "dev-door" of the inputs is dropped; the one among the outputs stays. The kit,
    // no embedded device, is replaced by its accessories, and the device after it is read.
    EXPECT_EQ(keysOf(f.InputDevices), (QStringList{"acc-kit-1", "acc-kit-2", "dev-after-kit", "dev-door"}));
    EXPECT_EQ(linesWith(file.log, "Accesory"), QStringList{QStringLiteral("Parsing Input Accesory devices...")});
    EXPECT_EQ(f.InputDevices.at(QStringLiteral("dev-door")).QentarDeviceType, 12);
    EXPECT_EQ(f.InputDevices.at(QStringLiteral("acc-kit-2")).CatalogNumber, QStringLiteral("Capteur droit"));
    ASSERT_EQ(keysOf(f.OutputDevices), QStringList{QStringLiteral("dev-door")});
    EXPECT_EQ(f.OutputDevices.at(QStringLiteral("dev-door")).QentarDeviceType, 30);

    const CorvaneDeviceData& door = f.InputDevices.at(QStringLiteral("dev-door"));
    EXPECT_EQ(door.Version, 1);
    EXPECT_EQ(door.XPos, 150.0);
    EXPECT_EQ(door.YPos, 300.0);
    EXPECT_EQ(door.Width, 40.5);
    EXPECT_EQ(door.Height, 20.25);
    EXPECT_EQ(door.Quantity, 2);
    EXPECT_EQ(door.CatalogNumber, QStringLiteral("TS-ÜV 200"));
    EXPECT_EQ(door.VDMA_Identifier, QStringLiteral("Interrupteur de sécurité"));
    EXPECT_EQ(door.VDMA_Hierarchy, QStringLiteral("Capteurs/Portes"));
    EXPECT_EQ(door.CorvaneDeviceType, QStringLiteral("Input"));
    EXPECT_EQ(door.DeviceImageFile, QStringLiteral("C:\\Corvane\\Images\\porte.bmp"));
    EXPECT_EQ(door.SistemaTableName, QStringLiteral("SafetySwitch"));
    EXPECT_EQ(door.ComponentBlocName, QStringLiteral("Bloc porte"));
    EXPECT_EQ(door.ComponentBlocChannelName, QStringLiteral("Canal 1"));
    EXPECT_TRUE(door.IsConfigured);
    EXPECT_FALSE(door.IsCustom);
    EXPECT_TRUE(door.IsProductShared);
    EXPECT_TRUE(door.IsComponentBloc);
    EXPECT_TRUE(door.Accessories.empty());

    const CorvaneDeviceMap& logic = f.LogicDevices;
    ASSERT_EQ(keysOf(logic), QStringList{QStringLiteral("dev-ess")});
    const CorvaneDeviceData& box = logic.at(QStringLiteral("dev-ess"));
    EXPECT_EQ(box.QentarDeviceType, CorvaneDeviceData::EmbeddedDeviceType);
    ASSERT_EQ(box.Accessories.size(), 2u);
    EXPECT_EQ(box.Accessories[0].CatalogNumber, QStringLiteral("Relais de sécurité"));
    EXPECT_TRUE(box.Accessories[0].HasSistemaData);
    EXPECT_EQ(box.Accessories[0].SistemaData.ID, QStringLiteral("sd-relay"));
    EXPECT_EQ(box.Accessories[1].QentarDeviceType, 41);
    // An accessory's own accessories are not read.
    EXPECT_TRUE(box.Accessories[1].Accessories.empty());
    EXPECT_FALSE(file.log.join(u'\n').contains(QStringLiteral("acc-nested")));
}

TEST(CorvaneImportFile, SistemaDataKeepsEveryTableInFileOrder)
{
    const ReadFile file(fixtureBytes("corvane-import.xml"));
    const CorvaneDeviceData& door = file.function("a1b2c3d4-0001-4000-8000-000000000001", "f0000000-0001-4000-8000-00000000000a")
                                        .InputDevices.at(QStringLiteral("dev-door"));
    ASSERT_TRUE(door.HasSistemaData);
    const CorvaneSistemaData& s = door.SistemaData;
    EXPECT_EQ(s.ID, QStringLiteral("sd-door"));
    EXPECT_EQ(s.Version, 1);
    EXPECT_EQ(s.Component.SistemaProperties.size(), 5u);
    EXPECT_EQ(s.Component.SistemaProperties.at(QStringLiteral("name")),
              QStringLiteral("Verrouillage porte côté opérateur"));
    // Stored as the file gives it; the property reader turns the escapes into line breaks.
    EXPECT_EQ(s.Component.SistemaProperties.at(QStringLiteral("catdocumentation")),
              QStringLiteral("Ligne 1&cr;&lf;Ligne 2"));
    EXPECT_EQ(s.Component.VdmaProperties, (CorvanePropertyMap{{QStringLiteral("VDMA_Category"), QStringLiteral("3")}}));
    ASSERT_EQ(s.Channels.size(), 2u);
    EXPECT_EQ(s.Channels[0].SistemaProperties.at(QStringLiteral("oid")), QStringLiteral("ch-1"));
    EXPECT_EQ(s.Channels[1].SistemaProperties.at(QStringLiteral("oid")), QStringLiteral("ch-2"));
    EXPECT_EQ(s.Blocs.size(), 1u);
    EXPECT_EQ(s.Elements.size(), 1u);
    EXPECT_EQ(s.Elements[0].SistemaProperties.at(QStringLiteral("name")), QStringLiteral("Contact à ouverture forcée"));
    EXPECT_EQ(s.DCMeasures.size(), 1u);
    EXPECT_EQ(s.CCFMeasures.size(), 1u);
    EXPECT_EQ(s.CatConditions.size(), 1u);

    const QStringList expected{QStringLiteral("Parsing SISTEMA data for device dev-door..."),
                               QStringLiteral("Parsing Component table..."),
                               QStringLiteral("Found 5 properties."),
                               QStringLiteral("Parsing Channels list table..."),
                               QStringLiteral("Found 2 tables."),
                               QStringLiteral("Parsing Blocs list table.."),
                               QStringLiteral("Found 1 tables."),
                               QStringLiteral("Parsing Elements list table.."),
                               QStringLiteral("Found 1 tables."),
                               QStringLiteral("Parsing DCMeasures list table.."),
                               QStringLiteral("Found 1 tables."),
                               QStringLiteral("Parsing CCFMeasures list table.."),
                               QStringLiteral("Found 1 tables."),
                               QStringLiteral("Parsing CatConditions list table.."),
                               QStringLiteral("Found 1 tables.")};
    const qsizetype at = file.log.indexOf(expected[0]);
    ASSERT_GE(at, 0);
    EXPECT_EQ(file.log.mid(at, expected.size()), expected);
}

TEST(CorvaneImportFile, TheUtf16TwinGivesTheSameModel)
{
    const ReadFile utf8(fixtureBytes("corvane-import.xml"));
    const ReadFile utf16(fixtureBytes("corvane-import-utf16.xml"));
    ASSERT_TRUE(utf16.loaded);
    EXPECT_EQ(utf16.log.mid(0, 3), (QStringList{QStringLiteral("Encoded Unicode UTF-16 (LE) XML detected."),
                                               QStringLiteral("Parsing converted UTF-16 file."),
                                               QStringLiteral("File parsed.")}));
    EXPECT_EQ(utf16.log.mid(3), utf8.log.mid(2));
    const QStringList model = dumpModel(utf8.header, utf8.zones);
    EXPECT_EQ(dumpModel(utf16.header, utf16.zones), model);
    EXPECT_TRUE(model.contains(QStringLiteral("Zone d'accès côté opérateur")));
}

TEST(CorvaneImportFile, EveryIrregularValueFallsBackWithItsLine)
{
    const ReadFile file(fixtureBytes("corvane-warnings.xml"));
    ASSERT_TRUE(file.loaded);
    EXPECT_EQ(file.header.Version, 2);
    EXPECT_EQ(file.header.ID, QStringLiteral("project-w"));

    QStringList expected{QStringLiteral("Parsing as UTF-8 file."), QStringLiteral("File parsed."),
                         QStringLiteral("Verifying zone: 'Zone W'"),
                         QStringLiteral("WARNING: Unexpected NOP for SF 'SF d' zone 'Zone W' found: 12"),
                         QStringLiteral("Parsing input devices..."),
                         QStringLiteral("Parsing SISTEMA data for device dev-blank..."),
                         QStringLiteral("ERROR: Invalid SISTEMA data version, found version 2"),
                         QStringLiteral("ERROR: Invalid QentarDeviceType for Device 'dev-letters' device ignored"),
                         QStringLiteral("ERROR: Invalid QentarDeviceType for Device 'dev-empty' device ignored"),
                         QStringLiteral("ERROR: Invalid QentarDeviceType for Device 'dev-big' device ignored"),
                         QStringLiteral("ERROR: NO QentarDeviceType for Device 'dev-absent device ignored'"),
                         QStringLiteral("Parsing SISTEMA data for device dev-yes..."),
                         QStringLiteral("ERROR: Invalid SISTEMA data version, found version 0"),
                         QStringLiteral("Parsing SISTEMA data for device dev-tables..."),
                         QStringLiteral("Parsing Component table..."),
                         QStringLiteral("Parsing Channels list table..."),
                         QStringLiteral("Found 1 tables."),
                         QStringLiteral("Parsing Blocs list table.."),
                         QStringLiteral("Parsing Elements list table.."),
                         QStringLiteral("Parsing DCMeasures list table.."),
                         QStringLiteral("Parsing CCFMeasures list table.."),
                         QStringLiteral("Parsing CatConditions list table.."),
                         QStringLiteral("Parsing output devices..."),
                         QStringLiteral("Parsing SISTEMA data for device dev-ess..."),
                         QStringLiteral("Parsing SISTEMA data for device acc-1..."),
                         QStringLiteral("Parsing SISTEMA data for device acc-3..."),
                         QStringLiteral("Parsing logic devices..."),
                         QStringLiteral("WARNING: Error in PLr, invalid value for SF 'SF D' zone 'Zone W' found: 'D'")};
    expected << deviceListLines()
             << QStringLiteral("WARNING: no valid PLr for SF SF nospace zone 'Zone W' found: ''")
             << QStringLiteral("WARNING: Unexpected category for SF 'SF nospace' zone 'Zone W' found: 3")
             << QStringLiteral("WARNING: Missing NOP for SF 'SF nospace' zone 'Zone W'") << deviceListLines()
             << QStringLiteral("WARNING: Missing category for SF 'SF fourth' zone 'Zone W'") << deviceListLines()
             << QStringLiteral("WARNING: Invalid QentarID for SF 'SF unnamed' zone 'Zone W'")
             << QStringLiteral("WARNING: Missing PLr for SF SF unnamed zone 'Zone W'")
             << QStringLiteral("WARNING: Undefined category for SF 'SF unnamed' zone 'Zone W' found: 5")
             << deviceListLines() << deviceListLines() << QStringLiteral("WARNING: Qentar uuid of zone not found!")
             << QStringLiteral("Verifying zone: 'Zone X'") << QStringLiteral("Verifying zone: 'Zone W again'")
             << deviceListLines() << deviceListLines();
    EXPECT_EQ(file.log, expected);
}

TEST(CorvaneImportFile, IrregularFunctionsKeepTheirFallbacksAndTheFirstEntryOfAKey)
{
    const ReadFile file(fixtureBytes("corvane-warnings.xml"));
    // The second "zw-1" is dropped but its function still counts in the progress.
    EXPECT_EQ(file.zoneCount, 3);
    EXPECT_EQ(file.parser.GetProgressTotal(), 5 + 0 + 1 + 1 + 3);
    EXPECT_EQ(file.zones.at(QStringLiteral("zw-1")).Name, QStringLiteral("Zone W"));
    EXPECT_EQ(file.zones.at(QString()).Name, QStringLiteral("Zone X"));
    EXPECT_TRUE(file.zones.at(QString()).SafetyFunctions.empty());
    EXPECT_EQ(file.zones.at(QStringLiteral("zw-4")).Name, std::nullopt);
    // One ID in two zones: both stay.
    EXPECT_EQ(file.function("zw-4", "sf-1").Name, QStringLiteral("SF in zone 4"));

    struct Expected
    {
        const char* id;
        const char* name;
        char plr;
        std::optional<int> category;
        std::optional<double> operations;
    };
    const Expected functions[] = {
        {"sf-1", "SF d", 'd', 0, std::nullopt},
        {"sf-2", "SF D", '-', 3, 8760.0},
        {"sf-3", "SF nospace", '-', std::nullopt, std::nullopt},
        {"sf-4", "SF fourth", 'e', std::nullopt, 0.0},
        {"", "SF unnamed", '-', std::nullopt, 1.0},
    };
    EXPECT_EQ(file.zones.at(QStringLiteral("zw-1")).SafetyFunctions.size(), std::size(functions));
    for (const Expected& e : functions) {
        const CorvaneSFData& f = file.function("zw-1", e.id);
        EXPECT_EQ(f.Name, QString::fromLatin1(e.name)) << e.id;
        EXPECT_EQ(f.PLr, e.plr) << e.id;
        EXPECT_EQ(f.Category, e.category) << e.id;
        EXPECT_EQ(f.OperationsPerYear, e.operations) << e.id;
    }
}

TEST(CorvaneImportFile, DeviceValuesFollowTheTextRules)
{
    const ReadFile file(fixtureBytes("corvane-warnings.xml"));
    const CorvaneSFData& f = file.function("zw-1", "sf-1");
    EXPECT_EQ(keysOf(f.InputDevices), (QStringList{"dev-blank", "dev-tables", "dev-yes"}));

    const CorvaneDeviceData& blank = f.InputDevices.at(QStringLiteral("dev-blank"));
    EXPECT_EQ(blank.QentarDeviceType, 12);
    EXPECT_TRUE(blank.IsConfigured);
    EXPECT_EQ(blank.XPos, 1.5);
    EXPECT_EQ(blank.YPos, 1.5);
    EXPECT_EQ(blank.Width, 0.0);
    EXPECT_EQ(blank.Height, 0.0);
    EXPECT_EQ(blank.Quantity, 0);
    EXPECT_EQ(blank.Version, 7);
    // Data of another version is not read at all.
    EXPECT_FALSE(blank.HasSistemaData);
    EXPECT_EQ(blank.SistemaData.ID, QStringLiteral("sd-2"));
    EXPECT_EQ(blank.SistemaData.Version, 2);
    EXPECT_TRUE(blank.SistemaData.Component.SistemaProperties.empty());

    const CorvaneDeviceData& yes = f.InputDevices.at(QStringLiteral("dev-yes"));
    EXPECT_FALSE(yes.IsConfigured);
    EXPECT_FALSE(yes.IsCustom);
    EXPECT_TRUE(yes.CatalogNumber.isEmpty());
    EXPECT_FALSE(yes.HasSistemaData);
    EXPECT_EQ(yes.SistemaData.Version, 0);

    const CorvaneDeviceData& tables = f.InputDevices.at(QStringLiteral("dev-tables"));
    EXPECT_EQ(tables.QentarDeviceType, -6);
    EXPECT_TRUE(tables.ComponentBlocName.isEmpty());
    ASSERT_TRUE(tables.HasSistemaData);
    // A table of VDMA entries alone is not kept; a component of them keeps them.
    EXPECT_TRUE(tables.SistemaData.Component.SistemaProperties.empty());
    EXPECT_EQ(tables.SistemaData.Component.VdmaProperties.size(), 1u);
    ASSERT_EQ(tables.SistemaData.Channels.size(), 1u);
    // The first value of a name stays; an entry without a value is skipped.
    EXPECT_EQ(tables.SistemaData.Channels[0].SistemaProperties,
              (CorvanePropertyMap{{QStringLiteral("oid"), QStringLiteral("first")}}));
    EXPECT_TRUE(tables.SistemaData.Blocs.empty());

    const CorvaneDeviceData& box = f.OutputDevices.at(QStringLiteral("dev-ess"));
    ASSERT_EQ(box.Accessories.size(), 2u);
    EXPECT_EQ(box.Accessories[0].CatalogNumber, QStringLiteral("A-1"));
    EXPECT_EQ(box.Accessories[1].CatalogNumber, QStringLiteral("A-3"));
}

TEST(CorvaneImportFile, AFileAsTheExportWritesItKeepsEveryDeviceWithoutAWarning)
{
    // The export's own form: every ID of the tool empty, the devices known by the identifiers we
    // gave them, category B as 0, no letter for the PLr, no catalog number yet.
    const QByteArray exported = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                "<QentarData>\r\n\t<ID />\r\n\t<Version>1</Version>\r\n\t<QentarZones>\r\n"
                                "\t\t<QentarZone>\r\n\t\t\t<ID />\r\n\t\t\t<QentarID>z-1</QentarID>\r\n"
                                "\t\t\t<Name>Zuführung</Name>\r\n\t\t\t<SafetyFunctions>\r\n"
                                "\t\t\t\t<QentarSafetyFunction>\r\n\t\t\t\t\t<ID />\r\n"
                                "\t\t\t\t\t<QentarID>f-1</QentarID>\r\n\t\t\t\t\t<Name>Stopp</Name>\r\n"
                                "\t\t\t\t\t<PerformanceLevel>PLr - -</PerformanceLevel>\r\n"
                                "\t\t\t\t\t<Category>0</Category>\r\n"
                                "\t\t\t\t\t<OperationsPerYear>0</OperationsPerYear>\r\n"
                                "\t\t\t\t\t<InputDeviceItemList>\r\n"
                                "\t\t\t\t\t\t<QentarDevice><ID /><QentarID>d-1</QentarID>"
                                "<QentarDeviceType>5</QentarDeviceType></QentarDevice>\r\n"
                                "\t\t\t\t\t\t<QentarDevice><ID /><QentarID>d-2</QentarID>"
                                "<QentarDeviceType>6</QentarDeviceType></QentarDevice>\r\n"
                                "\t\t\t\t\t</InputDeviceItemList>\r\n"
                                "\t\t\t\t</QentarSafetyFunction>\r\n\t\t\t</SafetyFunctions>\r\n"
                                "\t\t</QentarZone>\r\n\t</QentarZones>\r\n</QentarData>\r\n";
    const ReadFile file(exported);
    ASSERT_TRUE(file.loaded);
    const CorvaneSFData& f = file.function("z-1", "f-1");
    EXPECT_EQ(f.PLr, '-');
    EXPECT_EQ(f.Category, 0);
    ASSERT_EQ(keysOf(f.InputDevices), (QStringList{QStringLiteral("d-1"), QStringLiteral("d-2")}));
    EXPECT_EQ(f.InputDevices.at(QStringLiteral("d-2")).QentarDeviceType, 6);
    EXPECT_EQ(linesWith(file.log, "WARNING:"), QStringList());
}

TEST(CorvaneImportFile, ANegativeCountOfOperationsIsNone)
{
    const struct
    {
        const char* text;
        std::optional<double> operations;
        const char* warning;
    } cases[] = {
        {"-5", std::nullopt, "WARNING: Unexpected NOP for SF 'Stopp' zone 'Presse' found: -5"},
        {"-0", 0.0, nullptr},
        {"0", 0.0, nullptr},
        {"2147483647", 2147483647.0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadFile file("<QentarData><QentarZones><QentarZone><QentarID>z-1</QentarID><Name>Presse</Name>"
                            "<SafetyFunctions><QentarSafetyFunction><QentarID>f-1</QentarID><Name>Stopp</Name>"
                            "<PerformanceLevel>PLr - d</PerformanceLevel><Category>3</Category><OperationsPerYear>"
                            + QByteArray(c.text)
                            + "</OperationsPerYear></QentarSafetyFunction></SafetyFunctions></QentarZone>"
                              "</QentarZones></QentarData>");
        EXPECT_EQ(file.function("z-1", "f-1").OperationsPerYear, c.operations);
        EXPECT_EQ(linesWith(file.log, "WARNING:"),
                  c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList());
    }
}
