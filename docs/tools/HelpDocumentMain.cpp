#include "HelpMarkdown.h"
#include "HelpPdfConverter.h"

#include <QGuiApplication>

#include <cstdio>

// qentar_helpdoc MARKDOWN PICTURE-FOLDER PDF: writes the help document as the PDF file the
// Help menu opens.
int main(int argc, char** argv)
{
    // Picture sizes are read without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "Usage: %s MARKDOWN PICTURE-FOLDER PDF\n", qPrintable(arguments.value(0)));
        return 2;
    }
    HelpMarkdown markdown;
    if (!markdown.Load(arguments[1], arguments[2])) {
        std::fprintf(stderr, "%s\n", qPrintable(markdown.ErrorString()));
        return 1;
    }
    if (const QStringList missing = markdown.MissingPictures(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s names pictures that %s does not hold: %s\n", qPrintable(arguments[1]),
                     qPrintable(arguments[2]), qPrintable(missing.join(QStringLiteral(", "))));
        return 1;
    }
    HelpPdfConverter converter;
    if (!converter.Convert(markdown.ToHtml(), arguments[3])) {
        std::fprintf(stderr, "%s\n", qPrintable(converter.ErrorString()));
        return 1;
    }
    return 0;
}
