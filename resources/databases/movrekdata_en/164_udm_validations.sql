-- The validation test templates of the product database manager.
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('DLG_UDMVALIDATIONS', 'Universal Test Validations Manager'),
  ('BUTTON_LIBRARY', 'Library...'),
  ('IDC_BTREFRESH', 'Refresh...'),
  ('LABEL_TESTSCOUNT', 'Tests #%u'),
  ('MSG_UDMASKVALSAVEEXIT', 'There are pending changes, exit and save the changes?'),
  ('MSG_ERRSAVEVALTEMPLATE', 'ERROR: Failed to save template file %s.'),
  ('MSG_VALTEMPCOK', 'Successfully created new empty template ''%s'''),
  ('MSG_ASKDELLIBTEMPLATE', 'Are you sure you want to delete the validation template ''%s''.' || char(10)
     || 'The template file will also be deleted.'),
  ('MSG_NOTEMPLATESONFOLDER', 'No template files were found on folder ''%s'''),
  ('MSG_VALTEMPLATESREFUSED', 'These template files on folder ''%s'' could not be read and were left out:' || char(10)
     || '%s');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_SORTTTASC', 'Sort by test type (Ascending)...'),
  ('IDC_SORTTTDESC', 'Sort by test type (Descending...)'),
  ('IDC_SORTTDASC', 'Sort by test Description (Ascending)...'),
  ('IDC_SORTTDDESC', 'Sort by test Description (Descending...)');
