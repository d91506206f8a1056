#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <set>

class QMenu;

namespace SpellCheckerAPI {
class CSpellChecker;
class CSpellCheckingFactory;
} // namespace SpellCheckerAPI

namespace CustomUICtrls {

class CSpellingHighlighter;

// A text edit that underlines misspelt words and offers, on a right click, suggestions,
// adding or ignoring the word, the editing commands and the checking language. All of
// them share the program's one checker and factory; without a checker it is a plain edit.
class CSpellCheckEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CSpellCheckEdit(QWidget* parent = nullptr);
    ~CSpellCheckEdit() override;

    // The shared pair, not owned; either may be null, which switches checking off.
    static void SetSpellChecker(SpellCheckerAPI::CSpellChecker* checker, SpellCheckerAPI::CSpellCheckingFactory* factory);
    static SpellCheckerAPI::CSpellChecker* GetSpellChecker() { return s_checker; }
    static SpellCheckerAPI::CSpellCheckingFactory* GetSpellCheckingFactory() { return s_factory; }
    // Makes the shared checker check in the language of that LCID; 1 on success, else 0.
    static int ChangeSpellChecker(uint32_t lcid);
    // Checks the text of every edit again; gives the number of edits.
    static unsigned InvalidateAllSpellChecking();

    void InvalidateSpellCheck();
    // The context menu for a right click at the point (viewport coordinates); the caller
    // owns it. Null when the edit's own standard menu is to be shown.
    std::unique_ptr<QMenu> CreatePopUpMenu(const QPoint& pos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Misspelling
    {
        int position = 0; // in the document
        QString word;
    };

    // The shared checker when it can check.
    static SpellCheckerAPI::CSpellChecker* activeChecker();
    static QString menuText(int index);
    bool findMisspelling(const QPoint& pos, Misspelling& misspelling) const;
    void addSpellingEntries(QMenu& menu, const Misspelling& misspelling);
    void addEditingEntries(QMenu& menu);
    void addLanguageEntries(QMenu& menu);
    void replaceWord(const Misspelling& misspelling, const QString& replacement);
    void changeLanguage(const QString& languageTag);
    // Makes a new shared checker for the language (a tag or an LCID); a failure keeps the
    // checker there was.
    template <typename Language>
    static bool switchChecker(const Language& language);

    static inline SpellCheckerAPI::CSpellChecker* s_checker = nullptr;
    static inline SpellCheckerAPI::CSpellCheckingFactory* s_factory = nullptr;
    static inline std::set<CSpellCheckEdit*> s_edits;

    CSpellingHighlighter* m_highlighter;
};

} // namespace CustomUICtrls
