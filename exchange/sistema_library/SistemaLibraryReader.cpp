#include "exchange/sistema_library/SistemaLibraryReader.h"

#include "services/IAppInterface.h"
#include "exchange/sistema_library/SistemaCodes.h"
#include "exchange/sistema_library/SistemaMessages.h"
#include "exchange/sistema_library/SistemaRead.h"
#include "platform/MessageBoxStyles.h"
#include "platform/Windows1252.h"
#include "plcalc/CCFMeasure.h"
#include "plcalc/Subsistema.h"
#include "productdb/FirebirdException.h"

#include <algorithm>
#include <optional>

using namespace PerformanceLevelCalculation;
using namespace SistemaCodes;

namespace {

// The category conditions by their index in a subsystem's requirement flags.
const char* const ConditionIds[] = {
    "76922f9c-e293-41a6-8691-ba2097b10128", "abe9cff2-86e6-4185-9293-470e661530f5",
    "61602ce2-5652-4df2-90be-18ed5baefa08", "e285e696-f45a-4360-a5b6-7f59c68979df",
    "37e12195-2ee0-42b3-b0a7-754e21ed79d7", "ff24e277-2bf8-4fdd-8320-5882c7eb1fb1",
};

// A subsystem's MTTFd or DCavg source: from the channels or direct; any other code is
// warned about and taken as direct.
qint32 subsystemSource(const QByteArray& code, const char* warningKey)
{
    if (code == DetSubItems)
        return 0;
    if (code != DetDirect)
        SistemaMessages::ShowWarning(warningKey);
    return 1;
}

} // namespace

SistemaLibraryReader::SistemaLibraryReader(const IBPPDb* library, const TechnologyMap* technologies)
    : m_library(library)
    , m_technologies(technologies)
{
}

int SistemaLibraryReader::guarded(const std::function<int(SistemaRead&)>& read) const
{
    int result = 0;
    SistemaRead::Attempt(*m_library, [&](SistemaRead& transaction) { result = read(transaction); });
    return result;
}

bool SistemaLibraryReader::canRead(const void* target) const
{
    return target && SistemaRead::CanRead(m_library);
}

int SistemaLibraryReader::FillSubsystemData(QByteArray oid, Subsistema* subsystem) const
{
    if (!canRead(subsystem))
        return 0;
    return guarded([&](SistemaRead& read) {
        FirebirdStatement& component = read.Run(SistemaQueries::OneSubsystem, {oid});
        if (!component.Fetch())
            return 0;
        const SistemaRow row(component);
        const bool old = IsOldSubsystemVersion(row.Code("SSMVERSION"));
        subsystem->SetName(row.Text("NAME"));
        subsystem->SetManufacturer(row.Text("MANUFACTURER"));
        subsystem->SetReference(row.Text("PARTNO"));
        subsystem->SetDocumentation(row.Text("DESCRIPTION"));
        subsystem->SetPLrReaso(row.Text("PLDOCUMENTATION"));
        subsystem->SetCatReasoning(row.Text("CATDOCUMENTATION"));
        if (const auto years = row.Number("MISSIONTIME"))
            subsystem->SetMT(*years);
        subsystem->SetDirectCCF(row.NumberOrZero("CCFSCORE"));
        subsystem->SetDirectDCAvg(row.NumberOrZero("DCAVG") * 100.0);
        subsystem->SetDCAvgReason(row.Text("DCAVGDOCUMENTATION"));
        subsystem->SetDirectMTTFd(row.NumberOrZero("MTTFD"));
        if (old)
            subsystem->EnablePLPFhBind(0);
        else if (const auto bound = row.Integer("ISPLPFHBIND"))
            subsystem->EnablePLPFhBind(*bound != 0 ? 1 : 0);
        if (const auto relevant = row.Integer("CATCONDITIONSRELEVANT"))
            subsystem->EnableCatCondRelevant(*relevant != 0 ? 1 : 0);
        if (subsystem->AreCatCondRelevant() && !GetSubsystemConditions(oid, subsystem))
            SistemaMessages::Show(IAppInterface::TextOf(QStringLiteral("PL_UI"), QStringLiteral("MSG_CATCONDNOTFOUND"),
                                                        QStringLiteral("Category conditions where not found for "
                                                                       "indicated subsystem")),
                                  MsgBox::MB_OK);
        subsystem->SetMTTFdFrom(subsystemSource(row.Code("MTTFDDET"), "MTTFD_DETINVALID"));
        subsystem->SetDCFrom(subsystemSource(row.Code("DCAVGDET"), "DCAVGDET_INVALID"));
        const double pfh = row.NumberOrZero("PFH");
        if (row.Code("PLDET") == DetDirect) {
            subsystem->SetPLFrom(PLDirect);
            subsystem->SetDirectPFh(pfh);
        } else {
            subsystem->SetPLFrom(PLFromCategory);
            subsystem->SetChannelsPFh(pfh);
        }
        if (const auto pl = DirectPL(old ? QByteArray("plN") : row.Code("PLDIRECTNOBIND")))
            subsystem->SetPLDirectNoBind(*pl);
        const QByteArray ccfSource = row.Code("CCFSCOREDET");
        if (ccfSource == DetDirect) {
            subsystem->SetCCFFrom(CCFFromDirect);
        } else if (ccfSource == DetMeasures) {
            subsystem->SetCCFFrom(CCFFromMeasures);
            if (!GetSubsystemCCFMeasures(oid, subsystem)) {
                SistemaMessages::ShowWarning("CCFMEASURES_INVALID");
                subsystem->SetCCFFrom(CCFFromDirect);
            }
        }
        const int category = CatstrToCode(row.Code("CAT"));
        if (category < 0)
            SistemaMessages::ShowWarning("CAT_INVALID");
        subsystem->SetCategory(category);

        const std::vector<ChannelRow> channels =
            ReadChannels(read, oid, subsystem->GetCategory(), SistemaQueries::ChannelsFor::Fill);
        for (std::size_t index = 0; index < channels.size(); ++index) {
            FirebirdStatement* blocks = nullptr;
            try {
                blocks = &read.Run(SistemaQueries::BlocksOfChannel, {channels[index].oid});
            } catch (const FirebirdException& error) {
                if (SistemaRead::EndsTheRead(error))
                    throw;
                // The channels read so far keep their blocks.
                SistemaMessages::ShowClientError(*m_library, error);
                break;
            }
            SCanal* target = channels[index].test ? subsystem->GetSecondChannel()
                : index == 0                      ? subsystem->GetFirstChannel()
                : index == 1                      ? subsystem->GetSecondChannel()
                                                  : nullptr;
            while (blocks->Fetch()) {
                Bloque block;
                FillBlockData(SistemaRow(*blocks).Code("OID"), &block);
                if (target)
                    target->AddBlock(block);
            }
        }
        return 1;
    });
}

std::vector<SistemaLibraryReader::ChannelRow> SistemaLibraryReader::ReadChannels(SistemaRead& read,
                                                                                 const QByteArray& subsystem,
                                                                                 sbCategories category,
                                                                                 SistemaQueries::ChannelsFor reader)
{
    struct Listed
    {
        QByteArray oid;
        std::optional<int32_t> testFlag;
        double position = 0.0;
    };
    std::vector<Listed> listed;
    FirebirdStatement& rows = read.Run(SistemaQueries::ChannelsOfSubsystem(category, reader), {subsystem});
    while (rows.Fetch()) {
        const SistemaRow row(rows);
        listed.push_back({row.Code("OID"), row.Integer("ISTESTCHANNEL")});
    }
    for (Listed& channel : listed) {
        FirebirdStatement& order = read.Run(SistemaQueries::ChannelOrder, {channel.oid, subsystem});
        if (order.Fetch())
            order.Get(1, channel.position);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed& a, const Listed& b) { return a.position < b.position; });
    std::vector<ChannelRow> channels;
    // A channel without a flag takes the one of the channel before it.
    bool test = false;
    for (const Listed& channel : listed) {
        if (channel.testFlag)
            test = *channel.testFlag != 0;
        if (!test && category == Category2 && channels.size() == 1)
            test = true;
        channels.push_back({channel.oid, test});
    }
    return channels;
}

int SistemaLibraryReader::FillBlockData(QByteArray oid, Bloque* block) const
{
    if (!canRead(block))
        return 0;
    return guarded([&](SistemaRead& read) {
        FirebirdStatement& bloc = read.Run(SistemaQueries::OneBlock, {oid});
        FirebirdStatement& elements = read.Run(SistemaQueries::ElementsOfBlock, {oid});
        if (!bloc.Fetch())
            return 0;
        const SistemaRow row(bloc);
        block->SetName(row.Text("NAME"));
        block->SetDocumentation(row.Text("DESCRIPTION"));
        block->SetDCDocumentation(row.Text("DCDOCUMENTATION"));
        block->SetDirectDC(row.NumberOrZero("DC") * 100.0);
        block->SetMT(row.NumberOrZero("MISSIONTIME"));
        block->SetMTTFdDirect(row.NumberOrZero("MTTFD"));
        const QByteArray dcSource = row.Code("DCDET");
        if (dcSource == DetSubItems) {
            block->SetDCFrom(BlockDCFromElements);
        } else if (dcSource == DetDirect) {
            block->SetDCFrom(BlockDCDirect);
        } else if (dcSource == DetMeasures) {
            block->SetDCFrom(BlockDCFromMeasures);
            if (!GetBlockMeasures(row.Code("DCMEASUREOP"), block))
                SistemaMessages::ShowWarning("BLOCKFILL_NO_MEASURES", {block->GetName()});
        }
        const QByteArray mttfdSource = row.Code("MTTFDDET");
        if (mttfdSource == DetSubItems) {
            block->SetMTTFdFrom(BlockMTTFdFromElements);
        } else if (mttfdSource == DetDirect) {
            block->SetMTTFdFrom(BlockMTTFdDirect);
        } else if (mttfdSource == DetMeasures) {
            SistemaMessages::ShowWarning("MTTFD_DETINVALID");
            block->SetMTTFdFrom(BlockMTTFdDirect);
        }
        block->DeleteElements();
        while (elements.Fetch()) {
            const QByteArray elementOid = SistemaRow(elements).Code("OID");
            BElement element;
            if (FillElementData(elementOid, &element))
                block->AddElement(element);
            else
                SistemaMessages::ShowWarning("BLOCKFILL_INVALID_EL", {fromWindows1252(elementOid), block->GetName()});
        }
        return 1;
    });
}

int SistemaLibraryReader::FillElementData(QByteArray oid, BElement* element) const
{
    if (!canRead(element))
        return 0;
    return guarded([&](SistemaRead& read) {
        FirebirdStatement& found = read.Run(SistemaQueries::OneElement, {oid});
        if (!found.Fetch())
            return 0;
        const SistemaRow row(found);
        element->SetName(row.Text("NAME"));
        element->SetDocumentation(row.Text("DESCRIPTION"));
        element->SetDCDocumentation(row.Text("DCDOCUMENTATION"));
        element->SetReference(row.Text("PARTNO"));
        element->SetManufacturer(row.Text("MANUFACTURER"));
        // Codes are compared exactly: one that differs in case is an unknown technology.
        elTechnology technology = DefaultTechnology;
        if (m_technologies) {
            const auto known = m_technologies->find(row.Text("TECHNOLOGY"));
            if (known != m_technologies->end())
                technology = known->second;
        }
        element->SetTechnology(technology);
        element->SetB10d(row.NumberOrZero("B10D"));
        element->SetDirectDC(row.NumberOrZero("DC") * 100.0);
        element->SetMTTFdFrom(row.Integer("USEB10D").value_or(0));
        element->SetMT(row.NumberOrZero("MISSIONTIME"));
        element->SetMTTFdDirect(row.NumberOrZero("MTTFD"));
        double nop = 0.0;
        if (GetElementNop(oid, &nop))
            element->SetNop(nop > 0.0 ? nop : 0.0);
        else
            SistemaMessages::ShowWarning("ELEMENTFILL_NO_NOP", {element->GetName()});
        if (row.Code("DCDET") == DetMeasures) {
            element->SetDCFrom(ElementDCFromMeasure);
            if (!GetElementMeasures(row.Code("DCMEASUREOP"), element))
                SistemaMessages::ShowWarning("ELEMENTFILL_NO_MEASURES", {element->GetName()});
        } else {
            element->SetDCFrom(ElementDCDirect);
        }
        element->ComputeMTTFdB10d();
        return 1;
    });
}

int SistemaLibraryReader::GetElementNop(QByteArray oid, double* nop) const
{
    if (!canRead(nop))
        return 0;
    return guarded([&](SistemaRead& read) {
        FirebirdStatement& placements = read.Run(SistemaQueries::ElementPlacements, {oid});
        if (!placements.Fetch())
            return 0;
        *nop = SistemaRow(placements).NumberOrZero("NOP");
        return 1;
    });
}

int SistemaLibraryReader::GetBlockMeasures(QByteArray oid, Bloque* block) const
{
    if (!canRead(block))
        return 0;
    return readDCMeasure(oid, *block, [block](const QString& pl) { block->SetNotEnoughPL(pl); });
}

int SistemaLibraryReader::GetElementMeasures(QByteArray oid, BElement* element) const
{
    if (!canRead(element))
        return 0;
    return readDCMeasure(oid, *element, [element](const QString& pl) { element->SetNotEnoughPL(pl); });
}

int SistemaLibraryReader::readDCMeasure(const QByteArray& oid, PLCommonDCData& target,
                                        const std::function<void(const QString&)>& setInsufficientPL) const
{
    return guarded([&](SistemaRead& read) {
        FirebirdStatement& measure = read.Run(SistemaQueries::DCMeasureApplied, {oid});
        FirebirdStatement& pls = read.Run(SistemaQueries::DCMeasurePLs, {oid});
        FirebirdStatement& applied = read.Run(SistemaQueries::DCValueApplied, {oid});
        if (!measure.Fetch())
            return 0;
        const SistemaRow row(measure);
        if (const auto text = row.TextIfAny("DESCRIPTION"))
            target.SetMeasureDesc(*text);
        if (const auto text = row.TextIfAny("HEADING"))
            target.SetMeasureType(*text);
        if (const auto text = row.TextIfAny("DEPENDENCY"))
            target.SetMeasureDependsOn(*text);
        if (const auto minimum = row.Number("DCMIN"))
            target.SetMinDC(*minimum * 100.0);
        if (const auto maximum = row.Number("DCMAX"))
            target.SetMaxDC(*maximum * 100.0);
        if (applied.Fetch())
            if (const auto dc = SistemaRow(applied).Number("DC"))
                target.SetDCFromMeasures(*dc * 100.0);
        if (pls.Fetch())
            if (const auto pl = InsufficientPL(SistemaRow(pls).Code("PL")))
                setInsufficientPL(*pl);
        return 1;
    });
}

int SistemaLibraryReader::GetSubsystemCCFMeasures(QByteArray oid, Subsistema* subsystem) const
{
    if (!canRead(subsystem))
        return 0;
    return guarded([&](SistemaRead& read) {
        FirebirdStatement& rows = read.Run(SistemaQueries::CCFMeasuresOfSubsystem, {oid});
        double score = 0.0;
        CCFMeasure measure;
        while (rows.Fetch()) {
            const SistemaRow row(rows);
            measure.SetDescription(row.Text("DESCRIPTION"));
            measure.SetType(row.Text("HEADING"));
            measure.SetPoints(row.NumberOrZero("SCORE"));
            score += measure.GetPoints();
            subsystem->AddMeasure(measure);
        }
        subsystem->SetMeasuresCCF(score);
        return 1;
    });
}

int SistemaLibraryReader::GetSubsystemConditions(QByteArray oid, Subsistema* subsystem) const
{
    if (!canRead(subsystem))
        return 0;
    return guarded([&](SistemaRead& read) {
        FirebirdStatement& rows = read.Run(SistemaQueries::ConditionsOfSubsystem, {oid});
        subsystem->ClearCategoryRequeriments();
        while (rows.Fetch()) {
            const SistemaRow row(rows);
            const QByteArray id = row.Code("CCID");
            const auto known = std::find_if(std::begin(ConditionIds), std::end(ConditionIds),
                                            [&id](const char* condition) { return id == condition; });
            if (known != std::end(ConditionIds))
                subsystem->SetRequeriment(sbRequeriments(known - std::begin(ConditionIds)), 1);
            else
                SistemaMessages::Show(QStringLiteral("ERROR: An undefined component requirement for category "
                                                     "was found,'%1'")
                                          .arg(row.Text("TEXT")),
                                      MsgBox::MB_OK);
        }
        return 1;
    });
}
