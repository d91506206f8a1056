#!/usr/bin/env python3
"""Writes the archive fixture of a calculator's saved control values into this folder.

Every value is little-endian. A class record is the word FFFF, the schema as a word, the
name's length as a word and the name in ASCII; a later mention of the same class is the word
8000 | its number, classes numbered from 1 in the order their records are written.

calculator-values-checklist.bin: the values of dialog 175 as a hazard or measure stores them:
the dialog id, the count of other dialogs, the own items, then each other dialog's id and
items. An item is its control id, the item class, its control kind (32-bit) and its value: the
16-bit variant type, then the value; a text is its byte length (32-bit) and its UTF-16LE code
units; a check list's ticks are type 2013, a 32-bit count and the unsigned 32-bit values.
"""

import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent


class Archive:
    def __init__(self):
        self.numbers = {}

    def cls(self, name, schema=1):
        if name in self.numbers:
            return struct.pack('<H', 0x8000 | self.numbers[name])
        self.numbers[name] = len(self.numbers) + 1
        return struct.pack('<HHH', 0xFFFF, schema, len(name)) + name.encode('ascii')


def value(kind, payload):
    return struct.pack('<H', kind) + payload


def i2(v):
    return value(2, struct.pack('<h', v))


def i4(v):
    return value(3, struct.pack('<i', v))


def r4(v):
    return value(4, struct.pack('<f', v))


def bstr(s):
    units = s.encode('utf-16-le')
    return value(8, struct.pack('<I', len(units)) + units)


def ui1(v):
    return value(17, struct.pack('<B', v))


def ticks(values):
    return value(0x2013, struct.pack('<I', len(values)) + b''.join(struct.pack('<I', v) for v in values))


BUTTON, EDIT, LISTBOX, COMBO = 0, 1, 2, 3


def items(ar, entries):
    out = ar.cls('collectionOfValueItems') + struct.pack('<I', len(entries))
    for control_id, kind, stored in entries:
        out += struct.pack('<I', control_id) + ar.cls('ctrlValueItem') + struct.pack('<i', kind) + stored
    return out


def checklist_fixture():
    ar = Archive()
    own = [
        (1071, EDIT, r4(200.0)),
        (1072, COMBO, i4(3)),
        (1080, LISTBOX, ticks([3, 5])),
        (1090, BUTTON, i2(-1)),
        (1100, EDIT, bstr('Zone \u00fc')),
        (1101, BUTTON, ui1(1)),
    ]
    others = {120: [(1548, COMBO, i4(2)), (1549, LISTBOX, ticks([]))]}
    out = ar.cls('collectionOfValueItemForDialog') + struct.pack('<II', 175, len(others))
    out += items(ar, own)
    for dialog_id, entries in sorted(others.items()):
        out += struct.pack('<I', dialog_id) + items(ar, entries)
    return out


if __name__ == '__main__':
    (HERE / 'calculator-values-checklist.bin').write_bytes(checklist_fixture())
