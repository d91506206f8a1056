#include "reports/spreadsheets/XlsWorkbook.h"

#include "reports/spreadsheets/CExcelWs.h"
#include "reports/spreadsheets/ExcelCellFormat.h"

namespace {

short modelHorizontal(Xls::HAlign alignment)
{
    switch (alignment) {
    case Xls::HAlignLeft:
        return Excel::xlLeft;
    case Xls::HAlignCenter:
        return Excel::xlCenter;
    case Xls::HAlignRight:
        return Excel::xlRight;
    default:
        return Excel::xlGeneral;
    }
}

short modelVertical(Xls::VAlign alignment)
{
    switch (alignment) {
    case Xls::VAlignTop:
        return Excel::xlTop;
    case Xls::VAlignCenter:
        return Excel::xlCenter;
    default:
        return Excel::xlBottom;
    }
}

} // namespace

XlsFont* XlsWorkbook::AddFont(const QString& name)
{
    auto font = std::make_unique<XlsFont>();
    font->name = name;
    m_fonts.push_back(std::move(font));
    return m_fonts.back().get();
}

XlsFormat* XlsWorkbook::AddFormat(const XlsFont* font)
{
    auto format = std::make_unique<XlsFormat>();
    format->font = font;
    m_formats.push_back(std::move(format));
    return m_formats.back().get();
}

quint32 XlsWorkbook::ColorRef(int colorIndex) const
{
    return Biff8Palette::ToColorRef(m_palette.Rgb(colorIndex).value_or(0));
}

ExcelCellStyle XlsWorkbook::StyleOf(const XlsFormat* format) const
{
    ExcelCellStyle style;
    if (!format)
        return style;
    const XlsFont& font = format->font ? *format->font : m_defaultFont;
    style.fontName = font.name;
    style.fontSize = font.height / 20.0;
    style.fontColor = ColorRef(font.colorIndex);
    style.bold = font.weight >= Xls::BoldWeight;
    style.italic = font.italic;
    if (format->fillPattern == Xls::FillSolid)
        style.fill = ColorRef(format->fillColorIndex);
    for (int side = 0; side < 4; ++side)
        XlsWorksheet::ApplyBorder(style, Xls::BorderSide(side), format->borders[size_t(side)]);
    style.horizontal = modelHorizontal(format->horizontal);
    style.vertical = modelVertical(format->vertical);
    style.wrap = format->wrap;
    style.orientation = format->rotation;
    if (format->numberFormat == Xls::FormatText)
        style.numberFormat = QStringLiteral("@");
    else if (format->numberFormat == Xls::FormatHRN)
        style.numberFormat = QLatin1String(Excel::HRNNumberFormat);
    return style;
}

XlsWorksheet* XlsWorkbook::AddSheet(const QString& name)
{
    ExcelSheets& sheets = ExcelGetSheets(m_model);
    if (!ExcelSheets::IsValidName(name) || !sheets.IsNameFree(name, nullptr))
        return nullptr;
    CExcelWs* model = sheets.Add(sheets.Item(sheets.Count() - 1), 1, Excel::xlWorksheet);
    if (!model || !model->SetName(name))
        return nullptr;
    m_sheets.push_back(std::make_unique<XlsWorksheet>(*this, *model));
    return m_sheets.back().get();
}
