#!/usr/bin/env python3
"""Writes the archive fixtures of product records, accessory lists, additional I/O information,
PLC parameters, logic blocks, OSSDs and safe function tables into this folder.

Every value is little-endian. A text is the archive's Unicode string: FF FE FF, the length
in characters as one byte, then the UTF-16LE characters. A class record is the word FFFF,
the schema as a word, the name's length as a word and the name in ASCII; a later mention of
the same class is the word 8000 | its number (classes are numbered from 1 in the order of
their records).
"""

import pathlib
import struct

from fixturebytes import u32, i32, u16, f64, text

HERE = pathlib.Path(__file__).resolve().parent


def narrow_text(value):
    """The older 8-bit form of a text: the length as one byte, then the Windows-1252 bytes."""
    assert len(value) < 0xFF
    return bytes([len(value)]) + value.encode('cp1252')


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


# The additional I/O information of current files: its class record, both channel numbers,
# the PLC addresses, module, slot and fault reference, the controlled stop time, the
# automatism and electrical pages, the feedback references and the discrepancy time.
def add_info_current():
    return (new_class('elementAddInfo', 1) + i32(1) + i32(2)
            + text('I0.1') + text('I0.2') + text('DI16') + text('3') + text('K1 fault')
            + u32(250) + text('A-12') + text('E-7') + text('Q0.4,Q0.5') + u32(40))


# Older element schemas stored channel 1, then with two channels channel 2 and both
# addresses, without only the first address; then module, slot and the automatism and
# electrical page numbers.
def add_info_older(two_channels):
    fields = i32(1)
    fields += i32(2) + text('I0.1') + text('I0.2') if two_channels else text('I0.1')
    return fields + text('DI16') + text('3') + i32(0) + i32(12)


# PLC parameters: the entry count, then each id with its text.
def param_map(entries):
    return u32(len(entries)) + b''.join(u32(key) + text(value) for key, value in entries)


# The typed element's levels of a logic block as the document writes it, after the object's
# class record (class 1, the object 2): CLayoutObject (class 3), CLayoutElement (4) and
# CLayoutTypedElement (5) with one validation test (ValidationParam, class 6), one PLC
# parameter and no own picture.
def logic_block_typed_levels():
    return (new_class('CLayoutObject', 3) + i32(100) + i32(200) + i32(260) + i32(330) + i32(1)
            + new_class('CLayoutElement', 5) + i32(12) + i32(3) + text('Door logic') + text('') + text('')
            + text('Cell 2') + text('') + text('') + u16(9) + u32(1) + f64(0.0) + text('')
            + new_class('CLayoutTypedElement', 5) + u32(0xFFFFFF) + i32(100) + i32(230) + i32(260) + i32(330)
            + i32(1) + i32(2001) + i32(1) + i32(0) + i32(1) + text('checked') + text('') + text('')
            + text('LB1')
            + bytes([2]) + i32(1) + new_class('ValidationParam', 2) + i32(5) + i32(1) + text('Open door')
            + text('by hand') + bytes([1]) + text('')
            + u32(1) + u32(1) + text('I0.1')
            + u32(1) + u32(0))


# The logic-block level: its class, valid status 1, the condition, then the expression
# "(12 AND 14.DF01 )OR 15" with its own class record. A logic block names its class by
# reference to the object's record; a reset logic block's object names its own class, so the
# level brings a new record of the logic block's.
def logic_block_level(logic_class):
    tokens = [(2, '('), (1, '12'), (0, 'AND'), (1, '14.DF01'), (2, ')'), (0, 'OR'), (1, '15')]
    return (logic_class + i32(1) + text('Doors closed') + new_class('CLogicBlockExpression', 2)
            + u32(len(tokens)) + b''.join(bytes([kind]) + text(value) for kind, value in tokens))


# OSSDs of an input: the count, then each id with its OSSD record, the class record of
# IOSSDBase (number 1) the first time and a reference to it afterwards, then the name.
def ossd_collection(entries):
    data = u32(len(entries))
    for index, (ossd_id, name) in enumerate(entries):
        data += u32(ossd_id) + (new_class('IOSSDBase', 1) if index == 0 else class_ref(1)) + name
    return data


# The OSSDs a link carries: the input count, then each input id, its OSSD count and ids.
def link_ossd_map(entries):
    return u32(len(entries)) + b''.join(
        i32(input_id) + u32(len(ossds)) + b''.join(i32(ossd) for ossd in ossds) for input_id, ossds in entries)


# A safe function table: its class record, the function count, then each function id,
# its pair count and the (input id, output id) pairs.
def sf_table(entries):
    return new_class('CSafeFunctionTable', 1) + u32(len(entries)) + b''.join(
        i32(sf_id) + u32(len(pairs)) + b''.join(i32(i) + i32(o) for i, o in pairs) for sf_id, pairs in entries)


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
    'add-info-current.bin': add_info_current(),
    'add-info-older-two-channels.bin': add_info_older(True),
    'add-info-older-one-channel.bin': add_info_older(False),
    # The input parameter map, then the output parameter map of a PLC or safety relay.
    'param-data.bin': param_map([(1, 'Start'), (2, 'Stop'), (5, 'Reset')]) + param_map([(3, 'Motor')]),
    'logic-block.bin': new_class('CLayoutLogicBlock', 2) + logic_block_typed_levels()
    + logic_block_level(class_ref(1)),
    'reset-logic-block.bin': new_class('CLayoutResetLogicBlock', 2) + logic_block_typed_levels()
    + logic_block_level(new_class('CLayoutLogicBlock', 2)),
    'ossd-collection.bin': ossd_collection([(1, text('Schutzfeld')), (2, text('Warnfeld')), (12, text('Feld ä'))]),
    # A name in the 8-bit form, and an id stored twice: the first OSSD of id 4 is kept.
    'ossd-collection-older.bin': ossd_collection([(4, narrow_text('Zone ä')), (4, text('again')), (9, text('DF09'))]),
    'link-ossd-map.bin': link_ossd_map([(7, [1, 12]), (40, [3])]),
    'sf-table.bin': sf_table([(2, [(10, 20), (11, 20)]), (5, [(10, 21)])]),
    # Pairs that Add refuses are dropped: function 0, equal ids, a pair twice; function 3
    # keeps none and is not made.
    'sf-table-refused.bin': sf_table([(0, [(1, 2)]), (3, [(4, 4)]), (6, [(1, 2), (1, 2), (2, 1)])]),
}


def main():
    for name, data in FIXTURES.items():
        (HERE / name).write_bytes(data)


if __name__ == '__main__':
    main()
