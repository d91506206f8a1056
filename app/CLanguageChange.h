#pragma once

#include "app/ZubLanguage.h"

#include <functional>

class CMovrekAppServices;
class CSettingsStore;
class IFrameDocument;

// Changing the UI language: the new language is stored and the program closes, so it
// starts in that language next time.
class CLanguageChange
{
public:
    // Shows the language choice preset to `current`; true with `chosen` filled on OK.
    using LanguagePicker = std::function<bool(const ZubLanguage& current, ZubLanguage& chosen)>;

    // document: the open project, or null for none.
    CLanguageChange(CMovrekAppServices& services, CSettingsStore& settings, LanguagePicker pickLanguage,
                    IFrameDocument* document, std::function<void()> closeMainWindow);

    // True when the new language was stored and the main window closed; false when the user
    // stopped it (nothing is changed then).
    bool Run();

private:
    // Asks what to do with unsaved changes; false to stop.
    bool settleDocument();
    void storeLanguage(const ZubLanguage& language);

    CMovrekAppServices& m_services;
    CSettingsStore& m_settings;
    LanguagePicker m_pickLanguage;
    IFrameDocument* m_document;
    std::function<void()> m_closeMainWindow;
};
