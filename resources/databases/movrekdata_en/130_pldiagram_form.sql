-- Texts of the PL diagram form: its filter, the property grid's groups, columns and level texts.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('COL_PROP', 'Property'),
  ('COL_VAL', 'Value'),
  ('TXT_SF', 'Safety function'),
  ('TXT_SB', 'Subsystem'),
  ('TXT_EL', 'Element'),
  ('DC_NONE', 'None'),
  ('DC_LOW', 'Low'),
  ('DC_MEDIUM', 'Medium'),
  ('DC_HIGH', 'High'),
  ('MTTFD_LOW', 'Low'),
  ('MTTFD_MEDIUM', 'Medium'),
  ('MTTFD_HIGH', 'High'),
  ('MTTFD_INVALID', 'Invalid'),
  ('CCF_FULLFILLED', '[Fullfilled]'),
  ('CCF_NOTFULLFILLED', '[Not fullfilled]'),
  ('STR_NOT_RELEVANT', 'Not relevant');
INSERT OR IGNORE INTO [MOVREK_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_FILTERVIEWALL', '<View All>');
