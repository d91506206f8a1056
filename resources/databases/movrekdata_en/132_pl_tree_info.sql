-- English texts of the PL tree tab's safety-function information page.

INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('ERROR_IMAGELOAD', 'ERROR: The picture could not be shown.'),
  ('ERROR_IMAGELOAD2', 'ERROR: The picture file could not be read.'),
  ('STR_SUBSYSTEM', 'Subsystem'),
  ('IDC_CATREQUER', 'Required Cat.'),
  ('IDC_STATICPLR', 'Required PL:');
