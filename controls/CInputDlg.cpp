#include "controls/CInputDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "app/WindowUtils.h"
#include "controls/CSpellCheckEdit.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

namespace CustomUICtrls {

namespace {
constexpr int InputOkButtonImage = 228;

QString languageText(const QString& key)
{
    QString text;
    if (IAppInterface* app = IAppInterface::instance(); app && app->GetUICtrlTxt(MovrekUi, key, text))
        return text;
    return {};
}
} // namespace

CInputDlg::CInputDlg(QWidget* parent)
    : CDialogExPos(IDD, parent)
    , m_promptLabel(new QLabel(this))
    , m_edit(new CSpellCheckEdit(this))
    , m_ok(new CMFCButtonEx(this))
    , m_existingLabel(new QLabel(QStringLiteral("Use existing:"), this))
    , m_existing(new QComboBox(this))
{
    m_promptLabel->setObjectName(QString::number(IDC_PROMPT));
    m_promptLabel->setWordWrap(true);
    m_edit->setObjectName(QString::number(IDC_INPUT));
    m_edit->installEventFilter(this);
    m_edit->setTabChangesFocus(true);
    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setText(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_existingLabel->setObjectName(QString::number(IDC_EXISTINGLABEL));
    m_existing->setObjectName(QString::number(IDC_EXISTING));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CInputDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CInputDlg::reject);
    connect(m_existing, &QComboBox::currentIndexChanged, this, &CInputDlg::pickExisting);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &CInputDlg::limitText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_promptLabel);
    layout->addWidget(m_edit);
    layout->addWidget(m_existingLabel);
    layout->addWidget(m_existing);
    layout->addWidget(buttons);
}

bool CInputDlg::IsIntegerNumber(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool CInputDlg::IsCSymbol(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); });
}

bool CInputDlg::IsValidURL(const QString& text)
{
    if (text.isNull())
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

void CInputDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        OnInitDialog();
    CDialogExPos::showEvent(event);
}

void CInputDlg::OnInitDialog()
{
    m_ok->SetImage(InputOkButtonImage);
    if (const QString ok = languageText(QStringLiteral("OK_BUTTON")); !ok.isEmpty())
        m_ok->setText(ok);
    if (const QString label = languageText(QStringLiteral("LABEL_USEEXISTING")); !label.isEmpty())
        m_existingLabel->setText(label);
    setWindowTitle(m_title);
    fillExistingEntries();
    if (m_inputType == Integer)
        m_inputText = QString::number(m_intValue);
    m_promptLabel->setText(m_prompt);
    {
        const QSignalBlocker blocker(m_edit);
        m_edit->setPlainText(m_inputText);
    }
    m_acceptedText = m_inputText;
    m_edit->setEnabled(m_options & EditAllowed);
    m_edit->setFocus();
}

void CInputDlg::fillExistingEntries()
{
    const bool any = !m_predefined.isEmpty();
    m_existingLabel->setVisible(any);
    m_existingLabel->setEnabled(any);
    m_existing->setVisible(any);
    m_existing->setEnabled(any);
    const QSignalBlocker blocker(m_existing);
    m_existing->setUpdatesEnabled(false);
    m_existing->clear();
    m_existing->addItems(m_predefined);
    m_existing->setCurrentIndex(-1);
    m_existing->setUpdatesEnabled(true);
    AdjustComboDropWidth(m_existing);
}

void CInputDlg::pickExisting(int index)
{
    if (index < 0)
        return;
    m_inputText = m_existing->itemText(index);
    m_edit->setPlainText(m_inputText);
}

// An edit that takes the text past the limit is refused whole; a stored text already longer
// than the limit stays as it is, and may only shrink.
void CInputDlg::limitText()
{
    const QString text = m_edit->toPlainText();
    if (m_limitText <= 0 || text.size() <= m_limitText || text.size() <= m_acceptedText.size()) {
        m_acceptedText = text;
        return;
    }
    const int insertedAt = m_edit->textCursor().position() - int(text.size() - m_acceptedText.size());
    {
        const QSignalBlocker blocker(m_edit);
        m_edit->setPlainText(m_acceptedText);
    }
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(std::clamp(insertedAt, 0, int(m_acceptedText.size())));
    m_edit->setTextCursor(cursor);
    QApplication::beep();
}

bool CInputDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress && !(m_options & NewLinesAllowed)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool CInputDlg::acceptInput()
{
    if (m_inputText.isEmpty() && !(m_options & EmptyAllowed))
        return false;
    switch (m_inputType) {
    case Integer: {
        if (!IsIntegerNumber(m_inputText))
            return false;
        // A number too large for an integer is refused rather than cut to another value.
        bool fits = true;
        const int value = m_inputText.isEmpty() ? 0 : m_inputText.toInt(&fits);
        if (!fits)
            return false;
        m_intValue = value;
        return true;
    }
    case CSymbol: return IsCSymbol(m_inputText);
    case AnyText: return true;
    case Url: return m_inputText.isEmpty() || IsValidURL(m_inputText);
    }
    return false;
}

void CInputDlg::accept()
{
    m_inputText = m_edit->toPlainText();
    if (acceptInput())
        CDialogExPos::accept();
}

} // namespace CustomUICtrls
