#pragma once

// PFH figures with more digits than six, for the entries that show a PFH and take it back:
// left as shown it must come back whole, and a user who changes the exponent alone keeps
// every digit before it.
#include <QLineEdit>
#include <QTest>

namespace EditedPFhCases {

struct Case
{
    double held;
    // The last digit of the exponent the user types over the shown one, and what it makes.
    char exponentDigit;
    double edited;
};

inline const Case Cases[] = {{1.23456789e-07, '8', 1.23456789e-08},
                             {1.1415525114155251e-08, '9', 1.1415525114155251e-09},
                             {2.9e-07, '8', 2.9e-08}};

// Replaces the last character of the entry, the exponent's last digit, key by key.
inline void TypeExponentDigit(QLineEdit* entry, char digit)
{
    QTest::keyClick(entry, Qt::Key_End);
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClick(entry, digit);
}

} // namespace EditedPFhCases
