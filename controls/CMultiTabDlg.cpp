#include "controls/CMultiTabDlg.h"

#include "services/IAppInterface.h"
#include "app/LanguageSections.h"
#include "controls/CMFCButtonEx.h"
#include "controls/KeptInside.h"
#include "platform/CImageList.h"
#include "platform/MessageBoxStyles.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace CustomUICtrls {

namespace {

constexpr int kOkBitmap = 228;
constexpr int kCancelBitmap = 229;

// A tab picture: the program's icons and bitmaps, or a module's pictures under its prefix.
QIcon tabImage(int id, const QString& module, bool isIcon, int size)
{
    if (id == 0)
        return {};
    const QString type = !module.isEmpty() ? module : isIcon ? QStringLiteral("ICON") : QStringLiteral("BITMAP");
    QImageReader reader(QStringLiteral(":/%1/%2").arg(type).arg(id));
    if (isIcon)
        reader.setScaledSize(QSize(size, size));
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    if (!isIcon)
        picture = CImageList::ApplyMask(picture.convertToFormat(QImage::Format_ARGB32), qRgb(192, 192, 192));
    return QIcon(QPixmap::fromImage(picture));
}

// The size a page was given, else the size it asks for.
QSize pageSize(const QWidget* page)
{
    return page->testAttribute(Qt::WA_Resized) ? page->size() : page->sizeHint().expandedTo(QSize(0, 0));
}

} // namespace

CMultiTabDlg::CMultiTabDlg(QWidget* parent, int tabIconSize)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_ok(new CMFCButtonEx(this))
    , m_cancel(new CMFCButtonEx(this))
    , m_iconSize(tabIconSize)
{
    m_tabs->setIconSize(QSize(tabIconSize, tabIconSize));
    m_tabs->setDocumentMode(true);
    m_ok->setText(QStringLiteral("OK"));
    m_cancel->setText(QStringLiteral("Cancel"));
    m_ok->setObjectName(QString::number(MsgBox::IDOK));
    m_cancel->setObjectName(QString::number(MsgBox::IDCANCEL));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CMultiTabDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CMultiTabDlg::activeTabChanged);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
}

// The pages are children of the tab control and go with it.
CMultiTabDlg::~CMultiTabDlg() = default;

int CMultiTabDlg::AddTabDialog(QWidget* page, int templateId, int imageId, const QString& module,
                               const QString& tabName, bool isIcon)
{
    return AddTabDialog(page, templateId, tabImage(imageId, module, isIcon, m_iconSize), tabName);
}

int CMultiTabDlg::AddTabDialog(QWidget* page, int templateId, const QIcon& icon, const QString& tabName)
{
    if (!page || GetDialogTabByIDD(templateId))
        return -1;
    page->setObjectName(QString::number(templateId));
    // Taken before the tab control lays the page out.
    const QSize size = pageSize(page);
    RemoveDlgBorders(page);
    m_tabs->addTab(page, icon, tabName);
    m_pages.push_back({templateId, page, size});
    return int(m_pages.size()) - 1;
}

QWidget* CMultiTabDlg::GetDialogTabByIDD(int templateId) const
{
    for (const Page& page : m_pages)
        if (page.templateId == templateId)
            return page.page;
    return nullptr;
}

int CMultiTabDlg::GetTabCount() const
{
    return m_tabs->count();
}

void CMultiTabDlg::RemoveDlgBorders(QWidget* window)
{
    if (!window)
        return;
    window->setWindowFlags(Qt::Widget);
    if (auto* frame = qobject_cast<QFrame*>(window))
        frame->setFrameShape(QFrame::NoFrame);
}

bool CMultiTabDlg::CanContinueOkButton() const
{
    for (const Page& page : m_pages) {
        QEvent query{QEvent::Type(CanCloseEvent)};
        query.ignore();
        QCoreApplication::sendEvent(page.page, &query);
        if (query.isAccepted())
            return false;
    }
    return true;
}

bool CMultiTabDlg::AnswerCanClose(QEvent* query, bool keepOpen)
{
    query->setAccepted(keepOpen);
    return true;
}

void CMultiTabDlg::accept()
{
    if (CanContinueOkButton())
        QDialog::accept();
}

int CMultiTabDlg::DoModal()
{
    return exec() == QDialog::Accepted ? MsgBox::IDOK : MsgBox::IDCANCEL;
}

void CMultiTabDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    TranslateStaticCtrls();
    if (!m_pages.empty())
        m_tabs->setCurrentIndex(0);
    // The pages are laid out by now: what lies around the shown one is the frame.
    sizeToPages();
    setWindowTitle(m_title);
}

void CMultiTabDlg::TranslateStaticCtrls()
{
    IAppInterface* app = IAppInterface::instance();
    if (!app)
        return;
    const struct
    {
        CMFCButtonEx* button;
        const char* key;
        int bitmap;
    } buttons[] = {{m_ok, "OK_BUTTON", kOkBitmap}, {m_cancel, "CANCEL_BUTTON", kCancelBitmap}};
    for (const auto& b : buttons) {
        QString text;
        if (!app->GetUICtrlTxt(MovrekUi, QLatin1String(b.key), text))
            continue;
        b.button->setText(text);
        b.button->SetImage(b.bitmap);
    }
}

// The dialog opens at the largest page and cannot shrink below the smallest one, each with
// the tab area, the button strip and the margins around it.
void CMultiTabDlg::sizeToPages()
{
    if (m_pages.empty())
        return;
    QSize largest(0, 0);
    QSize smallest(INT_MAX, INT_MAX);
    for (const Page& page : m_pages) {
        largest = largest.expandedTo(page.size);
        smallest = smallest.boundedTo(page.size);
    }
    layout()->activate();
    // The pages' stack is laid out at once; the pages follow it later.
    const QSize chrome = size() - m_tabs->currentWidget()->parentWidget()->contentsRect().size();
    // Every tab stays in sight: the tab row never needs its scroll arrows.
    const int tabsWidth = m_tabs->tabBar()->sizeHint().width() + size().width() - m_tabs->width();
    QSize least = smallest + chrome;
    least.setWidth(std::max(least.width(), tabsWidth));
    setMinimumSize(least);
    QSize opened = (largest + chrome).expandedTo(least);
    const QScreen* shown = screen();
    if (!shown) {
        resize(opened);
        return;
    }
    const QRect area = shown->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    opened = opened.boundedTo(area.size() - frame).expandedTo(least);
    resize(opened);
    // The dialog was placed for the size it had before its pages were laid out: grown, it
    // would reach past the screen's edge and take OK and Cancel with it.
    move(KeptInside(QRect(frameGeometry().topLeft(), opened + frame), area));
}

void CMultiTabDlg::paintEvent(QPaintEvent* event)
{
    if (parentWidget()) {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, palette().color(QPalette::Light));
        gradient.setColorAt(1, palette().color(QPalette::Window));
        painter.fillRect(rect(), gradient);
    }
    QDialog::paintEvent(event);
}

} // namespace CustomUICtrls
