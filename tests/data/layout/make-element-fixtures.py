#!/usr/bin/env python3
"""Writes the archive fixtures of input, output, auxiliary relay and reset elements into this
folder, as commented hex, with the record helpers of make-plc-fixtures.py.

Each file holds one element as the document stores it: the element's class record (class 1;
the object itself takes number 2), the CLayoutObject level (class 3; with the subsystem ids
for the classes that carry them), the CLayoutElement level (class 4) and the
CLayoutTypedElement level (class 5, its test with ValidationParam as class 6) at their
current schemas, then the element's own level, which refers back to class 1 and so takes the
schema the file names. Fields that schema does not have are left out. The additional infos
of the current form bring elementAddInfo as the next class, the accessories
CProductGenericData after it.

input-schemaN.hex (N = 3 to 7), output-schemaN.hex (3 to 7), auxrelay-schemaN.hex (3, 4) and
reset-schemaN.hex (2 to 4); output-schema7-feedback7.hex stores the feedback value 7.
"""

import importlib.util
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location('plc_fixtures', HERE / 'make-plc-fixtures.py')
records = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(records)

OWN_CLASS = 1
TYPED_CLASS = 5
VALIDATION_PARAM_CLASS = 6
field, heading, u32, i32, text = records.field, records.heading, records.u32, records.i32, records.text


def object_level(subsystems):
    if subsystems is not None:
        return records.object_level(subsystems)
    return (heading('CLayoutObject level') + records.new_class('CLayoutObject', 3, 3)
            + records.rect(100, 200, 160, 260, 'bounding box') + i32(1, 'visible'))


# The typed element's level: label colour, picture box, PLC assignment, the validation flags
# and comments, the user code, the test list, the PLC parameters and no own picture.
def typed_level():
    return (heading('CLayoutTypedElement level') + records.new_class('CLayoutTypedElement', 5, TYPED_CLASS)
            + u32(0x0080FF00, 'label colour') + records.rect(105, 205, 155, 245, 'picture rectangle')
            + i32(1, 'PLC configured') + i32(7, 'PLC id')
            + i32(1, 'Validated') + i32(0, 'DrawValidation') + i32(1, 'SoftValidation')
            + text('checked', 'ValComment') + text('', 'TestValComment') + text('by QA', 'TestOtherComments')
            + text('B1', 'user code')
            + records.u8(2, 'test list version 2: tests with their class') + i32(1, 'one test')
            + records.new_class('ValidationParam', 2, VALIDATION_PARAM_CLASS) + i32(1, 'TestNum') + i32(1, 'Passed')
            + text('Emergency stop', 'Description') + text('by hand', 'Method') + records.u8(1, 'Type')
            + text('seen', 'Note')
            + heading('PLC parameters') + u32(1, 'one entry') + u32(1, 'id') + text('I0.1', 'value')
            + heading('picture') + u32(1, 'picture version') + u32(0, 'no own picture'))


def element(class_name, schema, element_type, description, subsystems):
    return (records.new_class(class_name, schema, OWN_CLASS) + object_level(subsystems)
            + records.element_level(3, element_type, description) + typed_level()
            + heading(f'{class_name} level') + records.class_ref(class_name, OWN_CLASS))


# The current form: its class record the first time, a reference to it after.
def add_info_current(title, class_record, channel, address):
    return (heading(f'{title}, current form') + class_record + i32(channel, 'channel 1') + i32(channel + 1, 'channel 2')
            + text(address, 'PLC address 1') + text('', 'PLC address 2') + text('DI16', 'module') + text('3', 'slot')
            + text('K1 fault', 'fault reference') + u32(250, 'controlled stop time')
            + text('A-12', 'automatism page') + text('E-7', 'electrical page')
            + text('Q0.4,Q0.5', 'feedback references') + u32(40, 'discrepancy time'))


def add_info_older(title, two_channels, channel, address):
    rows = heading(f'{title}, older form') + i32(channel, 'channel 1')
    if two_channels:
        rows += i32(channel + 1, 'channel 2') + text(address, 'PLC address 1') + text('', 'PLC address 2')
    else:
        rows += text(address, 'PLC address 1')
    return (rows + text('DI16', 'module') + text('3', 'slot') + i32(0, 'automatism page number')
            + i32(12, 'electrical page number'))


def add_infos(schema, titles, older_from, two_channels_from, current_from, first_class):
    rows = []
    for index, (title, channel, address) in enumerate(titles):
        if schema >= current_from:
            record = (records.new_class('elementAddInfo', 1, first_class) if index == 0
                      else records.class_ref('elementAddInfo', first_class))
            rows += add_info_current(title, record, channel, address)
        elif schema >= older_from:
            rows += add_info_older(title, schema >= two_channels_from, channel, address)
    return rows


ADD_INFO_CLASS = 7


def accessories(schema):
    return records.accessories(ADD_INFO_CLASS + 1 if schema >= 4 else ADD_INFO_CLASS)


# Two OSSDs, the first bringing the IOSSDBase class record, the second referring to it.
def ossds(class_number):
    return (heading('OSSDs') + u32(2, 'two OSSDs')
            + u32(1, 'OSSD id') + records.new_class('IOSSDBase', 1, class_number) + text('Protective field', 'name')
            + u32(3, 'OSSD id') + records.class_ref('IOSSDBase', class_number) + text('Warning field', 'name'))


def input_element(schema):
    rows = (element('CLayoutInputElement', schema, 2, 'Light curtain', [4, 9])
            + i32(40, 'output id') + i32(1, 'reset type'))
    rows += add_infos(schema, [('additional input info', 1, 'I0.1')], 3, 4, 5, ADD_INFO_CLASS)
    if schema >= 6:
        rows += ossds(ADD_INFO_CLASS + 1)
    if schema >= 7:
        rows += records.accessories(ADD_INFO_CLASS + 2)
    return rows


def output_element(schema, feedback=1):
    rows = (element('CLayoutOutputElement', schema, 8, 'Contactor', [6])
            + i32(41, 'input id') + u32(feedback, 'feedback value'))
    if schema >= 3:
        rows += heading('PLC feedback parameters') + u32(1, 'one entry') + u32(2, 'id') + text('I1.0', 'value')
    rows += add_infos(schema, [('additional output info', 3, 'Q0.1'), ('additional feedback info', 5, 'I1.0')],
                      4, 5, 6, ADD_INFO_CLASS)
    if schema >= 7:
        rows += accessories(schema)
    return rows


def aux_relay(schema):
    rows = element('CLayoutAuxRelay', schema, 31, 'Auxiliary relay', [8])
    if schema == 4:
        rows += (u32(1, 'feedback value')
                 + add_infos(schema, [('additional output info', 3, 'Q0.1'), ('additional feedback info', 5, 'I1.0')],
                             4, 4, 4, ADD_INFO_CLASS)
                 + heading('PLC feedback parameters') + u32(1, 'one entry') + u32(2, 'id') + text('I1.0', 'value'))
    return rows + accessories(schema)


def reset_element(schema):
    return (element('CLayoutResetElement', schema, 21, 'Reset button', None)
            + add_infos(schema, [('additional reset info', 1, 'I0.7')], 3, 3, 4, ADD_INFO_CLASS))


FIXTURES = {}
for s in range(3, 8):
    FIXTURES[f'input-schema{s}.hex'] = (f'A CLayoutInputElement stored at schema {s} of its level.', input_element(s))
for s in range(3, 8):
    FIXTURES[f'output-schema{s}.hex'] = (f'A CLayoutOutputElement stored at schema {s} of its level.',
                                         output_element(s))
FIXTURES['output-schema7-feedback7.hex'] = ('A current CLayoutOutputElement whose feedback value is stored as 7.',
                                            output_element(7, 7))
for s in (3, 4):
    FIXTURES[f'auxrelay-schema{s}.hex'] = (f'A CLayoutAuxRelay stored at schema {s} of its level.', aux_relay(s))
for s in range(2, 5):
    FIXTURES[f'reset-schema{s}.hex'] = (f'A CLayoutResetElement stored at schema {s} of its level.', reset_element(s))


def main():
    records.write_fixtures('make-element-fixtures.py', FIXTURES)


if __name__ == '__main__':
    main()
