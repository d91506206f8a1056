#!/usr/bin/env python3
"""Writes the archive fixtures of product records and accessory lists into this folder.

Every value is little-endian. A text is the archive's Unicode string: FF FE FF, the length
in characters as one byte, then the UTF-16LE characters. A class record is the word FFFF,
the schema as a word, the name's length as a word and the name in ASCII; a later mention of
the same class is the word 8000 | its number (classes are numbered from 1 in the order of
their records).
"""

import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent


def u32(value):
    return struct.pack('<I', value)


def i32(value):
    return struct.pack('<i', value)


def text(value):
    assert len(value) < 0xFF
    return b'\xff\xfe\xff' + bytes([len(value)]) + value.encode('utf-16-le')


def new_class(name, schema):
    return struct.pack('<HHH', 0xFFFF, schema, len(name)) + name.encode('ascii')


def class_ref(number):
    return struct.pack('<H', 0x8000 | number)


# Product records: quantity, description, reference and documentation URL; from schema 2 the
# manufacturer; from schema 3 the picture location and the family id.
def product_fields(schema, quantity, description, reference, documentation, manufacturer='', picture='', family=0):
    fields = u32(quantity) + text(description) + text(reference) + text(documentation)
    if schema >= 2:
        fields += text(manufacturer)
    if schema >= 3:
        fields += text(picture) + i32(family)
    return fields


FIXTURES = {
    'product-record-1.bin': new_class('CProductGenericData', 1)
    + product_fields(1, 2, 'Türschalter', 'DS-100', 'http://example.com/ds100.pdf'),
    'product-record-2.bin': new_class('CProductGenericData', 2)
    + product_fields(2, 3, 'Light curtain', 'LC-30', 'http://example.com/lc30.pdf', 'ACME'),
    'product-record-3.bin': new_class('CProductGenericData', 3)
    + product_fields(3, 4, 'Safety relay', 'SR-2', 'http://example.com/sr2.pdf', 'ACME', 'images/sr2.png', 17),
    # The name product records had in older files.
    'product-record-xmlgenericdata.bin': new_class('CXMLGenericData', 1)
    + product_fields(1, 5, 'Cable', 'CB-5', ''),
    # Two accessories: the second names the class by reference to the first's record.
    'accessory-list.bin': u32(2)
    + new_class('CProductGenericData', 3)
    + product_fields(3, 2, 'Bracket', 'BR-1', '', 'ACME', 'http://example.com/br1.png', 4)
    + class_ref(1)
    + product_fields(3, 3, 'Connector', 'M12-4', 'http://example.com/m12.pdf', 'Conn', '', 9),
}


def main():
    for name, data in FIXTURES.items():
        (HERE / name).write_bytes(data)


if __name__ == '__main__':
    main()
