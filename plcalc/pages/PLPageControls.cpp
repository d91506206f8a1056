#include "plcalc/pages/PLPageControls.h"

#include "app/ButtonImage.h"
#include "services/IAppInterface.h"
#include "controls/CNumEditCtrl2Dec.h"
#include "controls/CStaticTransparent.h"
#include "plcalc/PLCommonStringData.h"
#include "platform/MessageBoxStyles.h"
#include "platform/NumberText.h"
#include "plcalc/PLCommonStringData.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <array>
#include <cmath>

namespace PerformanceLevelCalculation::PLPageControls {

QString Text(const QString& key, const QString& englishDefault, const QString& section)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(section, key, englishDefault) : englishDefault;
}

void TranslateCtrls(QWidget* root, std::initializer_list<CtrlText> ctrls, const QString& section)
{
    for (const CtrlText& ctrl : ctrls) {
        QWidget* widget = root->findChild<QWidget*>(QString::number(ctrl.id));
        const QString text = Text(QString::fromLatin1(ctrl.key), QString::fromUtf8(ctrl.english), section);
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(text);
    }
}

QLabel* MakeLabel(QWidget* parent, int id, const QString& text)
{
    // Labels stand over the page's pictures and backgrounds, which show through around the text.
    auto* label = new CustomUICtrls::CStaticTransparent(text, parent);
    label->setObjectName(QString::number(id));
    return label;
}

QLabel* MakeText(QWidget* parent, int id, bool multiLine)
{
    QLabel* label = MakeLabel(parent, id);
    label->setFrameShape(QFrame::StyledPanel);
    label->setWordWrap(multiLine);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void ConnectDescriptionEntries(QObject* context, QPlainTextEdit* documentation, QLineEdit* reference,
                               QLineEdit* manufacturer, const StoreText& store)
{
    QObject::connect(documentation, &QPlainTextEdit::textChanged, context, [documentation, store] {
        store(documentation->toPlainText(), &PLCommonStringData::GetDocumentation,
              &PLCommonStringData::SetDocumentation);
    });
    QObject::connect(reference, &QLineEdit::textChanged, context, [store](const QString& text) {
        store(text, &PLCommonStringData::GetReference, &PLCommonStringData::SetReference);
    });
    QObject::connect(manufacturer, &QLineEdit::textChanged, context, [store](const QString& text) {
        store(text, &PLCommonStringData::GetManufacturer, &PLCommonStringData::SetManufacturer);
    });
}

QPushButton* MakeButton(QWidget* parent, int id, const QString& text, int image)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    SetButtonImageFromResource(button, nullptr, quint32(image));
    return button;
}

OkCancelRow AddOkCancelRow(QDialog* dialog, QBoxLayout* layout)
{
    OkCancelRow row;
    row.ok = MakeButton(dialog, MsgBox::IDOK, QStringLiteral("OK"), OkImage);
    row.ok->setDefault(true);
    row.cancel = MakeButton(dialog, MsgBox::IDCANCEL, QStringLiteral("Cancel"), CancelImage);
    QObject::connect(row.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(row.ok);
    buttons->addWidget(row.cancel);
    layout->addLayout(buttons);
    return row;
}

int RunModal(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

CustomUICtrls::CNumEditCtrl* MakeNumEdit(QWidget* parent, int id, bool decimals, bool readOnly)
{
    CustomUICtrls::CNumEditCtrl* entry =
        decimals ? new CustomUICtrls::CNumEditCtrl2Dec(parent) : new CustomUICtrls::CNumEditCtrl(parent);
    entry->AllowDecimal(decimals);
    entry->setObjectName(QString::number(id));
    entry->setReadOnly(readOnly);
    entry->setAlignment(Qt::AlignRight);
    return entry;
}

bool ReadEntry(CustomUICtrls::CNumEditCtrl* entry, double& value)
{
    // A sign alone, an empty entry or letters are no value: the one stored stays.
    if (entry->IsValid() != 0)
        return false;
    // Read as the double it is, not through the entry's float: 52.333333333333336 would come
    // back as 52.33333206 and be stored as another figure.
    return CustomUICtrls::NumericEditRules::ReadNumber(entry->text(), value);
}

void ShowStoredFigure(CustomUICtrls::CNumEditCtrl* entry, double value)
{
    entry->SetValue(float(value));
    if (entry->text().toDouble() != value)
        entry->setText(NumberText::Shortest(value));
}

QString LevelTexts::Of(double value) const
{
    if (value < lowFrom)
        return below;
    if (value < mediumFrom)
        return low;
    if (value < highFrom)
        return medium;
    return high;
}

LevelTexts MTTFdLevels()
{
    return {Text(QStringLiteral("MTTFD_INVALID"), QStringLiteral("Invalid")),
            Text(QStringLiteral("MTTFD_LOW"), QStringLiteral("Low")),
            Text(QStringLiteral("MTTFD_MEDIUM"), QStringLiteral("Medium")),
            Text(QStringLiteral("MTTFD_HIGH"), QStringLiteral("High")),
            3.0,
            10.0,
            30.0};
}

LevelTexts DCLevels()
{
    return {Text(QStringLiteral("DC_NONE"), QStringLiteral("None")),
            Text(QStringLiteral("DC_LOW"), QStringLiteral("Low")),
            Text(QStringLiteral("DC_MEDIUM"), QStringLiteral("Medium")),
            Text(QStringLiteral("DC_HIGH"), QStringLiteral("High")),
            60.0,
            90.0,
            99.0};
}

double FITOfMTTFd(double years)
{
    return double(float(HoursFactor / years));
}

QString FormatNumber(double value)
{
    return QLocale::c().toString(value, 'f', 2);
}

QString WholePercent(double percent)
{
    return QString::asprintf("%.0f", std::floor(percent));
}

bool ReadNumber(const QString& text, double minimum, double maximum, double& value)
{
    bool ok = false;
    const double read = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || read < minimum || read > maximum)
        return false;
    value = read;
    return true;
}

double RepresentativePFh(int item)
{
    // The PFH in the middle of each PL band, "a" to "e".
    constexpr std::array<double, 5> representative{3.16e-05, 5.48e-06, 1.73e-06, 3.16e-07, 3.16e-08};
    return item >= 0 && item < int(representative.size()) ? representative[size_t(item)] : 0.0;
}

double LeadingNumber(const QString& text)
{
    if (text.isEmpty())
        return 1.0;
    // What a C reader takes from the front of the text; the rest is left.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    double value = 0.0;
    return ParseCNumber(match.captured(0).trimmed(), value) ? value : 0.0;
}

bool ParseCNumber(const QString& text, double& value)
{
    // A decimal comma is no number here, whatever the user's locale says.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double read = c.toDouble(text, &ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

void LockEntries(QWidget* page, const std::function<bool(const QWidget*)>& showsOnly)
{
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // Only the page's own controls: a chooser it opened is a window of its own.
        bool own = true;
        for (QWidget* up = control; up && up != page && own; up = up->parentWidget())
            own = !up->isWindow();
        if (!own || showsOnly(control))
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setReadOnly(true);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
            text->setReadOnly(true);
        else if (auto* rich = qobject_cast<QTextEdit*>(control))
            rich->setReadOnly(true);
        else if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                 qobject_cast<QAbstractItemView*>(control))
            control->setEnabled(false);
    }
}

} // namespace PerformanceLevelCalculation::PLPageControls
