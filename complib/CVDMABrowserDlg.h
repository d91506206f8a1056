#pragma once

#include "complib/vdmlTypes.h"

#include <QDialog>

#include <memory>
#include <vector>

class IIntervalTimer;

namespace vdml {

class CDevice;
class CUsecase;
class CVDMALib;
class CVDMALibManager;

// What the browser lets the user choose.
enum dlgMode : std::int32_t {
    dlgModeBrowse = 0,
    dlgModeDeviceAndUseCases = 1,
    dlgModeDevice = 2,
};

// Parts of the search the caller fixes (bit mask).
enum dlgLockOpt : std::int32_t {
    dlgLockNone = 0,
    dlgLockFunctionType = 1,
    dlgLockElectroMechanical = 2,
};

// The modal browser of the loaded component libraries: the user ticks libraries, searches
// their devices one of six ways, looks at a device's picture, use cases, safety data and
// document, and, by mode, chooses a device with its use cases or a device alone. The last
// search is kept for the next opening during the run.
class CVDMABrowserDlg : public QDialog
{
    Q_OBJECT
public:
    enum { IDD = 417, IDR_MENU = 314, ID_ADD_LIB = 57601, ID_ADD_FOLDER = 40001 };

    CVDMABrowserDlg(CVDMALibManager* manager, dlgMode mode, eDeviceType deviceType, eFuncType funcType,
                    QWidget* parent = nullptr, int multipleUseCases = 0, dlgLockOpt lockOptions = dlgLockNone);
    ~CVDMABrowserDlg() override;

    // MsgBox::IDOK when a choice was accepted, MsgBox::IDCANCEL otherwise.
    int DoModal();

    // The part number searched for, shown in its field.
    void SetReference(const QString& partNumber);
    // Ticks exactly the listed libraries of this file name when the list is filled, and selects
    // the device of this identifier after the next search.
    void SetDefaultSelection(const QString& libraryFileName, const QString& deviceIdentifier);

    // The chosen device, null without one; valid while the libraries stay loaded.
    const CDevice* GetSelectedDevice() const;
    // The same, with the chosen use cases in list order in place of what out held.
    const CDevice* GetSelectedDevice(std::vector<const CUsecase*>& out) const;
    const CVDMALib* GetSelectedLibrary() const;

    // The timer the typed search waits on (not owned); null puts the dialog's own back.
    void SetSearchTimer(IIntervalTimer* timer);

protected:
    // The dialog is filled when it first shows, after the caller's settings.
    void showEvent(QShowEvent* event) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace vdml
