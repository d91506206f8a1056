#include "reports/spreadsheets/CellTextMeasurer.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <atomic>

namespace {

// Fontconfig gives the metric-compatible faces (Carlito for Calibri, Liberation Sans for
// Arial) where the Windows faces are missing, so rows come out as tall as there.
class ScreenTextMeasurer : public CellTextMeasurer
{
public:
    std::optional<QSize> TextSize(const QString& faceName, const QString& text) const override
    {
        // Without the application's font database there is no font at all.
        if (!qGuiApp || QFontDatabase::families().isEmpty())
            return std::nullopt;
        QFont font(faceName);
        font.setPointSize(10);
        return QFontMetrics(font).size(0, text);
    }
};

const ScreenTextMeasurer screenMeasurer;
std::atomic<const CellTextMeasurer*> installedMeasurer{nullptr};

} // namespace

const CellTextMeasurer& CellTextMeasurer::Installed()
{
    const CellTextMeasurer* installed = installedMeasurer.load();
    return installed ? *installed : screenMeasurer;
}

void CellTextMeasurer::Install(const CellTextMeasurer* measurer)
{
    installedMeasurer.store(measurer);
}
