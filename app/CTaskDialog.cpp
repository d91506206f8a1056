#include "app/CTaskDialog.h"

#include "platform/MessageBoxStyles.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
struct CommonButton
{
    unsigned flag;
    QDialogButtonBox::StandardButton standard;
    int id;
};

constexpr CommonButton kCommonButtons[] = {
    {MsgBox::TDCBF_OK_BUTTON, QDialogButtonBox::Ok, MsgBox::IDOK},
    {MsgBox::TDCBF_YES_BUTTON, QDialogButtonBox::Yes, MsgBox::IDYES},
    {MsgBox::TDCBF_NO_BUTTON, QDialogButtonBox::No, MsgBox::IDNO},
    {MsgBox::TDCBF_CANCEL_BUTTON, QDialogButtonBox::Cancel, MsgBox::IDCANCEL},
    {MsgBox::TDCBF_RETRY_BUTTON, QDialogButtonBox::Retry, MsgBox::IDRETRY},
    {MsgBox::TDCBF_CLOSE_BUTTON, QDialogButtonBox::Close, 8},
};

QStyle::StandardPixmap iconFor(unsigned kind)
{
    switch (kind) {
    case MsgBox::MB_ICONERROR: return QStyle::SP_MessageBoxCritical;
    case MsgBox::MB_ICONQUESTION: return QStyle::SP_MessageBoxQuestion;
    case MsgBox::MB_ICONEXCLAMATION: return QStyle::SP_MessageBoxWarning;
    case MsgBox::MB_ICONINFORMATION: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_DesktopIcon;
    }
}
} // namespace

CTaskDialog::CTaskDialog(QWidget* parent, const TaskDialogRequest& request, const QString& title)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(iconFor(request.iconKind)).pixmap(32, 32));
    header->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    if (!request.mainInstruction.isEmpty()) {
        auto* instruction = new QLabel(request.mainInstruction, this);
        QFont bold = instruction->font();
        bold.setBold(true);
        instruction->setFont(bold);
        instruction->setWordWrap(true);
        texts->addWidget(instruction);
    }
    if (!request.content.isEmpty()) {
        auto* content = new QLabel(request.content, this);
        content->setWordWrap(true);
        texts->addWidget(content);
    }
    header->addLayout(texts, 1);
    layout->addLayout(header);

    m_options = new QButtonGroup(this);
    for (int i = 0; i < request.options.size(); ++i) {
        auto* radio = new QRadioButton(request.options.at(i), this);
        const int id = MsgBox::FirstTaskOptionId + i;
        radio->setObjectName(QString::number(id));
        radio->setChecked(i == 0);
        m_options->addButton(radio, id);
        layout->addWidget(radio);
    }
    addButtons(request.commonButtons);
}

void CTaskDialog::addButtons(unsigned commonButtons)
{
    if ((commonButtons & 0x3F) == 0)
        commonButtons = MsgBox::TDCBF_OK_BUTTON;
    auto* box = new QDialogButtonBox(this);
    for (const CommonButton& b : kCommonButtons) {
        if (!(commonButtons & b.flag))
            continue;
        QPushButton* button = box->addButton(b.standard);
        button->setObjectName(QString::number(b.id));
        const int id = b.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
            m_pressed = id;
            done(id == MsgBox::IDOK ? Accepted : Rejected);
        });
    }
    layout()->addWidget(box);
}

int CTaskDialog::selectedOption() const
{
    return m_options->checkedId();
}

int CTaskDialog::ask(QWidget* parent, int& selectedOption, const TaskDialogRequest& request, const QString& title)
{
    if (request.options.isEmpty())
        return -1;
    CTaskDialog dialog(parent, request, title);
    dialog.exec();
    selectedOption = dialog.selectedOption();
    return dialog.pressedButton();
}
