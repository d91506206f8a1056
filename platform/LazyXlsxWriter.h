#pragma once

#include "platform/CLazyLibrary.h"

#include <xlsxwriter.h>

// libxlsxwriter, opened when the first workbook is written. A library that does not load makes
// the workbook fail to be made, as the writer fails on a file it cannot create; every further
// call needs the workbook, so it cannot be reached then.
namespace LazyXlsxWriter {
CLazyLibrary& Library();

inline constinit const CLazyFunction<decltype(&::format_set_align)> format_set_align{Library, "format_set_align"};
inline constinit const CLazyFunction<decltype(&::format_set_bg_color)> format_set_bg_color{Library, "format_set_bg_color"};
inline constinit const CLazyFunction<decltype(&::format_set_bold)> format_set_bold{Library, "format_set_bold"};
inline constinit const CLazyFunction<decltype(&::format_set_border_color)> format_set_border_color{Library, "format_set_border_color"};
inline constinit const CLazyFunction<decltype(&::format_set_bottom)> format_set_bottom{Library, "format_set_bottom"};
inline constinit const CLazyFunction<decltype(&::format_set_font_color)> format_set_font_color{Library, "format_set_font_color"};
inline constinit const CLazyFunction<decltype(&::format_set_font_name)> format_set_font_name{Library, "format_set_font_name"};
inline constinit const CLazyFunction<decltype(&::format_set_font_size)> format_set_font_size{Library, "format_set_font_size"};
inline constinit const CLazyFunction<decltype(&::format_set_font_strikeout)> format_set_font_strikeout{Library, "format_set_font_strikeout"};
inline constinit const CLazyFunction<decltype(&::format_set_italic)> format_set_italic{Library, "format_set_italic"};
inline constinit const CLazyFunction<decltype(&::format_set_left)> format_set_left{Library, "format_set_left"};
inline constinit const CLazyFunction<decltype(&::format_set_num_format)> format_set_num_format{Library, "format_set_num_format"};
inline constinit const CLazyFunction<decltype(&::format_set_pattern)> format_set_pattern{Library, "format_set_pattern"};
inline constinit const CLazyFunction<decltype(&::format_set_right)> format_set_right{Library, "format_set_right"};
inline constinit const CLazyFunction<decltype(&::format_set_rotation)> format_set_rotation{Library, "format_set_rotation"};
inline constinit const CLazyFunction<decltype(&::format_set_text_wrap)> format_set_text_wrap{Library, "format_set_text_wrap"};
inline constinit const CLazyFunction<decltype(&::format_set_top)> format_set_top{Library, "format_set_top"};
inline constinit const CLazyFunction<decltype(&::format_set_underline)> format_set_underline{Library, "format_set_underline"};
inline constinit const CLazyFunction<decltype(&::workbook_add_format)> workbook_add_format{Library, "workbook_add_format"};
inline constinit const CLazyFunction<decltype(&::workbook_add_worksheet)> workbook_add_worksheet{Library, "workbook_add_worksheet"};
inline constinit const CLazyFunction<decltype(&::workbook_close)> workbook_close{Library, "workbook_close"};
inline constinit const CLazyFunction<decltype(&::workbook_new_opt)> workbook_new_opt{Library, "workbook_new_opt", nullptr};
inline constinit const CLazyFunction<decltype(&::worksheet_activate)> worksheet_activate{Library, "worksheet_activate"};
inline constinit const CLazyFunction<decltype(&::worksheet_insert_image_buffer)> worksheet_insert_image_buffer{Library, "worksheet_insert_image_buffer"};
inline constinit const CLazyFunction<decltype(&::worksheet_insert_image_buffer_opt)> worksheet_insert_image_buffer_opt{Library, "worksheet_insert_image_buffer_opt"};
inline constinit const CLazyFunction<decltype(&::worksheet_merge_range)> worksheet_merge_range{Library, "worksheet_merge_range"};
inline constinit const CLazyFunction<decltype(&::worksheet_set_column)> worksheet_set_column{Library, "worksheet_set_column"};
inline constinit const CLazyFunction<decltype(&::worksheet_set_row)> worksheet_set_row{Library, "worksheet_set_row"};
inline constinit const CLazyFunction<decltype(&::worksheet_write_number)> worksheet_write_number{Library, "worksheet_write_number"};
inline constinit const CLazyFunction<decltype(&::worksheet_write_string)> worksheet_write_string{Library, "worksheet_write_string"};
inline constinit const CLazyFunction<decltype(&::worksheet_write_url_opt)> worksheet_write_url_opt{Library, "worksheet_write_url_opt"};
} // namespace LazyXlsxWriter
