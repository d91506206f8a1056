// The PL subsystem, channels, blocks and elements built from a device's SISTEMA data.
#include "exchange/corvane/CorvaneImportParser.h"

#include "services/IAppInterface.h"
#include "exchange/sistema_library/PathIsNetworkPath.h"
#include "exchange/sistema_library/SistemaCodes.h"
#include "platform/ArchiveDomain.h"
#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/CCFMeasure.h"
#include "plcalc/PLCommonDCData.h"
#include "plcalc/SCanal.h"
#include "plcalc/Subsistema.h"
#include "serialization/CPicture.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

using namespace PerformanceLevelCalculation;

namespace {

// The DC columns are fractions, the PL model keeps percents.
constexpr double CorvanePercentPerFraction = 100.0;
// The element map the PL computations may be given; the standard model has none.
constexpr long CorvaneNoElementMap = 0;
// A device uses a first, a second and a test channel at most.
constexpr qsizetype CorvaneMaxDeviceChannels = 3;

QString corvaneColumnName(const char* column)
{
    return QString::fromLatin1(column);
}

// Each gives the value to the setter only when the column is there and reads as its type.
template <class Setter>
void withCorvaneText(const CorvanePropertyMap& row, const char* column, Setter set)
{
    QString text;
    if (CorvaneImportParser::GetTextProperty(row, corvaneColumnName(column), text))
        set(text);
}

// A column that holds no number leaves the value as it was, and says so: left as it was
// without a word, an MTTFd or a DC would go into the PL computation as a figure the maker
// never gave.
void logCorvaneNoNumber(const CorvanePropertyMap& row, const char* column, QStringList& log)
{
    QString text;
    if (CorvaneImportParser::GetTextProperty(row, corvaneColumnName(column), text))
        log << QStringLiteral("ERROR: The property '%1' holds no number it can take: '%2', it is left out.")
                   .arg(QLatin1String(column), text);
}

template <class Setter>
void withCorvaneNumber(const CorvanePropertyMap& row, const char* column, QStringList& log, Setter set)
{
    double number = 0.0;
    if (CorvaneImportParser::GetDoubleProperty(row, corvaneColumnName(column), number))
        set(number);
    else
        logCorvaneNoNumber(row, column, log);
}

template <class Setter>
void withCorvaneInteger(const CorvanePropertyMap& row, const char* column, QStringList& log, Setter set)
{
    qint32 number = 0;
    if (CorvaneImportParser::GetIntProperty(row, corvaneColumnName(column), number))
        set(number);
    else
        logCorvaneNoNumber(row, column, log);
}

// The text of a column kept as it is stored, for codes and keys; none without the column.
const QString* corvaneCode(const CorvanePropertyMap& row, const char* column)
{
    const auto found = row.find(corvaneColumnName(column));
    return found == row.end() ? nullptr : &found->second;
}

bool corvaneCodeIs(const CorvanePropertyMap& row, const char* column, const char* code)
{
    const QString* text = corvaneCode(row, column);
    return text && *text == QLatin1String(code);
}

// The "oid" of every row whose parent column holds the parent's oid, in list order.
int corvaneChildOids(const CorvaneTableList& rows, const char* parentColumn, const QString& parentOid,
                     QStringList& oids)
{
    oids.clear();
    for (const CorvanePropertyTable& table : rows) {
        const QString* parent = corvaneCode(table.SistemaProperties, parentColumn);
        const QString* oid = corvaneCode(table.SistemaProperties, "oid");
        if (parent && oid && *parent == parentOid)
            oids << *oid;
    }
    return int(oids.size());
}

// The row of the oid in the list; null, with an ERROR line naming the kind of row, when none.
const CorvanePropertyMap* findCorvaneRow(const CorvaneTableList& rows, const QString& oid, const char* kind,
                                         QStringList& log)
{
    const CorvanePropertyMap* row = CorvaneImportParser::FindTableRow(rows, QStringLiteral("oid"), oid);
    if (!row)
        log << QStringLiteral("ERROR: Could not find %1 '%2'").arg(QLatin1String(kind), oid);
    return row;
}

// The identification and DC texts that blocks and elements both carry.
template <class Target>
void takeCorvaneTexts(const CorvanePropertyMap& row, Target& target)
{
    withCorvaneText(row, "name", [&](const QString& text) { target.SetName(text); });
    withCorvaneText(row, "dcdocumentation", [&](const QString& text) { target.SetDCDocumentation(text); });
    withCorvaneText(row, "description", [&](const QString& text) { target.SetDocumentation(text); });
    withCorvaneText(row, "manufacturer", [&](const QString& text) { target.SetManufacturer(text); });
    withCorvaneText(row, "partno", [&](const QString& text) { target.SetReference(text); });
}

// The values of a DC measure row into a block's or an element's DC data.
void takeCorvaneDCMeasure(const CorvanePropertyMap& measure, PLCommonDCData& target, QStringList& log)
{
    withCorvaneNumber(measure, "dc", log, [&](double dc) { target.SetDCFromMeasures(dc * CorvanePercentPerFraction); });
    withCorvaneNumber(measure, "dcmax", log, [&](double dc) { target.SetMaxDC(dc * CorvanePercentPerFraction); });
    withCorvaneNumber(measure, "dcmin", log, [&](double dc) { target.SetMinDC(dc * CorvanePercentPerFraction); });
    withCorvaneText(measure, "dependency", [&](const QString& text) { target.SetMeasureDependsOn(text); });
    withCorvaneText(measure, "description", [&](const QString& text) { target.SetMeasureDesc(text); });
}

// Only a local file is opened: a link or a network path could stall the import or reach
// another machine.
bool isLocalCorvaneFile(const QString& path)
{
    static const QRegularExpression url(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:[/\\\\]{2}"));
    return !url.match(path).hasMatch() && !PathIsNetworkPath(path) && QFileInfo(path).isFile();
}

// The device's picture, shrunk to the program's sampling size; false when it does not load
// as a bitmap or the subsystem refuses it.
bool setCorvaneDevicePicture(Subsistema& subsystem, const QString& path)
{
    CPicture picture;
    if (!picture.Load(path) || picture.GetType() != CPicture::Bitmap)
        return false;
    CPicture* fitted = &picture;
    if (IAppInterface* app = IAppInterface::instance())
        fitted = app->ResizePicture(fitted, int(app->GetMaxSamplingXRes()), int(app->GetMaxSamplingYRes()), false);
    return fitted && subsystem.SetPicture(fitted);
}

void readCorvaneDevicePicture(Subsistema& subsystem, const CorvaneDeviceData& device, const QString& name,
                              QStringList& log)
{
    const QString& path = device.DeviceImageFile;
    if (path.isEmpty())
        return;
    if (!isLocalCorvaneFile(path)) {
        log << QStringLiteral("WARNING: Could not find device image file '%1' for device '%2'").arg(path, name);
        return;
    }
    if (!setCorvaneDevicePicture(subsystem, path)) {
        subsystem.DeletePicture();
        log << QStringLiteral("ERROR: Could not load image '%1' for device '%2' invalid file type or file missing")
                   .arg(path, name);
    }
}

void readCorvaneIdentification(Subsistema& subsystem, const CorvaneDeviceData& device,
                               const CorvanePropertyMap& component, QStringList& log)
{
    QString name;
    CorvaneImportParser::GetTextProperty(component, QStringLiteral("name"), name);
    subsystem.SetName(name);
    if (component.empty()) {
        subsystem.SetReference(device.CatalogNumber);
        subsystem.SetName(device.VDMA_Identifier.isEmpty() ? device.CatalogNumber : device.VDMA_Identifier);
        return;
    }
    withCorvaneText(component, "partno", [&](const QString& text) { subsystem.SetReference(text); });
    withCorvaneText(component, "manufacturer", [&](const QString& text) { subsystem.SetManufacturer(text); });
    withCorvaneText(component, "catdocumentation", [&](const QString& text) { subsystem.SetDocumentation(text); });
    withCorvaneNumber(component, "missiontime", log, [&](double years) { subsystem.SetMT(years); });
    withCorvaneText(component, "pldocumentation", [&](const QString& text) { subsystem.SetPLrReaso(text); });
}

void readCorvaneCategory(Subsistema& subsystem, const CorvanePropertyMap& component, const QString& name,
                         QStringList& log)
{
    withCorvaneInteger(component, "catconditionsrelevant", log, [&](qint32 flag) { subsystem.EnableCatCondRelevant(flag != 0 ? 1 : 0); });
    const QString* conditions = corvaneCode(component, "catconditions");
    if (subsystem.AreCatCondRelevant() && conditions) {
        static const std::pair<const char*, sbRequeriments> codes[] = {
            {"CATReq01", BasicPrinciplesUsed}, {"CATReq02", WellTriedComponents},
            {"CATReq03", WellTriedPrinciples}, {"CATReq04", SingleFault},
            {"CATReq05", AccumulatedFaultsNoLoss}, {"CATReq06", DemandRateLow},
        };
        for (const auto& [code, requirement] : codes)
            if (conditions->contains(QLatin1String(code)))
                subsystem.SetRequeriment(requirement, 1);
    }
    if (const QString* category = corvaneCode(component, "cat")) {
        const int code = SistemaCodes::CatstrToCode(category->toUtf8());
        if (code < 0)
            log << QStringLiteral("WARNING: Invalid component category '%1' for device '%2' found '%1'.")
                       .arg(*category, name);
        else
            subsystem.SetCategory(code);
    }
}

// The MTTFd source first: the model makes the DCavg source follow it, and the DCavg source
// the file gives must stand.
void readCorvaneMTTFdAndDCAvg(Subsistema& subsystem, const CorvanePropertyMap& component, QStringList& log)
{
    if (corvaneCodeIs(component, "mttfddet", SistemaCodes::DetSubItems)) {
        subsystem.SetMTTFdFrom(MTTFdFromChannels);
    } else {
        subsystem.SetMTTFdFrom(MTTFdDirect);
        withCorvaneNumber(component, "mttfd", log, [&](double years) { subsystem.SetDirectMTTFd(years); });
    }
    if (const QString* source = corvaneCode(component, "dcavgdet")) {
        if (*source == QLatin1String(SistemaCodes::DetSubItems)) {
            subsystem.SetDCFrom(DCFromChannels);
        } else {
            double dcAvg = 0.0;
            if (!CorvaneImportParser::GetDoubleProperty(component, QStringLiteral("dcavg"), dcAvg))
                logCorvaneNoNumber(component, "dcavg", log);
            subsystem.SetDCFrom(DCDirect);
            subsystem.SetDirectDCAvg(dcAvg * CorvanePercentPerFraction);
        }
        withCorvaneText(component, "dcavgdocumentation", [&](const QString& text) { subsystem.SetDCAvgReason(text); });
    }
}

void readCorvaneCCF(Subsistema& subsystem, const CorvaneSistemaData& data, QStringList& log)
{
    const CorvanePropertyMap& component = data.Component.SistemaProperties;
    if (!corvaneCodeIs(component, "ccfscoredet", SistemaCodes::DetMeasures)) {
        double score = 0.0;
        CorvaneImportParser::GetDoubleProperty(component, QStringLiteral("ccfscore"), score);
        subsystem.SetCCFFrom(CCFFromDirect);
        subsystem.SetDirectCCF(score);
        return;
    }
    const QString* oid = corvaneCode(component, "oid");
    if (!oid)
        return;
    subsystem.SetCCFFrom(CCFFromMeasures);
    QStringList measures;
    if (!CorvaneImportParser::GetComponentCCFMeasureOids(data, *oid, measures))
        log << QStringLiteral("WARNING: No CCF measure operators for component '%1'.").arg(*oid);
    double sum = 0.0;
    for (const QString& measureOid : measures) {
        const CorvanePropertyMap* row =
            CorvaneImportParser::FindTableRow(data.CCFMeasures, QStringLiteral("oid"), measureOid);
        QString description;
        QString heading;
        double score = 0.0;
        if (row && CorvaneImportParser::GetTextProperty(*row, QStringLiteral("description"), description)
            && CorvaneImportParser::GetTextProperty(*row, QStringLiteral("heading"), heading)
            && CorvaneImportParser::GetDoubleProperty(*row, QStringLiteral("score"), score)) {
            subsystem.AddMeasure(CCFMeasure(heading, description, score));
            sum += score;
        }
    }
    subsystem.SetMeasuresCCF(sum);
}

void readCorvaneDirectPL(Subsistema& subsystem, const CorvanePropertyMap& component, const QString& name,
                         QStringList& log)
{
    subsystem.SetPLFrom(PLDirect);
    qint32 bound = 0;
    if (!CorvaneImportParser::GetIntProperty(component, QStringLiteral("isplpfhbind"), bound)) {
        log << QStringLiteral("ERROR: No property named 'isplpfhbind' for device '%1'.").arg(name);
    } else {
        subsystem.EnablePLPFhBind(bound != 0 ? 1 : 0);
        const char* letterColumn = bound != 0 ? "pldirectbindcal" : "pldirectnobind";
        QString letter;
        if (!CorvaneImportParser::GetTextProperty(component, corvaneColumnName(letterColumn), letter))
            log << QStringLiteral("ERROR: No property named '%1' for device '%2'.")
                       .arg(QLatin1String(letterColumn), name);
        if (const auto pl = SistemaCodes::DirectPL(letter.toUtf8())) {
            subsystem.SetPL(pl->at(0).toLatin1());
            subsystem.SetPLDirectNoBind(*pl);
        }
    }
    double pfh = 0.0;
    if (CorvaneImportParser::GetDoubleProperty(component, QStringLiteral("pfh"), pfh))
        subsystem.SetDirectPFh(pfh);
    else
        log << QStringLiteral("ERROR: No property named 'pfh' for device '%1'.").arg(name);
}

void readCorvanePL(Subsistema& subsystem, const CorvaneDeviceData& device, const CorvanePropertyMap& component,
                   const QString& name, QStringList& log)
{
    const QString* source = corvaneCode(component, "pldet");
    if (!source) {
        if (device.IsConfigured)
            log << QStringLiteral("WARNING: No valid PL determination specified for device '%1'.").arg(name);
        return;
    }
    if (*source != QLatin1String(SistemaCodes::DetSubItems)) {
        readCorvaneDirectPL(subsystem, component, name, log);
        return;
    }
    subsystem.SetPLFrom(PLFromCategory);
    withCorvaneNumber(component, "pfhsubitemscal", log, [&](double pfh) { subsystem.SetChannelsPFh(pfh); });
}

void readCorvaneChannels(Subsistema& subsystem, const CorvaneDeviceData& device, const CorvaneSistemaData& data,
                         const QString& name, QStringList& log)
{
    QStringList oids;
    for (const CorvanePropertyTable& table : data.Channels)
        if (const QString* oid = corvaneCode(table.SistemaProperties, "oid"))
            oids << *oid;
    if (oids.isEmpty()) {
        if (device.IsConfigured)
            log << QStringLiteral("WARNING: No channels for CONFIGURED device '%1'...").arg(name);
        return;
    }
    log << QStringLiteral("Processing channels for device '%1'...").arg(name);
    if (oids.size() > CorvaneMaxDeviceChannels) {
        log << QStringLiteral("ERROR: Invalid number of channels for device '%1'...").arg(name);
        oids.resize(CorvaneMaxDeviceChannels);
    }
    for (qsizetype index = 0; index < oids.size(); ++index) {
        const std::unique_ptr<SCanal> channel = CorvaneImportParser::BuildChannel(data, oids[index], log);
        if (!channel) {
            log << QStringLiteral("WARNING: Could not convert channel '%1' for device '%2'...").arg(oids[index], name);
            continue;
        }
        channel->ComputeMTTFd(subsystem.GetCategory(), CorvaneNoElementMap);
        channel->ComputeDCAvg(CorvaneNoElementMap);
        if (channel->IsTestCh()) {
            log << QStringLiteral("Adding test channel...");
            subsystem.GetTestCanal().Copy(*channel, 0);
        } else if (index == 0) {
            log << QStringLiteral("Adding channel 1...");
            subsystem.GetFirstCanal().Copy(*channel, 0);
        } else if (index == 1) {
            log << QStringLiteral("Adding channel 2...");
            subsystem.GetSecondCanal().Copy(*channel, 0);
        }
    }
    subsystem.ReCalculate(subsystem, 1, CorvaneNoElementMap);
}

} // namespace

int CorvaneImportParser::GetChannelBlockOids(const CorvaneSistemaData& data, const QString& channelOid,
                                             QStringList& oids)
{
    return corvaneChildOids(data.Blocs, "parentoid", channelOid, oids);
}

int CorvaneImportParser::GetBlockElementOids(const CorvaneSistemaData& data, const QString& blocOid, QStringList& oids)
{
    return corvaneChildOids(data.Elements, "parentoid", blocOid, oids);
}

int CorvaneImportParser::GetComponentCCFMeasureOids(const CorvaneSistemaData& data, const QString& componentOid,
                                                    QStringList& oids)
{
    return corvaneChildOids(data.CCFMeasures, "componentopoid", componentOid, oids);
}

std::unique_ptr<Subsistema> CorvaneImportParser::BuildSubsystem(const CorvaneDeviceData& device,
                                                                const CorvaneSistemaData& data, const QString& name,
                                                                QStringList& log)
{
    if (!device.HasSistemaData)
        return nullptr;
    auto subsystem = std::make_unique<Subsistema>();
    if (!device.IsConfigured)
        log << QStringLiteral("Non configured device '%1'.").arg(name);
    readCorvaneDevicePicture(*subsystem, device, name, log);
    const CorvanePropertyMap& component = data.Component.SistemaProperties;
    readCorvaneIdentification(*subsystem, device, component, log);
    readCorvaneCategory(*subsystem, component, name, log);
    readCorvaneMTTFdAndDCAvg(*subsystem, component, log);
    readCorvaneCCF(*subsystem, data, log);
    readCorvanePL(*subsystem, device, component, name, log);
    readCorvaneChannels(*subsystem, device, data, name, log);
    // The file's numbers are the maker's: what the project's own file would refuse is
    // kept out of the project.
    const QString refused = ReadCheckFailure([&subsystem](CArchive& ar) { subsystem->Serialize(ar); },
                                             [](CArchive& ar) { Subsistema().Serialize(ar); });
    if (!refused.isEmpty()) {
        log << QStringLiteral("ERROR: The PL data of device '%1' are left out: %2.").arg(name, refused);
        return nullptr;
    }
    return subsystem;
}

std::unique_ptr<SCanal> CorvaneImportParser::BuildChannel(const CorvaneSistemaData& data, const QString& channelOid,
                                                          QStringList& log)
{
    if (!findCorvaneRow(data.Channels, channelOid, "channel", log))
        return nullptr;
    auto channel = std::make_unique<SCanal>();
    qint32 test = 0;
    for (const CorvanePropertyTable& table : data.Channels) {
        const QString* oid = corvaneCode(table.SistemaProperties, "oid");
        if (oid && *oid == channelOid && GetIntProperty(table.SistemaProperties, QStringLiteral("istestchannel"), test))
            break;
    }
    channel->SetTest(test != 0 ? 1 : 0);
    QStringList blocs;
    GetChannelBlockOids(data, channelOid, blocs);
    for (const QString& blocOid : blocs) {
        if (const std::unique_ptr<Bloque> block = BuildBlock(data, blocOid, !test, log))
            channel->AddBlock(*block);
        else
            log << QStringLiteral("Could not add block '%1' to channel '%2'").arg(blocOid, channelOid);
    }
    return channel;
}

std::unique_ptr<Bloque> CorvaneImportParser::BuildBlock(const CorvaneSistemaData& data, const QString& blocOid,
                                                        bool withMeasures, QStringList& log)
{
    const CorvanePropertyMap* row = findCorvaneRow(data.Blocs, blocOid, "bloc", log);
    if (!row)
        return nullptr;
    auto block = std::make_unique<Bloque>();
    takeCorvaneTexts(*row, *block);
    withCorvaneNumber(*row, "missiontime", log, [&](double years) { block->SetMT(years); });
    // The document a block names replaces its description.
    withCorvaneText(*row, "document", [&](const QString& text) { block->SetDocumentation(text); });

    if (corvaneCodeIs(*row, "dcdet", SistemaCodes::DetSubItems)) {
        block->SetDCFrom(BlockDCFromElements);
        if (withMeasures) {
            const QString* measureOp = corvaneCode(*row, "dcmeasureop");
            const QString measureOpOid = measureOp ? *measureOp : QString();
            if (const CorvanePropertyMap* measure = FindDCMeasure(data, measureOpOid, log))
                takeCorvaneDCMeasure(*measure, *block, log);
            else
                log << QStringLiteral("WARNING: Could not find measure or measure operator for bloc '%1', measure op "
                                      "oid '%2'")
                           .arg(blocOid, measureOpOid);
        }
    } else {
        block->SetDCFrom(BlockDCDirect);
        withCorvaneNumber(*row, "dc", log, [&](double dc) { block->SetDirectDC(dc * CorvanePercentPerFraction); });
    }

    if (!corvaneCodeIs(*row, "mttfddet", SistemaCodes::DetSubItems)) {
        block->SetMTTFdFrom(BlockMTTFdDirect);
        withCorvaneNumber(*row, "mttfd", log, [&](double years) { block->SetMTTFdDirect(years); });
        return block;
    }
    block->SetMTTFdFrom(BlockMTTFdFromElements);
    const QString* ownOid = corvaneCode(*row, "oid");
    QStringList elementOids;
    GetBlockElementOids(data, *ownOid, elementOids);
    for (const QString& elementOid : elementOids) {
        const std::unique_ptr<BElement> element = BuildElement(data, elementOid, withMeasures, log);
        if (!element) {
            log << QStringLiteral("ERROR: Could no convert element '%1' to qentar").arg(elementOid);
            continue;
        }
        // The element's row is there: the element was built from it.
        double nop = 0.0;
        const CorvanePropertyMap& elementRow = *FindTableRow(data.Elements, QStringLiteral("oid"), elementOid);
        if (!GetDoubleProperty(elementRow, QStringLiteral("nop"), nop))
            logCorvaneNoNumber(elementRow, "nop", log);
        element->SetNop(nop);
        element->ComputeMTTFdB10d();
        block->AddElement(*element);
    }
    return block;
}

std::unique_ptr<BElement> CorvaneImportParser::BuildElement(const CorvaneSistemaData& data, const QString& elementOid,
                                                            bool withMeasures, QStringList& log)
{
    const CorvanePropertyMap* row = findCorvaneRow(data.Elements, elementOid, "element", log);
    if (!row)
        return nullptr;
    auto element = std::make_unique<BElement>();
    takeCorvaneTexts(*row, *element);
    withCorvaneNumber(*row, "b10d", log, [&](double cycles) { element->SetB10d(cycles); });

    if (corvaneCodeIs(*row, "dcdet", SistemaCodes::DetMeasures)) {
        element->SetDCFrom(ElementDCFromMeasure);
        if (withMeasures) {
            const QString* measureOp = corvaneCode(*row, "dcmeasureop");
            const CorvanePropertyMap* measure = measureOp ? FindDCMeasure(data, *measureOp, log) : nullptr;
            if (measure)
                takeCorvaneDCMeasure(*measure, *element, log);
            else
                log << QStringLiteral("WARNING: Could not find measure or measure operator for element '%1'")
                           .arg(elementOid);
        }
    } else {
        element->SetDCFrom(ElementDCDirect);
        withCorvaneNumber(*row, "dc", log, [&](double dc) { element->SetDirectDC(dc * CorvanePercentPerFraction); });
    }

    withCorvaneInteger(*row, "missiontime", log, [&](qint32 years) { element->SetMT(years); });
    withCorvaneInteger(*row, "useb10d", log, [&](qint32 source) { element->SetMTTFdFrom(source); });
    if (element->GetMTTFdFrom() == ElementMTTFdDirect)
        withCorvaneNumber(*row, "mttfd", log, [&](double years) { element->SetMTTFdDirect(years); });
    const QString* technology = corvaneCode(*row, "technology");
    element->SetTechnology(SistemaCodes::TechnologyOfCode(technology ? technology->toUtf8() : QByteArray()));
    return element;
}
