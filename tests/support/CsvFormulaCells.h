#pragma once

// Cells a spreadsheet program would run as formulas when it opens a CSV file, and the numbers
// among them it must go on reading as numbers; every CSV writer of the program is held to them.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace CsvFormulaCells {

struct Cell
{
    QString text;
    bool formula;
};

inline const Cell Cells[] = {
    {QStringLiteral("=HYPERLINK(\"http://127.0.0.1/x\",\"Open\")"), true},
    {QStringLiteral("+1+cmd|' /C calc'!A0"), true},
    {QStringLiteral("-2+3"), true},
    {QStringLiteral("-K1"), true},
    {QStringLiteral("@SUM(A1:A9)"), true},
    {QStringLiteral("\t=1+1"), true},
    {QStringLiteral("-3.5"), false},
    {QStringLiteral("+12"), false},
    {QStringLiteral("-1.5e-07"), false},
    {QStringLiteral("-"), false},
};

inline QStringList Texts()
{
    QStringList texts;
    for (const Cell& cell : Cells)
        texts << cell.text;
    return texts;
}

inline QString Doubled(QString text)
{
    return text.replace(QLatin1String("\""), QLatin1String("\"\""));
}

// What a file holds for them: a formula as text behind an apostrophe, inside quotes; a number
// as it was, quoted or not.
inline void ExpectWrittenInert(const QString& written)
{
    for (const Cell& cell : Cells) {
        SCOPED_TRACE(cell.text.toStdString());
        const QString field = Doubled(cell.text);
        if (cell.formula) {
            EXPECT_TRUE(written.contains(QStringLiteral("\"'") + field + u'"')) << written.toStdString();
            for (const QString& before : {QStringLiteral(";"), QStringLiteral("\""), QStringLiteral("\n")})
                EXPECT_FALSE(written.contains(before + field)) << "a formula left to run after " << before.toStdString();
        } else {
            EXPECT_TRUE(written.contains(u';' + field + u';') || written.contains(u';' + field + u'\r') ||
                        written.contains(u'"' + field + u'"'))
                << written.toStdString();
            EXPECT_FALSE(written.contains(u'\'' + field + u'"')) << "a number kept as a number";
        }
    }
}

} // namespace CsvFormulaCells
