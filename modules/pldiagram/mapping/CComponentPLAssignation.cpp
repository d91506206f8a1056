#include "modules/pldiagram/mapping/CComponentPLAssignation.h"

#include "layout/CLayoutElement.h"
#include "plcalc/PLPictureForm.h"
#include "platform/CArchive.h"

#include <utility>

using namespace PerformanceLevelCalculation;

QENTAR_IMPLEMENT_SERIAL(CComponentPLAssignation, CObject, VERSIONABLE_SCHEMA | 1)

CComponentPLAssignation::CComponentPLAssignation() = default;

CComponentPLAssignation::CComponentPLAssignation(const CComponentPLAssignation& source) : CObject()
{
    CopyFrom(source);
}

CComponentPLAssignation& CComponentPLAssignation::operator=(const CComponentPLAssignation& source)
{
    CopyFrom(source);
    return *this;
}

CComponentPLAssignation::~CComponentPLAssignation() = default;

void CComponentPLAssignation::CopyFrom(const CComponentPLAssignation& source)
{
    if (&source == this)
        return;
    Name = source.Name;
    PartNumbers = source.PartNumbers;
    UsesSubsystemTemplate = source.UsesSubsystemTemplate;
    Enabled = source.Enabled;
    Reserved = source.Reserved;
    Kind = source.Kind;
    ExistingData = source.ExistingData;
    Condition = source.Condition;
    Category = source.Category;
    SubsystemData.Copy(source.SubsystemData, 0, 1, 1);
    ElementData.Copy(source.ElementData);
    SourceLink = source.SourceLink;
    if (HoldsImage(&source.Picture))
        Picture.Copy(&source.Picture);
    else
        Picture.Free();
}

bool CComponentPLAssignation::IsPartNoInList(const QString& partNumber) const
{
    return PartNumbers.contains(partNumber, Qt::CaseSensitive);
}

namespace {
CComponentPLAssignation::PartNumberLookup& partNumberLookup()
{
    static CComponentPLAssignation::PartNumberLookup lookup;
    return lookup;
}
} // namespace

CComponentPLAssignation::PartNumberLookup CComponentPLAssignation::SetPartNumberLookup(PartNumberLookup lookup)
{
    return std::exchange(partNumberLookup(), std::move(lookup));
}

bool CComponentPLAssignation::GetMatchPartNo(QString& partNumber) const
{
    switch (Kind) {
    case KindSubsystem:
        partNumber = SubsystemData.GetReference();
        return true;
    case KindElement:
        partNumber = ElementData.GetReference().isEmpty() ? SubsystemData.GetReference() : ElementData.GetReference();
        return true;
    case KindSourceLink:
        // A library link names its device; the part number is that device's record.
        return partNumberLookup() && partNumberLookup()(SourceLink, partNumber);
    default:
        return false;
    }
}

qint32 CComponentPLAssignation::Match(const LayoutMatrixSpace::CLayoutElement& element, int flags) const
{
    const QString& reference = element.GetProductRef();
    switch (Condition) {
    case Always:
        return Kind;
    case PartNumber: {
        if (flags != 0)
            return 0;
        if (Kind == KindSubsystem)
            return reference == SubsystemData.GetReference() ? KindSubsystem : 0;
        if (Kind == KindElement)
            return reference == ElementData.GetReference() ? KindElement : 0;
        QString partNumber;
        if (Kind == KindSourceLink && GetMatchPartNo(partNumber) && reference == partNumber)
            return KindSourceLink;
        return 0;
    }
    case PartNumberList:
        return flags == 0 && IsPartNoInList(reference) ? Kind : 0;
    default:
        return 0;
    }
}

void CComponentPLAssignation::Serialize(CArchive& ar)
{
    ar.Exchange(Name);
    ar.Exchange(Reserved);
    ar.Exchange(Enabled);
    ar.Exchange(Condition);
    ar.Exchange(Kind);
    ar.Exchange(Category);
    ar.Exchange(ExistingData);
    if (ar.IsStoring()) {
        ar.WriteCount(quint64(PartNumbers.size()));
        for (const QString& partNumber : PartNumbers)
            ar << partNumber;
    } else {
        // Each stored part number takes at least the length byte of its string.
        const quint64 count = ar.ReadCount(1);
        PartNumbers.clear();
        for (quint64 i = 0; i < count; ++i)
            PartNumbers.append(ar.ReadString());
    }
    switch (Kind) {
    case KindSubsystem:
        SubsystemData.Serialize(ar);
        break;
    case KindElement:
        ElementData.SerializeOld(ar);
        break;
    case KindSourceLink:
        SourceLink.Serialize(ar);
        break;
    default:
        break;
    }
}
