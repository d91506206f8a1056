#pragma once

#include <QRegularExpression>
#include <QString>

#include <array>
#include <map>
#include <vector>

// The required levels of the risk graphs' final paths, written from the figures: ISO 13849-1
// Figure A.1; the ANSI/RIA task-based risk reduction table (PLr and category); the IEC 61508-5
// risk graph (W1 the slightest probability, the SIL growing to W3; "-" asks for no SIL; on S2
// the rows X2, X3, X3, X4 of the figure, S2 F1 P2 and S2 F2 P1 alike).
namespace RiskGraphFigures {

struct LevelCase
{
    int norm;
    const char* answers; // "S2F1P2W3": the answers in the order asked
    const char* level;   // PLr letter, SIL digit, "-" for none
    int category;
};

inline const std::vector<LevelCase>& figureLevels()
{
    static const std::vector<LevelCase> cases{
        {0, "S1F1P1", "a", 0},   {0, "S1F1P2", "b", 0},   {0, "S1F2P1", "b", 0},   {0, "S1F2P2", "c", 0},
        {0, "S2F1P1", "c", 0},   {0, "S2F1P2", "d", 0},   {0, "S2F2P1", "d", 0},   {0, "S2F2P2", "e", 0},
        {1, "S1E1A1", "c", 1},   {1, "S1E1A2", "c", 2},   {1, "S1E1A3", "c", 2},   {1, "S1E2", "c", 2},
        {1, "S2E1", "d", 2},     {1, "S2E2A1", "d", 2},   {1, "S2E2A2", "d", 3},   {1, "S2E2A3", "d", 3},
        {1, "S3E1", "d", 3},     {1, "S3E2A1", "d", 3},   {1, "S3E2A2", "d", 3},   {1, "S3E2A3", "e", 4},
        {2, "S1W1", "-", 0},     {2, "S1W2", "-", 0},     {2, "S1W3", "-", 0},     {2, "S2F1P1W1", "-", 0},
        {2, "S2F1P1W2", "-", 0}, {2, "S2F1P1W3", "1", 0}, {2, "S2F1P2W1", "-", 0}, {2, "S2F1P2W2", "1", 0},
        {2, "S2F1P2W3", "2", 0}, {2, "S2F2P1W1", "-", 0}, {2, "S2F2P1W2", "1", 0}, {2, "S2F2P1W3", "2", 0},
        {2, "S2F2P2W1", "1", 0}, {2, "S2F2P2W2", "2", 0}, {2, "S2F2P2W3", "3", 0}, {2, "S3F1W1", "2", 0},
        {2, "S3F1W2", "3", 0},   {2, "S3F1W3", "3", 0},   {2, "S3F2W1", "3", 0},   {2, "S3F2W2", "3", 0},
        {2, "S3F2W3", "4", 0},   {2, "S4W1", "3", 0},     {2, "S4W2", "4", 0},     {2, "S4W3", "4", 0},
    };
    return cases;
}

// The answer ids of the category-path tables, by the names the figures print.
inline const std::map<QString, int>& answerIds(int norm)
{
    static const std::map<QString, int> iso{{"S1", 1}, {"S2", 2}, {"F1", 3}, {"F2", 4}, {"P1", 5}, {"P2", 6}};
    static const std::map<QString, int> ansi{{"S1", 1}, {"S2", 2}, {"S3", 3}, {"E1", 4},
                                             {"E2", 5}, {"A1", 6}, {"A2", 7}, {"A3", 8}};
    static const std::map<QString, int> iec{{"S1", 1}, {"S2", 2}, {"S3", 3}, {"S4", 4},  {"F1", 5}, {"F2", 6},
                                            {"P1", 7}, {"P2", 8}, {"W1", 9}, {"W2", 10}, {"W3", 11}};
    return norm == 0 ? iso : norm == 1 ? ansi : iec;
}

// The answers of the names as S, F/E, P/A, W; 0 for a question the names do not answer.
inline std::array<int, 4> answersOf(int norm, const QString& names)
{
    std::array<int, 4> answers{0, 0, 0, 0};
    static const QString questions = QStringLiteral("SFPW");
    static const QRegularExpression answer(QStringLiteral("([SFEPAW])\\d"));
    for (auto match = answer.globalMatch(names); match.hasNext();) {
        const auto found = match.next();
        const QString key = found.captured(1);
        const int question = questions.indexOf(key == "E" ? "F" : key == "A" ? "P" : key);
        answers[question] = answerIds(norm).at(found.captured(0));
    }
    return answers;
}

// The level as the figures print it.
inline QString levelName(int norm, int level)
{
    if (level == 0)
        return QStringLiteral("-");
    return norm == 2 ? QString::number(level) : QString(QChar('a' + level - 1));
}

inline bool isBranchRed(unsigned pixel)
{
    const int red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    return red > 170 && green < 90 && blue < 90;
}

} // namespace RiskGraphFigures
