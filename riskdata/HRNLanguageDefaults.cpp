#include "riskdata/HRNLanguageDefaults.h"

#include "services/IAppInterface.h"
#include "riskdata/RiskDataServices.h"
#include "serialization/SafeFormat.h"

namespace RisksAssessmentSpace {

namespace {

const HRNLanguageDefaults::StandardFactor StandardFactors[] = {
    {1, "FE", "FE", "COL_FREQ", "Frequency of Exposure", 12},
    {2, "LO", "PO", "COL_PO", "Likelihood of Occurrence", 13},
    {3, "DPH", "DPH", "COL_MAXL", "Degree of Possible Harm", 14},
    {4, "NP", "NP", "COL_NP", "Number of Persons at Risk", 11},
};

constexpr quint32 EnglishLocale = 0x0409;

struct LanguageLocale
{
    const char* code;
    quint32 localeId;
};

// Primary locales of the interface languages, by the code that names the language database.
const LanguageLocale Locales[] = {
    {"EN", 0x0409}, {"ES", 0x0C0A}, {"DE", 0x0407}, {"FR", 0x040C}, {"IT", 0x0410}, {"PT", 0x0816},
    {"NL", 0x0413}, {"PL", 0x0415}, {"CS", 0x0405}, {"SV", 0x041D}, {"DA", 0x0406}, {"FI", 0x040B},
    {"NO", 0x0414}, {"TR", 0x041F}, {"RU", 0x0419}, {"HU", 0x040E}, {"ZH", 0x0804}, {"JA", 0x0411},
};

} // namespace

const HRNLanguageDefaults::StandardFactor* HRNLanguageDefaults::Find(int id)
{
    for (const StandardFactor& factor : StandardFactors) {
        if (factor.id == id)
            return &factor;
    }
    return nullptr;
}

int HRNLanguageDefaults::ReadFactorValues(int id, mapOfFactors& factor)
{
    const RiskDataServices* services = RiskDataServices::instance();
    if (!services || !Find(id))
        return 0;
    return services->ReadFactorTable(id, [&factor](int valueId, const QString& description, double coefficient) {
        return factor.AddFactorValue(valueId, descAndFactor(description, QString(), coefficient)) != 0;
    });
}

int HRNLanguageDefaults::ReadBands(std::map<int, std::unique_ptr<min_max_range>>& bands)
{
    const RiskDataServices* services = RiskDataServices::instance();
    if (!services)
        return 0;
    return services->ReadHRNBands([&bands](int id, const QString& description, double min, double max, quint32 color) {
        return bands.try_emplace(id, std::make_unique<min_max_range>(description, min, max, color)).second;
    });
}

QString HRNLanguageDefaults::Caption(const StandardFactor& factor)
{
    return Text("MOVREK_UI", factor.captionKey, QString::fromLatin1(factor.englishCaption));
}

quint32 HRNLanguageDefaults::UserLocaleId()
{
    const IAppInterface* app = IAppInterface::instance();
    const QString code = app ? app->GetLanguageCode().left(2).toUpper() : QString();
    for (const LanguageLocale& locale : Locales) {
        if (code == QLatin1String(locale.code))
            return locale.localeId;
    }
    return EnglishLocale;
}

QString HRNLanguageDefaults::Text(const char* section, const char* key, const QString& english)
{
    IAppInterface* app = IAppInterface::instance();
    return app ? app->Text(QString::fromLatin1(section), QString::fromLatin1(key), english) : english;
}

QString HRNLanguageDefaults::Format(const QString& format, const QString& argument)
{
    return SafeFormat(format, {argument});
}

} // namespace RisksAssessmentSpace
