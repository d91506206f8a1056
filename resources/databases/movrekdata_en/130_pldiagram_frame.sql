-- The PL diagram tab's caption and its error log tab.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('PLGFX_TAB_NAME', 'PL Diagram'),
  ('PL_TABLOGERR', 'PL Error Log');
