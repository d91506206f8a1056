-- The element pages of the PL tree: texts the language database lacked.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('IDC_BT_CNOP', 'Calculate nop');
