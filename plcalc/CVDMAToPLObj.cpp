#include "plcalc/CVDMAToPLObj.h"

#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/Subsistema.h"

#include <utility>

namespace PerformanceLevelCalculation {

namespace {

const QString BlockName = QStringLiteral("BL01");

// The PFH typical of each PL, a to e, for devices rated by their PL alone.
constexpr double TypicalPFh[] = {3.16e-5, 5.48e-6, 1.73e-6, 3.16e-7, 3.16e-8};

bool ratesSubsystem(const VDMAUsecaseRecord& usecase)
{
    return usecase.DeviceType == VDMAUsecaseRecord::DeviceType1 || usecase.DeviceType == VDMAUsecaseRecord::DeviceType4;
}

bool ratesElement(const VDMAUsecaseRecord& usecase)
{
    return usecase.DeviceType == VDMAUsecaseRecord::DeviceType2 || usecase.DeviceType == VDMAUsecaseRecord::DeviceType3;
}

// The device's texts, and its icon when the device is rated as this kind of object; a
// missing or refused icon leaves the picture held.
template <class Target>
void describe(Target& target, const VDMADeviceRecord& device, const QString& manufacturer, bool withIcon)
{
    target.SetName(device.Name);
    target.SetDocumentation(device.Description);
    target.SetReference(device.PartNumber);
    target.SetManufacturer(manufacturer);
    const QString icon = withIcon ? device.IconPath() : QString();
    if (!icon.isEmpty())
        target.SetPicture(icon);
}

// The letter of the library's PL, entered directly and kept as the entered text too.
char setDirectPL(const VDMAUsecaseRecord& usecase, Subsistema& subsystem)
{
    const char pl = CVDMAToPLObj::vdmaPLtoSbPL(usecase.PL);
    subsystem.SetPLFrom(PLDirect);
    subsystem.SetPL(pl);
    subsystem.SetPLDirectNoBind(QString(QChar::fromLatin1(pl)));
    return pl;
}

Bloque channelBlock()
{
    Bloque block;
    block.SetName(BlockName);
    block.SetDCFrom(BlockDCFromElements);
    block.SetMTTFdFrom(BlockMTTFdFromElements);
    return block;
}

Bloque blockOf(const BElement& element)
{
    Bloque block = channelBlock();
    block.AddElement(element);
    return block;
}

// The second channel's block: the element itself, a copy standing for the second layout
// element, or nothing.
Bloque redundantBlock(const BElement& element, redundancyGeneration redundancy, long secondLayoutId,
                      const PLCommonDCData* secondDC, const QString& notEnoughPL)
{
    if (redundancy == 0)
        return blockOf(element);
    if ((redundancy == 1 || redundancy == 2) && secondLayoutId != BElement::NoLayoutElement) {
        BElement copy(element, secondLayoutId);
        copy = secondDC;
        copy.SetNotEnoughPL(notEnoughPL);
        return blockOf(copy);
    }
    return channelBlock();
}

} // namespace

CVDMAToPLObj::CVDMAToPLObj(const QString& manufacturer, const VDMADeviceRecord& device,
                           const VDMAUsecaseRecord& usecase, Subsistema& subsystem)
{
    const bool converted =
        ConvertGenericData(manufacturer, device, usecase, subsystem) && ConvertCase1_4(usecase, subsystem);
    if (!converted) {
        ++FailCount;
        return;
    }
    if (subsystem.IsPLDirect())
        subsystem.FillCategoryRequeriments(subsystem.GetCategory());
}

CVDMAToPLObj::CVDMAToPLObj(const QString& manufacturer, const VDMADeviceRecord& device,
                           const VDMAUsecaseRecord& usecase, Subsistema& subsystem, BElement& element)
{
    if (!ConvertGenericData(manufacturer, device, usecase, subsystem)) {
        ++FailCount;
        return;
    }
    describe(element, device, manufacturer, ratesElement(usecase));
    ConvertCase(usecase, element);
}

char CVDMAToPLObj::vdmaPLtoSbPL(const QString& pl)
{
    const QString text = pl.toLower();
    for (char letter = 'a'; letter <= 'e'; ++letter) {
        if (text == QStringLiteral("pl_") + QChar::fromLatin1(letter))
            return letter;
    }
    return NoPL;
}

bool CVDMAToPLObj::ConvertGenericData(const QString& manufacturer, const VDMADeviceRecord& device,
                                      const VDMAUsecaseRecord& usecase, Subsistema& subsystem)
{
    describe(subsystem, device, manufacturer, ratesSubsystem(usecase));
    switch (usecase.Category) {
    case Category1:
    case Category2:
    case Category3:
    case Category4:
        subsystem.SetCategory(usecase.Category);
        return true;
    case VDMAUsecaseRecord::CategoryNotApplicable:
        subsystem.SetCategory(CategoryB);
        return true;
    case VDMAUsecaseRecord::CategoryNotGiven:
        // A maker that gives no category has not claimed B: the subsystem says so until the user sets one.
        subsystem.SetCategory(CategoryNotSet);
        return true;
    default:
        ++FailCount;
        return false;
    }
}

bool CVDMAToPLObj::ConvertCase1_4(const VDMAUsecaseRecord& usecase, Subsistema& subsystem)
{
    switch (usecase.DeviceType) {
    case VDMAUsecaseRecord::DeviceType1:
        ConvertType1(usecase, subsystem);
        return true;
    case VDMAUsecaseRecord::DeviceType4:
        return ConvertType4(usecase, subsystem);
    default:
        return false;
    }
}

void CVDMAToPLObj::ConvertCase(const VDMAUsecaseRecord& usecase, BElement& element)
{
    if (usecase.DeviceType == VDMAUsecaseRecord::DeviceType2)
        ConvertType2(usecase, element);
    else if (usecase.DeviceType == VDMAUsecaseRecord::DeviceType3)
        ConvertType3(usecase, element);
}

void CVDMAToPLObj::ConvertType1(const VDMAUsecaseRecord& usecase, Subsistema& subsystem)
{
    subsystem.SetDirectPFh(usecase.PFHd);
    setDirectPL(usecase, subsystem);
    subsystem.SetMT(usecase.MissionTime);
}

void CVDMAToPLObj::ConvertType2(const VDMAUsecaseRecord& usecase, BElement& element)
{
    element.SetMTTFdFrom(ElementMTTFdDirect);
    element.SetMTTFdDirect(usecase.MTTFd);
    element.SetMT(usecase.MissionTime);
}

void CVDMAToPLObj::ConvertType3(const VDMAUsecaseRecord& usecase, BElement& element)
{
    element.SetMTTFdFrom(ElementMTTFdFromB10d);
    element.SetB10d(usecase.B10d);
    element.SetMT(usecase.MissionTime);
    element.SetNop(0.0);
    element.ComputeMTTFdB10d();
}

bool CVDMAToPLObj::ConvertType4(const VDMAUsecaseRecord& usecase, Subsistema& subsystem)
{
    const char pl = setDirectPL(usecase, subsystem);
    subsystem.EnablePLPFhBind(1);
    subsystem.SetMT(usecase.MissionTime);
    if (pl == NoPL) {
        ++FailCount;
        return false;
    }
    subsystem.SetDirectPFh(TypicalPFh[pl - 'a']);
    return true;
}

bool CVDMAToPLObj::CreateFromSbAndElement(long layoutId, Subsistema& subsystem, BElement& element,
                                          redundancyGeneration redundancy, long secondLayoutId,
                                          const PLCommonDCData* secondDC, const QString& notEnoughPL,
                                          bool fillRequirements)
{
    if (!subsystem.IsEmptyArchitecture())
        subsystem.DeleteMeasures();
    // Channels the category does not use go too: none of the old architecture may stay
    // beside the new one.
    subsystem.DeleteChannels();
    subsystem.SetMTTFdFrom(MTTFdFromChannels);
    subsystem.SetDCFrom(DCFromChannels);
    subsystem.ClearCategoryRequeriments();

    const sbCategories category = subsystem.GetCategory();
    const bool twoChannels = category == Category3 || category == Category4;
    // Stored subsystems may hold the library's "not given" and "not applicable" categories.
    const bool oneChannel = (category >= CategoryB && category <= Category2)
            || category == VDMAUsecaseRecord::CategoryNotGiven || category == VDMAUsecaseRecord::CategoryNotApplicable;
    if (twoChannels || oneChannel) {
        element.SetLayoutElementId(layoutId);
        subsystem.GetFirstCanal().AddBlock(blockOf(element));
    }
    if (twoChannels)
        subsystem.GetSecondCanal().AddBlock(redundantBlock(element, redundancy, secondLayoutId, secondDC, notEnoughPL));

    if (fillRequirements && !subsystem.IsPLDirect())
        subsystem.FillCategoryRequeriments(category);
    // The look-up works from the blocks just built, never from the channels' MTTFd the
    // subsystem held before.
    subsystem.ReCalculate(subsystem, 1, 0);
    if (std::as_const(subsystem).GetPL() == NoPL)
        subsystem.SetCorrect(0);
    return twoChannels || oneChannel;
}

} // namespace PerformanceLevelCalculation
