#pragma once

#include "complib/CVDMALibManager.h"

#include <QString>

#include <vector>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace CustomUICtrls {
class CMFCButtonEx;
}

namespace UniversalDbUI {

// What the manager's component-library dialogs share.

using VDMALibraryInformation = std::vector<vdml::CVDMALibManager::libraryInformation>;

// The application's component-library manager; null while the libraries are not loaded.
vdml::CVDMALibManager* LoadedVDMALibraries();

// How the library boxes show a library: its name, file name and version.
inline const QString LibraryEntryFormat = QStringLiteral("%1 | %2 | v%3");
// Every loaded library into the information list and the drop-down list in the format, with its
// position in the list as item data; the number of libraries.
unsigned FillVDMALibraryBox(QComboBox& box, VDMALibraryInformation& libraries,
                            const QString& format = LibraryEntryFormat);
// The position in the information list that the box's current entry carries; -1 without an
// entry or for data outside the list.
int SelectedVDMALibrary(const QComboBox& box, const VDMALibraryInformation& libraries);

// A label named by its control id.
QLabel* AddIdLabel(QWidget& parent, int id, const QString& text);
// Ok (id 1, the default) and Cancel (id 2, which rejects the dialog) with their pictures, at the
// right of the row; Ok's click is the caller's.
struct OkCancelButtons
{
    CustomUICtrls::CMFCButtonEx* ok = nullptr;
    CustomUICtrls::CMFCButtonEx* cancel = nullptr;
    QHBoxLayout* row = nullptr;
};
OkCancelButtons AddOkCancelButtons(QDialog& dialog);

// The text of the key replaces the control's own (a dialog's title, a button's or a label's
// text) only when the language database has the key.
void TranslateIfKnown(QWidget& control, const QString& section, const char* key);

} // namespace UniversalDbUI
