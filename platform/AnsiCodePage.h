#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// A Windows ANSI code page (1252, 1250, 932 ...) as files for Windows programs use it,
// through the C library's converters. Tables are built once per code page and shared.
class AnsiCodePage
{
public:
    // 0 and code pages the system cannot convert to stand for 1252.
    explicit AnsiCodePage(int codePage);

    int codePage() const { return m_codePage; }
    // The bytes of the UTF-16 unit in the code page; empty when the code page lacks it.
    QByteArray encode(char16_t unit) const;
    // The text in the code page, one piece of bytes per UTF-16 unit (empty for a unit the
    // code page lacks), so that callers can cut it between characters.
    std::vector<QByteArray> pieces(const QString& text) const;
    // Bytes of the code page as text; a byte that is no character of it as U+FFFD.
    QString decode(const QByteArray& bytes) const;

private:
    struct Table;
    static std::shared_ptr<const Table> tableFor(int codePage);

    int m_codePage = 1252;
    std::shared_ptr<const Table> m_table;
};
