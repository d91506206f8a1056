#pragma once

#include <QPlainTextEdit>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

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
// The text is checked a second after the last change, so typing is never slowed down or
// cluttered by marks of half-typed words.
class CSpellCheckEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Milliseconds on a clock that never goes back.
    using TickSource = std::function<uint64_t()>;

    // One misspelt word of the last check.
    struct errorData
    {
        QString word;  // as it stands in the text
        int start = 0; // its position in the text
    };

    static constexpr int CheckDelayMs = 1000;
    static constexpr int TimerPeriodMs = 10;
    // The lines a text field of a form keeps in view, enough to read a sentence or two.
    static constexpr int FieldLines = 4;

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

    // Where the time since the last change is read from; the system's steady clock by default.
    void SetTickSource(TickSource ticks);
    // Whether changeNotified is emitted for each change of the text.
    void SetNotifyParentOnChage(bool notify);
    void EnableMnuChangeLanguage(bool enable);
    // Whether the language submenu is offered; it needs an initialised factory.
    bool IsMnuChangeLanguage() const;

    // Removes the marks and checks the text again a second after now.
    void InvalidateSpellCheck();
    // Shows the marks of the last check when it is current and no key or button is held.
    void RedrawSpellingErrors();
    // Whether the last check is that of the text as it stands.
    bool IsChecked() const { return m_checkFlags & CheckedFlag; }
    const std::vector<errorData>& GetErrors() const { return m_errors; }
    // The misspelt word under the point (viewport coordinates), or null.
    const errorData* FindError(const QPoint& pos) const;
    // The id of the running check timer; 0 while none runs.
    int GetTimerId() const { return m_timerId; }

    // The context menu for a right click at the point (viewport coordinates); the caller
    // owns it. Null when the edit's own standard menu is to be shown.
    std::unique_ptr<QMenu> CreatePopUpMenu(const QPoint& pos);

    // The lines of its font the edit keeps in view however small its dialog is made; 0 for
    // the plain edit's own minimum.
    void SetMinimumLines(int lines);
    QSize minimumSizeHint() const override;

signals:
    // The text changed; the parents that honour SetNotifyParentOnChage listen to this.
    void changeNotified();

protected:
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Fills the errors with the misspelt words of the whole text; true when there is none.
    bool DoSpellChecking(std::vector<errorData>& errors) const;
    // Marks drawn while a key or mouse button is held would flicker under typing and dragging.
    bool IsPaintErrorsOK() const;
    void SetupTimer(int ms);

private:
    enum : uint32_t {
        NoParentNotifyFlag = 1,
        LanguageMenuFlag = 2,
        CheckedFlag = 4,
    };

    // The shared checker when it can check.
    static SpellCheckerAPI::CSpellChecker* activeChecker();
    static QString menuText(int index);
    void onTextChanged();
    void showMarks(bool show);
    void stopTimer();
    QRect errorRect(const errorData& error) const;
    void addSpellingEntries(QMenu& menu, const errorData& error);
    void addEditingEntries(QMenu& menu);
    void addLanguageEntries(QMenu& menu);
    void replaceWord(const errorData& error, const QString& replacement);
    void changeLanguage(const QString& languageTag);
    // Makes a new shared checker for the language (a tag or an LCID); a failure keeps the
    // checker there was.
    template <typename Language>
    static bool switchChecker(const Language& language);

    static inline SpellCheckerAPI::CSpellChecker* s_checker = nullptr;
    static inline SpellCheckerAPI::CSpellCheckingFactory* s_factory = nullptr;
    static inline std::set<CSpellCheckEdit*> s_edits;

    CSpellingHighlighter* m_highlighter;
    TickSource m_ticks;
    uint32_t m_checkFlags = LanguageMenuFlag;
    std::vector<errorData> m_errors;
    int m_timerId = 0;
    int m_minimumLines = 0;
    uint64_t m_lastChange = 0;
    bool m_marksShown = false;
    std::set<int> m_keysDown;
};

} // namespace CustomUICtrls
