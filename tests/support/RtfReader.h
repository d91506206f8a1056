#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// Reads an RTF file the way a word processor would for what tests check: its tokens, the
// text it shows (bytes \'hh in the file's \ansicpg code page), its paragraphs with their
// outline levels, its table rows with their cell edges and cell formats, its bookmarks,
// fields and pictures.
class RtfReader
{
public:
    enum class Kind { GroupStart, GroupEnd, Word, Symbol, Text };
    struct Token
    {
        Kind kind = Kind::Text;
        // The control word without its backslash, the symbol, or the text.
        QByteArray name;
        bool hasValue = false;
        int value = 0;
        // Where the token starts in the source.
        qsizetype offset = 0;
    };
    struct Cell
    {
        int rightEdge = 0;
        // The control words that define the cell, in order, each as written ("clvmgf",
        // "clcbpat2", ...), without the cellx that ends them.
        std::vector<QByteArray> format;
        QString text;
        bool has(const QByteArray& word) const;
    };
    struct Row
    {
        // From \trowd to \row, as written.
        QByteArray source;
        // The row's own control words ("trrh822", "trpaddl0", ...).
        std::vector<QByteArray> format;
        std::vector<Cell> cells;
        std::vector<int> edges() const;
        // The text of each cell, in order.
        QStringList cellTexts() const;
        bool has(const QByteArray& word) const;
    };
    struct Paragraph
    {
        QString text;
        // The control words the paragraph and its runs are written with, as written.
        std::vector<QByteArray> format;
        bool has(const QByteArray& word) const;
        // The outline level of a heading; -1 for a paragraph that is none.
        int outlineLevel() const;
    };
    struct Bookmark
    {
        // The name's bytes in the file's code page.
        QByteArray name;
        bool start = true;
    };
    struct Field
    {
        QString instruction;
        QString result;
    };
    struct Picture
    {
        QByteArray kind; // "pngblip", ...
        int widthGoal = 0;
        int heightGoal = 0;
        QImage image;
    };

    explicit RtfReader(const QByteArray& source);
    // The file's bytes; an empty reader when it cannot be read.
    static RtfReader fromFile(const QString& path);

    const QByteArray& source() const { return m_source; }
    const std::vector<Token>& tokens() const { return m_tokens; }
    // Whether the braces balance and the source is one group starting "{\rtf1".
    bool isWellFormed() const;
    // The value of the first control word of the name; fallback without one.
    int value(const QByteArray& word, int fallback = -1) const;
    // How often the control word occurs.
    int count(const QByteArray& word) const;
    // The text shown, paragraphs and line breaks as "\n", cells ended with "|"; fonts,
    // colours, pictures and footers left out.
    QString text() const;
    std::vector<Row> rows() const;
    // The paragraphs of the body and of the table cells in order, hidden destinations left out.
    std::vector<Paragraph> paragraphs() const;
    // The paragraphs with an outline level.
    std::vector<Paragraph> headings() const;
    // Bookmark starts and ends in order.
    std::vector<Bookmark> bookmarks() const;
    std::vector<Field> fields() const;
    std::vector<Picture> pictures() const;
    // The colours of the colour table, in order.
    std::vector<QRgb> colours() const;
    // The names of the font table, in order.
    QStringList fonts() const;

private:
    void tokenize();
    // The index of the token that closes the group opened at index.
    size_t groupEnd(size_t open) const;
    // The first control word of the group opened at index, empty for none.
    QByteArray destination(size_t open) const;
    // Text of the tokens between from and to, pictures and other destinations skipped.
    QString textOf(size_t from, size_t to) const;
    QString decode(const QByteArray& bytes) const;

    QByteArray m_source;
    std::vector<Token> m_tokens;
    int m_codePage = 1252;
};
