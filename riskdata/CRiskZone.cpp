#include "riskdata/CRiskZone.h"

#include "platform/CImageList.h"
#include "riskdata/userDefHRN.h"
#include "serialization/CSeqIdGen.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <limits>
#include <new>

namespace RisksAssessmentSpace {

QENTAR_IMPLEMENT_SERIAL(CRiskZone, CObject, 1)

namespace {

// The system colours of the hazard placeholder (the platform's defaults for the
// application workspace and the window frame).
const QColor AppWorkspaceColour(171, 171, 171);
const QColor WindowFrameColour(100, 100, 100);

QImage placeholderImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(AppWorkspaceColour);
    QPainter painter(&image);
    painter.setPen(QPen(WindowFrameColour, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, size - 1, size - 1);
    painter.drawLine(0, 0, size - 1, size - 1);
    painter.drawLine(0, size - 1, size - 1, 0);
    return image;
}

// The picture drawn into a size x size cell filled with the mask colour, so that the
// margins of an aspect-fitted picture come out transparent; null when it cannot be drawn.
QImage cellImage(const CPicture& picture, int size, int keepAspect, QRgb mask)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor::fromRgb(mask));
    QPainter painter(&image);
    QRect target(0, 0, size, size);
    const QSize own = picture.GetImageSize(&painter);
    if (keepAspect && !own.isEmpty()) {
        const QSize fitted = own.scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        target = QRect(QPoint((size - fitted.width()) / 2, (size - fitted.height()) / 2), fitted);
    }
    return picture.Render(&painter, target) ? image : QImage();
}

CPicture* chosenPicture(const RiskGenData& entry, CRiskZone::ImageToUse which)
{
    switch (which) {
    case CRiskZone::InitialImage:
        return entry.GetInitialImg();
    case CRiskZone::FinalImage:
        return entry.GetUseInitialImg() ? entry.GetInitialImg() : entry.GetFinalImg();
    case CRiskZone::GapImage:
        return entry.GetUseGapInitialImg() ? entry.GetInitialImg() : entry.GetGapImage();
    }
    return nullptr;
}

bool holdsImage(const CPicture* picture)
{
    return picture && picture->GetHandle();
}

bool selects(assessmentType type, const ModeData& mode)
{
    switch (type) {
    case OperationModes:
        return mode.GetTaskId() == -1;
    case TaskSteps:
        return mode.GetTaskId() != -1;
    case AllModes:
        break;
    }
    return true;
}

// The permutation that orders the entries by key, equal keys keeping their order.
template <class Key>
std::map<unsigned, unsigned> stableOrder(const std::vector<std::unique_ptr<RiskGenData>>& entries, Key key)
{
    std::vector<unsigned> order(entries.size());
    for (unsigned i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](unsigned a, unsigned b) { return key(*entries[a]) < key(*entries[b]); });
    std::map<unsigned, unsigned> positions;
    for (unsigned position = 0; position < order.size(); ++position)
        positions[order[position]] = position;
    return positions;
}

using ModeList = std::vector<std::unique_ptr<ModeData>>;

bool everyModeHolds(const ModeList& modes, unsigned index)
{
    return std::all_of(modes.begin(), modes.end(),
                       [index](const auto& mode) { return unsigned(mode->GetCount()) > index; });
}

int moveMode(ModeList& modes, const ModeData* mode, int step)
{
    const auto it = std::find_if(modes.begin(), modes.end(), [mode](const auto& m) { return m.get() == mode; });
    if (!mode || it == modes.end())
        return 0;
    const auto index = it - modes.begin();
    if (index + step < 0 || index + step >= std::ssize(modes))
        return 0;
    std::swap(*it, *(it + step));
    return 1;
}

// Replaces the access point's picture by one made by create, which no longer counts as a
// detail image of the user's; 0 and no picture when that fails or memory runs out.
int replacePicture(std::unique_ptr<CPicture>& slot, int& usesExternalImage,
                   const std::function<int(CPicture&)>& create)
{
    slot.reset();
    usesExternalImage = 0;
    try {
        auto picture = std::make_unique<CPicture>();
        if (create(*picture))
            slot = std::move(picture);
    } catch (const std::bad_alloc&) {
        qDebug().noquote() << "\nCRiskZone::SetPicture: ERROR: Could not allocate memory for metafile.";
    }
    return slot != nullptr;
}

} // namespace

// ---- construction and copy

CRiskZone::CRiskZone()
{
    // Unset boxes are all zero, not QRect's empty (0, 0, -1, -1).
    DesignBoundBox.setCoords(0, 0, 0, 0);
    LayoutBoundBox.setCoords(0, 0, 0, 0);
    RegisterObjectClass(*this);
}

CRiskZone::CRiskZone(quint8 geometryType, int x1, int y1, int x2, int y2) : CRiskZone()
{
    GeometryType = geometryType;
    DesignPointList = {QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))};
    MachineInfo.Clear();
    UpdateBoundBox(DesignOutline);
    ReCalculateCentroid(DesignOutline);
}

CRiskZone::CRiskZone(const QPoint* points, int count) : CRiskZone()
{
    GeometryType = Polygon;
    if (points && count > 0)
        DesignPointList.assign(points, points + count);
    MachineInfo.Clear();
    UpdateBoundBox(DesignOutline);
    ReCalculateCentroid(DesignOutline);
}

CRiskZone::CRiskZone(const CRiskZone& other) : CRiskZone()
{
    DeepCopy(other);
}

CRiskZone& CRiskZone::operator=(const CRiskZone& other)
{
    DeepCopy(other);
    return *this;
}

CRiskZone::~CRiskZone()
{
    DeleteContents();
}

void CRiskZone::copyMembers(const CRiskZone& other)
{
    RequiresBackgroundUpdate = other.RequiresBackgroundUpdate;
    UsesExternalDetailImg = other.UsesExternalDetailImg;
    Id = other.Id;
    ApType = other.ApType;
    Description = other.Description;
    BorderWidth = other.BorderWidth;
    BorderColor = other.BorderColor;
    BorderStyle = other.BorderStyle;
    HasHatchFlag = other.HasHatchFlag;
    HatchColor = other.HatchColor;
    HatchStyle = other.HatchStyle;
    Transparent = other.Transparent;
    BkgndColor = other.BkgndColor;
    GeometryType = other.GeometryType;
    DesignBoundBox = other.DesignBoundBox;
    LayoutBoundBox = other.LayoutBoundBox;
    DesignPointList = other.DesignPointList;
    LayoutPointList = other.LayoutPointList;
    DesignCentroid = other.DesignCentroid;
    LayoutCentroid = other.LayoutCentroid;
    LabelPosition = other.LabelPosition;
    LabelColor = other.LabelColor;
    MachineInfo = other.MachineInfo;
    HasMachineInfo = other.HasMachineInfo;
    VideoFileName = other.VideoFileName;
}

void CRiskZone::DeepCopy(const CRiskZone& other)
{
    if (&other == this)
        return;
    copyMembers(other);
    // A copy without a picture must not keep the target's old one.
    if (!CopyPicture(other.GetPicture()))
        ExternalDetailImgPath.reset();
    FreeRiskCodes();
    for (const auto& entry : other.HazardEntries)
        HazardEntries.push_back(std::make_unique<RiskGenData>(*entry));
    Tasks = other.Tasks;
    DeepCopyModeData(other.Modes);
    ZoneFuncLst.clear();
    for (const auto& function : other.ZoneFuncLst)
        ZoneFuncLst.push_back(std::make_unique<FuncData>(*function));
}

void CRiskZone::DeepCopyModeData(const std::vector<std::unique_ptr<ModeData>>& source)
{
    FreeModeData();
    std::map<quint32, RiskData*> copiedKeys;
    for (const auto& mode : source) {
        auto copy = std::make_unique<ModeData>(*mode);
        for (int i = 0; i < copy->GetCount(); ++i) {
            const RiskData& original = *mode->GetAt(i);
            RiskData& hazard = *copy->GetAt(i);
            // The copied hazard shares its source's list until it gets its own.
            hazard.FreeMCList();
            if (!original.IsClone() && hazard.CopyMCs(original.GetMCData()) && hazard.IsKey())
                copiedKeys.emplace(hazard.GetKeyGroup(), &hazard);
        }
        Modes.push_back(std::move(copy));
    }
    for (const auto& mode : Modes) {
        for (int i = 0; i < mode->GetCount(); ++i) {
            RiskData& hazard = *mode->GetAt(i);
            const auto key = copiedKeys.find(hazard.GetGroup());
            if (hazard.IsClone() && key != copiedKeys.end())
                hazard.CloneMC(*key->second, key->first);
        }
    }
}

void CRiskZone::DeleteContents()
{
    FreeRiskCodes();
    FreeModeData();
    ZoneFuncLst.clear();
    Tasks.DeleteAll();
    VideoFileName.clear();
}

// ---- hazard entries

unsigned CRiskZone::AddRiskCode(const RiskGenData& entry)
{
    HazardEntries.push_back(std::make_unique<RiskGenData>(entry));
    return GetRiskCount() - 1;
}

unsigned CRiskZone::AddRiskCode(int code, int type)
{
    HazardEntries.push_back(std::make_unique<RiskGenData>(code, type));
    return GetRiskCount() - 1;
}

unsigned CRiskZone::AddHazard(int code, int type, const RiskData& hazard, ModeData* selected)
{
    if (Modes.empty())
        return NoIndex;
    const unsigned index = AddRiskCode(code, type);
    for (const auto& mode : Modes) {
        RiskData& added = *mode->GetAt(mode->Add(hazard, 1));
        // Unrelated hazards never share measures: only a clone uses another's list.
        if (!hazard.IsClone() && hazard.GetMCData()) {
            added.FreeMCList();
            added.CopyMCs(hazard.GetMCData());
        }
        // The given hazard may come with a norm calculator's verdict that it does not apply.
        added.SetApplied(mode.get() == selected && hazard.IsApplied());
    }
    return index;
}

bool CRiskZone::DeleteRiskCode(unsigned index)
{
    if (index >= GetRiskCount())
        return false;
    HazardEntries[index]->Free();
    HazardEntries.erase(HazardEntries.begin() + index);
    for (const auto& mode : Modes)
        if (unsigned(mode->GetCount()) > index)
            mode->RemoveAt(int(index));
    return true;
}

int CRiskZone::DeleteRiskData(ModeData* mode, unsigned index)
{
    if (!mode || index >= unsigned(mode->GetCount()))
        return 0;
    mode->RemoveAt(int(index));
    return 1;
}

void CRiskZone::FreeRiskCodes()
{
    for (const auto& entry : HazardEntries)
        entry->Free();
    HazardEntries.clear();
}

void CRiskZone::DeleteRiskCodesIfModesAreEmpty()
{
    if (Modes.empty())
        FreeRiskCodes();
}

int CRiskZone::MoveHazard(unsigned from, unsigned to)
{
    // A mode that cannot follow would leave its hazards out of step with the entries.
    if (from == to || from >= GetRiskCount() || to >= GetRiskCount() || !everyModeHolds(Modes, std::max(from, to)))
        return 0;
    auto moved = std::move(HazardEntries[from]);
    HazardEntries.insert(HazardEntries.begin() + to, std::move(moved));
    HazardEntries.erase(HazardEntries.begin() + (to < from ? from + 1 : from));
    int result = 1;
    for (const auto& mode : Modes)
        result &= mode->Move(int(from), int(to));
    return result;
}

int CRiskZone::SwapHazards(unsigned a, unsigned b)
{
    if (a == b || a >= GetRiskCount() || b >= GetRiskCount() || !everyModeHolds(Modes, std::max(a, b)))
        return 0;
    // The entries follow their hazards, or entry i would describe another mode hazard.
    std::swap(HazardEntries[a], HazardEntries[b]);
    for (const auto& mode : Modes)
        mode->Swap(int(a), int(b));
    return 1;
}

int CRiskZone::SortHazardsByCode()
{
    return SortHazardByUserArray(stableOrder(HazardEntries, [](const RiskGenData& e) { return e.GetCode(); }));
}

int CRiskZone::SortHazardsByType()
{
    // A hazard of no type, whose code the hazard list does not hold, comes after every listed one.
    return SortHazardByUserArray(stableOrder(HazardEntries, [](const RiskGenData& e) {
        return e.GetType() == RiskGenData::NoType ? std::numeric_limits<int>::max() : e.GetType();
    }));
}

int CRiskZone::SortHazardByUserArray(std::map<unsigned, unsigned> positions)
{
    // An entry without a position would be placed at random.
    for (unsigned i = 0; i < GetRiskCount(); ++i)
        if (positions.find(i) == positions.end())
            return 0;
    std::vector<quint32> previous;
    for (unsigned i = 0; i < GetRiskCount(); ++i) {
        previous.push_back(HazardEntries[i]->GetSortIndex());
        HazardEntries[i]->SetSortIndex(positions[i]);
    }
    if (!SortHazardsInModes()) {
        for (unsigned i = 0; i < GetRiskCount(); ++i)
            HazardEntries[i]->SetSortIndex(previous[i]);
        return 0;
    }
    std::stable_sort(HazardEntries.begin(), HazardEntries.end(),
                     [](const auto& a, const auto& b) { return a->GetSortIndex() < b->GetSortIndex(); });
    return 1;
}

int CRiskZone::SortHazardsInModes()
{
    std::vector<int> positions;
    std::vector<bool> taken(GetRiskCount(), false);
    for (const auto& entry : HazardEntries) {
        const quint32 position = entry->GetSortIndex();
        // Anything but a permutation would drop or double hazards.
        if (position >= GetRiskCount() || taken[position])
            return 0;
        taken[position] = true;
        positions.push_back(int(position));
    }
    const auto inStep = [this](const auto& mode) { return unsigned(mode->GetCount()) == GetRiskCount(); };
    if (!std::all_of(Modes.begin(), Modes.end(), inStep))
        return 0;
    int result = 1;
    for (const auto& mode : Modes)
        result &= mode->ReArrangeHazards(positions);
    return result;
}

unsigned CRiskZone::GetApplyModeCount(unsigned index) const
{
    return unsigned(std::count_if(Modes.begin(), Modes.end(), [index](const auto& mode) {
        const RiskData* hazard = mode->GetAt(int(index));
        return hazard && hazard->IsApplied();
    }));
}

unsigned CRiskZone::GetAppliedRiskByAsTypeCount(assessmentType type, const userDefHRN* residualBy) const
{
    unsigned count = 0;
    for (const auto& mode : Modes)
        if (selects(type, *mode))
            count += unsigned(residualBy ? mode->GetResidualRiskCount(*residualBy) : mode->GetCountOfAppliedHazards());
    return count;
}

int CRiskZone::HasGapData() const
{
    for (const auto& mode : Modes)
        for (int i = 0; i < mode->GetCount(); ++i)
            if (mode->GetAt(i)->HasGapData())
                return 1;
    return 0;
}

int CRiskZone::HasNonApplicableRisks() const
{
    return std::any_of(Modes.begin(), Modes.end(), [](const auto& mode) { return mode->HasNonApplicableRisks(); });
}

int CRiskZone::GetMaxZoneHazardPerfLevel() const
{
    if (HazardEntries.empty())
        return 0;
    int result = 0;
    for (const auto& mode : Modes)
        result = std::max(result, mode->GetMaxHazardsPLr());
    return result;
}

int CRiskZone::GetMaxModeHazardPerfLevel(unsigned, const std::vector<ModeData*>* modes) const
{
    if (!modes)
        return -1;
    int result = 0;
    for (const ModeData* mode : *modes)
        result = std::max(result, mode->GetMaxHazardsPLr());
    return result;
}

void CRiskZone::ResetAllHRNParameters(const userDefHRN* scoring)
{
    for (const auto& mode : Modes)
        for (int i = 0; i < mode->GetCount(); ++i)
            mode->GetAt(i)->ResetAllFactorsStatesTo(scoring, 0, 0);
}

int CRiskZone::ResizeAllHazardPicturesToRes(int x, int y)
{
    int result = 0;
    for (const auto& entry : HazardEntries)
        result += entry->ResizeAllHazardPicturesToRes(x, y);
    return result;
}

int CRiskZone::BuildImageListForHazards(ImageToUse which, int size, int keepAspect, CImageList& list,
                                        QRgb mask) const
{
    if (HazardEntries.empty())
        return 0;
    list.DeleteImageList();
    if (size < 1)
        return list.GetImageCount();
    list.Create(QSize(size, size));
    const QImage placeholder = placeholderImage(size);
    for (const auto& entry : HazardEntries) {
        const CPicture* picture = chosenPicture(*entry, which);
        const QImage image = holdsImage(picture) ? cellImage(*picture, size, keepAspect, mask) : QImage();
        list.Add(image.isNull() ? placeholder : image, mask);
    }
    return list.GetImageCount();
}

unsigned CRiskZone::GetAllPictures(std::vector<CPicture*>& pictures) const
{
    const size_t before = pictures.size();
    const auto add = [&pictures](CPicture* picture) {
        if (holdsImage(picture))
            pictures.push_back(picture);
    };
    if (UsesExternalDetailImg)
        add(ExternalDetailImgPath.get());
    for (const auto& entry : HazardEntries) {
        add(entry->GetInitialImg());
        add(entry->GetFinalImg());
        add(entry->GetGapImage());
    }
    for (const auto& mode : Modes) {
        for (int i = 0; i < mode->GetCount(); ++i) {
            const RiskData& hazard = *mode->GetAt(i);
            for (int m = 0; m < hazard.GetMCCount(); ++m) {
                const MCData& measure = *hazard.GetMCAt(m);
                add(measure.GetPicture1());
                add(measure.GetPicture2());
                add(measure.GetPicture3());
            }
        }
    }
    for (const auto& function : ZoneFuncLst)
        function->GetAllPictures(pictures);
    return unsigned(pictures.size() - before);
}

// ---- modes and tasks

int CRiskZone::AddMode(int modeId, int taskId, const QString& description, const ModeData* source, int a, int b,
                       int c, int d, const userDefHRN* scoring)
{
    const auto sameName = [&description](const auto& mode) { return mode->GetDescription() == description; };
    if (std::any_of(Modes.begin(), Modes.end(), sameName))
        return 0;
    auto mode = std::make_unique<ModeData>();
    mode->SetDescription(description);
    mode->SetMode(modeId);
    mode->SetTaskId(taskId);
    if (source) {
        for (int i = 0; i < source->GetCount(); ++i)
            if (const RiskData* hazard = source->GetAt(i))
                mode->Add(RiskData(*hazard, taskId, a, b, c, d), 1);
        if (mode->GetCount() < source->GetCount())
            return 0;
    } else {
        mode->SetSize(int(GetRiskCount()));
        for (int i = 0; i < mode->GetCount(); ++i) {
            mode->GetAt(i)->SetApplied(0);
            mode->GetAt(i)->ResetAllFactorsStatesTo(scoring, 0, 0);
        }
    }
    Modes.push_back(std::move(mode));
    return 1;
}

int CRiskZone::DeleteMode(ModeData* mode)
{
    const auto it = std::find_if(Modes.begin(), Modes.end(), [mode](const auto& m) { return m.get() == mode; });
    if (it == Modes.end() || mode->HasKeyRisks())
        return 0;
    mode->UnLinkAll();
    mode->Free();
    Modes.erase(it);
    return 1;
}

int CRiskZone::DeleteModesByTaskId(int taskId)
{
    std::vector<ModeData*> chosen;
    for (const auto& mode : Modes)
        if (mode->GetTaskId() == taskId && !mode->HasKeyRisks())
            chosen.push_back(mode.get());
    for (ModeData* mode : chosen)
        DeleteMode(mode);
    return int(chosen.size());
}

void CRiskZone::FreeModeData()
{
    // Clones let go of their keys' lists before any key is freed.
    for (const auto& mode : Modes)
        mode->UnLinkAll();
    for (const auto& mode : Modes)
        mode->Free();
    Modes.clear();
}

ModeData* CRiskZone::FindMode(int modeId, const QString& description) const
{
    for (const auto& mode : Modes)
        if (mode->GetMode() == modeId && (modeId != ModeData::ModeOther || mode->GetDescription() == description))
            return mode.get();
    return nullptr;
}

int CRiskZone::RenameMode(ModeData* mode, const QString& name)
{
    if (!mode)
        return 0;
    for (const auto& other : Modes)
        if (other.get() != mode && other->GetDescription() == name)
            return 0;
    mode->SetDescription(name);
    return 1;
}

int CRiskZone::MoveModeUp(const ModeData* mode)
{
    return moveMode(Modes, mode, -1);
}

int CRiskZone::MoveModeDown(const ModeData* mode)
{
    return moveMode(Modes, mode, 1);
}

ModeData* CRiskZone::GetModeAtPos(int pos, quint8 byTask, int taskId) const
{
    if (pos < 0 || pos >= int(Modes.size()))
        return nullptr;
    int seen = 0;
    for (const auto& mode : Modes) {
        const bool counts = byTask ? mode->GetTaskId() != -1 && mode->GetTaskId() == taskId : mode->GetTaskId() == -1;
        if (counts && seen++ == pos)
            return mode.get();
    }
    return nullptr;
}

int CRiskZone::GetModeStepsForTaks(int taskId, std::vector<ModeData*>& steps) const
{
    steps.clear();
    return int(GetTaskStepList(taskId, steps));
}

long CRiskZone::GetTaskStepList(int taskId, std::vector<ModeData*>& steps) const
{
    for (const auto& mode : Modes)
        if (mode->GetTaskId() == taskId)
            steps.push_back(mode.get());
    return long(steps.size());
}

int CRiskZone::ZoneHasTaskHasSteps() const
{
    return std::any_of(Modes.begin(), Modes.end(), [](const auto& mode) { return mode->GetTaskId() >= 0; });
}

int CRiskZone::GetTaskData(int taskId, QString& name, QString& description, QString& third) const
{
    name.clear();
    description.clear();
    third.clear();
    const CAnalisysTask* task = Tasks.FindTask(taskId);
    if (!task)
        return 0;
    name = task->GetName();
    description = task->GetDescription();
    third = task->GetBodyPart();
    return 1;
}

QString CRiskZone::GetHazardTaskName(int taskId) const
{
    const CAnalisysTask* task = Tasks.FindTask(taskId);
    return task ? task->GetName() : QString();
}

int CRiskZone::CopyTask(int sourceTaskId, int targetTaskId, int a, int b, int c, std::vector<ModeData*>& added)
{
    added.clear();
    std::vector<ModeData*> steps;
    const CAnalisysTask* target = Tasks.FindTask(targetTaskId);
    if (!GetModeStepsForTaks(sourceTaskId, steps) || !target)
        return 0;
    for (const ModeData* step : steps) {
        const QString description =
            QStringLiteral("(T%1) %2 ").arg(target->GetId(), 2, 10, QLatin1Char('0')).arg(step->GetDescription());
        if (AddMode(step->GetMode(), target->GetId(), description, step, a, b, c, 1, nullptr))
            added.push_back(Modes.back().get());
    }
    return !added.empty();
}

int CRiskZone::ChangeHazardDescForTask(int taskId, const QString& description, int index)
{
    int changed = 0;
    for (const auto& mode : Modes) {
        RiskData* hazard = mode->GetAt(index);
        if (mode->GetTaskId() == taskId && hazard) {
            hazard->SetDescription(description);
            ++changed;
        }
    }
    return changed;
}

int CRiskZone::CopyHazardTaskModeDescToMode(int taskId, const ModeData* source)
{
    if (!source)
        return 0;
    int copied = 0;
    for (const auto& mode : Modes) {
        if (mode->GetTaskId() != taskId || mode->GetCount() != source->GetCount())
            continue;
        for (int i = 0; i < mode->GetCount(); ++i) {
            RiskData* hazard = mode->GetAt(i);
            const RiskData* original = source->GetAt(i);
            if (hazard != original && hazard->GetDescription().isEmpty() && !original->GetDescription().isEmpty()) {
                hazard->SetDescription(original->GetDescription());
                ++copied;
            }
        }
    }
    return copied;
}

// ---- clone groups

RiskData* CRiskZone::GetRisksByGroup(quint32 group, RiskGroup& result) const
{
    result = RiskGroup();
    if (group == 0)
        return nullptr;
    for (const auto& mode : Modes) {
        for (int i = 0; i < mode->GetCount(); ++i) {
            RiskData* hazard = mode->GetAt(i);
            if (hazard->GetKeyGroup() == group) {
                result.KeyRisk = hazard;
                result.KeyMode = mode.get();
                result.KeyIndex = unsigned(i);
            } else if (hazard->GetGroup() == group) {
                result.CloneRisks.push_back(hazard);
                result.CloneModes.push_back(mode.get());
                result.CloneIndexes.push_back(unsigned(i));
            }
        }
    }
    return result.KeyRisk;
}

RiskData* CRiskZone::ClearRiskGroup(quint32 group)
{
    RiskGroup members;
    RiskData* key = GetRisksByGroup(group, members);
    if (!key || !members.CloneRisks.empty())
        return nullptr;
    key->SetKeyGroup(0);
    return key;
}

unsigned CRiskZone::GetRiskKeyIndex(quint32 group) const
{
    for (const auto& mode : Modes)
        if (const RiskData* key = mode->GetKeyHazard(group))
            return mode->FindHazardIndex(key);
    return NoIndex;
}

int CRiskZone::GetKeyGroups(std::map<quint32, RiskData*>& keys) const
{
    int found = 0;
    for (const auto& mode : Modes)
        found |= mode->GetKeyGroups(keys);
    return found;
}

int CRiskZone::IsGroupKey(quint32 group) const
{
    return std::any_of(Modes.begin(), Modes.end(), [group](const auto& mode) { return mode->GetKeyHazard(group); });
}

int CRiskZone::HasClonesInRisk(quint32 group) const
{
    std::vector<RiskData*> clones;
    return GetClones(group, clones) > 0;
}

int CRiskZone::GetClones(quint32 group, std::vector<RiskData*>& clones) const
{
    clones.clear();
    for (const auto& mode : Modes)
        mode->GetClones(group, clones);
    return int(clones.size());
}

unsigned CRiskZone::UnLockRisk(int index)
{
    unsigned uncloned = 0;
    for (const auto& mode : Modes) {
        RiskData* hazard = mode->GetAt(index);
        if (!hazard || !hazard->IsClone())
            continue;
        const quint32 group = hazard->GetGroup();
        hazard->UnClone();
        ++uncloned;
        if (!HasClonesInRisk(group))
            ClearRiskGroup(group);
    }
    return uncloned;
}

int CRiskZone::ReMapMCGroups(CSeqIdGen& sequence)
{
    struct Renumbered
    {
        quint32 id;
        RiskData* key;
        std::vector<RiskData*> clones;
    };
    std::vector<Renumbered> groups;
    int longest = 0;
    for (const auto& mode : Modes)
        longest = std::max(longest, mode->GetCount());
    // New ids are given only once every group is known, so that a new id equal to a
    // group not yet visited cannot merge two groups.
    for (int i = 0; i < longest; ++i) {
        for (const auto& mode : Modes) {
            RiskData* key = mode->GetAt(i);
            if (!key || !key->IsKey())
                continue;
            std::vector<RiskData*> clones;
            if (GetClones(key->GetKeyGroup(), clones) == 0)
                key->SetKeyGroup(0);
            else
                groups.push_back({sequence.GetId(), key, std::move(clones)});
        }
    }
    for (const Renumbered& group : groups) {
        group.key->SetKeyGroup(group.id);
        for (RiskData* clone : group.clones)
            clone->RelinkClone(*group.key, group.id);
    }
    return 1;
}

// ---- pictures, video and machine data

int CRiskZone::SetPicture(const QByteArray& enhMetafile, int)
{
    return replacePicture(ExternalDetailImgPath, UsesExternalDetailImg,
                          [&](CPicture& picture) { return picture.CreateFromEnhMetafile(enhMetafile); });
}

int CRiskZone::SetPictureAsBmp(const QImage& bitmap, int)
{
    return replacePicture(ExternalDetailImgPath, UsesExternalDetailImg,
                          [&](CPicture& picture) { return picture.CreateFromTrueColorBitmap(bitmap); });
}

int CRiskZone::SetPicture(CPicture* picture)
{
    if (!picture)
        return 0;
    if (picture != ExternalDetailImgPath.get())
        ExternalDetailImgPath.reset(picture);
    return 1;
}

int CRiskZone::CopyPicture(const CPicture* source)
{
    if (!source)
        return 0;
    try {
        // Copied before the old one goes: the source may be our own picture.
        auto copy = std::make_unique<CPicture>();
        const int result = copy->Copy(source);
        ExternalDetailImgPath = std::move(copy);
        return result;
    } catch (const std::bad_alloc&) {
        qDebug().noquote() << "\nCRiskZone::CopyPicture: ERROR: Could not allocate memory to copy psource picture.";
        ExternalDetailImgPath.reset();
        return 0;
    }
}

int CRiskZone::GetMachineInfo(MachineData& output) const
{
    if (HasMachineInfo)
        output = MachineInfo;
    else
        output.Clear();
    return HasMachineInfo;
}

void CRiskZone::SetMachineInfo(const MachineData& data)
{
    MachineInfo = data;
    HasMachineInfo = 1;
}

void CRiskZone::ClearMachineInfo()
{
    MachineInfo.Clear();
    HasMachineInfo = 0;
}

const QString& CRiskZone::GetAccessPointTag() const
{
    static QString tag;
    const char* letter = ApType == 1 ? "G" : ApType == 2 ? "A" : ApType == 3 ? "Z" : "U";
    tag = QStringLiteral("%1%2").arg(QLatin1String(letter)).arg(Id, 2, 10, QLatin1Char('0'));
    return tag;
}

} // namespace RisksAssessmentSpace
