#pragma once

// The format records of an RTF file being written. A writer keeps one current record of each
// kind; callers edit them in place, and the next start call (section, row, cell, paragraph,
// picture) takes what they hold. Lengths are in twips, font sizes in half-points, colours are
// indexes into the file's colour list counted from 0.

struct RTF_DOCUMENT_FORMAT
{
    int viewKind = 0;
    int viewScale = 0;
    int paperWidth = 0;
    int paperHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    // Windows code page of the text (0: none declared) and language id of the user.
    int codePage = 0;
    int language = 0;
};

struct RTF_SECTION_FORMAT
{
    // 0 the section starts on a new page, 1 it runs on.
    int sectionBreak = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool landscape = false;
};

struct RTF_PARAGRAPH_FORMAT
{
    // Non-zero puts a page break before the next text.
    int paragraphBreak = 0;
    // A picture starts a paragraph of its own instead of continuing the current one.
    bool newParagraphFlagA = false;
    // 0 left, 1 centred, 2 right, 3 justified.
    int alignment = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    // Set by callers while they write table content; the writer itself marks what it writes
    // inside a cell as table text.
    bool tableText = false;
    // Keeps the paragraph (and a table row holding it) on the page of what follows.
    bool keepTogether = false;
    // Space above and below the paragraph, and one tab stop (0: none).
    int spaceBefore = 0;
    int spaceAfter = 0;
    int tabPosition = 0;
    // A border around the paragraph: kind 0 box, 1 above, 2 below (a rule under it), 3 left,
    // 4 right; width in twips.
    bool borderOn = false;
    int borderKind = 0;
    int borderWidth = 0;
    // Background of the paragraph.
    bool colourOn = false;
    int colourIndex = 0;
    bool bold = false;
    // The text's colour in the file's colour list; 0 is the first colour, black in reports.
    int fontColour = 0;
    bool italic = false;
    bool underline = false;
    int fontNumber = 0;
    int fontSize = 24;
};

struct RTF_TABLEROW_FORMAT
{
    // 0 left, 1 centred, 2 right.
    int rowAlignment = 0;
    // At least this high; 0 for the height of the content.
    int rowHeight = 0;
    int cellPaddingLeft = 0;
    int cellPaddingTop = 0;
    int cellPaddingRight = 0;
    int cellPaddingBottom = 0;
    // The row is never split across a page (\trkeep); with its paragraphs kept with the next,
    // a table of such rows moves to the next page whole.
    bool keepTogether = false;
};

struct RTF_CELL_BORDER
{
    bool on = false;
    // 0 single, 1 double, 2 thick, 3 dotted.
    int kind = 0;
    int width = 0;
    int colour = 0;
};

struct RTF_TABLECELL_FORMAT
{
    // 0 top, 1 centred, 2 bottom.
    int verticalAlignment = 0;
    // 0 declares a bare cell: no borders, no background.
    int cellFlag = 1;
    // Padding of the cell's left, top and right sides, replacing the row's; 0 keeps the row's.
    int cellPaddingA = 0;
    int cellPaddingB = 0;
    int cellPaddingC = 0;
    // Shading over the background, in percent (0 none).
    int cellShading = 0;
    // Text wraps in the cell; off keeps it on one line.
    bool cellWrap = true;
    // The background colour; -1 for none.
    int cellColourIndex = -1;
    RTF_CELL_BORDER top;
    RTF_CELL_BORDER left;
    RTF_CELL_BORDER bottom;
    RTF_CELL_BORDER right;
};
