#pragma once

#include <QString>
#include <initializer_list>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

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
// Puts the text of each key on the control with that id (a label or a button).
void TranslateCtrls(QWidget* root, std::initializer_list<CtrlText> ctrls,
                    const QString& section = QStringLiteral("PL_UI"));
QLabel* MakeLabel(QWidget* parent, int id, const QString& text = QString());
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

// A percent or score as the numeric entries show it.
QString FormatNumber(double value);
// The number in the text when it is one within [minimum, maximum].
bool ReadNumber(const QString& text, double minimum, double maximum, double& value);

} // namespace PerformanceLevelCalculation::PLPageControls
