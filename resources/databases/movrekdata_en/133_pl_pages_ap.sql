-- The access point's page of the PL tree.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_TXTFUNCSELDLG', 'New Function:'),
  ('IDC_PLACTFUNC', 'Assigned functions:');
