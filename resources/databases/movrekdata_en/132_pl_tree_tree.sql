-- The PL tree tab's form: its add and delete buttons and the block group of its value panel.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_PL_ADDFUNC', 'Add'),
  ('IDC_PL_DELFUNC', 'Delete'),
  ('TXT_BL', 'Block');
