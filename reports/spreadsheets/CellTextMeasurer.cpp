#include "reports/spreadsheets/CellTextMeasurer.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <atomic>
#include <map>

namespace {

// Fontconfig gives the metric-compatible faces (Carlito for Calibri, Liberation Sans for
// Arial) where the Windows faces are missing, so rows come out as tall as there.
class ScreenTextMeasurer : public CellTextMeasurer
{
public:
    std::optional<QSize> TextSize(const QString& faceName, const QString& text) const override
    {
        // Without the application's font database there is no font at all. A workbook asks for
        // every cell, so the answer and each face's metrics are kept once found: listing the
        // families and resolving the face cost more than measuring the text.
        if (!qGuiApp)
            return std::nullopt;
        static std::atomic<bool> fontsFound{false};
        if (!fontsFound.load(std::memory_order_relaxed)) {
            if (QFontDatabase::families().isEmpty())
                return std::nullopt;
            fontsFound.store(true, std::memory_order_relaxed);
        }
        // Per thread: metrics share font engines that belong to the thread that made them.
        thread_local std::map<QString, QFontMetrics> metricsByFace;
        auto metrics = metricsByFace.find(faceName);
        if (metrics == metricsByFace.end()) {
            QFont font(faceName);
            font.setPointSize(10);
            metrics = metricsByFace.emplace(faceName, QFontMetrics(font)).first;
        }
        return metrics->second.size(0, text);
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
