#include "riskdata/CRiskZone.h"

#include "services/IAppInterface.h"
#include "platform/ArchiveDomain.h"
#include "platform/CArchive.h"
#include "platform/CArchiveException.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/ArchiveForms.h"
#include "riskdata/RiskDataServices.h"
#include "riskdata/userDefHRN.h"

#include <algorithm>
#include <set>

namespace RisksAssessmentSpace {

namespace {

// The bytes "rsk." that open a hazard template.
constexpr quint32 HazardTemplateTag = 0x2E6B7372;
// Templates of other kinds than TPX carry no version: they are of this one.
constexpr quint32 OldTemplateVersion = VersionWord(1, 52);
constexpr quint32 TaskTemplateVersion = VersionWord(1, 101);
constexpr quint32 FunctionTemplateVersion = VersionWord(1, 31);

const QString MovrekSection = QStringLiteral("MOVREK_UI");

bool userSaysYes(const QString& key, const QString& englishDefault)
{
    IAppInterface* app = IAppInterface::instance();
    return app
        && app->DoMessageBox(app->Text(MovrekSection, key, englishDefault),
                             MsgBox::MB_YESNOCANCEL | MsgBox::MB_ICONEXCLAMATION)
        == MsgBox::IDYES;
}

QUuid scoringId(const userDefHRN* scoring)
{
    return scoring ? scoring->GetGUID() : QUuid();
}

struct SavedMode
{
    qint32 id = -1;
    QString description;
};

std::vector<std::unique_ptr<RiskData>> readHazardBlocks(CArchive& ar, size_t count, quint32 version, int resetFlag)
{
    std::vector<std::unique_ptr<RiskData>> hazards;
    for (size_t i = 0; i < count; ++i) {
        hazards.push_back(std::make_unique<RiskData>());
        hazards.back()->SerializeAsTemplate(ar, version, resetFlag);
    }
    return hazards;
}

} // namespace

quint32 CRiskZone::SerializeAsTemplate(CArchive& ar, quint32 kind, int normative, const userDefHRN* scoring)
{
    const quint32 appVersion = IAppInterface::DocVersionInUse();
    if (ar.IsStoring()) {
        if (kind == RiskData::FlagsTPX)
            ar << appVersion << qint32(normative) << scoringId(scoring);
        SerializeImageBackground(ar, appVersion);
        Tasks.Serialize(ar, TaskTemplateVersion);
        SerializeRiskData(ar, appVersion);
        SerializePLData(ar, FunctionTemplateVersion);
        SaveModeData(ar, appVersion);
        return appVersion;
    }
    quint32 version = OldTemplateVersion;
    bool reset = false;
    if (kind == RiskData::FlagsTPX) {
        ar >> version;
        if (IsVersionFrom(version, 84)) {
            qint32 templateNormative = 0;
            ar >> templateNormative;
            if (templateNormative != normative) {
                if (!userSaysYes(QStringLiteral("MSG_TPLHASDIFFNORMATIVE"),
                                 QStringLiteral("The template normative does not match the normative on the "
                                                "project.\nIf you continue the load the HRN factors of the loaded "
                                                "hazards will be cleared to its initial state.\nDo you want to "
                                                "continue?")))
                    return 0;
                reset = true;
            }
        }
        if (IsVersionFrom(version, 98)) {
            QUuid templateScoring;
            ar >> templateScoring;
            if (templateScoring != scoringId(scoring)) {
                if (!userSaysYes(QStringLiteral("MSG_TPLHASDIFFSCORING"),
                                 QStringLiteral("The template scoring does not match the normative on the "
                                                "project.\nIf you continue the load the HRN factors of the loaded "
                                                "hazards will be reset to its initial state.\nDo you want to "
                                                "continue?")))
                    return 0;
                reset = true;
            }
        }
    }
    LoadTemplateContent(ar, kind, version);
    if (reset)
        ResetAllHRNParameters(scoring);
    RequiresBackgroundUpdate = 1;
    return version;
}

// Reads the whole body before the access point changes, so a damaged template changes nothing.
void CRiskZone::LoadTemplateContent(CArchive& ar, quint32 kind, quint32 version)
{
    const bool withPicture = IsVersionFrom(version, 88);
    CRiskZone read;
    if (withPicture)
        read.SerializeImageBackground(ar, IAppInterface::DocVersionInUse());
    read.SerializeHazardTasks(ar, version);
    read.HazardEntries = LoadRiskCodes(ar);
    if (withPicture) {
        for (const auto& entry : read.HazardEntries)
            entry->SerializeImages(ar, version);
    }
    read.ZoneFuncLst = LoadFunctions(ar, version, true);
    read.LoadModeData(ar, kind, version);

    if (withPicture) {
        std::swap(UsesExternalDetailImg, read.UsesExternalDetailImg);
        std::swap(ExternalDetailImgPath, read.ExternalDetailImgPath);
        std::swap(ScaleImgWhenPrint, read.ScaleImgWhenPrint);
    }
    for (const auto& [id, task] : read.Tasks.GetTasks())
        Tasks.Add(*task);
    HazardEntries = std::move(read.HazardEntries);
    ZoneFuncLst = std::move(read.ZoneFuncLst);
    // A mode of the access point that has no hazards yet takes those of the template's mode of
    // the same kind, rather than standing beside it twice; the others get the hazards as not
    // applied, so that every mode has one hazard per entry.
    for (auto& mode : read.Modes) {
        ModeData* same = FindMode(mode->GetMode(), mode->GetDescription());
        if (same && same->GetCount() == 0) {
            for (int i = 0; i < mode->GetCount(); ++i)
                same->Add(*mode->GetAt(i), 1);
        } else {
            Modes.push_back(std::move(mode));
        }
    }
    read.Modes.clear();
    for (unsigned index = 0; index < GetRiskCount(); ++index)
        GiveMissingHazards(index, 0);
    // A function no loaded measure refers to belongs to no hazard of this project.
    for (const auto& function : ZoneFuncLst) {
        if (function->GetCode() != 0 && !GetMCForSF(function->GetCode()))
            function->SetCode(0);
    }
}

int CRiskZone::SaveRiskAsTemplate(CArchive& ar, const ModeData* mode, unsigned index, int withImages,
                                  int normative, const QUuid* scoringId) const
{
    if (!ar.IsStoring() || index >= HazardEntries.size())
        return 0;
    const quint32 version = IAppInterface::DocVersionInUse();
    ar << HazardTemplateTag << version << (scoringId ? *scoringId : QUuid()) << qint32(normative);
    if (mode)
        ar << qint32(mode->GetMode()) << mode->GetDescription();
    else
        ar << qint32(-1) << QString();
    std::vector<const ModeData*> applied;
    for (const auto& each : Modes) {
        const RiskData* hazard = each->GetAt(int(index));
        if (hazard && hazard->IsApplied())
            applied.push_back(each.get());
    }
    RiskGenData& entry = *HazardEntries[index];
    ar << qint32(entry.GetCode()) << qint32(withImages) << qint32(applied.size());
    if (withImages)
        entry.SerializeImages(ar, version);
    for (const ModeData* each : applied)
        ar << qint32(each->GetMode()) << each->GetDescription();
    for (const ModeData* each : applied)
        each->GetAt(int(index))->SerializeAsTemplate(ar, version, 0);
    return 1;
}

int CRiskZone::LoadRiskAsTemplate(CArchive& ar, int normative, int createMissingModes, int applied, int resetFlag,
                                  int intoOneMode, ModeData* target, const userDefHRN* scoring)
{
    if (!ar.IsLoading())
        return 0;
    quint32 tag = 0;
    ar >> tag;
    if (tag != HazardTemplateTag)
        return 0;
    quint32 version = 0;
    ar >> version;
    // A later program may have changed any field of the record, so none of it can be trusted.
    if (version > IAppInterface::CurrentDocVersion)
        throw CArchiveException(CArchiveException::genericException, {},
                                QStringLiteral("a hazard of version %1.%2, this program reads up to %3.%4")
                                    .arg(version >> 16)
                                    .arg(version & 0xFFFF)
                                    .arg(IAppInterface::CurrentDocVersion >> 16)
                                    .arg(IAppInterface::CurrentDocVersion & 0xFFFF));
    SavedMode saved;
    if ((version >> 16) != 0) {
        if (IsVersionFrom(version, 90)) {
            QUuid templateScoring;
            ar >> templateScoring;
            if (templateScoring != scoringId(scoring)
                && !userSaysYes(QStringLiteral("MSG_SCORINGMISSMATCH"),
                                QStringLiteral("The hazard being loaded could have been created using a different "
                                               "HRN scoring. If you want to still load it you may lost the HRN "
                                               "factors values if they don't fit the current HRN "
                                               "scoring.\nContinue? ")))
                return 0;
        }
        if (IsVersionFrom(version, 84)) {
            qint32 templateNormative = 0;
            ar >> templateNormative;
            if (templateNormative != normative)
                return 0;
        }
        if (IsVersionFrom(version, 86))
            ar >> saved.id >> saved.description;
    }
    qint32 code = 0, withImages = 0, count = 0;
    ar >> code >> withImages >> count;
    RequireInDomain(code, 0, RiskGenData::LargestCode, "hazard code");
    RiskGenData entry;
    entry.SetCode(code);
    entry.SetType(RiskGenData::TypeOfCode(code));
    if (withImages)
        entry.SerializeImages(ar, version);
    std::vector<SavedMode> modes;
    // A mode is its 32-bit id and its description.
    ar.RequireRoomFor(count, sizeof(qint32) + 1);
    for (qint32 i = 0; i < count; ++i) {
        modes.emplace_back();
        ar >> modes.back().id >> modes.back().description;
    }
    const unsigned newIndex = GetRiskCount();

    if (intoOneMode) {
        auto chosen = std::find_if(modes.rbegin(), modes.rend(), [&](const SavedMode& each) {
            return each.id == saved.id && each.description == saved.description;
        });
        if (!target || chosen == modes.rend())
            return 0;
        // The blocks before the chosen one are read past; nothing after it is read.
        auto hazards = readHazardBlocks(ar, size_t(modes.rend() - chosen), version, resetFlag);
        target->Add(*hazards.back(), 1);
        AddRiskCode(entry);
        GiveMissingHazards(newIndex, applied);
        return 1;
    }

    auto hazards = readHazardBlocks(ar, modes.size(), version, resetFlag);
    // A mode named twice in the template keeps the first hazard: one hazard per index.
    std::set<const ModeData*> filled;
    for (size_t i = 0; i < modes.size(); ++i) {
        ModeData* mode = FindMode(modes[i].id, modes[i].description);
        if (!mode && createMissingModes
            && AddMode(modes[i].id, -1, modes[i].description, nullptr, 1, 1, 1, 0, scoring))
            mode = Modes.back().get();
        if (mode && filled.insert(mode).second)
            mode->Add(*hazards[i], 1);
    }
    if (filled.empty())
        return 0;
    AddRiskCode(entry);
    GiveMissingHazards(newIndex, applied);
    return 1;
}

void CRiskZone::GiveMissingHazards(unsigned index, int applied)
{
    RiskData empty;
    empty.SetApplied(applied ? 1 : 0);
    for (const auto& mode : Modes) {
        if (!mode->GetAt(int(index)))
            mode->Add(empty, 1);
    }
}

int CRiskZone::ImportTPL(const QString& path)
{
    RiskDataServices* services = RiskDataServices::instance();
    FuncData read;
    if (!services || !services->ImportSafetyFunctionTemplate(path, read))
        return 0;
    ZoneFuncLst.push_back(std::make_unique<FuncData>());
    FuncData& function = *ZoneFuncLst.back();
    function.Copy(read, 0, 0);
    function.SetCode(0);
    return 1;
}

} // namespace RisksAssessmentSpace
