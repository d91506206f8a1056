#include "complib/CDevice.h"
#include "productdb/manager/UDMCrossReferenceMatch.h"

#include <gtest/gtest.h>

#include <deque>

using UniversalDbUI::CrossReferenceDevice;

namespace {

// Part numbers of devices "D0", "D1", ... in the order given; "=k:number" is another part
// number of device k.
struct PartNumbers
{
    explicit PartNumbers(const std::vector<QString>& numbers)
    {
        for (const QString& number : numbers) {
            if (number.startsWith(u'=')) {
                const qsizetype colon = number.indexOf(u':');
                list.emplace_back(&devices[size_t(number.mid(1, colon - 1).toInt())], number.mid(colon + 1));
                continue;
            }
            devices.emplace_back(QStringLiteral("D%1").arg(devices.size()), QString(), QString(), number, QString(),
                                 QString(), QString(), false, QString());
            list.emplace_back(&devices.back(), number);
        }
    }
    QString chosen(const QString& reference, bool prefix) const
    {
        const vdml::CDevice* device =
            CrossReferenceDevice(reference, list, QLatin1Char('x'), QLatin1Char('*'), prefix);
        return device ? device->GetIdentifier() : QStringLiteral("none");
    }
    std::deque<vdml::CDevice> devices;
    vdml::PartNumberList list;
};

TEST(UDMCrossReferenceMatch, TheBestCountedMatchAloneIsTaken)
{
    const struct
    {
        const char* reference;
        std::vector<QString> partNumbers;
        bool prefix;
        const char* chosen;
    } cases[] = {
        // 5 literal characters beat 4.
        {"ABC-12", {"ABC-xx", "ABC-1x"}, false, "D1"},
        {"ABC-12", {"ABC-1x", "ABC-xx"}, false, "D0"},
        // Both count 2: a tie changes nothing.
        {"ABC", {"AB*", "A*C"}, false, "none"},
        // A better count after a tie sets the tie aside.
        {"ABCD", {"A*D", "AB*", "ABC*"}, false, "D2"},
        // A match and a prefix are two candidates.
        {"ABC-12", {"ABC-1x", "ABC"}, true, "none"},
        {"ABC-12", {"ABC-1x", "ABC"}, false, "D0"},
        // The longest prefix wins; prefixes compare in case.
        {"ABC-123", {"ABC-1", "ABC-12"}, true, "D1"},
        {"ABC-123", {"abc-12"}, true, "none"},
        // An uppercase X is a literal character.
        {"ABC-12", {"ABC-1X"}, false, "none"},
        {"abc-1x", {"ABC-1X"}, false, "D0"},
        // Wildcards alone count nothing.
        {"AB", {"xx"}, false, "none"},
        // Two part numbers of one device tie with themselves only.
        {"K-12", {"K-1x", "=0:K-x2"}, false, "D0"},
        {"Q-1", {"K-1x"}, true, "none"},
    };
    for (const auto& c : cases) {
        const PartNumbers numbers(c.partNumbers);
        EXPECT_EQ(numbers.chosen(QString::fromLatin1(c.reference), c.prefix), QString::fromLatin1(c.chosen))
            << c.reference << " against " << c.partNumbers.front().toStdString();
    }
}

} // namespace
