#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QDialog;
class QLabel;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace CustomUICtrls {
class CNumEditCtrl;
}
namespace PerformanceLevelCalculation {
class PLCommonStringData;
}

// What the PL parameter pages and their choosers share: language texts, controls found
// and named by their numeric id, and the OK/Cancel row of a page that runs alone.
namespace PerformanceLevelCalculation::PLPageControls {

inline constexpr int OkImage = 228;
inline constexpr int CancelImage = 229;

// The text of the key in the language database, or the English default when the key (or
// the application) is missing.
QString Text(const QString& key, const QString& englishDefault, const QString& section = QStringLiteral("PL_UI"));
struct CtrlText
{
    int id;
    const char* key;
    const char* english;
};
// Puts the text of each key on the control with that id (a label, a button or a group).
void TranslateCtrls(QWidget* root, std::initializer_list<CtrlText> ctrls,
                    const QString& section = QStringLiteral("PL_UI"));
QLabel* MakeLabel(QWidget* parent, int id, const QString& text = QString());
// Where an entry of a PL object's descriptive texts reads and writes its text.
using StringGetter = QString (PLCommonStringData::*)() const;
using StringSetter = void (PLCommonStringData::*)(const QString&);
using StoreText = std::function<void(const QString& text, StringGetter get, StringSetter set)>;
// Hands every edit of the documentation, reference and manufacturer entries to store, with
// the text and where it belongs; context ends the connections.
void ConnectDescriptionEntries(QObject* context, QPlainTextEdit* documentation, QLineEdit* reference,
                               QLineEdit* manufacturer, const StoreText& store);
// A framed read-only text, selectable, on one line or wrapped.
QLabel* MakeText(QWidget* parent, int id, bool multiLine);
QPushButton* MakeButton(QWidget* parent, int id, const QString& text, int image);

// OK (id 1) and Cancel (id 2) at the end of the layout; Cancel rejects the dialog, OK is
// the caller's to connect.
struct OkCancelRow
{
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};
OkCancelRow AddOkCancelRow(QDialog* dialog, QBoxLayout* layout);
// Runs the dialog modally: MsgBox::IDOK or MsgBox::IDCANCEL.
int RunModal(QDialog& dialog);

// A numeric entry: with decimals it shows at least two, without it whole numbers only.
CustomUICtrls::CNumEditCtrl* MakeNumEdit(QWidget* parent, int id, bool decimals, bool readOnly = false);
// The number the entry holds; false, leaving value, for text that is none.
bool ReadEntry(CustomUICtrls::CNumEditCtrl* entry, double& value);
// The figure in the entry's own form where that gives it back, else with every digit: an
// entry that is read back to compute or store must not hold a rounded, other figure.
void ShowStoredFigure(CustomUICtrls::CNumEditCtrl* entry, double value);

// The texts of the four bands of a level, from the lowest, and where each upper band starts.
struct LevelTexts
{
    QString below;
    QString low;
    QString medium;
    QString high;
    double lowFrom = 0.0;
    double mediumFrom = 0.0;
    double highFrom = 0.0;

    QString Of(double value) const;
};
// Below 3 years invalid, then low, medium from 10 and high from 30 years.
LevelTexts MTTFdLevels();
// Below 60 percent none, then low, medium from 90 and high from 99 percent.
LevelTexts DCLevels();

// Makes the page's own entries read-only and its choices, buttons and lists unusable, for a
// page that may not edit; controls for which showsOnly answers true stay as they are.
void LockEntries(QWidget* page, const std::function<bool(const QWidget*)>& showsOnly);

// Years x FIT: the MTTFd of a dangerous failure rate, 10^9 h / 8760 h.
inline constexpr double HoursFactor = 114155.25;
// The dangerous failure rate in FIT of an MTTFd in years, as precise as the entries keep it.
double FITOfMTTFd(double years);

// A percent or score as the numeric entries show it.
QString FormatNumber(double value);
// A DC or DCavg in whole percents, cut rather than rounded: the bands start at whole
// percents, and 98.6 shown as 99 would read as the high band that 98.6 is not.
QString WholePercent(double percent);
// The number in the text when it is one within [minimum, maximum].
bool ReadNumber(const QString& text, double minimum, double maximum, double& value);

// ---- PL and PFH entries of a subsystem
// The representative PFH [1/h] of the PL item 0..4 ("a" to "e"); 0 for any other item.
double RepresentativePFh(int item);
// The number a C-form text starts with, as a PFH entry takes it while typed: 1 for an empty
// text, 0 when it starts with none.
double LeadingNumber(const QString& text);
// The whole text as a finite number in the C form; false for anything else.
bool ParseCNumber(const QString& text, double& value);

} // namespace PerformanceLevelCalculation::PLPageControls
