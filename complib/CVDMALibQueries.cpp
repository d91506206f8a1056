#include "complib/CVDMALib.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <map>

namespace vdml {

namespace {

// A range in a part number is expanded into this many references at most; a longer one is
// taken as a malformed part number rather than exhaust memory.
constexpr std::uint64_t MaxRangeLength = 100000;

bool Contains(const QString& text, const QString& criterion)
{
    return text.toUpper().contains(criterion.toUpper());
}

bool HasTypeAndFunction(const CDevice& device, eDeviceType type, eFuncType func)
{
    return device.HasType(type) && device.HasMatchingFunc(func);
}

bool ReadUnsigned(const QString& digits, std::uint64_t& value)
{
    bool ok = false;
    value = digits.isEmpty() ? 0 : digits.toULongLong(&ok);
    return digits.isEmpty() || (ok && value <= std::numeric_limits<std::uint32_t>::max());
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString WithoutBlanks(QString text)
{
    return text.remove(u' ');
}

} // namespace

unsigned CVDMALib::Collect(DeviceList& out, bool clear, const std::function<bool(const CDevice&)>& matches) const
{
    if (clear)
        out.clear();
    if (const CManufacturer* root = m_data.GetRootNode()) {
        for (const CDevice& device : root->GetDevices()) {
            if (matches(device))
                out.push_back(&device);
        }
    }
    SetLastError(ErrSuccess);
    return static_cast<unsigned>(out.size());
}

unsigned CVDMALib::QueryByCategory(eFuncType func, eDeviceType type, eDeviceCategory, DeviceList& out,
                                   bool clear) const
{
    return QueryTypes(func, type, out, clear);
}

unsigned CVDMALib::QueryTypes(eFuncType func, eDeviceType type, DeviceList& out, bool clear) const
{
    return Collect(out, clear, [&](const CDevice& d) { return HasTypeAndFunction(d, type, func); });
}

unsigned CVDMALib::QueryByDeviceType(eFuncType func, eDeviceType type, DeviceList& out, bool clear) const
{
    return QueryTypes(func, type, out, clear);
}

unsigned CVDMALib::QueryByDeviceTypeAndFunction(eDeviceType type, eFuncType func, DeviceList& out, bool clear) const
{
    return QueryTypes(func, type, out, clear);
}

unsigned CVDMALib::QueryByPartNumber(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                                     bool clear) const
{
    return Collect(out, clear, [&](const CDevice& d) {
        return HasTypeAndFunction(d, type, func) && Contains(d.GetPartNumber(), text);
    });
}

unsigned CVDMALib::QueryByName(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                               bool clear) const
{
    return Collect(out, clear,
                   [&](const CDevice& d) { return HasTypeAndFunction(d, type, func) && Contains(d.GetName(), text); });
}

unsigned CVDMALib::QueryByDescription(eFuncType func, eDeviceType type, const QString& text, DeviceList& out,
                                      bool clear) const
{
    return Collect(out, clear, [&](const CDevice& d) {
        return HasTypeAndFunction(d, type, func) && Contains(d.GetDescription(), text);
    });
}

unsigned CVDMALib::QueryByPartNumberAndFunction(eFuncType func, const QString& text, DeviceList& out,
                                                bool clear) const
{
    return Collect(out, clear,
                   [&](const CDevice& d) { return d.GetPartNumber() == text && d.HasMatchingFunc(func); });
}

unsigned CVDMALib::QueryByDescriptionAndFunction(eFuncType func, const QString& text, DeviceList& out,
                                                 bool clear) const
{
    return Collect(out, clear,
                   [&](const CDevice& d) { return Contains(d.GetDescription(), text) && d.HasMatchingFunc(func); });
}

const CDevice* CVDMALib::QueryByIdentifier(const QString& identifier) const
{
    const CManufacturer* root = m_data.GetRootNode();
    if (!root)
        return nullptr;
    const auto& devices = root->GetDevices();
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&](const CDevice& d) { return d.GetIdentifier() == identifier; });
    return found != devices.end() ? &*found : nullptr;
}

unsigned CVDMALib::QueryGroups(GroupList& out, bool clear) const
{
    if (clear)
        out.clear();
    for (const CGroup& group : m_language.GetGroups())
        out.push_back(&group);
    return static_cast<unsigned>(out.size());
}

PartNumberList CVDMALib::GetAllUniqueDevicePartNumbers(const QString& separators) const
{
    const CManufacturer* root = m_data.GetRootNode();
    if (!root)
        return {};
    struct Use {
        int count = 0;
        const CDevice* first = nullptr;
    };
    std::map<QString, Use> uses; // ordered by reference, case-sensitive
    for (const CDevice& device : root->GetDevices()) {
        for (const QString& reference : DeviceSplitReferences(device, separators)) {
            Use& use = uses[reference];
            if (use.count++ == 0)
                use.first = &device;
        }
    }
    PartNumberList unique;
    for (const auto& [reference, use] : uses) {
        if (use.count == 1)
            unique.emplace_back(use.first, reference);
    }
    return unique;
}

std::vector<QString> CVDMALib::DeviceSplitReferences(const CDevice& device, const QString& separators) const
{
    const QString partNumber = device.GetPartNumber();
    const bool separated =
        std::any_of(separators.begin(), separators.end(), [&](QChar c) { return partNumber.contains(c); });
    if (!separated)
        return ExtractMultipleRefsFromSingleRef(partNumber);
    std::vector<QString> references;
    QString token;
    for (const QChar c : partNumber + separators.front()) {
        if (!separators.contains(c)) {
            token += c;
            continue;
        }
        token = WithoutBlanks(token);
        if (!token.isEmpty())
            references.push_back(token);
        token.clear();
    }
    return references;
}

std::vector<QString> CVDMALib::ExtractMultipleRefsFromSingleRef(const QString& reference) const
{
    const qsizetype to = reference.indexOf(QLatin1String(" to "));
    if (to <= 0)
        return {reference};
    const QString first = WithoutBlanks(reference.left(to));
    const QString rest = reference.mid(to + 4);
    const qsizetype blank = rest.indexOf(u' ');
    if (blank <= 0)
        return {first};
    const QString second = rest.left(blank);

    // The upper bound is the trailing number of the second reference; its prefix is not used.
    qsizetype upperDigits = second.size();
    while (upperDigits > 0 && IsDigit(second[upperDigits - 1]))
        --upperDigits;
    qsizetype lowerDigits = first.size();
    while (lowerDigits > 0 && IsDigit(first[lowerDigits - 1]))
        --lowerDigits;
    const bool digitInPrefix = std::any_of(second.begin(), second.begin() + upperDigits, IsDigit);
    std::uint64_t upper = 0;
    std::uint64_t lower = 0;
    if (first.isEmpty() || digitInPrefix || upperDigits == second.size() || !ReadUnsigned(second.mid(upperDigits), upper)
        || !ReadUnsigned(first.mid(lowerDigits), lower) || upper < lower || upper - lower >= MaxRangeLength)
        return {};
    const QString prefix = first.left(lowerDigits);
    std::vector<QString> references;
    for (std::uint64_t number = lower; number <= upper; ++number)
        references.push_back(prefix + QString::number(number));
    return references;
}

} // namespace vdml
