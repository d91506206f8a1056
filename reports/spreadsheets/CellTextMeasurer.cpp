#include "reports/spreadsheets/CellTextMeasurer.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>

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
        // A workbook's cells repeat their texts (every row's labels, the sample line of each
        // row's height), and laying a text out costs far more than finding it again.
        thread_local QHash<std::pair<QString, QString>, QSize> sizes;
        const std::pair<QString, QString> key{faceName, text};
        if (const auto known = sizes.constFind(key); known != sizes.cend())
            return *known;
        auto metrics = metricsByFace.find(faceName);
        if (metrics == metricsByFace.end()) {
            QFont font(faceName);
            font.setPointSize(10);
            metrics = metricsByFace.emplace(faceName, QFontMetrics(font)).first;
        }
        const QSize size = metrics->second.size(0, text);
        if (sizes.size() >= MaxKeptSizes)
            sizes.clear();
        sizes.insert(key, size);
        return size;
    }

private:
    // Bounds what a workbook of unique texts keeps.
    static constexpr qsizetype MaxKeptSizes = 50000;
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
