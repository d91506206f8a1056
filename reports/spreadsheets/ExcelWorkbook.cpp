#include "reports/spreadsheets/ExcelWorkbook.h"
#include "reports/spreadsheets/ExcelPictures.h"
#include "platform/CNumericCLocale.h"
#include "platform/LazyXlsxWriter.h"
#include "serialization/PathUtils.h"
#include "serialization/XMLFileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// COLORREF (red in the low byte) to the writer's 0xRRGGBB, where 0 would mean no colour.
lxw_color_t writerColor(quint32 colorref)
{
    const lxw_color_t rgb = ((colorref & 0xFFu) << 16) | (colorref & 0xFF00u) | ((colorref >> 16) & 0xFFu);
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

uint8_t writerBorder(const ExcelCellStyle& style, ExcelCellStyle::Edge edge)
{
    const bool dashed = style.dashed[edge];
    switch (style.borders[edge]) {
    case Excel::xlHairline:
        return LXW_BORDER_HAIR;
    case Excel::xlThin:
        return dashed ? LXW_BORDER_DASHED : LXW_BORDER_THIN;
    case Excel::xlMedium:
        return dashed ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_MEDIUM;
    case Excel::xlThick:
        return LXW_BORDER_THICK;
    default:
        return LXW_BORDER_NONE;
    }
}

uint8_t writerVertical(short alignment)
{
    switch (alignment) {
    case Excel::xlCenter:
        return LXW_ALIGN_VERTICAL_CENTER;
    case Excel::xlTop:
        return LXW_ALIGN_VERTICAL_TOP;
    default:
        return LXW_ALIGN_VERTICAL_BOTTOM;
    }
}

uint8_t writerHorizontal(short alignment)
{
    switch (alignment) {
    case Excel::xlCenter:
        return LXW_ALIGN_CENTER;
    case Excel::xlLeft:
        return LXW_ALIGN_LEFT;
    case Excel::xlRight:
        return LXW_ALIGN_RIGHT;
    default:
        return LXW_ALIGN_NONE;
    }
}

struct CellStyleHash
{
    size_t operator()(const ExcelCellStyle& style) const
    {
        return qHashMulti(0, style.fontName, style.fontSize, style.fontColor, style.bold, style.italic,
                          style.underline, style.strikethrough, style.fill.has_value(), style.fill.value_or(0),
                          qHashRange(style.borders.begin(), style.borders.end()),
                          qHashRange(style.dashed.begin(), style.dashed.end()), style.vertical, style.horizontal,
                          style.wrap, style.orientation, style.numberFormat);
    }
};

// One writer format per distinct cell style; a style left as the default gets none.
class FormatCache
{
public:
    explicit FormatCache(lxw_workbook* workbook) : m_workbook(workbook) {}

    lxw_format* formatOf(const ExcelCellStyle& style)
    {
        static const ExcelCellStyle unformatted;
        if (style == unformatted)
            return nullptr;
        return explicitFormatOf(style);
    }

    // A format even for the default style, where the writer's own would differ from it (a
    // link's would be blue and underlined).
    lxw_format* explicitFormatOf(const ExcelCellStyle& style)
    {
        // Every cell asks: a sheet of many cells has a few dozen styles, and a cell most often
        // has the style of the one before.
        if (m_last != m_formats.end() && m_last->first == style)
            return m_last->second;
        const auto found = m_formats.find(style);
        if (found != m_formats.end()) {
            m_last = found;
            return found->second;
        }
        lxw_format* format = LazyXlsxWriter::workbook_add_format(m_workbook);
        LazyXlsxWriter::format_set_font_name(format, style.fontName.toUtf8().constData());
        LazyXlsxWriter::format_set_font_size(format, style.fontSize);
        LazyXlsxWriter::format_set_font_color(format, writerColor(style.fontColor));
        if (style.bold)
            LazyXlsxWriter::format_set_bold(format);
        if (style.italic)
            LazyXlsxWriter::format_set_italic(format);
        if (style.underline)
            LazyXlsxWriter::format_set_underline(format, LXW_UNDERLINE_SINGLE);
        if (style.strikethrough)
            LazyXlsxWriter::format_set_font_strikeout(format);
        if (style.fill) {
            LazyXlsxWriter::format_set_pattern(format, LXW_PATTERN_SOLID);
            LazyXlsxWriter::format_set_bg_color(format, writerColor(*style.fill));
        }
        LazyXlsxWriter::format_set_top(format, writerBorder(style, ExcelCellStyle::Top));
        LazyXlsxWriter::format_set_bottom(format, writerBorder(style, ExcelCellStyle::Bottom));
        LazyXlsxWriter::format_set_left(format, writerBorder(style, ExcelCellStyle::Left));
        LazyXlsxWriter::format_set_right(format, writerBorder(style, ExcelCellStyle::Right));
        LazyXlsxWriter::format_set_border_color(format, LXW_COLOR_BLACK);
        LazyXlsxWriter::format_set_align(format, writerVertical(style.vertical));
        if (const uint8_t horizontal = writerHorizontal(style.horizontal))
            LazyXlsxWriter::format_set_align(format, horizontal);
        if (style.wrap)
            LazyXlsxWriter::format_set_text_wrap(format);
        if (style.orientation != 0)
            LazyXlsxWriter::format_set_rotation(format, int16_t(style.orientation));
        if (!style.numberFormat.isEmpty())
            LazyXlsxWriter::format_set_num_format(format, style.numberFormat.toUtf8().constData());
        m_last = m_formats.emplace(style, format).first;
        return format;
    }

private:
    using Formats = std::unordered_map<ExcelCellStyle, lxw_format*, CellStyleHash>;

    lxw_workbook* m_workbook;
    Formats m_formats;
    // Stays valid as formats are added: the map's entries never move.
    Formats::const_iterator m_last = m_formats.end();
};

const ExcelCell& cellAt(const CExcelWs& sheet, int row, int column)
{
    static const ExcelCell none;
    const auto found = sheet.CellsByPosition().find({row, column});
    return found == sheet.CellsByPosition().end() ? none : found->second;
}

const ExcelCellStyle& styleAt(const CExcelWs& sheet, int row, int column)
{
    return cellAt(sheet, row, column).style;
}

// The resolutions (horizontal, vertical) a PNG states in its pHYs chunk, which the writer
// divides the picture's size by; 96 where it states none, as the writer takes it.
std::pair<double, double> pngDpi(const QByteArray& png)
{
    constexpr double screenDpi = 96.0;
    constexpr qsizetype signature = 8;
    for (qsizetype at = signature; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "pHYs" && length >= 9 && at + 17 <= png.size()) {
            const double inchesPerMetre = 0.0254;
            const quint32 x = qFromBigEndian<quint32>(png.constData() + at + 8);
            const quint32 y = qFromBigEndian<quint32>(png.constData() + at + 12);
            if (png.at(at + 16) != 1 || x == 0 || y == 0)
                break;
            return {x * inchesPerMetre, y * inchesPerMetre};
        }
        // The chunk comes before the image data or not at all.
        if (type == "IDAT" || length > quint32(png.size()))
            break;
        at += 12 + qsizetype(length);
    }
    return {screenDpi, screenDpi};
}

bool writePicture(lxw_worksheet* worksheet, const CExcelWs::Picture& picture)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(picture.png.constData());
    const auto row = lxw_row_t(picture.row - 1);
    const auto column = lxw_col_t(picture.column - 1);
    if (!picture.size)
        return LazyXlsxWriter::worksheet_insert_image_buffer(worksheet, row, column, bytes, size_t(picture.png.size())) ==
               LXW_NO_ERROR;
    const QSize pixels = PngPixelSize(picture.png);
    if (pixels.isEmpty())
        return false;
    // The writer draws a picture of w pixels at w * 96 / dpi screen pixels before scaling.
    const auto [xDpi, yDpi] = pngDpi(picture.png);
    const double naturalWidth = pixels.width() * 96.0 / xDpi;
    const double naturalHeight = pixels.height() * 96.0 / yDpi;
    lxw_image_options options{};
    options.x_offset = int32_t(std::lround(picture.left / CExcelWs::PointsPerPixel));
    options.y_offset = int32_t(std::lround(picture.top / CExcelWs::PointsPerPixel));
    options.x_scale = picture.size->width() / CExcelWs::PointsPerPixel / naturalWidth;
    options.y_scale = picture.size->height() / CExcelWs::PointsPerPixel / naturalHeight;
    options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
    return LazyXlsxWriter::worksheet_insert_image_buffer_opt(worksheet, row, column, bytes, size_t(picture.png.size()), &options) ==
           LXW_NO_ERROR;
}

// The bytes copied at a time from the finished workbook to its target.
constexpr qsizetype CopyPieceSize = 256 * 1024;

// A cell holds at most this many characters; the writer refuses a longer text, and with it the
// whole workbook, so a longer one is cut and ends in a mark that says so.
constexpr qsizetype MaxCellText = 32767;

QByteArray cellText(const QString& text)
{
    return cutText(text, MaxCellText).toUtf8();
}

lxw_worksheet* writeSheet(lxw_workbook* workbook, FormatCache& formats, const CExcelWs& sheet)
{
    lxw_worksheet* worksheet = LazyXlsxWriter::workbook_add_worksheet(workbook, sheet.Name().toUtf8().constData());
    if (!worksheet)
        return nullptr;
    for (const auto& [column, width] : sheet.ColumnWidths()) {
        if (LazyXlsxWriter::worksheet_set_column(worksheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr))
            return nullptr;
    }
    for (const auto& [row, height] : sheet.RowHeights()) {
        if (LazyXlsxWriter::worksheet_set_row(worksheet, lxw_row_t(row - 1), height, nullptr))
            return nullptr;
    }
    for (const CExcelWs::Picture& picture : sheet.Pictures()) {
        if (!writePicture(worksheet, picture))
            return nullptr;
    }
    // Merged areas first: the writer fills them with blanks, which the cells then replace.
    for (const QRect& area : sheet.MergedAreas()) {
        lxw_format* format = formats.formatOf(styleAt(sheet, area.top(), area.left()));
        if (LazyXlsxWriter::worksheet_merge_range(worksheet, lxw_row_t(area.top() - 1), lxw_col_t(area.left() - 1),
                                  lxw_row_t(area.bottom() - 1), lxw_col_t(area.right() - 1), "", format))
            return nullptr;
    }
    for (const auto& [position, cell] : sheet.CellsByPosition()) {
        const auto [row, column] = position;
        const lxw_error written =
            cell.number ? LazyXlsxWriter::worksheet_write_number(worksheet, lxw_row_t(row - 1), lxw_col_t(column - 1), *cell.number,
                                                 formats.formatOf(cell.style))
                        : LazyXlsxWriter::worksheet_write_string(worksheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                                 cellText(cell.text).constData(), formats.formatOf(cell.style));
        if (written)
            return nullptr;
    }
    // A link replaces its cell, which keeps its text and its look. Past the file format's
    // limits on links the cells stay as written, without their links, rather than losing the
    // workbook.
    for (const auto& [position, subAddress] : sheet.Hyperlinks()) {
        const auto [row, column] = position;
        const ExcelCell& cell = cellAt(sheet, row, column);
        const QByteArray url = "internal:" + subAddress.toUtf8();
        const lxw_error linked =
            LazyXlsxWriter::worksheet_write_url_opt(worksheet, lxw_row_t(row - 1), lxw_col_t(column - 1), url.constData(),
                                    formats.explicitFormatOf(cell.style), cellText(cell.text).constData(), nullptr);
        if (linked != LXW_NO_ERROR && linked != LXW_ERROR_WORKSHEET_MAX_NUMBER_URLS_EXCEEDED &&
            linked != LXW_ERROR_WORKSHEET_MAX_URL_LENGTH_EXCEEDED)
            return nullptr;
    }
    return worksheet;
}

} // namespace

CExcelWs* ExcelSheets::Item(int index) const
{
    return index >= 0 && index < Count() ? m_sheets[size_t(index)].get() : nullptr;
}

int ExcelSheets::indexOf(const CExcelWs* sheet) const
{
    const auto found = std::find_if(m_sheets.begin(), m_sheets.end(),
                                    [sheet](const auto& owned) { return owned.get() == sheet; });
    return found == m_sheets.end() ? -1 : int(found - m_sheets.begin());
}

QString ExcelSheets::nextDefaultName()
{
    QString name;
    do
        name = QStringLiteral("Sheet%1").arg(++m_defaultNumber);
    while (!IsNameFree(name, nullptr));
    return name;
}

CExcelWs* ExcelSheets::Add(const CExcelWs* after, int count, int type)
{
    const int afterIndex = after ? indexOf(after) : -1;
    if (type != Excel::xlWorksheet || count < 1 || (after && afterIndex < 0))
        return nullptr;
    int position = after ? afterIndex + 1 : std::max(indexOf(m_active), 0);
    for (int i = 0; i < count; ++i, ++position) {
        auto sheet = std::make_unique<CExcelWs>(*this, nextDefaultName());
        m_active = sheet.get();
        m_byName.emplace(nameKey(sheet->Name()), sheet.get());
        m_sheets.insert(m_sheets.begin() + position, std::move(sheet));
    }
    return m_active;
}

bool ExcelSheets::IsValidName(const QString& name)
{
    static const QString refused = QStringLiteral(":\\/?*[]");
    return !name.isEmpty() && name.size() <= MaxNameLength && !name.startsWith(QLatin1Char('\'')) &&
           !name.endsWith(QLatin1Char('\'')) &&
           std::none_of(name.begin(), name.end(),
                        [](QChar c) { return refused.contains(c) || IsControlInSheetName(c); });
}

ExcelSheets::NameKey ExcelSheets::nameKey(const QString& name)
{
    // Folded unit by unit as the comparison folds them: a low surrogate after a high one
    // stands for the whole character.
    NameKey key;
    key.reserve(size_t(name.size()));
    char16_t last = 0;
    for (const QChar unit : name) {
        char32_t code = unit.unicode();
        if (QChar::isLowSurrogate(code) && QChar::isHighSurrogate(last))
            code = QChar::surrogateToUcs4(last, char16_t(code));
        last = unit.unicode();
        key.push_back(QChar::toCaseFolded(code));
    }
    return key;
}

bool ExcelSheets::IsNameFree(const QString& name, const CExcelWs* except) const
{
    // The collection lets no two of its sheets share a name, so a key has one sheet at most.
    const auto found = m_byName.find(nameKey(name));
    return found == m_byName.end() || found->second == except;
}

void ExcelSheets::renamed(const CExcelWs& sheet, const QString& oldName)
{
    const auto found = m_byName.find(nameKey(oldName));
    if (found == m_byName.end() || found->second != &sheet)
        return;
    m_byName.erase(found);
    m_byName.emplace(nameKey(sheet.Name()), &sheet);
}

bool ExcelWorkbook::write(const QString& path) const
{
    // The writer prints sizes and values with the C library's printf.
    const CNumericCLocale numbers;
    // The writer would quietly fall back on another folder than the one the user chose.
    const QFileInfo temporaryFolder(QDir::tempPath());
    if (!temporaryFolder.isDir() || !temporaryFolder.isWritable())
        return false;
    QByteArray folderName = QFile::encodeName(temporaryFolder.filePath());
    lxw_workbook_options options{};
    options.tmpdir = folderName.data();
    lxw_workbook* workbook = LazyXlsxWriter::workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook)
        return false;
    FormatCache formats(workbook);
    bool written = true;
    for (int i = 0; written && i < m_sheets.Count(); ++i) {
        const CExcelWs* sheet = m_sheets.Item(i);
        lxw_worksheet* worksheet = writeSheet(workbook, formats, *sheet);
        written = worksheet != nullptr;
        // The workbook opens on the sheet last made active.
        if (worksheet && sheet == m_sheets.Active())
            LazyXlsxWriter::worksheet_activate(worksheet);
    }
    // The writer frees the workbook on closing, which is also when the file is made.
    return LazyXlsxWriter::workbook_close(workbook) == LXW_NO_ERROR && written;
}

bool ExcelWorkbook::SaveAs(const QString& path) const
{
    // The writer opens the target itself and leaves a part-written file on failure, so it
    // writes beside the target and the target changes only once the workbook is whole.
    QTemporaryFile partial(QFileInfo(path).absolutePath() + QStringLiteral("/.workbook-XXXXXX.xlsx"));
    if (!partial.open())
        return false;
    partial.close();
    if (!write(partial.fileName()))
        return false;
    QFile produced(partial.fileName());
    QSaveFile target(path);
    if (!produced.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    // Copied in pieces: a workbook of a large project runs to megabytes.
    QByteArray piece(CopyPieceSize, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = produced.read(piece.data(), piece.size())) > 0) {
        if (target.write(piece.constData(), read) != read)
            return false;
    }
    return read == 0 && target.commit();
}

ExcelSheets& ExcelGetSheets(ExcelWorkbook& workbook)
{
    return workbook.m_sheets;
}

const ExcelSheets& ExcelGetSheets(const ExcelWorkbook& workbook)
{
    return workbook.m_sheets;
}

CExcelWs* ExcelAddSheet(ExcelSheets& sheets, int count, int type)
{
    return sheets.Add(nullptr, count, type);
}
