#include "plcalc/PLWarningTexts.h"

#include "services/IAppInterface.h"
#include "serialization/SafeFormat.h"

#include <mutex>
#include <utility>

namespace PerformanceLevelCalculation {

namespace {

// The English texts of the language database; 17 is used by no check and keeps its number.
const char* const EnglishTexts[PLWarningTexts::Count] = {
    "Element '%s': the MTTFd is derived from B10d and the T10d of %.2f years is below 20 years; replace the component before T10d.",
    "Block '%s': the MTTFd is taken from its elements but the block has no elements.",
    "Block '%s': the MTTFd entered directly is below 3 years; ISO 13849-1 does not accept MTTFd values below 3 years.",
    "Block '%s': the DC is taken from its elements but the block has no elements.",
    "Block '%s': the DC is taken from elements that do not exist while the MTTFd is entered directly.",
    "'%s': the mission time is below 20 years.",
    "Element '%s': the mission time is below 20 years.",
    "An element has no name.",
    "A block has no name.",
    "Subsystem '%s': the measures against common cause failure score below 65 points (ISO 13849-1 Annex F).",
    "Subsystem '%s': categories B and 1 have no diagnostic coverage; DCavg is not considered.",
    "Channel '%s' is a test channel.",
    "Subsystem '%s': categories 2 and 3 need a DCavg of at least 60 %% (low).",
    "Subsystem '%s': category 4 needs a DCavg of at least 99 %% (high).",
    "Channel '%s': the MTTFd of %.2f years was limited to the maximum value that ISO 13849-1 allows for the calculation.",
    "Channel '%s': the MTTFd of the test channel (%.2f years) is below half the MTTFd of the functional channel (%.2f years).",
    "The subsystem does not meet the requirements of its category.",
    "Subsystem '%s': the use of basic safety principles has not been confirmed.",
    "Subsystem '%s': the use of well-tried safety principles has not been confirmed.",
    "Subsystem '%s': the use of well-tried components has not been confirmed (required by category 1).",
    "Subsystem '%s': a low demand rate of the safety function has not been confirmed.",
    "Subsystem '%s': it has not been confirmed that a single fault does not lead to the loss of the safety function.",
    "Subsystem '%s': it has not been confirmed that an accumulation of undetected faults does not lead to the loss of the safety function.",
    "Safety function '%s': the PL achieved is undetermined or lower than the required PLr.",
    "Subsystem '%s': the MTTFd computed from its channels is below 3 years.",
    "Subsystem '%s': the PFHd is 0; enter or compute a valid PFHd.",
    "Safety function '%s': some components are not correct or the PFHd cannot be computed.",
    "Safety function '%s': the number of operations per year is 0.",
    "Subsystem '%s': category B needs an MTTFd of at least 3 years (low to medium).",
    "Subsystem '%s': category 1 needs an MTTFd of at least 30 years (high).",
    "Subsystem '%s': category 2 needs an MTTFd of at least 3 years.",
    "Subsystem '%s': category 3 needs an MTTFd of at least 3 years.",
    "Subsystem '%s': category 4 needs an MTTFd of at least 30 years (high).",
    "Subsystem '%s': the category is not set; set it from the manufacturer's data.",
};

} // namespace

struct PLWarningTexts::Table
{
    Table()
    {
        for (int i = 0; i < Count; ++i)
            texts[size_t(i)] = QString::fromLatin1(EnglishTexts[i]);
    }

    // Translates the texts still waiting for the application's; the caller holds the lock.
    std::array<QString, Count>& translated()
    {
        if (IAppInterface* app = std::exchange(translator, nullptr))
            for (int n = 1; n <= Count; ++n) {
                QString text;
                if (app->GetUICtrlTxt(QString::fromLatin1(Section), Key(n), text))
                    texts[size_t(n - 1)] = text;
            }
        return texts;
    }

    std::mutex lock;
    std::array<QString, Count> texts;
    IAppInterface* translator = nullptr;
};

PLWarningTexts::Table& PLWarningTexts::table()
{
    static Table table;
    return table;
}

QString PLWarningTexts::Key(int n)
{
    return QString::asprintf("LOG_WARNING10%02d", n);
}

QString PLWarningTexts::Text(int n)
{
    if (n < 1 || n > Count)
        return {};
    Table& all = table();
    const std::lock_guard guard(all.lock);
    return all.translated()[size_t(n - 1)];
}

void PLWarningTexts::SetText(int n, const QString& text)
{
    if (n < 1 || n > Count)
        return;
    Table& all = table();
    const std::lock_guard guard(all.lock);
    all.translated()[size_t(n - 1)] = text;
}

void PLWarningTexts::LoadTranslations(IAppInterface& app)
{
    Table& all = table();
    const std::lock_guard guard(all.lock);
    all.translator = &app;
}

void PLWarningTexts::WithdrawTranslations(const IAppInterface& app)
{
    Table& all = table();
    const std::lock_guard guard(all.lock);
    if (all.translator == &app)
        all.translator = nullptr;
}

QString PLWarningTexts::Format(int n, std::initializer_list<QVariant> arguments)
{
    return SafeFormat(Text(n), arguments);
}

} // namespace PerformanceLevelCalculation
