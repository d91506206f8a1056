#pragma once

#include <QString>

// One field of a CSV file as every writer of the program must put it: a spreadsheet program
// that opens the file runs a field beginning with a formula sign, and a project or catalog
// text (typed, pasted, or brought by a damaged or shared file) may begin with one.
class CsvField
{
public:
    // A field it would run as a formula (it begins with "=", "+", "-", "@", a tab or a carriage
    // return) gets a leading apostrophe, which makes it text there; a plain number such as
    // "-3.5" and the lone "-" of a missing value stay as they are. The writer must quote a
    // field made inert, or the apostrophe would not be read as part of it.
    static QString Inert(const QString& field);
    // Text for the clipboard, which a spreadsheet program that takes it splits into cells at
    // tabs and line breaks: each of those cells made inert as Inert does.
    static QString InertCells(const QString& text);
    // In double quotes, its quotes doubled.
    static QString Quoted(QString field);
    // The ';'-separated form that quotes only what needs it: quoted when it holds a ';', a
    // quote or a line break, or when it had to be made inert.
    static QString QuotedWhereNeeded(const QString& field);
};
