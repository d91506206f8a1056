#include "controls/grid/CTableCtrlFindReplaceDialog.h"

#include "controls/grid/CTableCtrl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace CustomUICtrls {

CTableCtrlFindReplaceDialog::CTableCtrlFindReplaceDialog(QWidget* parent)
    : QDialog(parent)
    , m_findEdit(new QLineEdit(this))
    , m_replaceEdit(new QLineEdit(this))
    , m_wholeWord(new QCheckBox(tr("Match &whole word only"), this))
    , m_matchCase(new QCheckBox(tr("Match &case"), this))
    , m_up(new QRadioButton(tr("&Up"), this))
    , m_down(new QRadioButton(tr("&Down"), this))
    , m_findNext(new QPushButton(tr("&Find Next"), this))
    , m_replace(new QPushButton(tr("&Replace"), this))
    , m_replaceAll(new QPushButton(tr("Replace &All"), this))
{
    m_findEdit->setObjectName(QStringLiteral("findWhat"));
    m_replaceEdit->setObjectName(QStringLiteral("replaceWith"));
    m_wholeWord->setObjectName(QStringLiteral("wholeWord"));
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_findNext->setObjectName(QStringLiteral("findNext"));
    m_replace->setObjectName(QStringLiteral("replace"));
    m_replaceAll->setObjectName(QStringLiteral("replaceAll"));
    m_down->setChecked(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Fi&nd what:"), this), 0, 0);
    fields->addWidget(m_findEdit, 0, 1);
    auto* replaceLabel = new QLabel(tr("Re&place with:"), this);
    replaceLabel->setObjectName(QStringLiteral("replaceLabel"));
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(m_replaceEdit, 1, 1);
    auto* direction = new QGroupBox(tr("Direction"), this);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);
    fields->addWidget(m_wholeWord, 2, 0, 1, 2);
    fields->addWidget(m_matchCase, 3, 0);
    fields->addWidget(direction, 3, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_findNext, m_replace, m_replaceAll, cancel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    m_findNext->setDefault(true);
    connect(m_findNext, &QPushButton::clicked, this, [this] { Request(FR_FINDNEXT); });
    connect(m_replace, &QPushButton::clicked, this, [this] { Request(FR_REPLACE); });
    connect(m_replaceAll, &QPushButton::clicked, this, [this] { Request(FR_REPLACEALL); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_findEdit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    UpdateButtons();
}

CTableCtrlFindReplaceDialog::~CTableCtrlFindReplaceDialog() = default;

int CTableCtrlFindReplaceDialog::SetSearchColumn(int col)
{
    const int previous = m_searchCol;
    m_searchCol = col;
    return previous;
}

bool CTableCtrlFindReplaceDialog::Create(bool findOnly, const QString& findWhat, const QString& replaceWith,
                                         quint32 flags, QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(findOnly ? tr("Find") : tr("Replace"));
    m_findEdit->setText(findWhat);
    m_replaceEdit->setText(replaceWith);
    m_wholeWord->setChecked(flags & FR_WHOLEWORD);
    m_matchCase->setChecked(flags & FR_MATCHCASE);
    (flags & FR_DOWN ? m_down : m_up)->setChecked(true);
    for (QWidget* widget : {static_cast<QWidget*>(m_replaceEdit), static_cast<QWidget*>(m_replace),
                            static_cast<QWidget*>(m_replaceAll), findChild<QWidget*>(QStringLiteral("replaceLabel"))})
        widget->setVisible(!findOnly);
    show();
    m_findEdit->setFocus();
    return true;
}

quint32 CTableCtrlFindReplaceDialog::GetFlags() const
{
    quint32 flags = m_request;
    if (m_down->isChecked())
        flags |= FR_DOWN;
    if (m_wholeWord->isChecked())
        flags |= FR_WHOLEWORD;
    if (m_matchCase->isChecked())
        flags |= FR_MATCHCASE;
    return flags;
}

QString CTableCtrlFindReplaceDialog::GetFindString() const { return m_findEdit->text(); }

QString CTableCtrlFindReplaceDialog::GetReplaceString() const { return m_replaceEdit->text(); }

bool CTableCtrlFindReplaceDialog::FindNextInTable(long& row, CTableCtrl* table)
{
    if (m_searchCol < 0 || !table)
        return false;
    return table->FindByCellText(row, m_searchCol, GetFindString(), MatchCase(), MatchWholeWord(), SearchDown());
}

void CTableCtrlFindReplaceDialog::done(int result)
{
    // The owner hears of the closing once, whichever way the dialog is closed.
    if (!m_terminated) {
        m_terminated = true;
        Request(FR_DIALOGTERM);
    }
    QDialog::done(result);
}

void CTableCtrlFindReplaceDialog::Request(quint32 request)
{
    m_request = request;
    if (m_handler)
        m_handler(*this);
    m_request = 0;
}

void CTableCtrlFindReplaceDialog::UpdateButtons()
{
    const bool hasText = !m_findEdit->text().isEmpty();
    m_findNext->setEnabled(hasText);
    m_replace->setEnabled(hasText);
    m_replaceAll->setEnabled(hasText);
}

} // namespace CustomUICtrls
