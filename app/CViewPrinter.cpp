#include "app/CViewPrinter.h"

#include "services/IAppInterface.h"
#include "document/IDocumentDialogs.h"
#include "platform/MessageBoxStyles.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace {
void showPrintingMessage(const QString& text)
{
    if (IAppInterface* app = IAppInterface::instance())
        app->DoMessageBox(text, MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}
} // namespace

CViewPrinter::CViewPrinter(Source source)
    : m_source(std::move(source))
    , m_defaultPrinter(&CViewPrinter::UseSystemDefaultPrinter)
{
}

CViewPrinter::~CViewPrinter() = default;

QPrinter& CViewPrinter::printer()
{
    // Made at first use: asking the print system for its printers is not free.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool CViewPrinter::UseSystemDefaultPrinter(QPrinter& printer)
{
    const QPrinterInfo found = QPrinterInfo::defaultPrinter();
    if (found.isNull())
        return false;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(found.printerName());
    return true;
}

bool CViewPrinter::Print(QWidget* parent, IDocumentDialogs* dialogs)
{
    if (!m_source() || !dialogs || !dialogs->ChoosePrinter(parent, printer()))
        return false;
    return printPage(printer());
}

bool CViewPrinter::Setup(QWidget* parent, IDocumentDialogs* dialogs)
{
    return dialogs && dialogs->ChoosePrinter(parent, printer());
}

bool CViewPrinter::PrintDirect()
{
    if (!m_source())
        return false;
    if (!m_defaultPrinter(printer())) {
        showPrintingMessage(QStringLiteral("No default printer is set up: nothing was printed."));
        return false;
    }
    return printPage(printer());
}

bool CViewPrinter::PrintPreview(QWidget* parent, IDocumentDialogs* dialogs)
{
    if (!m_source() || !dialogs)
        return false;
    return dialogs->ShowPrintPreview(parent, printer(), [this](QPrinter* pages) { printPage(*pages); });
}

bool CViewPrinter::printPage(QPrinter& printer)
{
    QWidget* view = m_source();
    if (!view || view->size().isEmpty())
        return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        reportFailure();
        return false;
    }
    PaintPage(painter, QRect(0, 0, printer.width(), printer.height()));
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        reportFailure();
        return false;
    }
    return true;
}

void CViewPrinter::reportFailure()
{
    showPrintingMessage(QStringLiteral("The printer could not print the view."));
}

bool CViewPrinter::PaintPage(QPainter& painter, const QRect& page) const
{
    QWidget* view = m_source();
    return view && PaintView(painter, *view, page);
}

bool CViewPrinter::PaintView(QPainter& painter, QWidget& view, const QRect& page)
{
    const QSize size = view.size();
    if (size.isEmpty() || page.isEmpty())
        return false;
    const qreal scale = std::min(qreal(page.width()) / size.width(), qreal(page.height()) / size.height());
    // The window goes onto the page as a picture: drawn on a printer directly, it would be made
    // a picture at the printer's resolution, slow and huge. Twice the screen's pixels at most
    // keep its text sharp on paper; on a screen-sized page the picture is the window 1:1.
    const qreal pictureScale = std::min(scale, MaxPictureScale);
    QImage picture(qCeil(size.width() * pictureScale), qCeil(size.height() * pictureScale),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    onPicture.scale(pictureScale, pictureScale);
    view.render(&onPicture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    onPicture.end();
    const QSizeF drawn(picture.width() * scale / pictureScale, picture.height() * scale / pictureScale);
    painter.drawImage(QRectF(QPointF(page.left() + (page.width() - size.width() * scale) / 2, page.top()), drawn),
                      picture);
    return true;
}
