#pragma once

#include "../riskdata/ZoneTestSupport.h"
#include "DocumentTestHost.h"
#include "PictureSamples.h"

#include "document/CMovrekDoc.h"
#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelWorkbook.h"
#include "riskdata/CAccessPoints.h"
#include "riskdata/CRiskZone.h"
#include "serialization/CPicture.h"

#include <QStringList>

#include <memory>
#include <vector>

// A document with a main frame that records the status bar, and one sheet of a workbook of
// the test's own, for writing one sheet of the risk assessment workbook at a time.
struct RiskWorkbookSheetHost
{
    DocumentTestHost::DocumentApp app;
    DocumentTestHost::FixedClock clock;
    DocumentTestHost::RecordingFrame frame;
    CMovrekDoc document{&clock};
    ExcelWorkbook workbook;
    CExcelWs& sheet = *ExcelAddSheet(ExcelGetSheets(workbook), 1, Excel::xlWorksheet);

    RiskWorkbookSheetHost() { document.SetFrame(&frame); }
    ~RiskWorkbookSheetHost() { document.SetFrame(nullptr); }

    // An access point of that type and id with hazardCount applied hazards in each named mode.
    RisksAssessmentSpace::CRiskZone& addPoint(int id, quint16 type = 3, int hazardCount = 1,
                                              const QStringList& modes = {QStringLiteral("Normal")})
    {
        auto point = std::make_unique<RisksAssessmentSpace::CRiskZone>();
        point->SetID(id);
        point->SetAccessPointType(type);
        for (int i = 0; i < hazardCount; ++i)
            point->AddRiskCode(i + 1, 1);
        int modeId = 1;
        for (const QString& mode : modes)
            point->AddMode(modeId++, -1, mode, nullptr, 0, 0, 0, 0, nullptr);
        for (const auto& mode : point->GetModesLst())
            for (int i = 0; i < mode->GetCount(); ++i)
                mode->GetAt(i)->SetApplied(1);
        RisksAssessmentSpace::CRiskZone& added = *point;
        document.GetAccessPointsArray().Add(std::move(point));
        return added;
    }

    static RisksAssessmentSpace::RiskData& hazard(RisksAssessmentSpace::CRiskZone& point, int index, int mode = 0)
    {
        return *point.GetModesLst()[size_t(mode)]->GetAt(index);
    }

    QString text(int row, int column) const
    {
        const auto found = sheet.CellsByPosition().find({row, column});
        return found == sheet.CellsByPosition().end() ? QString() : found->second.text;
    }
    // The texts of the row from column 1 to the last given.
    QStringList rowTexts(int row, int columns) const
    {
        QStringList texts;
        for (int column = 1; column <= columns; ++column)
            texts << text(row, column);
        return texts;
    }
    // The style of a cell, or the default one of a cell never written.
    ExcelCellStyle style(int row, int column) const
    {
        const auto found = sheet.CellsByPosition().find({row, column});
        return found == sheet.CellsByPosition().end() ? ExcelCellStyle{} : found->second.style;
    }
    // The highest row holding a cell.
    int lastRow() const { return sheet.CellsByPosition().empty() ? 0 : sheet.CellsByPosition().rbegin()->first.first; }
    QString link(int row, int column) const
    {
        const auto found = sheet.Hyperlinks().find({row, column});
        return found == sheet.Hyperlinks().end() ? QString() : found->second;
    }
    // The merged areas below the title block.
    std::vector<QRect> mergedBelowTitle() const
    {
        std::vector<QRect> merged;
        for (const QRect& area : sheet.MergedAreas())
            if (area.top() > 2)
                merged.push_back(area);
        return merged;
    }
    double width(int column) const { return sheet.ColumnWidth(column).value_or(-1.0); }
};

// A picture holding the test bitmap.
inline std::unique_ptr<CPicture> riskWorkbookPicture()
{
    auto picture = std::make_unique<CPicture>();
    const QByteArray png = testPng();
    picture->Load(reinterpret_cast<const unsigned char*>(png.constData()), unsigned(png.size()));
    return picture;
}
