#pragma once

#include <functional>
#include <memory>
#include <utility>

class IDocumentDialogs;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

// Prints a window as it shows, on one page: its picture scaled to the page with its aspect
// kept, at the top of the page and centred across it. The print dialog and the preview come
// from the dialog factory; the printer keeps the choices made in them from one print to the
// next.
class CViewPrinter
{
public:
    // The window to print now; null for none.
    using Source = std::function<QWidget*()>;
    // Points the printer at the system's default printer; false when there is none.
    using DefaultPrinter = std::function<bool(QPrinter&)>;

    explicit CViewPrinter(Source source);
    ~CViewPrinter();

    void SetDefaultPrinter(DefaultPrinter defaultPrinter) { m_defaultPrinter = std::move(defaultPrinter); }

    // Each is true when a page was printed; a printer that fails is reported, Cancel is not.
    // Through the print dialog over the parent.
    bool Print(QWidget* parent, IDocumentDialogs* dialogs);
    // On the default printer without a dialog; without a default printer a message says so.
    bool PrintDirect();
    // The print dialog over the parent only to choose the printer and its settings for the
    // next prints; true on OK. Nothing is printed.
    bool Setup(QWidget* parent, IDocumentDialogs* dialogs);
    // True when the preview was shown.
    bool PrintPreview(QWidget* parent, IDocumentDialogs* dialogs);

    // Draws the source's window into the page, a rectangle of the painter's device, as every
    // print and preview does; false without a window or with one that has nothing to draw.
    bool PaintPage(QPainter& painter, const QRect& page) const;
    static bool PaintView(QPainter& painter, QWidget& view, const QRect& page);
    // The picture of a window is at most this many times its size on the screen.
    static constexpr double MaxPictureScale = 2.0;
    // The system's default printer, as the print system knows it.
    static bool UseSystemDefaultPrinter(QPrinter& printer);

private:
    QPrinter& printer();
    // The page of the source's window on the printer.
    bool printPage(QPrinter& printer);
    static void reportFailure();

    Source m_source;
    DefaultPrinter m_defaultPrinter;
    std::unique_ptr<QPrinter> m_printer;
};
