-- The question of the embedded solution editors before every parameter of a solution is deleted.
INSERT OR IGNORE INTO [PL_UI_EN] (CtrlID, Descripcion) VALUES
  ('MSG_ASKDELESFP', 'Delete all parameters?');
