-- English texts of the container editor and the PL element data manager.
INSERT OR IGNORE INTO [RODEDEZAV_UI_EN] (CtrlID, Descripcion) VALUES
  ('BT_EDITLINKS', 'Edit Links'),
  ('LABEL_EXTRACTEL', 'To extract elements outside the container drag the desired element into layout view.');
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MNU_PAIRELTPL', 'Pair Elements With Template'),
  ('MNU_ASSOCSF', 'Attach Safety Function...'),
  ('MNU_ASSOCMSF', 'Generate SFs from Output'),
  ('DLG_PL_SBSFEDIT', 'Graphic PL element data manager'),
  ('IDC_STATICMNGSB', 'Manage Attached Subsystems:'),
  ('IDC_STATICASB', 'Attached subsystems (double click to edit):'),
  ('BT_APLDATA', 'Attach PL data'),
  ('BT_DPLDATA', 'Detach'),
  ('MNU_SAVETPL', 'Save as template...'),
  ('IDC_STATICMNGSF', 'Manage Safety Functions:'),
  ('IDC_STATICASF', 'Attached safety functions (double click to edit):'),
  ('BT_ASFDATA', 'Attach to SF'),
  ('MNU_SAVESFTPL', 'Save safety function as template...'),
  ('TXT_EMPTY', 'Empty'),
  ('TXT_MIXED', 'Mixed');
