#include "app/CAppSpellChecking.h"

#include "services/IAppInterface.h"
#include "app/Trace.h"
#include "controls/CSpellCheckEdit.h"

using SpellCheckerAPI::CSpellCheckingFactory;
using CustomUICtrls::CSpellCheckEdit;

namespace {

struct MenuTextKey
{
    CSpellCheckingFactory::mnuOptionEnum index;
    const char* key;
};

const MenuTextKey MenuTextKeys[] = {
    {CSpellCheckingFactory::mnuAdd, "IDC_ADD"},
    {CSpellCheckingFactory::mnuSelectAll, "SELECT_ALL"},
    {CSpellCheckingFactory::mnuSpellCheckLanguage, "LABEL_SPELLCHKLANGUAGE"},
    {CSpellCheckingFactory::mnuUndo, "LABEL_UDMIMPORTINGIDC_UNDO"},
    {CSpellCheckingFactory::mnuIgnore, "IDC_IGNORE"},
    {CSpellCheckingFactory::mnuCut, "IDC_CUT"},
    {CSpellCheckingFactory::mnuCopy, "IDC_BTCOPY"},
    {CSpellCheckingFactory::mnuPaste, "IDC_PASTE"},
    {CSpellCheckingFactory::mnuNoLanguages, "LABEL_NOLANGUAGE"},
    {CSpellCheckingFactory::mnuNoSuggestions, "LABEL_NOSUGGESTIONS"},
    {CSpellCheckingFactory::mnuSuggestions, "LABEL_SUGGESTIONS"},
};

// Interface languages whose dictionary is not simply "xx-XX".
const std::pair<const char*, const char*> DictionaryLanguages[] = {
    {"EN", "en-US"}, {"CS", "cs-CZ"}, {"DA", "da-DK"}, {"EL", "el-GR"}, {"ET", "et-EE"}, {"HE", "he-IL"},
    {"JA", "ja-JP"}, {"KO", "ko-KR"}, {"NO", "nb-NO"}, {"SL", "sl-SI"}, {"SV", "sv-SE"}, {"UK", "uk-UA"},
    {"ZH", "zh-CN"}, {"CA", "ca-ES"}, {"EU", "eu-ES"}, {"GL", "gl-ES"},
};

} // namespace

CAppSpellChecking::~CAppSpellChecking()
{
    if (CSpellCheckEdit::GetSpellChecker() == &m_checker || CSpellCheckEdit::GetSpellCheckingFactory() == &m_factory)
        CSpellCheckEdit::SetSpellChecker(nullptr, nullptr);
}

bool CAppSpellChecking::Init(IAppInterface& app, const QString& languageCode)
{
    trace(QStringLiteral("\nInitializing Spellchecking..."));
    if (!CSpellCheckingFactory::IsAvailable()) {
        trace(QStringLiteral("\nWARNING: Spell checking is not available on this computer."));
        trace(QStringLiteral("\nSpellchecking initialization completed with errors."));
        return false;
    }
    m_factory.Release();
    if (!m_factory.Initialize()) {
        trace(QStringLiteral("\nWARNING: Failed to initialize spell checking factory."));
        trace(QStringLiteral("\nSpellchecking initialization completed with errors."));
        return false;
    }
    setMenuTexts(app);
    if (createDefaultChecker(languageCode))
        trace(QStringLiteral("\nSpellchecker created."));
    CSpellCheckEdit::SetSpellChecker(GetDefaultChecker(), GetFactory());
    trace(QStringLiteral("\nSpellchecking initialization completed Ok."));
    return true;
}

void CAppSpellChecking::Release()
{
    m_checker.Release();
    m_factory.Release();
}

void CAppSpellChecking::setMenuTexts(IAppInterface& app)
{
    for (const MenuTextKey& entry : MenuTextKeys) {
        QString text = CSpellCheckingFactory::DefaultPopupMenuString(entry.index);
        // The translation is a label of the preferences page, colon and all.
        if (app.GetUICtrlTxt(QStringLiteral("MOVREK_UI"), QLatin1String(entry.key), text)
            && entry.index == CSpellCheckingFactory::mnuSpellCheckLanguage)
            text.remove(QLatin1Char(':'));
        m_factory.SetPopupMenuString(entry.index, text);
    }
}

bool CAppSpellChecking::createDefaultChecker(const QString& languageCode)
{
    constexpr HunspellChecker::Reading reading = HunspellChecker::Reading::WhenStarted;
    const QString tag = LanguageTagForCode(languageCode);
    if (m_factory.CreateSpellChecker(tag, m_checker, reading))
        return true;
    // Any dictionary of the language serves better than none (en-GB for an English user).
    const QString language = tag.section(QLatin1Char('-'), 0, 0);
    for (const QString& installed : m_factory.GetSupportedLanguages()) {
        if (installed.section(QLatin1Char('-'), 0, 0).compare(language, Qt::CaseInsensitive) == 0)
            return m_factory.CreateSpellChecker(installed, m_checker, reading);
    }
    return false;
}

QString CAppSpellChecking::LanguageTagForCode(const QString& languageCode)
{
    const QString code = languageCode.trimmed().toUpper();
    for (const auto& [interfaceCode, tag] : DictionaryLanguages) {
        if (code == QLatin1String(interfaceCode))
            return QString::fromLatin1(tag);
    }
    return code.toLower() + QLatin1Char('-') + code;
}
