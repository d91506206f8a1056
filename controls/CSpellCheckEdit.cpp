#include "controls/CSpellCheckEdit.h"

#include "app/IAppInterface.h"
#include "controls/CSpellingHighlighter.h"
#include "platform/CEnumSpellingError.h"
#include "platform/CSpellChecker.h"
#include "platform/CSpellCheckingFactory.h"
#include "platform/MessageBoxStyles.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>

namespace CustomUICtrls {

using SpellCheckerAPI::CSpellCheckingFactory;

namespace {
// The suggestions beyond these are seldom what the user meant and only lengthen the menu.
constexpr int MaxSuggestions = 20;
} // namespace

CSpellCheckEdit::CSpellCheckEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_highlighter(new CSpellingHighlighter(document(), &CSpellCheckEdit::activeChecker))
{
    s_edits.insert(this);
}

CSpellCheckEdit::~CSpellCheckEdit()
{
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

void CSpellCheckEdit::InvalidateSpellCheck()
{
    m_highlighter->rehighlight();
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
    if (!activeChecker() || isReadOnly())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    Misspelling misspelling;
    if (findMisspelling(pos, misspelling))
        addSpellingEntries(*menu, misspelling);
    addEditingEntries(*menu);
    addLanguageEntries(*menu);
    return menu;
}

bool CSpellCheckEdit::findMisspelling(const QPoint& pos, Misspelling& misspelling) const
{
    const QTextCursor cursor = cursorForPosition(pos);
    const QTextBlock block = cursor.block();
    SpellCheckerAPI::CEnumSpellingError errors;
    if (!activeChecker()->Check(block.text(), errors))
        return false;
    const int at = cursor.positionInBlock();
    SpellCheckerAPI::CSpellingError error;
    while (errors.GetNext(error)) {
        const int start = int(error.GetStartIndex());
        if (at >= start && at <= start + int(error.GetLength())) {
            misspelling = {block.position() + start, block.text().mid(start, int(error.GetLength()))};
            return true;
        }
    }
    return false;
}

void CSpellCheckEdit::addSpellingEntries(QMenu& menu, const Misspelling& misspelling)
{
    const QStringList suggestions = activeChecker()->Suggest(misspelling.word).mid(0, MaxSuggestions);
    if (suggestions.isEmpty()) {
        menu.addAction(menuText(CSpellCheckingFactory::mnuNoSuggestions))->setEnabled(false);
    } else {
        QMenu* submenu = menu.addMenu(menuText(CSpellCheckingFactory::mnuSuggestions));
        for (const QString& suggestion : suggestions)
            connect(submenu->addAction(suggestion), &QAction::triggered, this,
                    [this, misspelling, suggestion] { replaceWord(misspelling, suggestion); });
        menu.setActiveAction(submenu->menuAction());
    }
    menu.addSeparator();
    const QString word = misspelling.word;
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
    if (!s_factory || !s_factory->IsValid())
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

void CSpellCheckEdit::replaceWord(const Misspelling& misspelling, const QString& replacement)
{
    QTextCursor cursor(document());
    cursor.setPosition(misspelling.position);
    cursor.setPosition(misspelling.position + int(misspelling.word.size()), QTextCursor::KeepAnchor);
    // A text changed since the menu was opened keeps what the user typed.
    if (cursor.selectedText() != misspelling.word)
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
