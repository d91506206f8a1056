#!/usr/bin/env python3
"""Writes io-list.xlsx beside this script: an I/O list as E-Plan exports it, with the rows
the import has to tell apart. Plain zip and XML only, so the file can be made anywhere.

Run: python3 make-eplan-fixtures.py
"""
import os
import zipfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))

# The columns in an order of their own, with one the import does not read.
HEADER = ["ID", "TEXT", "USER CODE", "MODEL NUMBER", "SUPPLIER", "INPUT", "OUTPUT", "NUMBER CHANNEL",
          "PLACE", "MODULE", "SLOT", "AUTOMATISM", "ELECTRICAL", "REMARK"]


def num(value):
    return ("n", value)


def inline(text):
    return ("inline", text)


# Cells: a str is a shared string, ("n", x) a number, ("b", 0/1) a boolean, ("date", x) a
# number shown as a date, ("datetime", x) with a custom date format, ("e", text) an error,
# ("inline", text) an inline string, ("rich", [runs]) a shared string of runs, ("str", text)
# a formula's text; None leaves the cell out.
ROWS = [
    # numeric 12: an output with its general data
    dict(ID=num(12), TEXT="Main contactor", **{"USER CODE": "-K1", "MODEL NUMBER": "DILM12", "SUPPLIER": "Eaton",
         "OUTPUT": "%QX1.0", "NUMBER CHANNEL": num(3), "PLACE": "+CAB1", "MODULE": "A3", "SLOT": "2",
         "AUTOMATISM": "20.4", "ELECTRICAL": "21.4", "REMARK": ("b", 1)}),
    # a second row of the same output changes nothing
    dict(ID="12", TEXT="Second row of 12", **{"OUTPUT": "%QX9.9", "NUMBER CHANNEL": num(9), "MODULE": "X9",
         "REMARK": ("date", 45000)}),
    # several feedback rows of output 12: the last one stays
    dict(ID="F0012", **{"INPUT": "%IX2.0", "NUMBER CHANNEL": num(4), "MODULE": "A4", "SLOT": "5",
         "AUTOMATISM": "30.1", "ELECTRICAL": "31", "REMARK": ("datetime", 45000.5)}),
    dict(ID="F0012", **{"INPUT": "%IX2.1", "NUMBER CHANNEL": "5", "MODULE": "A5", "SLOT": "6",
         "AUTOMATISM": "32.2", "ELECTRICAL": "33", "REMARK": ("e", "#N/A")}),
    # a reset
    dict(ID="R0031", TEXT="Reset press", **{"USER CODE": "-S31", "INPUT": "%IX0.7", "NUMBER CHANNEL": num(7),
         "REMARK": inline("inline \u2713")}),
    # lower case: counted, but no identifier can be read
    dict(ID="f0012", **{"INPUT": "%IX9.0", "REMARK": ("rich", ["bold ", "and plain"])}),
    # two rows of one input: the second gives the second channel
    dict(ID=num(1001), TEXT="Door switch", **{"USER CODE": "-S1", "MODEL NUMBER": "AZM300", "SUPPLIER": "Schmersal",
         "INPUT": "%IX0.0", "NUMBER CHANNEL": num(0), "PLACE": "+DOOR", "MODULE": "A1", "SLOT": "1",
         "AUTOMATISM": "12.3", "ELECTRICAL": "12.3", "REMARK": ("str", "=A8")}),
    dict(ID=num(1001), TEXT="Door switch, second channel", **{"USER CODE": "-S1b", "INPUT": "%IX0.1",
         "NUMBER CHANNEL": num(1), "MODULE": "B1", "SLOT": "9"}),
    # an empty channel number; text beyond the ANSI code page
    dict(ID=num(2001), TEXT="Lichtgitter \u00d8 14 \u2013 \u5b89\u5168 \u2713", **{"INPUT": "%IX1.0",
         "PLACE": "  +CELL  ", "AUTOMATISM": ".5"}),
    # input and output both filled
    dict(ID=num(3001), **{"INPUT": "%IX0.2", "OUTPUT": "%QX0.2"}),
    # no such element
    dict(ID=num(4242), **{"OUTPUT": "%QX7.0"}),
    # an input row for an output element
    dict(ID=num(9002), **{"INPUT": "%IX3.3"}),
    # a comment line without identifier
    dict(TEXT="Comment line"),
    # characters after the number
    dict(ID="12abc", **{"OUTPUT": "%QX8.0"}),
]

NOTES = [["Exported from", "E-Plan"], ["Rows", num(14)]]


class SharedStrings:
    def __init__(self):
        self.items = []
        self.index = {}

    def add(self, key, xml):
        if key not in self.index:
            self.index[key] = len(self.items)
            self.items.append(xml)
        return self.index[key]

    def text(self, text):
        return self.add(("t", text), '<si><t xml:space="preserve">%s</t></si>' % escape(text))

    def rich(self, runs):
        xml = "<si>%s</si>" % "".join('<r><t xml:space="preserve">%s</t></r>' % escape(run) for run in runs)
        return self.add(("r", tuple(runs)), xml)

    def xml(self):
        return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="%d" uniqueCount="%d">'
                '%s</sst>' % (len(self.items), len(self.items), "".join(self.items)))


def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(ord("A") + rest) + name
    return name


def cell_xml(ref, value, strings):
    if isinstance(value, str):
        return '<c r="%s" t="s"><v>%d</v></c>' % (ref, strings.text(value))
    kind, data = value
    if kind == "n":
        return '<c r="%s"><v>%s</v></c>' % (ref, repr(data))
    if kind == "b":
        return '<c r="%s" t="b"><v>%d</v></c>' % (ref, data)
    if kind == "date":
        return '<c r="%s" s="1"><v>%s</v></c>' % (ref, repr(data))
    if kind == "datetime":
        return '<c r="%s" s="2"><v>%s</v></c>' % (ref, repr(data))
    if kind == "e":
        return '<c r="%s" t="e"><v>%s</v></c>' % (ref, escape(data))
    if kind == "inline":
        return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, escape(data))
    if kind == "rich":
        return '<c r="%s" t="s"><v>%d</v></c>' % (ref, strings.rich(data))
    if kind == "str":
        return '<c r="%s" t="str"><f>%s</f><v>%s</v></c>' % (ref, escape(data[1:]), escape(data))
    raise ValueError(kind)


def sheet_xml(rows, strings):
    body = []
    for r, row in enumerate(rows, start=1):
        cells = "".join(cell_xml("%s%d" % (column_name(c), r), value, strings)
                        for c, value in enumerate(row) if value is not None)
        body.append('<row r="%d">%s</row>' % (r, cells))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            '<sheetData>%s</sheetData></worksheet>' % "".join(body))


STYLES = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
          '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
          '<numFmts count="1"><numFmt numFmtId="164" formatCode="yyyy\\-mm\\-dd\\ hh:mm"/></numFmts>'
          '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
          '<fills count="1"><fill><patternFill patternType="none"/></fill></fills>'
          '<borders count="1"><border/></borders>'
          '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
          '<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
          '<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
          '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>'
          '</styleSheet>')

# The I/O list is the workbook's first sheet but its second part, so the order must come
# from the workbook and not from the part names.
WORKBOOK = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            '<sheets><sheet name="IO list" sheetId="1" r:id="rId2"/><sheet name="Notes" sheetId="2" r:id="rId1"/>'
            '</sheets></workbook>')

REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
WORKBOOK_RELS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                 '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                 '<Relationship Id="rId1" Type="%sworksheet" Target="worksheets/sheet1.xml"/>'
                 '<Relationship Id="rId2" Type="%sworksheet" Target="/xl/worksheets/sheet2.xml"/>'
                 '<Relationship Id="rId3" Type="%sstyles" Target="styles.xml"/>'
                 '<Relationship Id="rId4" Type="%ssharedStrings" Target="sharedStrings.xml"/>'
                 '</Relationships>' % (REL, REL, REL, REL))

ROOT_RELS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
             '<Relationship Id="rId1" Type="%sofficeDocument" Target="xl/workbook.xml"/></Relationships>' % REL)

SHEET_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"
CONTENT_TYPES = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                 '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                 '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                 '<Default Extension="xml" ContentType="application/xml"/>'
                 '<Override PartName="/xl/workbook.xml" '
                 'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
                 '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="%s"/>'
                 '<Override PartName="/xl/worksheets/sheet2.xml" ContentType="%s"/>'
                 '<Override PartName="/xl/styles.xml" '
                 'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
                 '<Override PartName="/xl/sharedStrings.xml" '
                 'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
                 '</Types>' % (SHEET_TYPE, SHEET_TYPE))


def write(path):
    strings = SharedStrings()
    io_rows = [HEADER] + [[row.get(name) for name in HEADER] for row in ROWS]
    io_list = sheet_xml(io_rows, strings)
    notes = sheet_xml(NOTES, strings)
    parts = [
        ("[Content_Types].xml", CONTENT_TYPES),
        ("_rels/.rels", ROOT_RELS),
        ("xl/workbook.xml", WORKBOOK),
        ("xl/_rels/workbook.xml.rels", WORKBOOK_RELS),
        ("xl/styles.xml", STYLES),
        ("xl/sharedStrings.xml", strings.xml()),
        ("xl/worksheets/sheet1.xml", notes),
        ("xl/worksheets/sheet2.xml", io_list),
    ]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        for name, text in parts:
            # A fixed time keeps the file the same on every run.
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            package.writestr(info, text.encode("utf-8"))


if __name__ == "__main__":
    write(os.path.join(HERE, "io-list.xlsx"))
