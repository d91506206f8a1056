#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <initializer_list>

class IAppInterface;

namespace PerformanceLevelCalculation {

// The numbers of the texts that the block, channel, subsystem and safety-function
// verifications give.
enum PLWarning : int {
    BlockWithoutElementsForMTTFd = 2,
    BlockMTTFdBelow3 = 3,
    BlockWithoutElementsForDC = 4,
    BlockWithoutElementsForDCWithDirectMTTFd = 5,
    MissionTimeBelow20 = 6,
    BlockWithoutName = 9,
    CCFBelow65 = 10,
    NoDiagnostics = 11,
    TestChannel = 12,
    DCAvgBelowLow = 13,
    DCAvgBelowHigh = 14,
    ChannelMTTFdTrimmed = 15,
    TestChannelMTTFdBelowHalf = 16,
    PLBelowPLr = 24,
    ChannelsMTTFdBelow3 = 25,
    ZeroPFh = 26,
    SafetyFunctionNotComputable = 27,
    NoOperationsPerYear = 28,
    CatBMTTFdTooLow = 29, // then categories 1 to 4 in order
    CategoryNotGiven = 34,
};

// The process-wide texts of the PL checks, numbered 1 to 34. They are printf-style
// formats; English is built in and each text the user's language has replaces it. Any thread may
// ask for them.
class PLWarningTexts
{
public:
    static constexpr int Count = 34;
    static constexpr const char* Section = "PL_UI";

    // The language key of text n: "LOG_WARNING1001" for 1.
    static QString Key(int n);
    // Text n, or an empty text for a number outside 1..34.
    static QString Text(int n);
    static void SetText(int n, const QString& text);
    // Replaces every text that the application's language database holds, when a text is first
    // asked for or set: the checks run long after start-up, if at all, and their texts stand in a
    // long table. The application answers until then or until it withdraws.
    static void LoadTranslations(IAppInterface& app);
    static void WithdrawTranslations(const IAppInterface& app);
    // Text n filled through SafeFormat.
    static QString Format(int n, std::initializer_list<QVariant> arguments);

private:
    struct Table;
    static Table& table();
};

} // namespace PerformanceLevelCalculation
