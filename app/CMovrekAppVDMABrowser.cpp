#include "app/CMovrekAppServices.h"

#include "app/LanguageSections.h"
#include "complib/CDevice.h"
#include "complib/CVDMABrowserDlg.h"
#include "plcalc/BElement.h"
#include "plcalc/CVDMAToPLObj.h"
#include "plcalc/Subsistema.h"
#include "plcalc/vdma/VDMARecords.h"
#include "platform/MessageBoxStyles.h"

namespace {

// The browser shows every kind of device with every function.
constexpr auto AllBrowsedTypes = vdml::eDeviceType(27);

} // namespace

vdml::CVDMALibManager* GetVDMALibraryManagerEx()
{
    auto* app = dynamic_cast<CMovrekAppServices*>(IAppInterface::instance());
    return app ? app->GetVDMALibraryManager() : nullptr;
}

int CMovrekAppServices::ShowVDMALibBrowser()
{
    if (!AreVDMALibrariesLoaded()) {
        ShowErrorMsgBox(QStringLiteral("MSG_NOVMDALIBSL"), MovrekUi, MsgBox::MB_ICONEXCLAMATION, QString());
        return 0;
    }
    vdml::CVDMABrowserDlg browser(GetVDMALibraryManager(), vdml::dlgModeBrowse, AllBrowsedTypes, vdml::eFuncAny,
                                  mainWindow(), 0, vdml::dlgLockNone);
    runModal(browser);
    return 1;
}

int CMovrekAppServices::LoadElementFromVDMA_Type2_3(PerformanceLevelCalculation::Subsistema& subsystem,
                                                    PerformanceLevelCalculation::BElement& element, int functionMask,
                                                    int lockOption, QWidget* parent)
{
    if (!AreVDMALibrariesLoaded()) {
        DoMessageBox(Text(MovrekUi, QStringLiteral("MSG_NOVDMALIBSLOADED"), QStringLiteral("No VDMA libraries were loaded!")),
                     MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
        return 0;
    }
    return loadFromVDMABrowser(subsystem, &element, vdml::eDevTypeElectroMechanical, functionMask, lockOption, parent);
}

int CMovrekAppServices::LoadSubsystemFromVDMA_Type1_4(PerformanceLevelCalculation::Subsistema& subsystem,
                                                      int functionMask, QWidget* parent)
{
    if (!AreVDMALibrariesLoaded())
        return 0;
    return loadFromVDMABrowser(subsystem, nullptr, vdml::eDevTypeElectronic, functionMask, vdml::dlgLockNone, parent);
}

int CMovrekAppServices::loadFromVDMABrowser(PerformanceLevelCalculation::Subsistema& subsystem,
                                            PerformanceLevelCalculation::BElement* element, int deviceTypes,
                                            int functionMask, int lockOption, QWidget* parent)
{
    vdml::CVDMABrowserDlg browser(GetVDMALibraryManager(), vdml::dlgModeDeviceAndUseCases,
                                  vdml::eDeviceType(deviceTypes), vdml::eFuncType(functionMask),
                                  parent ? parent : mainWindow(), 0, vdml::dlgLockOpt(lockOption));
    if (runModal(browser) != MsgBox::IDOK)
        return 0;
    std::vector<const vdml::CUsecase*> usecases;
    const vdml::CDevice* device = browser.GetSelectedDevice(usecases);
    const vdml::CVDMALib* library = browser.GetSelectedLibrary();
    if (!device || !library || usecases.size() != 1)
        return 0;
    const QString source = library->GetVDMAData()->GetName();
    const auto deviceRecord = PerformanceLevelCalculation::VDMARecords::FromDevice(*device);
    const auto usecaseRecord = PerformanceLevelCalculation::VDMARecords::FromUsecase(*usecases.front());
    const quint32 failures =
        element ? PerformanceLevelCalculation::CVDMAToPLObj(source, deviceRecord, usecaseRecord, subsystem, *element)
                      .GetSBFailCount()
                : PerformanceLevelCalculation::CVDMAToPLObj(source, deviceRecord, usecaseRecord, subsystem)
                      .GetSBFailCount();
    return failures == 0 ? 1 : 0;
}
