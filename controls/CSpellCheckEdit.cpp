#include "controls/CSpellCheckEdit.h"

#include "services/IAppInterface.h"
#include "controls/CSpellingHighlighter.h"
#include "platform/CEnumSpellingError.h"
#include "platform/CSpellChecker.h"
#include "platform/CSpellCheckingFactory.h"
#include "platform/MessageBoxStyles.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimerEvent>
#include <QtMath>
#include <algorithm>
#include <chrono>

namespace CustomUICtrls {

using SpellCheckerAPI::CSpellCheckingFactory;

namespace {
// The suggestions beyond these are seldom what the user meant and only lengthen the menu.
constexpr int MaxSuggestions = 20;

uint64_t steadyTicks()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
} // namespace

CSpellCheckEdit::CSpellCheckEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_highlighter(new CSpellingHighlighter(document()))
    , m_ticks(&steadyTicks)
    , m_lastChange(m_ticks())
{
    s_edits.insert(this);
    connect(this, &QPlainTextEdit::textChanged, this, &CSpellCheckEdit::onTextChanged);
    SetupTimer(TimerPeriodMs);
}

CSpellCheckEdit::~CSpellCheckEdit()
{
    // The base's destruction takes the document down after this part is gone.
    disconnect(this, &QPlainTextEdit::textChanged, this, &CSpellCheckEdit::onTextChanged);
    s_edits.erase(this);
}

void CSpellCheckEdit::SetSpellChecker(SpellCheckerAPI::CSpellChecker* checker, CSpellCheckingFactory* factory)
{
    s_checker = checker;
    s_factory = factory;
}

template <typename Language>
bool CSpellCheckEdit::switchChecker(const Language& language)
{
    SpellCheckerAPI::CSpellChecker replacement;
    if (!s_checker || !s_factory || !s_factory->CreateSpellChecker(language, replacement))
        return false;
    *s_checker = std::move(replacement);
    return true;
}

int CSpellCheckEdit::ChangeSpellChecker(uint32_t lcid)
{
    if (!switchChecker(lcid))
        return 0;
    InvalidateAllSpellChecking();
    return 1;
}

unsigned CSpellCheckEdit::InvalidateAllSpellChecking()
{
    for (CSpellCheckEdit* edit : s_edits)
        edit->InvalidateSpellCheck();
    return unsigned(s_edits.size());
}

void CSpellCheckEdit::SetTickSource(TickSource ticks)
{
    m_ticks = ticks ? std::move(ticks) : TickSource(&steadyTicks);
    m_lastChange = m_ticks();
}

void CSpellCheckEdit::SetMinimumLines(int lines)
{
    m_minimumLines = std::max(0, lines);
    updateGeometry();
}

// Measured in the edit's font as it is now, so that a larger font keeps the same lines in view.
QSize CSpellCheckEdit::minimumSizeHint() const
{
    QSize hint = QPlainTextEdit::minimumSizeHint();
    if (m_minimumLines > 0) {
        const QMargins margins = contentsMargins();
        const int lines = qCeil(m_minimumLines * fontMetrics().lineSpacing() + 2 * document()->documentMargin());
        hint.setHeight(std::max(hint.height(), lines + margins.top() + margins.bottom()));
    }
    return hint;
}

void CSpellCheckEdit::SetNotifyParentOnChage(bool notify)
{
    m_checkFlags = notify ? m_checkFlags & ~NoParentNotifyFlag : m_checkFlags | NoParentNotifyFlag;
}

void CSpellCheckEdit::EnableMnuChangeLanguage(bool enable)
{
    m_checkFlags = enable ? m_checkFlags | LanguageMenuFlag : m_checkFlags & ~LanguageMenuFlag;
}

bool CSpellCheckEdit::IsMnuChangeLanguage() const
{
    return (m_checkFlags & LanguageMenuFlag) && s_factory && s_factory->IsValid();
}

void CSpellCheckEdit::onTextChanged()
{
    InvalidateSpellCheck();
    if (!(m_checkFlags & NoParentNotifyFlag))
        emit changeNotified();
}

void CSpellCheckEdit::InvalidateSpellCheck()
{
    if (!s_checker)
        return;
    if (m_checkFlags & CheckedFlag) {
        m_errors.clear();
        m_checkFlags &= ~CheckedFlag;
        showMarks(false);
    }
    m_lastChange = m_ticks();
    SetupTimer(TimerPeriodMs);
}

void CSpellCheckEdit::SetupTimer(int ms)
{
    if (m_timerId == 0)
        m_timerId = startTimer(ms);
}

void CSpellCheckEdit::stopTimer()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void CSpellCheckEdit::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QPlainTextEdit::timerEvent(event);
        return;
    }
    if ((m_checkFlags & CheckedFlag) || m_ticks() - m_lastChange <= uint64_t(CheckDelayMs))
        return;
    // A checked text needs no tick until it changes again.
    stopTimer();
    DoSpellChecking(m_errors);
    m_checkFlags |= CheckedFlag;
    RedrawSpellingErrors();
}

bool CSpellCheckEdit::DoSpellChecking(std::vector<errorData>& errors) const
{
    errors.clear();
    const SpellCheckerAPI::CSpellChecker* checker = activeChecker();
    const QString text = toPlainText();
    SpellCheckerAPI::CEnumSpellingError found;
    if (!checker || text.isEmpty() || !checker->Check(text, found))
        return true;
    SpellCheckerAPI::CSpellingError error;
    while (found.GetNext(error)) {
        const int start = int(error.GetStartIndex());
        errors.push_back({text.mid(start, int(error.GetLength())), start});
    }
    return errors.empty();
}

bool CSpellCheckEdit::IsPaintErrorsOK() const
{
    return m_keysDown.empty() && QGuiApplication::mouseButtons() == Qt::NoButton;
}

void CSpellCheckEdit::RedrawSpellingErrors()
{
    if ((m_checkFlags & CheckedFlag) && !m_marksShown && IsPaintErrorsOK())
        showMarks(true);
}

void CSpellCheckEdit::showMarks(bool show)
{
    if (!show && !m_marksShown)
        return;
    std::vector<CSpellingHighlighter::Mark> marks;
    if (show)
        for (const errorData& error : m_errors)
            marks.push_back({error.start, int(error.word.size())});
    // Setting the marks re-lays the text out, which the document reports as a change of its text:
    // whoever listens to the edit would take it for the user's edit.
    const QSignalBlocker quiet(this);
    m_highlighter->SetMarks(std::move(marks));
    m_marksShown = show;
}

void CSpellCheckEdit::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        m_keysDown.insert(event->key());
    InvalidateSpellCheck();
    QPlainTextEdit::keyPressEvent(event);
}

void CSpellCheckEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        m_keysDown.erase(event->key());
    QPlainTextEdit::keyReleaseEvent(event);
    RedrawSpellingErrors();
}

void CSpellCheckEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    RedrawSpellingErrors();
}

void CSpellCheckEdit::focusOutEvent(QFocusEvent* event)
{
    // The keys released elsewhere never reach this edit.
    m_keysDown.clear();
    QPlainTextEdit::focusOutEvent(event);
    RedrawSpellingErrors();
}

QRect CSpellCheckEdit::errorRect(const errorData& error) const
{
    QTextCursor cursor(document());
    cursor.setPosition(error.start);
    const QRect first = cursorRect(cursor);
    cursor.setPosition(error.start + int(error.word.size()));
    const QRect last = cursorRect(cursor);
    // A word broken over two lines is found on its first.
    const int right = last.top() == first.top() ? last.left() : viewport()->width();
    return QRect(QPoint(first.left(), first.top()), QPoint(right, first.bottom()));
}

const CSpellCheckEdit::errorData* CSpellCheckEdit::FindError(const QPoint& pos) const
{
    for (const errorData& error : m_errors)
        if (errorRect(error).contains(pos))
            return &error;
    return nullptr;
}

SpellCheckerAPI::CSpellChecker* CSpellCheckEdit::activeChecker()
{
    return s_checker && s_checker->IsValid() ? s_checker : nullptr;
}

QString CSpellCheckEdit::menuText(int index)
{
    const QString text = s_factory ? s_factory->GetPopupMenuString(index) : QString();
    return text.isEmpty() ? CSpellCheckingFactory::DefaultPopupMenuString(index) : text;
}

void CSpellCheckEdit::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu = CreatePopUpMenu(event->pos());
    if (menu)
        menu->exec(event->globalPos());
    else
        QPlainTextEdit::contextMenuEvent(event);
}

std::unique_ptr<QMenu> CSpellCheckEdit::CreatePopUpMenu(const QPoint& pos)
{
    if (!activeChecker() || m_errors.empty() || isReadOnly())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    if (const errorData* error = FindError(pos))
        addSpellingEntries(*menu, *error);
    addEditingEntries(*menu);
    addLanguageEntries(*menu);
    return menu;
}

void CSpellCheckEdit::addSpellingEntries(QMenu& menu, const errorData& error)
{
    const QStringList suggestions = activeChecker()->Suggest(error.word).mid(0, MaxSuggestions);
    if (suggestions.isEmpty()) {
        menu.addAction(menuText(CSpellCheckingFactory::mnuNoSuggestions))->setEnabled(false);
    } else {
        QMenu* submenu = menu.addMenu(menuText(CSpellCheckingFactory::mnuSuggestions));
        for (const QString& suggestion : suggestions)
            connect(submenu->addAction(suggestion), &QAction::triggered, this,
                    [this, error, suggestion] { replaceWord(error, suggestion); });
        submenu->setDefaultAction(submenu->actions().constFirst());
        menu.setDefaultAction(submenu->menuAction());
        menu.setActiveAction(submenu->menuAction());
    }
    menu.addSeparator();
    const QString word = error.word;
    connect(menu.addAction(menuText(CSpellCheckingFactory::mnuAdd)), &QAction::triggered, this, [word] {
        if (SpellCheckerAPI::CSpellChecker* checker = activeChecker(); checker && checker->Add(word))
            InvalidateAllSpellChecking();
    });
    connect(menu.addAction(menuText(CSpellCheckingFactory::mnuIgnore)), &QAction::triggered, this, [word] {
        if (SpellCheckerAPI::CSpellChecker* checker = activeChecker(); checker && checker->Ignore(word))
            InvalidateAllSpellChecking();
    });
    menu.addSeparator();
}

void CSpellCheckEdit::addEditingEntries(QMenu& menu)
{
    const bool selection = textCursor().hasSelection();
    menu.addAction(menuText(CSpellCheckingFactory::mnuUndo), this, &QPlainTextEdit::undo)
        ->setEnabled(document()->isUndoAvailable());
    menu.addSeparator();
    menu.addAction(menuText(CSpellCheckingFactory::mnuCut), this, &QPlainTextEdit::cut)->setEnabled(selection);
    menu.addAction(menuText(CSpellCheckingFactory::mnuCopy), this, &QPlainTextEdit::copy)->setEnabled(selection);
    menu.addSeparator();
    menu.addAction(menuText(CSpellCheckingFactory::mnuPaste), this, &QPlainTextEdit::paste)->setEnabled(canPaste());
    menu.addSeparator();
    menu.addAction(menuText(CSpellCheckingFactory::mnuSelectAll), this, &QPlainTextEdit::selectAll);
}

void CSpellCheckEdit::addLanguageEntries(QMenu& menu)
{
    if (!IsMnuChangeLanguage())
        return;
    const auto languages = s_factory->GetSupportedLanguagesInfo();
    if (languages.empty()) {
        menu.addAction(menuText(CSpellCheckingFactory::mnuNoLanguages))->setEnabled(false);
        return;
    }
    QMenu* submenu = menu.addMenu(menuText(CSpellCheckingFactory::mnuSpellCheckLanguage));
    const QString current = activeChecker()->GetLanguageTag();
    for (const CSpellCheckingFactory::languageData& language : languages) {
        QAction* action = submenu->addAction(language.nativeName);
        action->setCheckable(true);
        action->setChecked(language.languageTag == current);
        const QString tag = language.languageTag;
        connect(action, &QAction::triggered, this, [this, tag] { changeLanguage(tag); });
    }
}

void CSpellCheckEdit::replaceWord(const errorData& error, const QString& replacement)
{
    QTextCursor cursor(document());
    cursor.setPosition(error.start);
    cursor.setPosition(error.start + int(error.word.size()), QTextCursor::KeepAnchor);
    // A text changed since the menu was opened keeps what the user typed.
    if (cursor.selectedText() != error.word)
        return;
    cursor.insertText(replacement);
    setTextCursor(cursor);
}

void CSpellCheckEdit::changeLanguage(const QString& languageTag)
{
    const QString previous = s_checker ? s_checker->GetLanguageTag() : QString();
    if (!switchChecker(languageTag)) {
        if (IAppInterface* app = IAppInterface::instance())
            app->DoMessageBox(QStringLiteral("ERROR: Failed to change spell checker language."),
                              MsgBox::MB_OK | MsgBox::MB_ICONERROR);
        return;
    }
    if (s_checker->GetLanguageTag() != previous)
        InvalidateAllSpellChecking();
}

} // namespace CustomUICtrls
