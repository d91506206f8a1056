#include "controls/IntRangeField.h"

#include "services/IAppInterface.h"
#include "platform/MessageBoxStyles.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace CustomUICtrls {

namespace {
void refuse(QLineEdit* field, const QString& message)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(message, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
    field->setFocus();
    field->selectAll();
}
} // namespace

bool ReadIntInRange(QLineEdit* field, int minimum, int maximum, int& value)
{
    bool isNumber = false;
    const qlonglong read = field->text().trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        refuse(field, QStringLiteral("Please enter an integer."));
        return false;
    }
    if (read < minimum || read > maximum) {
        refuse(field, QStringLiteral("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum));
        return false;
    }
    value = int(read);
    return true;
}

bool ReadUnsigned(QLineEdit* field, quint32& value)
{
    bool isNumber = false;
    const qulonglong read = field->text().trimmed().toULongLong(&isNumber);
    if (!isNumber || read > 0xFFFFFFFFull) {
        refuse(field, QStringLiteral("Please enter a positive integer."));
        return false;
    }
    value = quint32(read);
    return true;
}

void AllowDigitsOnly(QLineEdit* field)
{
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
}

void AllowUnsignedDecimalOnly(QLineEdit* field)
{
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*([.,][0-9]*)?")), field));
}

} // namespace CustomUICtrls
