-- The PL data mapping manager and its mapping editor.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_PLDATAMAPM', 'PL Data Mapping Manager'),
  ('BT_SAVEFILE', 'Save...'),
  ('LABEL_UMAPS', 'Unchecked mappings will not be applied.'),
  ('LABEL_MANAGERD', 'The mapping manager tool allows you to auto fill your element''s PL data with SISTEMA data using parametrized mappings for each element type. You could store this mappings for later use in a file or to share them with others.'),
  ('LABEL_CURMAP', 'Current mapping:'),
  ('LABEL_CURDEFMAP', 'Current defined mappings:'),
  ('LABEL_OPROCSEL', 'Only process selected elements'),
  ('LABEL_NAME', 'Name:'),
  ('MSG_ERRMAPADD', 'Mapping could not be added, it is not a conditional mapping or it already exists on the template.'),
  ('MSG_NOELEMENTSP', 'There are no elements to process!'),
  ('MSG_ASKAPPLYT', 'Do you want to proceed and apply the template ''%s''?'),
  ('LABEL_APPLY', 'Apply...'),
  ('LABEL_PLMAP_CNAMES', 'Don''t change component names on PL'),
  ('MSG_MAPSREFUSED', '%d mappings of the file were not loaded: their element type already has an unconditional mapping.
%s'),
  ('DLG_ELPLMAPPING', 'Element PL data mapping and assignation tool'),
  ('MSG_ASKPARTNO', 'Enter new SISTEMA Part No. that you want to use for matching.'),
  ('MSG_ASKCHPARTNO', 'ATTENTION: The selected SISTEMA component has NO Part No. this could cause unexpected results in case you use the Part No. for matching.
Do you want to change the Part Number.?

This change will only affect this Qentar matching template.'),
  ('LABEL_KEEPO', 'Keep original data.'),
  ('LABEL_OVERWPL', 'Overwrite current element data.'),
  ('LABEL_ELCONDAL', 'No special condition required, should apply always.'),
  ('LABEL_ELCONSM', 'Element Manufacturer Ref. should match with SISTEMA Part Number:'),
  ('LABEL_ELCONRL', 'Element Manufacturer Ref. should match any of the following values:'),
  ('LABEL_ELCOMOD', '1.- Element to create or modify the mapping:'),
  ('LABEL_ELMAPTO', '2.- The element maps to a:'),
  ('LABEL_ELHASPLD', '3.- If the element already has PL data:'),
  ('LABEL_ACOND', '4.- To apply the new data the element should match one of these conditions:'),
  ('LABEL_MAPNAME', '5.- The name of this mapping will be:'),
  ('LABEL_NAMED', 'named:'),
  ('MSG_ERRRLISTEMPTY', 'You must enter at least one reference in the list of Part.No''s.'),
  ('LABEL_SEREQCAT', 'for sistema Elements a Category is required to create the PL data:'),
  ('LABEL_SISTEMASB', 'SISTEMA Component (SB)'),
  ('LABEL_SISTEMAEL', 'SISTEMA Element (EL)'),
  ('MSG_ERR_LOADSBTOAPPLY', 'The subsystem template can not be used for a mapping: it must have a direct PL, or a single element in its first channel and none in its second.'),
  ('MSG_SELCATONLIST', 'Please select a Category from the list.');

INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_MAPPINGNOTA', 'You have a mapping defined but you have not applied it. Exit without applying it?'),
  ('IDC_DELETE', 'Delete'),
  ('IDC_EDIT', 'Edit');
